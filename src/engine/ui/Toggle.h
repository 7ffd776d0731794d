#pragma once

#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiTypes.h"

namespace engine {

class ToggleGroup;

// A switch: a click flips isOn. Its graphic (the check mark) is shown while on. In a group at
// most one toggle is on; unless the group allows it, the one that is on cannot be switched off
// by a click.
class Toggle : public Selectable, public PointerClickHandler {
  public:
    bool isOn = true;
    Ref<Graphic> graphic;
    Ref<ToggleGroup> group;
    UiEvent<bool> onValueChanged;

    void setIsOn(bool on);  // notifies when it changes
    void setIsOnWithoutNotify(bool on);
    void setGroup(ToggleGroup* g);

    void pointerClick(PointerEventData& e) override;

  protected:
    void onEnable() override;
    void onDisable() override;
    void lateUpdate(float dt) override;

  private:
    void set(bool on, bool notify);
    void showGraphic();
    Ref<ToggleGroup> joined_;  // the group it is listed in (it may go first)
};

class ToggleGroup : public Component {
  public:
    bool allowSwitchOff = false;

    // The toggles of this group that are on.
    std::vector<Toggle*> activeToggles() const;
    bool anyTogglesOn() const { return !activeToggles().empty(); }
    void setAllTogglesOff();

    // Called by toggles as they join, leave and switch on.
    void join(Toggle* t);
    void leave(Toggle* t);
    void toggledOn(Toggle* t);

  protected:
    void onDestroy() override;

  private:
    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine
