#pragma once

#include <functional>
#include <vector>

#include "core/BaseUI.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "player/AdsReward.h"

// The watch-an-ad offer: shows what a video would earn and hands the player's choice back to
// the screen that opened it, which then runs the rewarded-video protocol. The caller creates
// kTemplate under its own element and calls Init at once. The buttons answer only while the
// panel is not growing or shrinking.
class UI_AdsTipPanel : public zub::UI::BaseUI {
  public:
    static constexpr const char* kTemplate = "Prefabs/uiPrefab/UI_AdsTipPanel";

    engine::Node* m_root = nullptr;  // "BG"
    engine::Node* m_type_1 = nullptr;
    engine::Node* m_type_2 = nullptr;
    engine::Node* m_type_2_double = nullptr;
    engine::Node* m_type_3 = nullptr;
    engine::Button* m_exitBtn = nullptr;
    engine::Button* m_collectBtn = nullptr;
    engine::Button* m_closeBtn = nullptr;
    bool m_canClick = true;
    std::vector<AdsReward> rewardList;
    engine::Tween m_showTweener;

    // One to three lines; isDouble where the video doubles a reward already shown.
    // "btn_exit" plays the panel out and calls exit_Callback (may be empty) at once;
    // "btn_collect" removes the panel and calls collect_Callback; "btn_close" only plays it out.
    void Init(std::vector<AdsReward> list, std::function<void()> exit_Callback,
              std::function<void()> collect_Callback, bool isDouble);
    // Grows the panel in, or shrinks it out and then removes it.
    void PanelAnimation(bool isShow);

  protected:
    void onDestroy() override;

  private:
    void showLayout(bool isDouble);
    void onExit();
    void onCollect();
    void onClose();

    std::function<void()> exitCallback_;
    std::function<void()> collectCallback_;
};
