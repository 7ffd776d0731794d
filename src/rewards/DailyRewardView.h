#pragma once

#include <cstdint>
#include <functional>

#include "core/BaseUI.h"
#include "engine/base/Math.h"
#include "engine/scene/Node.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"

namespace engine {
class SkeletonAnimation;
class Text;
}  // namespace engine

// The seven-day sign-in calendar: seven day cells with their rewards, today's claimed once,
// plainly or doubled by a video, then the coins or chips fly into the counter and the window
// closes. Its rules are SignInCalendar's; until the server's date arrives it only shows the days.
class DailyRewardView : public zub::UI::BaseUI {
  public:
    static constexpr const char* kTemplate = "Prefabs/UI_DailyReward";
    static constexpr const char* kNoVideoText =
        "Sorry,the Video is not available. Please try again later.";
    using DialogExit = std::function<void()>;

    DialogExit mCallBack;       // the opener's continuation, once when the window closes
    std::function<void()> act;  // the hub's continuation, first on every exit
    bool isHaveCloseAnimation = false;
    bool isReceive = false;  // a claim is under way
    int32_t m_isMoney = -1;  // what flies after the claim: 0 coins, 1 chips, else nothing
    int32_t m_preNum = 0;
    int32_t m_nowNum = 0;
    engine::Vec3 mFlyPos{0, 0, 0};
    // The idle flourish: replayed every waitTime seconds until today is claimed.
    engine::Ref<engine::SkeletonAnimation> loopSk;
    bool isLoopSk = false;
    float waitTime = 3.5f;
    float time = 0;

    // Adds an action after those already set.
    void addExit(DialogExit action);

    void btnExit();
    void receive(bool isAds);
    void receiveReward(int ratio);
    void OpenAdsPanel();
    // "btn_ads": the doubled claim at once.
    void keyAds();
    // Today's cell.
    void keyToday();
    void adsCallBack(bool success, const std::string& paltom);
    void CollectCallback(bool success, const std::string& paltom);

    engine::Node* cell(int day) const;

  protected:
    void start() override;
    void update(float dt) override;
    void onDestroy() override;

  private:
    void fillTitle();
    void advanceIdle(float dt);
    void playIdle();
    void stopIdle();
    void fillCells();
    void fillCell(int day);
    void showWaiting();
    void openOffer(bool doubled);
    void noVideo(bool clearsClaim);
    void sendClaimEvents(int day);
    engine::Routine playAnim();
    void burst(bool coin);
    void flyIn(bool coin);
    void countUp(engine::Text* txt, int32_t from, int32_t to);

    engine::Node* m_root = nullptr;
    engine::Node* m_title = nullptr;
    engine::Node* m_titleName = nullptr;
    engine::Node* list = nullptr;
    engine::Node* tr = nullptr;  // today's cell, once it can be claimed
    int trDay_ = -1;
    bool waiting_ = false;
    bool closing_ = false;
    int videoHandler_ = -1;
    int collectHandler_ = -1;
};
