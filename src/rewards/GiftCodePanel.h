#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

// The gift-code page of the tasks window: a typed code is checked with the gift-code service
// and its reward granted, and two links lead to the game's social page and chat group. At most
// one request is in flight; leaving the page or closing the window cancels it and hides the
// progress indicator.
class GiftCodePanel : public engine::Component {
  public:
    static constexpr const char* kTemplate = "Prefabs/uiPrefab/GiftCodePanel";

    bool mRequestData = false;  // a request is in flight

    // The gift-code service's address.
    static std::string KeyCodeUrl();

    void keyGetGiftReward();
    void activeCodeBack(int32_t state, const std::string& data);
    // The two link buttons: they keep no state of their own.
    static void keyFollowFaceBook();
    static void keyChatGroup();

  protected:
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

  private:
    void bindButtons();
    void showWrongCode();
    // The page's own sign of a request in flight (the host's indicator shows only on phones).
    void showProgress(bool shown);
    void cancelRequest();
    std::string typed() const;

    bool bound_ = false;
    engine::RoutineId request_{};
};
