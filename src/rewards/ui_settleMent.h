#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/RoundResult.h"
#include "core/UsedItem.h"
#include "engine/base/OrderedMap.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "rewards/FlyPropData.h"
#include "rewards/SettleFollowUps.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
struct SettleWinnings;

// The screen that ends every round. setBaseBonus works out what the round earned, grants it and
// saves; the screen then shows the winnings counting up, offers a video that doubles the coins,
// opens the chest whose pieces fly into the city's collection, decides what follows (rating
// prompt, coupon offer, interstitial) and returns to the lobby.
class ui_settleMent : public engine::Component {
  public:
    static constexpr const char* kTemplate = "Prefabs/UI_SettleMent";
    static constexpr const char* kVideoNotAvailable =
        "Sorry,the Video is not available. Please try again later.";

    using BoardBingoMap = ::BoardBingoMap;

    ui_settleMent();

    // ---- winnings (worked out by setBaseBonus) ----
    int32_t mExpNonus = 0;
    int32_t mMoneyBonus = 0;
    int32_t mChipBonus = 0;
    float m_coinsRate = 1;
    float m_chipRate = 1;
    int32_t mChestBonus = 0;
    int32_t mBingoNum = 0;
    std::vector<int32_t> initialChip;  // chips of each listed bet tier, before the bet
    std::vector<int32_t> mChipBonus1;  // the same after the bet
    bool isDoubleMoney = false;
    UsedItem itemBouns;
    int32_t ActivityPuzzleCount = 0;
    int32_t collectLevel = 0;
    std::array<int32_t, 6> m_maxArray{};
    int32_t mCollectIndex = -1;
    std::vector<int32_t> mCollectIndexList;

    // ---- screen flags ----
    bool m_canClick = true;
    bool hasClickDouble = false;

    // ---- elements ----
    engine::Ref<engine::Node> mRoot;  // "Panel"
    engine::Ref<engine::Node> mGoodTimeEffect;
    engine::Ref<engine::Node> mBoxEffect;
    engine::Ref<engine::Node> mSettlePanel;
    engine::Ref<engine::Node> mTargetPos;
    engine::Ref<engine::Node> collectPanel;
    engine::Ref<engine::Button> m_nextBtn;
    engine::Ref<engine::Button> m_adsBtn;

    // Called once by the round right after it has created the screen, before the screen starts:
    // the accepted daubs, the lines per card, whether the double-experience and double-coin
    // power-ups were used, the buried items found and the event pieces won (already counted).
    // The room, mode, cards, bet and building bonuses are those the round was set up with.
    void setBaseBonus(int32_t keyNum, const BoardBingoMap& mBingoBoardNum, bool doubleExp,
                      bool doubleMoney, const UsedItem& usedItem, int32_t actionPuzzleCount);
    // The same with the round's whole result, which the screen keeps and reads from then on.
    void setBaseBonus(const RoundResult& result);

    // When the screen itself cannot be built: grants what the round won exactly as setBaseBonus
    // does, in one save, without the show.
    static void grantWithoutScreen(int32_t keyNum, const BoardBingoMap& mBingoBoardNum,
                                   bool doubleExp, bool doubleMoney, const UsedItem& usedItem,
                                   int32_t actionPuzzleCount);
    static void grantWithoutScreen(const RoundResult& result);

    // The pieces the chests were shared out over (at the grant), as the chest's flight shows them.
    std::vector<FlyPropData> calculateSuiPianNum();
    // The event item won, when an event is on: 0 or 1 entry.
    std::vector<FlyPropData> GetFlyActivity();

    // ---- the screen's sequence ----
    void showSettlePanel();
    void initData();
    void showPuzzlePanel();
    void boomCoinOrChip();
    void showAdsChoose();
    void playAnimTxt(engine::Text* txt, int32_t startnum, int32_t num,
                     std::function<void()> ua = {});
    void OnNextBtnClick();
    void OnAdsBtnClick();
    void keyAdsDouble();
    void adsCallBack(bool success, const std::string& paltom);
    void doubleCoinsAnim();
    void OpenBox();
    void flyProp(const std::vector<FlyPropData>& list);
    void AddSuiPian();
    void PopUpControl();
    void PopGift();
    void backMain();
    void excuteDelay(float delay, std::function<void()> ua);

    // The continue and video buttons of the template.
    void keyNext();
    void keyAds();

    // The coupon offer for a total spending in cents.
    static int couponOfferFor(int32_t payCount);
    // Whether the player has played enough for anything but the way back (first step of what
    // follows the screen), by the round's play counts.
    bool hasPlayedEnough() const;

    bool chestOpened() const { return boxOpened_; }
    bool leaving() const { return leaving_; }

  protected:
    void start() override;
    void onDestroy() override;

  private:
    void clearWinnings();
    void showWinnings(const SettleWinnings& won);
    void grantWinnings(const SettleWinnings& won);
    void startOpeningSequence();
    void showBetTiers();
    void onBoxEffectComplete(const std::string& name);
    static void popIn(engine::Node* n);
    void flyTokens(bool chips, float startAt);
    engine::Node* makeToken(bool coin, engine::Vec3 at);
    void flyToken(engine::Node* token, int i, engine::Vec3 start, engine::Vec3 mid,
                  engine::Vec3 end, float wait);
    void scaleButtonIn(engine::Button* button);
    void showVideoNotAvailable();
    engine::Node* slot(int p) const;
    engine::Node* showTierRow(size_t i) const;
    // Shows piece p of the city with its stored count, or with the count it had before this
    // round's chests while they have not flown in yet.
    void fillSlot(int p, int32_t city, bool beforeChests = false);
    void sendTeachOr(const char* teach, const char* other) const;
    settleFollow::FollowState followState() const;
    // The marks a follow-up changes when it opens, read from and kept in the player's data.
    static settleFollow::FollowMarks followMarks();
    static void keepMarks(const settleFollow::FollowMarks& m);
    void lookUpElements();

    RoundResult result_;  // the round's result, as handed over
    bool elementsFound_ = false;
    bool boxOpened_ = false;
    bool leaving_ = false;
    bool videoPending_ = false;
    int videoCallbackId_ = 0;
    bool winningsGranted_ = false;
    bool piecesShared_ = false;
    bool withoutScreen_ = false;          // granting only: the screen could not be built
    std::array<int32_t, 6> shownHeld_{};  // the city's pieces before this round's chests
    engine::OrderedMap<int32_t, int32_t> pieceCounts_;  // piece key -> pieces won
    float rightPanelStartX_ = 0;
};
