#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/BaseUI.h"
#include "engine/base/DateTime.h"
#include "engine/base/Math.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"
#include "lobby/LobbyBoard.h"
#include "lobby/LobbyEntry.h"
#include "lobby/PopupChain.h"
#include "shop/HolidayOffers.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class ScrollRect;
class SkeletonAnimation;
class Text;
class Node;
}  // namespace engine
namespace zub {
class DataBundle;
}
class PartList;
struct ActiveEvent;
class ui_dailyfreebonus;
class DailyRewardView;

// The lobby map "Mission": the scroll map of cities with the title bar and the button groups
// around it. One component on the scene's "Canvas" runs the whole lobby: its entry and
// per-frame duties, the buttons and badges, the map cells with their star claims, the building
// celebration and the new-city announcement.
class MissionView : public zub::UI::BaseUI {
  public:
    // The lobby's part at path, from its node ("Canvas"), through its list of parts.
    engine::Node* part(std::string_view path) const;
    // The first city's PLAY button beside the map's islands.
    engine::Node* firstCityPlay() const;

    // --- what the title bar and a city cell show (the board's model) ---
    using TitleBar = lobbyBoard::TitleBar;
    static TitleBar titleBar() { return lobbyBoard::titleBar(); }
    using CityCell = lobbyBoard::CityCell;
    static CityCell cityCell(int32_t city) { return lobbyBoard::cityCell(city); }
    static std::string percentText(double part, double whole) {
        return lobbyBoard::percentText(part, whole);
    }
    static float fraction(double part, double whole) { return lobbyBoard::fraction(part, whole); }

    // The lobby entry's backup rule (the board's), over the run's flag.
    static bool takeBackupTurn();
    // The tutorial's flags as the lobby's entry reads them.
    static lobbyEntry::Tutorial tutorialFlags();

    // --- scene objects (found at the lobby start) ---
    engine::Ref<engine::Node> mRoot;   // "UI_Choose"
    engine::Ref<engine::Node> mTitle;  // the title bar, set by the scene
    engine::Ref<engine::Node> m_blackFridayIcon;
    engine::Ref<engine::Node> mLeftPart, mRightPart, mCLeftPart, mCRightPart;
    engine::Ref<engine::Node> m_bingoPassBtn;
    engine::Ref<engine::Node> m_weekBtn;
    engine::Ref<engine::Node> m_airShipAds;
    engine::Vec3 m_airShipStartPos{}, m_airShipEndPos{};
    engine::Ref<engine::Node> mLockBuildItemEff;
    engine::Ref<engine::Node> mMissionBg;
    engine::Ref<engine::Node> mMask;
    engine::Ref<engine::ScrollRect> missionScroll;
    engine::Ref<engine::Node> m_activeEventIcon;
    engine::Ref<engine::Node> m_tasks;
    engine::Ref<engine::Node> m_fbFansIcon;
    engine::Ref<engine::Node> m_spinBtn;
    engine::Ref<engine::Node> m_newGameBtn;
    engine::Ref<engine::Node> mBtnLabor;
    engine::Ref<engine::Node> mBtnEaster2023;
    engine::Ref<engine::Node> mCloseOptipnPanel, mSetting, mFbGroup, mFacebook;
    engine::Ref<engine::Node> mOption;
    engine::Ref<engine::Node> mFbGroupBtn;
    engine::Ref<engine::Node> m_freeBonus;
    engine::Ref<engine::Node> m_freeSpineTrans;
    engine::Ref<engine::Node> m_emptyImg;
    std::vector<engine::Ref<engine::SkeletonAnimation>> mIconSpines;
    engine::Ref<engine::Node> mPlane;
    engine::Ref<engine::Node> mTeachPanel;
    engine::Vec2 m_weekPos{};

    // --- component state ---
    const ActiveEvent* curActiveEvent = nullptr;
    int32_t m_newGameIdx = -1;
    int32_t m_newGameId = -1;
    engine::DateTime m_sundayDate;
    bool showFollowFb = true;
    std::string sbHolidayTime, fbTime, weekTime;
    // The minute a countdown's icon shows: its text is written again only when that changes.
    struct ShownMinute {
        engine::Ref<engine::Node> icon;
        int64_t minutes = 0;
    };
    ShownMinute holidayShown_, fansShown_, weekShown_;
    engine::DateTime fbStartTime = engine::DateTime::ymd(2021, 10, 25);
    engine::DateTime fbEndTime = engine::DateTime::ymd(2022, 1, 16);
    bool mAfterMove = false;
    bool m_btnIsShow = true;
    bool m_CbtnIsShow = true;
    bool ischange = false;
    std::function<void()> m_hidePanel, m_showPanel;
    ui_dailyfreebonus* uiDailyfreebonus = nullptr;

    // --- map state ---
    int32_t maxf = 1;
    std::map<int32_t, engine::Ref<engine::Node>> mLockedBuildItem;
    std::vector<engine::Node*> mSortByName;
    bool mIsPlayLockBuildItem = false;
    bool mMoveMap = false;

    // --- entry and lifecycle ---
    void checkNewGameOpen();
    void judgeRatePopUp();
    static std::string& flushTime(engine::TimeSpan remaining, std::string& builder);
    // icon: a button with a "time" text; parts: its list.
    static void showCountdown(const PartList& parts, engine::Node* icon, engine::TimeSpan remaining,
                              std::string& builder, ShownMinute& shown);
    engine::Routine taskCompleteDialog(std::vector<int32_t> list);
    void excuteDelay(float delay, std::function<void()> action);
    void commonPanelExit(engine::Node* part, engine::Vec2 target, bool screen);

    // --- buttons, title bar, badges, drop-down ---
    void keySlotMachine();
    void keyPerson();
    void keyShop(int idx);
    void keyShopDont(int idx);
    void keyShopBottom(int idx);
    void keyPassBundle(bool isauto);
    void keyBeerFestival();
    void OpenFbGroupPage();
    void keyOpenActiveEvent(int type);
    void openAlbum(int type);
    void keyFbFansPage();
    void ISOption(bool isopen);
    void keyTask();
    // The free bonus hub, from the free-bonus button and the tasks window's video task.
    void openFreeBonus();
    void keyDailyReward();
    void keySpinBonus(bool isFromTeach);
    void keySpinBonusTap() { keySpinBonus(false); }
    void keySetting();
    void keyTest(int idx);
    void keyCheat();
    void flushTitle(const std::string& str = {}, zub::DataBundle* data = nullptr);
    void redPointControl();
    void RefreshDailyTaskNum(const std::string& str = {}, zub::DataBundle* data = nullptr);
    void RefreshShopRedPoint(const std::string& key = {}, zub::DataBundle* bundle = nullptr);
    void flushOptionPanel();
    void hideBtns(bool withAniam);
    void showBtns(bool withAniam);
    void hideCBtns(bool withAniam);
    void showCBtns(bool withAniam);
    void laterHide();
    void clmask();
    void ResetBtn();
    bool isShowFbGroupBtn() const;
    // Badge counts, worked out from the player's state.
    static int32_t passBadgeCount();
    static int32_t taskBadgeCount();

    // --- the map ---
    void updateLevelInfo();
    void initCollectItem();
    void focusMission();
    void focusMission(int32_t city);
    void moveMap(engine::Vec2 from, engine::Vec2 to, float time, std::function<void()> action);
    void moveToTargetCity(int32_t city);
    void lockMission();
    void unLockBuildingEffect();
    void unlockBuildItem(std::function<void()> action);
    void showCollectPanel(int32_t city);
    void showItem();
    void hideItem();
    // The power-up drop-down goes with the next tap, wherever it lands.
    void closeItemOnTap();
    int64_t itemShownFrame_ = -1;
    // The star reward claim of a ready city, as its star button runs it.
    void claimStarReward(int32_t city, int32_t starLevel);
    // Where the map content goes to centre on a city cell.
    engine::Vec2 centringPosition(int32_t city);

    // --- built with the pop-up chain, card chooser, videos, tutorials and animations ---
    // --- the automatic pop-up chain and the offer entries ---
    void showBigMapDialog3lv();
    void vipAndMonthFund();
    void checkDialyDialogLogic();
    void loadGiftIcon(const std::string& key = {}, zub::DataBundle* bundle = nullptr);
    void isShowLuckScale();
    void keyWeekGift();
    void PopSummerDay2023();
    void PopMotherDay2023();
    void popIndependenceGift();
    void popChristmas2022Gift();
    void popEaster2023Gift();
    void showActivePopUp();
    void showDailyRewardDialog();
    void showLevelupDialog();
    engine::Routine calculateTime();
    // The sale countdown's text: whole days, hours and minutes, two digits each ("06:23:59").
    static std::string saleCountdownText(engine::TimeSpan remaining);
    // The new player's sale runs for seven days from its start.
    static engine::DateTime saleEnd();
    void showVipRewardEffect();

    // --- the free videos and the airship ---
    bool isAirship = false;
    void adsCallBack(bool success, const std::string& paltom);
    void itemAdsCallBack(bool success, const std::string& paltom);
    void cantRevChip();
    void airshipAnim();
    void keyChooseCard(int city);
    void keyModeEntrance(int idx);
    void keyAirShipAds();
    void showAirShip();
    void keyADs();
    void keyReceiveChip();
    void showIconAnim(engine::SkeletonAnimation* icon = nullptr);
    void showMapFishAnim();
    void showBirdSpineAnima(engine::Node* bird);
    // --- reward animations ---
    void BoomCoin();
    engine::Routine FlyItem();
    void playAnimTxt(engine::Text* txt, int64_t from, int64_t to);
    engine::Routine moneyRollRise(int64_t start, int64_t amount, std::string path);
    void moneyRiseUp();
    void showRewardFlyAnim(engine::Vec3 start);
    void showMapBirdAnim();

    // --- the tutorials ---
    // The wheel's window, which the wheel's tutorial opens.
    static inline const char* sWheelWindow = "Prefabs/UI_SpinBonus";
    // How a tutorial mask aims at its target.
    struct TeachMask {
        bool holeTween = false;  // the target may still be moving: the hole opens on re-alignment
        bool ringJump = true;    // the ring starts ten times its size and shrinks onto the target
        bool hand = true;        // the hand points at the target
        bool realign = true;     // the hole is put back on its target after half a second
        static TeachMask firstCity() { return {false, true, false, false}; }
        static TeachMask shopButton() { return {true, true, true, true}; }
        static TeachMask shopItem() { return {false, true, false, true}; }
        static TeachMask lightPanel() { return {true, true, true, false}; }
        static TeachMask shopExit() { return {false, true, true, true}; }
        static TeachMask tasks() { return {false, true, true, true}; }
        static TeachMask spin() { return {false, false, true, true}; }
        static TeachMask newMode() { return {false, false, true, true}; }
    };
    engine::Ref<engine::Node> mWelcomePanel;  // the first run's second bubble
    // The host's message bubble: text, host index, action after it closed, an object to destroy
    // on the tap, dimmed background.
    void showWelcome(const std::string& text, int32_t city, std::function<void()> close,
                     engine::Node* target, bool mask);
    void showFirstTeach();
    // The wheel's tutorial can run now: not yet in this visit, and the wheel can open.
    bool spinTeachReady() const;
    void showSpinTeach();
    engine::Routine KeySpinBonusTeach();
    void showNewGameTeach(int32_t idx);
    engine::Routine flushGuidView(float delay, engine::Node* mask);
    // Aims a mask at its target; false (nothing aimed) when the target is gone or hidden.
    bool aimMask(engine::Node* mask, engine::Node* target, const TeachMask& row);
    void endTeach(engine::Node* mask);
    void showBuyDaubTeach();
    void showTaskTeach();
    // The shop's pointer is up: the player is between the tutorial round and the bulbs.
    static bool shopTeachDue();
    void playSoundDelay(const std::string& name, float delay);

  protected:
    void start() override;
    void update(float dt) override;
    void onDestroy() override;

  private:
    void findSceneObjects();
    void bindEntryButtons();
    void firstRun();
    void returningPlayer();
    // Back from the tutorial round: the starter gift first, then the guided steps.
    void afterTutorial();
    void bulbGuide();
    void bindFreeBonus();
    void addListeners();
    void updateCountdowns();
    // The main button groups with the offsets that slide them out of view.
    std::vector<std::pair<engine::Node*, engine::Vec2>> groupSlides() const;
    void applyGroupOffsets(bool hide, bool animated);
    void applyChooserOffsets(bool hide, bool animated);
    void touchMaskBriefly();
    void chooserOut();
    void chooserBack();
    engine::Node* cell(int32_t city) const;
    engine::RectTransform* mapContent() const;
    void refreshCell(int32_t city);
    void celebrateBuildings();
    void revealBuilding(engine::Node* building);
    // Opens a lobby window from its template under the lobby; null (logged) when it cannot.
    engine::Node* openWindow(const char* path, engine::Node* parent);
    void refuseWindow();

    engine::Routine actionDelay(float delay, std::function<void()> action);
    bool uploadBackup_ = false;

    // Pop-up chain helpers.
    // What the chain's rules look at, read from the player and the lobby.
    PopupChain::ChainState chainState() const;
    // Opens the chain's window the rules chose.
    void openChainPopup(PopupChain::Popup popup);
    // The weekend gift or the next map gift; the count towards the next one starts over.
    void openDailyGift(PopupChain::DailyPopup popup);
    // The level-up window, then the building celebration or the new city when one waits.
    void levelUpThenMap();
    void giftOfferClosed();
    DailyRewardView* createCalendar();
    void openCalendar(bool fromChain);
    void openMapGift(int32_t gift);
    // Puts up the holiday pack that is due; false when its window cannot open.
    bool popHolidayOffer(int32_t offer, engine::DateTime now);
    // Puts up the season's progress gift; false when its window cannot open.
    bool popSeasonGift(HolidayOffers::Gift gift, engine::DateTime now);
    void monthFundClosed(engine::Node* window);
    // The gift button's VIP card offer, once the month fund is taken.
    void openVipCard();
    // The common guard of the seasonal openers: false when a window is already open.
    bool guardSeasonal();
    void seasonalClosed();
    engine::Vec2 flyTarget_{};
    engine::RoutineId saleCountdown_ = 0;

    // Free videos.
    void requestCoinsVideo();
    void requestItemVideo();
    void hostMessage(const std::string& text);

    // Tutorials.
    void closeWelcome(engine::Node* bubble, engine::Node* target,
                      const std::function<void()>& close);
    void firstRunContinuation();
    // The first run goes on to the first city once nothing but the leaving bubble lies over it.
    void continueFirstRun(engine::Node* leaving);
    bool firstCityInView(const engine::Node* leaving) const;
    engine::Routine firstRunWhenCityInView();
    void lightPanel();

    // Reward animations.
    void burst(bool coin);
    void flyTokens(bool coin, const char* target);
    void bounceBox(engine::Node* box);
    engine::Routine vipRewardEffect();
    void birdInTurn(int k);
    bool spinTaught_ = false;
    bool titleStays_ = false;          // a first run keeps the title bar on screen
    std::function<void()> teachGone_;  // marks the current mask's step done when it cannot run
    int coinsVideoId_ = 0, itemVideoId_ = 0;
};
