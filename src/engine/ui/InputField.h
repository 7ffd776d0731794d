#pragma once

#include <string>
#include <string_view>

#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypes.h"

namespace engine {

// A one-line text entry. A click focuses it; typed text (Input::feedText) goes into it while
// focused; Enter, or a press anywhere else, ends the edit and runs onEndEdit with the text.
// Its text component shows the text; the placeholder shows while the text is empty.
class InputField : public Selectable, public PointerClickHandler {
  public:
    std::string text;
    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    int characterLimit = 0;  // in characters; 0 is no limit
    UiEvent<const std::string&> onEndEdit;
    UiEvent<const std::string&> onValueChanged;

    void setText(std::string_view t);  // cut to the limit; onValueChanged when it changes
    bool isFocused() const;
    void focus();
    // Ends the edit (onEndEdit) when focused.
    void endEdit();

    // From the event system while focused.
    void typeText(std::string_view utf8);
    void backspace();

    void pointerClick(PointerEventData& e) override;

  protected:
    void lateUpdate(float) override { refreshDisplay(); }
    void onDisable() override;

  private:
    void refreshDisplay();
};

}  // namespace engine
