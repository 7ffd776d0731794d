#pragma once

#include <functional>
#include <vector>

#include "core/BaseUI.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"

namespace engine {
class Button;
}

// The starter gift at the end of the first tutorial: a dimmed screen, a gift panel under a
// shower of coins and chips, and a claim button that pays StarterReward's pack once; then the
// window shrinks away and the host invites the player to a round.
class ui_freeReward : public zub::UI::BaseUI {
  public:
    static constexpr const char* kTemplate = "Prefabs/uiPrefab/ui_freeReward";

    engine::Button* mClaimBtn = nullptr;
    std::vector<engine::Node*> mItemIcon;
    engine::Node* mItemParent = nullptr;
    // Runs once the host's hint after the claim has been dismissed and the window is gone.
    std::function<void()> m_closeBack;

    // The window under canvas; none once the pack has been paid.
    static ui_freeReward* showDialog(engine::Node* canvas);

    void keyClaim();

  protected:
    void start() override;

  private:
    engine::Routine shower();
    void throwToken(bool coin);

    bool claimed_ = false;
};
