#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/BaseUI.h"
#include "engine/base/Math.h"
#include "engine/scene/Object.h"
#include "rewards/SpinWheel.h"
#include "shop/OfferPurchase.h"

namespace engine {
class AudioSource;
class Text;
}  // namespace engine
namespace zub {
class DataBundle;
}
struct ScoreReward;

// The bonus wheel window: tickets, the day's free turn or a bought turn turn a wheel of twelve
// cells. Each turn is settled (paid, drawn, granted, saved) before the wheel moves; the window
// then eases the wheel onto the drawn cell and shows what was already granted.
class UI_SpinBonus : public zub::UI::BaseUI {
  public:
    static constexpr const char* kTemplate = "Prefabs/UI_SpinBonus";
    static constexpr const char* kCellTemplate = "Prefabs/spinBonusItem";
    static constexpr const char* kMilestoneTemplate = "Prefabs/item/spinItem";

    float angleUnit = SpinWheel::kAngleUnit;
    float radius = 141;
    std::string sbTrsCellName = "spinBonusItem";
    int32_t m_curRatio = 1;
    float m_curAngle = 0;
    bool mIsRotate = false;
    int32_t mMoneyNum = 0, mChipNum = 0, mItemNum = 0;
    float mDelayTime = 1.5f;
    std::vector<const ScoreReward*> m_scoreData;
    RewardMap m_rewardDic;
    engine::Color m_btnBgColor{0.88f, 0.88f, 0.88f, 0.84f};
    engine::Color m_btnColor{0.84f, 0.84f, 0.84f, 0.74f};
    std::function<void()> m_closeBack;
    std::string countTime;  // reused for the offer countdowns

    engine::Ref<engine::Node> m_root, m_giftParent, m_turnTable, m_effLight, m_effPointer,
        m_effEnter, m_panelScore, m_ratioPanel, m_middleBtn, m_adsButton, m_title;

    // Opens the window under parent at the origin.
    static UI_SpinBonus* showDialog(engine::Node* parent);

    // The spin button; the lobby's wheel tutorial presses it too.
    void keyPointToStartSpin();
    void keyAds();
    void changeRatio(bool up);
    void closePanel();
    void buySuccess(const std::string& key, zub::DataBundle* db);
    void showTextAnima(const std::string& key, zub::DataBundle* db);
    void adsCallBack(bool success);

    void flushTitle();
    void flushScoreUI();
    void setRotateBtn();
    void flushAfterRatio(bool isEnterPanel);
    void enableBtn() { setButtons(true); }
    void disableBtn() { setButtons(false); }
    bool buttonsOn() const { return buttonsOn_; }

    // Waits, then calls back (owned by the window).
    void excuteDelay(float seconds, std::function<void()> callback);

  protected:
    void start() override;
    void update(float dt) override;
    void onDestroy() override;

  private:
    void findElements();
    void bindButtons();
    void initData();
    void spawnItem(bool isAnim);
    engine::Routine entry();
    void setButtons(bool on);
    // Settles a turn paid this way and turns the wheel onto it.
    void turn(SpinWheel::Pay pay, int32_t ratio);
    void rotateSpin(const SpinWheel::Turn& settled);
    void reveal(int cell);
    void setRewardDelayEffect();
    void flyRewards();
    void getScoreReward();
    void popGift();
    void openSpinPack(int shopId, bool timed);
    void showTipDialog(const std::string& text);
    void playLoop(const char* name);
    void stopLoop();
    void countUp(engine::Text* text, int from, int to, float seconds, float delay);
    void showBeforeTurn();
    // The window's part at path, from its top node, through its list; a title part from "Title".
    engine::Node* part(std::string_view path) const;
    engine::Node* titlePart(std::string_view path) const;

    bool buttonsOn_ = false;
    bool listening_ = false;
    bool closing_ = false;
    size_t adsVideoId_ = 0;
    bool adsPending_ = false;
    std::optional<SpinWheel::Turn> shown_;  // the turn on screen
    int32_t ticketsBefore_ = 0;
    engine::Ref<engine::Node> centerTrs_;
    engine::Ref<engine::AudioSource> m_aduioSource;
    OfferPurchase purchase_;  // a turn offer being paid
};
