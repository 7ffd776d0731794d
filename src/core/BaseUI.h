#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"

namespace zub::UI {

// Base of the game's window components. It holds nothing; it gives the toast, a short message
// that rises from the lower part of a canvas and fades away. The toast needs no instance.
class BaseUI : public engine::Component {
  public:
    BaseUI() = default;

    // Background "toastbg" and text "toastText" placed on canvas: they rise 200 units from 200
    // above its bottom edge and fade out after 1.5 s. An empty text shows nothing.
    static void ShowToast(engine::RectTransform* canvas, std::string_view text, float r, float g,
                          float b, float a, std::string_view spritePath, int fontSize);
    // The same without the background.
    static void ShowToast(engine::RectTransform* canvas, std::string_view text, float r, float g,
                          float b, float a, int fontSize);
    // A message that slides in at the top edge, then fades out the same way.
    static void ShowTopMsg(engine::RectTransform* canvas, std::string_view text, float r, float g,
                           float b, float a, std::string_view spritePath, int fontSize);
    static void exitToast(engine::Node* obj);
};

}  // namespace zub::UI
