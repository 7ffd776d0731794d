/*
 * Runs the lobby screen, from entry to teardown. On entry, start() looks up the scene's nodes,
 * binds the buttons to their handlers and fills in titles, icons and badges, then uses the
 * tutorial flags to choose between a first-run greeting, the returning player's popups and the
 * guides. After that, update() re-evaluates the timed buttons every frame and broadcast events
 * refresh the gift icon, badges and title until onDestroy() unsubscribes them. Nodes are kept as
 * members that may be empty, so code tests them before use. Callbacks that can outlive the view
 * hold a Ref to it and check that first.
 */
#include "lobby/MissionView.h"

#include <optional>
#include <string>

#include "core/AudioManager.h"
#include "core/BroadcastCenter.h"
#include "core/GameData.h"
#include "core/Global.h"
#include "core/GuidView.h"
#include "core/Nodes.h"
#include "core/Parts.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/Resources.h"
#include "engine/scene/Engine.h"
#include "engine/template/Registry.h"
#include "engine/template/Templates.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiTweens.h"
#include "events/ActiveEventManager.h"
#include "lobby/LobbyEntry.h"
#include "lobby/LobbyGuideSteps.h"
#include "lobby/LobbyOffers.h"
#include "lobby/RateView.h"
#include "player/MessageDialog.h"
#include "player/NativeMethd.h"
#include "player/PlayerData.h"
#include "player/RoundCharge.h"
#include "player/services/AccountUtils.h"
#include "rewards/UI_DailyTask.h"
#include "rewards/UI_GeneralRewardWindow.h"
#include "rewards/ui_dailyfreebonus.h"

using namespace nodes;

// The strings are the names the handlers are bound by, so they must not follow a rename of a
// method: "keySpinBonus" already maps to keySpinBonusTap. mTitle can be filled through its
// registered field, which is why findSceneObjects() looks it up by path only when it is still
// empty.
static engine::Registrar<MissionView> registerMissionView("MissionView", [](auto& t) {
    t.field("mTitle", &MissionView::mTitle)
        .handler("keySlotMachine", &MissionView::keySlotMachine)
        .handler("keyBeerFestival", &MissionView::keyBeerFestival)
        .handler("keyPerson", &MissionView::keyPerson)
        .handler("keyShop", &MissionView::keyShop)
        .handler("keyShopDont", &MissionView::keyShopDont)
        .handler("keyShopBottom", &MissionView::keyShopBottom)
        .handler("keyDailyReward", &MissionView::keyDailyReward)
        .handler("keySpinBonus", &MissionView::keySpinBonusTap)
        .handler("keyTest", &MissionView::keyTest)
        .handler("keyCheat", &MissionView::keyCheat)
        .handler("keyChooseCard", &MissionView::keyChooseCard)
        .handler("showItem", &MissionView::showItem)
        .handler("hideItem", &MissionView::hideItem);
});

namespace {

// Seconds. The first is how long the plane takes to grow, the second how long the map then
// scrolls; firstRun() also uses their sum, 1.5, for the plane's own climb.
constexpr float kPlaneIn = 0.6f;
constexpr float kFlight = 0.9f;

constexpr const char* kFirstRunWelcome =
    "Welcome my friend, \nI am Mirae, \nyour Execultive Host. \nI will show you how to play!";

// Pads to at least two digits: 7 becomes "07", 12 stays "12" and 123 is written whole. It expects
// a value of zero or more, since the test also holds for negative numbers.
void twoDigits(std::string& out, int v) {
    if (v <= 9) out += '0';
    out += std::to_string(v);
}

}  // namespace

bool MissionView::takeBackupTurn() {
    return lobbyBoard::takeBackupTurn(Global::needBackUpRecord);
}

// Days and hours are left out when they are zero, while minutes are always written: 1 day, 0 hours
// and 5 minutes gives "01d:05m", and 40 seconds gives "00m". The result is the caller's own
// buffer, reused to save allocations, so its text lasts only until the next call with the same
// buffer.
std::string& MissionView::flushTime(engine::TimeSpan remaining, std::string& builder) {
    builder.clear();
    if (remaining.days() > 0) {
        twoDigits(builder, remaining.days());
        builder += "d:";
    }
    if (remaining.hours() > 0) {
        twoDigits(builder, remaining.hours());
        builder += "h:";
    }
    twoDigits(builder, remaining.minutes());
    builder += "m";
    return builder;
}

// Called every frame for a visible button, but it rewrites the label only when the whole minute
// changes. With 125 s and then 121 s left both calls see minute 2 and the second returns early; at
// 119 s the minute is 1 and the text is set again. Each button needs its own ShownMinute, or two
// buttons would keep overwriting each other's record.
void MissionView::showCountdown(const PartList& parts, engine::Node* icon,
                                engine::TimeSpan remaining, std::string& builder,
                                ShownMinute& shown) {
    // The text shows whole minutes (days and hours are whole minutes too).
    const int64_t minutes = remaining.ticks() / engine::TimeSpan::TicksPerMinute;
    // The node is part of the comparison, so a different icon gets its text even if the same
    // minute was already shown on another one.
    if (shown.icon.get() == icon && shown.minutes == minutes) return;
    shown = {engine::Ref<engine::Node>(icon), minutes};
    parts.setText(icon, "time", flushTime(remaining, builder));
}

namespace {

// The parts the lobby looks up by path, from its node ("Canvas" of the lobby scene).
const PartList kParts("MissionView", "Scenes/Mission", "Canvas",
                      {"UI_Choose",
                       "UI_Choose/CLeftPart",
                       "UI_Choose/CRightPart",
                       "UI_Choose/ChooseCardMask",
                       "UI_Choose/LeftPart",
                       "UI_Choose/LeftPart/activeEvent",

                       "UI_Choose/LeftPart/blackFriday",
                       "UI_Choose/LeftPart/keySpinBonus",
                       "UI_Choose/LeftPart/keySpinBonus/redPoint",
                       "UI_Choose/LeftPart/keySpinBonus/redPoint/Text",
                       "UI_Choose/LeftPart/keySpinBonus/spine",
                       "UI_Choose/LeftPart/key_free",
                       "UI_Choose/LeftPart/key_free/empty",
                       "UI_Choose/LeftPart/key_free/spine",
                       "UI_Choose/LeftPart/key_tasks",
                       "UI_Choose/LeftPart/key_tasks/Image",
                       "UI_Choose/LeftPart/key_tasks/Image/Text",
                       "UI_Choose/LeftPart/key_tasks/spine",
                       "UI_Choose/RightPart",
                       "UI_Choose/RightPart/keyGift",
                       "UI_Choose/RightPart/keyGift/spine",
                       "UI_Choose/RightPart/keyPassBundle",
                       "UI_Choose/RightPart/keyPassBundle/redPoint",
                       "UI_Choose/RightPart/keyPassBundle/redPoint/Text",
                       "UI_Choose/RightPart/keyPassBundle/spine",
                       "UI_Choose/RightPart/keypobing",
                       "UI_Choose/RightPart/keypobing/time",
                       "UI_Choose/Title",
                       "UI_Choose/Title/btnOption",
                       "UI_Choose/Title/chipBg",
                       "UI_Choose/Title/chipBg/Text",
                       "UI_Choose/Title/itemBg/itemCount",
                       "UI_Choose/Title/moneyBg",
                       "UI_Choose/Title/moneyBg/Text",
                       "UI_Choose/Title/tipIcon",
                       "UI_Choose/btn_newGame",
                       "UI_Choose/fbGroup",
                       "UI_Choose/flyPos",
                       "UI_Choose/keyEaster2023",
                       "UI_Choose/keyLabor",
                       "UI_Choose/keyShop",
                       "UI_Choose/keyShop/img_red",
                       "UI_Choose/keyShop/spine",
                       "UI_Choose/key_airShipAds",
                       "UI_Choose/key_faceBook",
                       "UI_Choose/key_week",
                       "UI_Choose/key_week/anim_icon",
                       "UI_Choose/lockBuildItemEff",
                       "UI_Choose/optionPanel",
                       "UI_Choose/optionPanel/panel/BG",
                       "UI_Choose/optionPanel/panel/BG/Item",
                       "UI_Choose/optionPanel/panel/BG/Item/connect",
                       "UI_Choose/optionPanel/panel/BG/Item/fanpanel",
                       "UI_Choose/optionPanel/panel/BG/Item/fbGroup",
                       "UI_Choose/optionPanel/panel/BG/Item/setting",
                       "UI_Choose/optionPanel/panel/closeBtn",
                       "UI_Choose/scrollView",
                       "UI_Choose/scrollView/content/CoudAnim",
                       "UI_Choose/scrollView/content/Decorate/decorate4",
                       "UI_Choose/scrollView/content/effectBehind/fishSpine1",
                       "UI_Choose/scrollView/content/effectBehind/fishSpine2",
                       "UI_Choose/scrollView/content/effectBehind/fishSpine3",
                       "UI_Choose/scrollView/content/effectFront/birdSpine1",
                       "UI_Choose/scrollView/content/effectFront/birdSpine2",
                       "UI_Choose/scrollView/content/effectFront/birdSpine3",
                       "UI_Choose/scrollView/content/mission",
                       "UI_Choose/scrollView/content/plane",
                       "chipPos",
                       "mask",
                       "moneyPos",
                       "pos_taskcomplete",
                       "spine_gold"});
// The map's parts beside its islands, and the first island.
const PartList kRealmParts("MissionView map", "Scenes/Mission",
                           "Canvas/UI_Choose/scrollView/content",
                           {"ButtonRealm", "ButtonRealm/btn_enter"});
// Rooted at the mission node itself, one level below the root of the list above. Lookups must pass
// the matching node: mMissionBg here, its parent for kRealmParts.
const PartList kKyotoParts("MissionView map", "Scenes/Mission",
                           "Canvas/UI_Choose/scrollView/content/mission", {"mission_kyoto"});
// The buttons that count down, each from its own node.
const PartList kEventIconParts("MissionView event button", "Scenes/Mission",
                               "Canvas/UI_Choose/LeftPart/activeEvent", {"icon", "time"});
const PartList kFansIconParts("MissionView fans button", "Scenes/Mission",
                              "Canvas/UI_Choose/key_faceBook", {"time"});
const PartList kWeekIconParts("MissionView weekend button", "Scenes/Mission",
                              "Canvas/UI_Choose/key_week", {"time"});
// The banner of a task just completed.
constexpr const char* kTaskBanner = "Prefabs/uiPrefab/ui_complete";
const PartList kTaskBannerParts("MissionView task banner", kTaskBanner, "", {"Text"});

}  // namespace

// The order of the steps matters. findSceneObjects() fills the members that later steps bind, hide
// or animate, the tutorial branches run after the title, items and badges are set up, and the
// upload goes last.
void MissionView::start() {
    NativeMethd::onEvent("roundsum_num", "param," + std::to_string(PlayerData::GetPlayMatches(1)));
    checkNewGameOpen();
    // Needed early: both the summer button's position and the event button's icon depend on
    // whether an event is running.
    curActiveEvent = ActiveEventManager::enterLobby();
    AudioManager::playMusic(AudioManager::m_commonPlayer, "bgm_level");
    // Only the turn is claimed here; the result is kept until the end of this method, where the
    // save and the upload happen.
    uploadBackup_ = takeBackupTurn();

    findSceneObjects();
    bindEntryButtons();

    setActive(mBtnLabor.get(), "", false);
    setActive(part("UI_Choose/RightPart/keyGift"), "", true);
    if (engine::Node* summer = mBtnEaster2023.get()) {
        if (!lobbyBoard::summerOfferOpen()) {
            summer->setActive(false);
        } else {
            // With an event running the button sits at x = 110, otherwise at x = 0; its height is
            // 95 in both cases.
            if (auto* rt = engine::RectTransform::of(summer))
                rt->setAnchoredPosition({curActiveEvent ? 110.0f : 0.0f, 95.0f});
            addTap(summer, "", [this] {
                AudioManager::playAudio("se_click");
                PopSummerDay2023();
            });
        }
    }
    addTap(m_bingoPassBtn.get(), "", [this] { keyPassBundle(false); });
    if (PlayerData::mTeachLastStep)
        setActive(part("UI_Choose/scrollView/content/CoudAnim"), "", false);

    titleStays_ = PlayerData::mTeachGame2;
    // The buttons are hidden in every case and brought back at once only when mTeachGame2 is
    // false, so a player with that flag set begins with them hidden.
    hideBtns(false);
    if (!PlayerData::mTeachGame2) showBtns(true);

    if (engine::Node* eventBtn = m_activeEventIcon.get()) {
        eventBtn->setActive(curActiveEvent);
        if (curActiveEvent) {
            if (auto* icon = kEventIconParts.comp<engine::Image>(eventBtn, "icon")) {
                icon->setSprite(curActiveEvent->getIconPath());
                // Has to follow setSprite(), because the native size is taken from the sprite
                // currently assigned.
                icon->setNativeSize();
            }
            // The event kind is copied when the tap is bound, so the button keeps opening the
            // event it was bound for even if ActiveEventManager::curActive changes later.
            onTap(eventBtn, "",
                  [this, kind = ActiveEventManager::curActive] { keyOpenActiveEvent(kind); });
        }
    }
    onTap(m_fbFansIcon.get(), "", [this] {
        AudioManager::playAudio("se_click");
        keyFbFansPage();
    });

    // Emptied first so that the list holds exactly one entry per path below. The order of the
    // paths is the order of the entries, and showIconAnim() runs only once the list is complete.
    mIconSpines.clear();
    for (const char* path :
         {"UI_Choose/LeftPart/key_tasks/spine", "UI_Choose/LeftPart/key_free/spine",
          "UI_Choose/keyShop/spine", "UI_Choose/RightPart/keyPassBundle/spine",
          "UI_Choose/RightPart/keyGift/spine", "UI_Choose/LeftPart/keySpinBonus/spine",
          "UI_Choose/key_week/anim_icon"})
        mIconSpines.emplace_back(comp<engine::SkeletonAnimation>(part(path), ""));
    showIconAnim();

    setActive(part("spine_gold"), "", false);
    showMapFishAnim();
    for (const char* bird : {"UI_Choose/scrollView/content/effectFront/birdSpine1",
                             "UI_Choose/scrollView/content/effectFront/birdSpine2",
                             "UI_Choose/scrollView/content/effectFront/birdSpine3"})
        showBirdSpineAnima(part(bird));
    if (Global::m_isFromSettle) showAirShip();
    // Computed once per entry. updateCountdowns() measures the weekend button's remaining time
    // against this stored moment, while it asks whether it is the weekend anew each frame.
    m_sundayDate = Global::GetSundayDate(engine::Clock::now());

    updateLevelInfo();
    redPointControl();
    flushTitle();
    initCollectItem();
    loadGiftIcon();
    flushOptionPanel();

    // Each step may change what the next one sees, so each asks the player's flags anew.
    if (lobbyEntry::firstRun(tutorialFlags())) firstRun();
    if (lobbyEntry::returning(tutorialFlags())) returningPlayer();
    // Raised before the next line reads it, so a player who has just finished the tutorial can get
    // the guides during this same entry.
    if (lobbyEntry::justPastTutorial(tutorialFlags())) Global::mFirstTimeAfterTeach = true;
    if (lobbyEntry::guides(tutorialFlags(), Global::mFirstTimeAfterTeach)) afterTutorial();

    addTap(part("UI_Choose/LeftPart/key_tasks"), "", [this] { keyTask(); });
    addTap(m_newGameBtn.get(), "", [this] { keyModeEntrance(-1); });

    // The daily tasks window is built once early, so its first opening is quick.
    // Making it refreshes the task states, the badges and the tasks ready to claim; it is
    // never seen.
    if (engine::Resources::templateFile("Prefabs/UI_Daily"))
        if (engine::Node* daily = engine::Templates::instantiate("Prefabs/UI_Daily")) {
            // Zero scale keeps the window out of sight without deactivating it.
            daily->setLocalScale({0, 0, 0});
            // This throwaway copy must not act as owner of the panel flag, so that is switched off
            // before its delayed destruction is scheduled.
            if (auto* tasks = daily->getComponent<UI_DailyTask>()) tasks->ownsPanelFlag = false;
            daily->destroy(2);
        }
    // Comes after the hidden window has been made, since making it brings the task states up to
    // date and the count is then read from fresh data.
    RefreshDailyTaskNum();
    setActive(part("UI_Choose/Title/tipIcon"), "", false);

    // The new-player sale's week is started by its own window, not by the lobby.
    isShowLuckScale();
    bindFreeBonus();
    addListeners();
    // Called directly for the first display; later refreshes arrive through the FLUSH_RESOURCES
    // listener added just above.
    RefreshShopRedPoint();

    // A round that could not be opened gave its stake back: the player is told here.
    if (const std::string notice = RoundCharge::takeNotice(); !notice.empty())
        MessageDialog::showDialog(notice);

    // The upload sends the save file, so the entry's own changes are written first.
    if (uploadBackup_) {
        PlayerData::saveToFile();
        AccountUtils::upLoadRecord();
    }
}

// Paths start at this view's node, the root that kParts is declared for. The result can be null,
// as findSceneObjects() allows for.
engine::Node* MissionView::part(std::string_view path) const {
    return kParts.at(node(), path);
}

// Climbs from the mission node to its parent because kRealmParts is rooted at the map's content
// node. It depends on findSceneObjects() having set mMissionBg; without it the lookup is given a
// null root.
engine::Node* MissionView::firstCityPlay() const {
    engine::Node* realm = mMissionBg ? mMissionBg->parent() : nullptr;
    return kRealmParts.at(realm, "ButtonRealm/btn_enter");
}

// Must run before bindEntryButtons() and the rest of start(), which use these members instead of
// searching again. Only a missing UI_Choose is logged here; other absent nodes simply leave their
// member empty.
void MissionView::findSceneObjects() {
    mRoot = part("UI_Choose");
    if (!mRoot) engine::Log::error("the lobby has no UI_Choose");
    if (!mTitle) mTitle = part("UI_Choose/Title");
    m_blackFridayIcon = part("UI_Choose/LeftPart/blackFriday");
    mLeftPart = part("UI_Choose/LeftPart");
    mRightPart = part("UI_Choose/RightPart");
    mCLeftPart = part("UI_Choose/CLeftPart");
    mCRightPart = part("UI_Choose/CRightPart");
    m_bingoPassBtn = part("UI_Choose/RightPart/keyPassBundle");
    m_weekBtn = part("UI_Choose/key_week");
    // Keeps the button's x and y as the scene places them, read before start() hides or shows any
    // buttons.
    if (engine::Node* week = m_weekBtn.get())
        m_weekPos = {week->localPosition().x, week->localPosition().y};
    m_airShipAds = part("UI_Choose/key_airShipAds");
    if (engine::Node* ship = m_airShipAds.get()) {
        // The scene's placement is applied lazily; take it before reading the position.
        if (auto* rt = engine::RectTransform::of(ship)) rt->sync();
        m_airShipStartPos = ship->localPosition();
        // The end lies 500 units to the right at the same height and depth: a start x of -250
        // gives an end x of 250.
        m_airShipEndPos = m_airShipStartPos + engine::Vec3{500, 0, 0};
    }
    mLockBuildItemEff = part("UI_Choose/lockBuildItemEff");
    mMissionBg = part("UI_Choose/scrollView/content/mission");
    mMask = part("mask");
    missionScroll = kParts.comp<engine::ScrollRect>(node(), "UI_Choose/scrollView");
    m_activeEventIcon = part("UI_Choose/LeftPart/activeEvent");
    m_tasks = part("UI_Choose/LeftPart/key_tasks");
    m_fbFansIcon = part("UI_Choose/key_faceBook");
    m_spinBtn = part("UI_Choose/LeftPart/keySpinBonus");
    m_newGameBtn = part("UI_Choose/btn_newGame");
    mBtnLabor = part("UI_Choose/keyLabor");
    mBtnEaster2023 = part("UI_Choose/keyEaster2023");
    mCloseOptipnPanel = part("UI_Choose/optionPanel/panel/closeBtn");
    mSetting = part("UI_Choose/optionPanel/panel/BG/Item/setting");
    mFbGroup = part("UI_Choose/optionPanel/panel/BG/Item/fbGroup");
    mFacebook = part("UI_Choose/optionPanel/panel/BG/Item/fanpanel");
    mOption = part("UI_Choose/Title/btnOption");
    mFbGroupBtn = part("UI_Choose/fbGroup");
    m_freeBonus = part("UI_Choose/LeftPart/key_free");
    mPlane = part("UI_Choose/scrollView/content/plane");
}

// Uses the members set by findSceneObjects(), so it must run after it. The lambdas capture a bare
// this because the buttons are nodes beneath the view's own node, unlike the tweens in firstRun(),
// which guard against the view going away.
void MissionView::bindEntryButtons() {
    addTap(mCloseOptipnPanel.get(), "", [this] { ISOption(false); });
    addTap(mOption.get(), "", [this] { ISOption(true); });
    addTap(mSetting.get(), "", [this] { keySetting(); });
    addTap(mFbGroup.get(), "", [this] {
        ISOption(false);
        OpenFbGroupPage();
    });
    addTap(mFacebook.get(), "", [this] { keyFbFansPage(); });
    addTap(part("UI_Choose/optionPanel/panel/BG/Item/connect"), "", [this] {
        ISOption(false);
        RateView::ShowDialog(node(), false, true);
    });
    addTap(m_airShipAds.get(), "", [this] { keyAirShipAds(); });
    addTap(m_weekBtn.get(), "", [this] { keyWeekGift(); });
    addTap(mFbGroupBtn.get(), "", [this] { OpenFbGroupPage(); });
}

// Gives the starting purse, then plays a chain in which each step starts the next from its
// completion callback: the plane grows for 0.6 s, the map moves for 0.9 s, the plane shrinks for
// 0.5 s, and the welcome appears after about 2 s. Without a plane node the method returns before
// the chain and before the map's buttons are set up.
void MissionView::firstRun() {
    setActive(m_newGameBtn.get(), "", false);
    const lobbyEntry::FirstPurse purse;
    PlayerData::setMoney(purse.coins);
    PlayerData::setChip(purse.chips);
    // Coins and chips are written to file before the greeting starts, so leaving during the
    // animation does not lose them.
    PlayerData::saveToFile();
    PlayerData::mTipTimes = purse.tips;
    lobby_guide::reset();
    // Stays on for the whole greeting; the last callback turns it off just before the welcome is
    // shown.
    if (mMask) mMask->setActive(true);
    // A new player starts over the first city, not at the far end of the map: the flight is a
    // short greeting, not a wait.
    focusMission(0);

    engine::Node* plane = mPlane.get();
    if (!plane) return;
    // Every callback below tests this reference anew, because the view may be destroyed between
    // any two steps of the chain.
    engine::Ref<MissionView> self(this);
    engine::Tweens::scale(plane, 1.0f, kPlaneIn).onComplete([self] {
        if (!self) return;
        self->mMoveMap = true;
        engine::RectTransform* content = self->mapContent();
        // Read when the plane has finished growing, not when the chain is set up, so the flight
        // starts from wherever the map stands at that moment and does not jump.
        const engine::Vec2 from = content ? content->anchoredPosition() : engine::Vec2{};
        self->moveMap(from, {0, 0}, kFlight, [self] {
            if (!self) return;
            // mMoveMap is true only while the flight runs; mAfterMove then records that it has
            // finished. Both are set before the plane is checked, so they are right even if that
            // node is gone.
            self->mMoveMap = false;
            self->mAfterMove = true;
            engine::Node* p = self->mPlane.get();
            if (!p) return;
            engine::Tweens::scale(p, 0.0f, 0.5f).onComplete([self] {
                if (!self) return;
                if (self->mMask) self->mMask->setActive(false);
                NativeMethd::onEvent("show_welcom", "param,1");
                self->showWelcome(kFirstRunWelcome, PlayerData::mCityCount - 1, nullptr, nullptr,
                                  false);
            });
        });
    });
    // The mission node's first child is taken as the first city, so the order of children in the
    // scene matters here.
    if (engine::Node* first = mMissionBg ? mMissionBg->child(0) : nullptr) {
        auto* firstRect = engine::RectTransform::of(first);
        auto* planeRect = engine::RectTransform::of(plane);
        if (firstRect && planeRect) {
            // Aims half the city's height above its anchored position: a city at y = 120 with a
            // height of 200 gives 220.
            const float y = firstRect->anchoredPosition().y + firstRect->rect().h * 0.5f;
            // Runs beside the chain above, not inside it. It waits 0.3 s and then moves for 0.6 +
            // 0.9 = 1.5 s, so it ends at about 1.8 s, when the plane is already shrinking.
            engine::Tweens::anchorPosY(planeRect, y, kPlaneIn + kFlight)
                .setDelay(0.3f)
                .setEase(engine::Ease::Linear);
        }
    }
    // The island's own button is disabled for this first run; the first city is entered through
    // the realm button bound below.
    if (auto* kyoto = kKyotoParts.comp<engine::Button>(mMissionBg.get(), "mission_kyoto"))
        kyoto->interactable = false;
    if (engine::Node* realm = mMissionBg ? mMissionBg->parent() : nullptr) {
        // The parent has to be switched on as well as the button, since a child shows only while
        // its parent is active.
        kRealmParts.setActive(realm, "ButtonRealm", true);
        kRealmParts.setActive(realm, "ButtonRealm/btn_enter", true);
        kRealmParts.addTap(realm, "ButtonRealm/btn_enter", [this] { keyChooseCard(0); });
    }
}

// The counter is passed to countDownRateWait(), and the save file is written only when that
// returns true, which avoids a write on entries where there is nothing to store.
void MissionView::judgeRatePopUp() {
    if (lobbyEntry::countDownRateWait(PlayerData::maybeLaterCounter)) PlayerData::saveToFile();
}

// The values are matched to the struct's fields by position, so their order must follow its
// declaration. A new snapshot is built on each call, which lets start() see flags changed by the
// step before.
lobbyEntry::Tutorial MissionView::tutorialFlags() {
    return {PlayerData::mTeach, PlayerData::mTeachGame2, PlayerData::mTeachLastStep};
}

// The rating wait is counted down before chainState() is taken, so the popup chain is chosen from
// the state after this entry has been counted.
void MissionView::returningPlayer() {
    judgeRatePopUp();
    openChainPopup(PopupChain::atEntry(chainState()));
}

// The two nodes are alternatives: updateCountdowns() shows the spine while a bonus is ready and
// the empty picture otherwise. Both are looked up here because start() calls this before the frame
// updates need them.
void MissionView::bindFreeBonus() {
    m_freeSpineTrans = part("UI_Choose/LeftPart/key_free/spine");
    m_emptyImg = part("UI_Choose/LeftPart/key_free/empty");
    onTap(m_freeBonus.get(), "", [this] { openFreeBonus(); });
}

// The lobby's buttons are hidden only once the window exists, so a failed opening leaves them
// usable. The window's close callback is what brings them back, which makes closeAction necessary
// for every successful opening.
void MissionView::openFreeBonus() {
    AudioManager::playAudio("se_click");
    uiDailyfreebonus = ui_dailyfreebonus::ShowView(node(), false);
    if (!uiDailyfreebonus) return;
    engine::Ref<MissionView> self(this);
    uiDailyfreebonus->keyfree = [self] {
        if (self) self->keyADs();
    };
    uiDailyfreebonus->keyitem = [self] {
        if (self) self->keyReceiveChip();
    };
    uiDailyfreebonus->closeAction = [self] {
        if (self) self->showBtns(true);
    };
    hideBtns(true);
}

// Each pair of event and method added here needs the same pair removed in onDestroy(), as the
// broadcast centre would otherwise keep calling a destroyed view. FLUSH_RESOURCES carries two
// separate listeners, and both purchase events lead to the same gift icon refresh.
void MissionView::addListeners() {
    zub::BroadcastCenter::addListener(Global::BUY_GIFT, {this, &MissionView::loadGiftIcon});
    zub::BroadcastCenter::addListener(Global::BUY_SUCCESS, {this, &MissionView::loadGiftIcon});
    zub::BroadcastCenter::addListener(Global::FLUSH_RESOURCES,
                                      {this, &MissionView::RefreshShopRedPoint});
    zub::BroadcastCenter::addListener("RefreshNum", {this, &MissionView::RefreshDailyTaskNum});
    zub::BroadcastCenter::addListener(Global::FLUSH_RESOURCES, {this, &MissionView::flushTitle});
}

void MissionView::onDestroy() {
    // This list is global and outlives the view, so it is emptied here to keep the next lobby from
    // starting with this one's entries.
    Global::mBuildCollectIndex.clear();
    zub::BroadcastCenter::removeListener(Global::BUY_SUCCESS, {this, &MissionView::loadGiftIcon});
    zub::BroadcastCenter::removeListener(Global::BUY_GIFT, {this, &MissionView::loadGiftIcon});
    zub::BroadcastCenter::removeListener("RefreshNum", {this, &MissionView::RefreshDailyTaskNum});
    zub::BroadcastCenter::removeListener(Global::FLUSH_RESOURCES, {this, &MissionView::flushTitle});
    zub::BroadcastCenter::removeListener(Global::FLUSH_RESOURCES,
                                         {this, &MissionView::RefreshShopRedPoint});
}

void MissionView::update(float /*dt*/) {
    if (Global::mShowFlyChip) {
        // Lowered before the routine starts, so one request gives one flight and not a new one
        // every frame.
        Global::mShowFlyChip = false;
        startRoutine(FlyItem());
    }
    if (engine::Node* group = mFbGroupBtn.get()) group->setActive(isShowFbGroupBtn());
    closeItemOnTap();
    updateCountdowns();
}

// One reading of the clock serves all buttons, so they are judged at the same instant. Visibility
// is set on every pass, while showCountdown() limits how often the labels change.
void MissionView::updateCountdowns() {
    const engine::DateTime now = engine::Clock::now();
    if (engine::Node* eventBtn = m_activeEventIcon.get(); eventBtn && curActiveEvent) {
        const engine::TimeSpan left = curActiveEvent->getCloseTime() - now;
        // The button disappears at exactly zero, so a label is never built from a negative span.
        // With 30 s left it is still visible and reads "00m".
        if (left.totalSeconds() <= 0)
            eventBtn->setActive(false);
        else
            showCountdown(kEventIconParts, eventBtn, left, sbHolidayTime, holidayShown_);
    } else if (eventBtn) {
        eventBtn->setActive(false);
    }

    if (engine::Node* fans = m_fbFansIcon.get()) {
        // The start is included and the end is not: the button shows at fbStartTime and is gone at
        // fbEndTime, which keeps the remaining time above zero. While ischange is true it stays
        // hidden whatever the time.
        const bool on = now >= fbStartTime && now < fbEndTime && !ischange;
        fans->setActive(on);
        if (on) showCountdown(kFansIconParts, fans, fbEndTime - now, fbTime, fansShown_);
    }
    // Forced off on every frame, so switching this icon on elsewhere would not last.
    if (engine::Node* bf = m_blackFridayIcon.get()) bf->setActive(false);
    if (engine::Node* week = m_weekBtn.get()) {
        const bool weekend = Global::isWeekend();
        week->setActive(weekend);
        if (weekend) showCountdown(kWeekIconParts, week, m_sundayDate - now, weekTime, weekShown_);
    }
    // The last two arguments are elapsed times since the chips and the items were last watched,
    // not moments in time.
    const bool available = lobbyOffers::freeBonusReady(
        PlayerData::freeChiptime, PlayerData::mVideoCount, now - Global::LastTimeWatchFreeChipTime,
        now - Global::LastTimeWatchFreeItemsTime);
    if (engine::Node* spine = m_freeSpineTrans.get()) spine->setActive(available);
    if (engine::Node* empty = m_emptyImg.get()) empty->setActive(!available);
}

void MissionView::checkNewGameOpen() {
    // When there is no mode to introduce, m_newGameId and m_newGameIdx keep the values they had.
    if (const std::optional<lobbyEntry::NewMode> mode = lobbyEntry::modeToIntroduce(
            Global::m_newGameIdDic, PlayerData::mLevel, PlayerData::m_showOpenNewGame)) {
        m_newGameId = mode->room;
        m_newGameIdx = mode->bit;
    }
}

// Shows the banners one after another, about two seconds apart. The list is taken by value because
// the routine is suspended between banners and the caller's vector may be gone by then.
engine::Routine MissionView::taskCompleteDialog(std::vector<int32_t> list) {
    engine::Node* anchor = part("pos_taskcomplete");
    const float y = anchor ? anchor->localPosition().y : 0;
    for (int32_t id : list) {
        AudioManager::playAudio("se_achievement");
        if (!GameData::mTaskDataDic.find(id)) continue;
        engine::Node* banner = engine::Templates::instantiate(kTaskBanner, node());
        // Ends the whole routine instead of skipping one task, since every banner comes from this
        // same prefab.
        if (!banner) co_return;
        if (auto* rt = engine::RectTransform::of(banner)) {
            rt->setAnchoredPosition({0, y});
            // Slides down 105 units from the anchor's height in half a second: an anchor at y =
            // 300 brings the banner to rest at 195.
            engine::Tweens::anchorPosY(rt, y - 105, 0.5f);
        }
        kTaskBannerParts.setText(banner, "Text", Global::CompleteTask.get(id));
        co_await engine::WaitSeconds{2};
        engine::Ref<engine::Node> ref(banner);
        // The shrinking is not awaited, so the next banner can appear while this one is still
        // closing; the callback then removes the node if it still exists.
        engine::Tweens::scale(banner, 0.0f, 0.1f).onComplete([ref] {
            if (ref) ref->destroy();
        });
    }
}

void MissionView::excuteDelay(float delay, std::function<void()> action) {
    startRoutine(actionDelay(delay, std::move(action)));
}

// The action is a by-value parameter, so it lives in the routine's own frame throughout the wait
// and does not depend on the caller. An empty function is accepted and does nothing.
engine::Routine MissionView::actionDelay(float delay, std::function<void()> action) {
    co_await engine::WaitSeconds{delay};
    if (action) action();
}

// Moves and shrinks the panel at the same time over half a second. It neither hides nor destroys
// the node afterwards, so that remains with the caller. Inside this method the name part means the
// parameter, not the lookup method.
void MissionView::commonPanelExit(engine::Node* part, engine::Vec2 target, bool screen) {
    if (!part) return;
    // Every canvas of the game draws in screen space, so a world point needs no conversion.
    (void)screen;
    const engine::Vec3 to{target.x, target.y, 0};
    // The InBack ease first pulls slightly away from the target and then speeds towards it; both
    // tweens share ease and duration so that the panel vanishes just as it arrives.
    engine::Tweens::move(part, to, 0.5f).setEase(engine::Ease::InBack);
    engine::Tweens::scale(part, 0.0f, 0.5f).setEase(engine::Ease::InBack);
}
