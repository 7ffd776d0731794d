#pragma once

#include <functional>

#include "core/BaseUI.h"

// The window inviting the player to follow the game's page on the social network.
class ui_facebook : public zub::UI::BaseUI {
  public:
    std::function<void()> mExitCallback;  // runs when the window closes (may be empty)

    // Loads and shows "Prefabs/uiPrefab/UI_facebook"; null when the template cannot be built.
    static ui_facebook* showFaceBook(std::function<void()> exitCallback);

    // "btn_connect": follow the page, then close at once.
    void keyConnect();
    // "btnExit": close with the panel's exit animation.
    void keyExit();
    // Runs action after delay seconds (game time), owned by this window.
    void excuteDelay(float delay, std::function<void()> action);

  protected:
    void start() override;

  private:
    void close();

    bool closing_ = false;
};
