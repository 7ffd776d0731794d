#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/BaseUI.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

// The stage of the fan-count goal that the page's fan count has reached.
enum class RewardCountState {
    STATE_NONE = -1,
    STATE_0 = 0,
    STATE_1 = 1,
    STATE_2 = 2,
    STATE_3 = 3,
    STATE_4 = 4,
    STATE_5 = 5,
    MAX = 6
};

// The fan-count goal: the page's fan count fills a five-stage bar and each stage reached pays
// its reward once. Its follow button also pays a small daily reward.
class UI_facebookWish : public zub::UI::BaseUI {
  public:
    engine::Ref<engine::Node> m_root;  // "Canvas/Panel/Bg"; its parent is the dimmer
    engine::Ref<engine::Node> m_rewardGroup;
    engine::Ref<engine::Node> m_starGroup;
    engine::Ref<engine::Button> m_closeBtn;
    engine::Ref<engine::Button> m_fbConnectBtn;
    engine::Ref<engine::Slider> m_progressSlider;
    engine::Ref<engine::Text> m_fansTxt;
    // The count under the goal, or a line saying that none is known yet.
    void showFanCount(int32_t count);
    std::function<void()> closeCallBack;  // runs after the window has closed; set by the opener
    RewardCountState curState = RewardCountState::STATE_NONE;
    int32_t m_fansNum = 0;  // the stored count before the latest reply

    // The bar of a fan count: its stage, the span the count is measured against and the
    // share of the bar that the span fills.
    struct Stage {
        RewardCountState state = RewardCountState::STATE_0;
        float span = 11000;
        float factor = 0.2f;
    };
    static Stage stageOf(int64_t count);

    // The fan-count service's address.
    static std::string Url();

    // Loads and shows "Prefabs/uiPrefab/UI_facebookWish"; null when it cannot be built.
    static UI_facebookWish* showDialog();

    void getFansNum();
    void getCallBack(int32_t state, const std::string& data);
    void showProgress(int32_t lastCount, int32_t nextCount);
    void showReceive(int32_t state);
    void playStarAnim(bool animated);
    void closePanel();

    // The count in a reply "name=count"; false when its second "=" field is not a number.
    static bool parseFansReply(const std::string& data, int32_t& count);

  protected:
    void start() override;

  private:
    void followPage();
    void showDailyCoin();
    void fillRewardRows();
    void hideMask();

    bool closing_ = false;
};
