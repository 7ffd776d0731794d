// The lobby's frame of buttons: their handlers, the slide of the button groups, the title bar,
// the badges and the option drop-down.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/AudioManager.h"
#include "core/GameData.h"
#include "core/Global.h"
#include "core/Nodes.h"
#include "core/Parts.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/base/Culture.h"
#include "engine/base/Log.h"
#include "engine/template/Templates.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "events/ActiveEventManager.h"
#include "events/PassTrack.h"
#include "events/UI_LimitHoliday.h"
#include "events/UI_PassBundle.h"
#include "events/UI_tradePanel.h"
#include "events/ui_collection.h"
#include "events/ui_collectionPet.h"
#include "lobby/LobbyGuideSteps.h"
#include "lobby/LobbyOffers.h"
#include "lobby/MissionView.h"
#include "lobby/PersonView.h"
#include "lobby/optionView.h"
#include "player/NativeMethd.h"
#include "player/PlayerData.h"
#include "player/UI_faceBookGroup.h"
#include "player/UI_facebookWish.h"
#include "rewards/DailyRewardView.h"
#include "rewards/UI_DailyTask.h"
#include "rewards/UI_SpinBonus.h"
#include "shop/ui_shopAllItem.h"

using namespace nodes;

namespace {

// The touch mask in touchMaskBriefly is lifted after its own 0.5 seconds, and closeToLobby waits
// 0.5 before calling laterHide. Neither reads this constant, so a longer slide here needs both of
// them changed with it.
constexpr float kSlideSeconds = 0.5f;
// keyShop puts this in place of the page its caller asked for while the shop lesson is due.
constexpr int kBoostersPage = 3;

// The settings window as the lobby opens and closes it.
const PartList kSettingsParts("MissionView settings", optionView::kTemplate, "",
                              {"Panel", "bg", "bg/btnExit"});
// The pass window's panel, which leaves towards the pass button.
const PartList kPassParts("MissionView pass", UI_PassBundle::kTemplate, "",
                          {UI_PassBundle::kPanel});
// The buttons that move beside the card chooser while it is open, from their own nodes.
const PartList kPassButtonParts("MissionView pass button", "Scenes/Mission",
                                "Canvas/UI_Choose/RightPart/keyPassBundle", {"spine"});
// The chooser moves this button under another parent, so a path from the lobby's root would stop
// finding the dot. A path from the button holds in both layouts.
const PartList kEventButtonParts("MissionView event button", "Scenes/Mission",
                                 "Canvas/UI_Choose/LeftPart/activeEvent", {"redPoint"});
// The title bar's counters, from the bar.
constexpr const char* kItemCounts[] = {
    "itemBg/itemCount/item0/Text", "itemBg/itemCount/item1/Text", "itemBg/itemCount/item2/Text",
    "itemBg/itemCount/item3/Text", "itemBg/itemCount/item4/Text", "itemBg/itemCount/item5/Text",
    "itemBg/itemCount/item6/Text", "itemBg/itemCount/item7/Text", "itemBg/itemCount/item8/Text",
    "itemBg/itemCount/item9/Text"};
// The list matches what flushTitle writes, path for path; a counter added there belongs here too.
const PartList kTitleParts(
    "MissionView title bar", "Scenes/Mission", "Canvas/UI_Choose/Title",
    {"moneyBg/Text",     "chipBg/Text",         "ticketBg/Text",
     "itemBg/itemCount", kItemCounts[0],        kItemCounts[1],
     kItemCounts[2],     kItemCounts[3],        kItemCounts[4],
     kItemCounts[5],     kItemCounts[6],        kItemCounts[7],
     kItemCounts[8],     kItemCounts[9],        "itemBg/Text",
     "exp/expBg",        "exp/expBg/Text",      "exp/expBg/expNum",
     "exp/headBg",       "exp/headBg/headIcon", "exp/headBg/headIcon/headFrame",
     "tipIcon/Text"});

void click() {
    AudioManager::playAudio("se_click");
}

// Moves a node by a distance, not to a fixed place, so a slide out and a slide back have to come
// in pairs. The m_btnIsShow and m_CbtnIsShow flags keep that pairing for the callers.
void slideBy(engine::Node* n, engine::Vec2 offset, bool animated) {
    auto* rt = engine::RectTransform::of(n);
    if (!rt) return;
    // Counted from where the node stands now: a group at x 0 with offset -300 ends at -300, and a
    // second identical call would take it to -600.
    const engine::Vec2 end = rt->anchoredPosition() + offset;
    if (animated)
        engine::Tweens::anchorPos(rt, end, kSlideSeconds);
    else
        rt->setAnchoredPosition(end);
}

// The settings window leaves as the lobby closes it: the dimmer and the dialog fade, the dialog
// shrinks, then the window goes.
void fadeOutWindow(engine::Node* window) {
    if (auto* dim = kSettingsParts.comp<engine::Image>(window, "Panel"))
        engine::Tweens::fade(dim, 0, 0.2f);
    if (engine::Node* bg = kSettingsParts.at(window, "bg")) {
        if (auto* img = bg->getComponent<engine::Image>()) engine::Tweens::fade(img, 0, 0.3f);
        engine::Tweens::scale(bg, 0.75f, 0.4f);
    }
    // The delay equals the longest of the three tweens, the 0.4 second shrink, so the node lives
    // until the motion has ended.
    window->destroy(0.4f);
}

}  // namespace

// --- opening windows ---

engine::Node* MissionView::openWindow(const char* path, engine::Node* parent) {
    engine::Node* window = engine::Templates::instantiate(path, parent);
    // A failed load is logged and handed back as null; callers that go on to use the window have
    // to test for it.
    if (!window) engine::Log::warning(std::string("the lobby cannot open ") + path);
    return window;
}

// A window that did not open leaves the lobby as it was.
void MissionView::refuseWindow() {
    // Handlers raise this flag before they try to open their window. Left raised after a failure,
    // it would make their opening test turn away later taps.
    Global::isOpenUIPanel = false;
    // Some handlers get here before they have hidden anything. showBtns then finds m_btnIsShow
    // still true, refreshes the title and moves nothing, so the call suits both cases.
    showBtns(true);
    chooserBack();
}

// The chooser is not closed here, only slid up out of view by the callback that was set when it
// opened. The flag is tested as well because laterHide leaves the callback set after the chooser
// has gone.
void MissionView::chooserOut() {
    if (Global::isOpenCard && m_hidePanel) m_hidePanel();
}

// The counterpart of chooserOut. The callback set by keyChooseCard also rewrites the tip count
// before sliding back, so tips gained or spent in a window show at once.
void MissionView::chooserBack() {
    if (Global::isOpenCard && m_showPanel) m_showPanel();
}

// --- handlers ---

void MissionView::keySlotMachine() {
    click();
    NativeMethd::onEvent("count_SLOT", "param,1");
    openWindow("Prefabs/UI_SlotMachine", node());
}

void MissionView::keyBeerFestival() {
    // One window at a time: while the flag is up the tap is dropped before the sound plays or
    // anything moves.
    if (Global::isOpenUIPanel) return;
    click();
    Global::isOpenUIPanel = true;
    chooserOut();
    hideBtns(true);
    UI_LimitHoliday* festival = UI_LimitHoliday::showDialog(node());
    if (!festival) return refuseWindow();
    // The window keeps this callback and may run it after the lobby has gone. The Ref then tests
    // false and the callback does nothing, where a bare pointer would dangle.
    engine::Ref<MissionView> self(this);
    festival->mCloseCallback = [self] {
        if (!self) return;
        self->chooserBack();
        self->showBtns(true);
    };
}

void MissionView::keyPerson() {
    if (Global::isOpenUIPanel) return;
    click();
    Global::isOpenUIPanel = true;
    chooserOut();
    hideBtns(true);
    engine::Node* window = openWindow("Prefabs/UI_Person", node());
    auto* person = window ? window->getComponent<PersonView>() : nullptr;
    if (!person) return refuseWindow();
    engine::Ref<MissionView> self(this);
    person->mCloseCallback = [self] {
        if (!self) return;
        self->chooserBack();
        self->showBtns(true);
    };
    PlayerData::saveToFile();
}

void MissionView::keyShop(int idx) {
    if (Global::isOpenUIPanel) return;
    click();
    Global::isOpenUIPanel = true;
    NativeMethd::onEvent("goshop_fromshop", "param,1");
    hideBtns(true);
    chooserOut();
    ui_shopAllItem* shop = ui_shopAllItem::showDialog(node());
    if (!shop) return refuseWindow();
    // Read once, before lobby_guide::shopUsed runs, and kept: the page, the lesson panel and the
    // close callback then all follow the same answer, even if the guide has moved on by the time
    // the shop closes.
    const bool teach = shopTeachDue();
    // The bulbs are on the power-ups page.
    if (teach) idx = kBoostersPage;
    engine::Ref<ui_shopAllItem> shopRef(shop);
    // The page is changed from the shop's own open callback rather than right away. idx is
    // captured after the swap above, so the lesson's page wins over the caller's.
    shop->mOpenCallback = [shopRef, idx] {
        if (shopRef) shopRef->keyChange(idx, false);
    };
    if (teach) {
        NativeMethd::onEvent("tap_shop", "param,1");
        // The panel that pointed at the shop has done its work. The handle is emptied with it so
        // that later code does not find a destroyed node there.
        if (mTeachPanel) mTeachPanel->destroy();
        mTeachPanel = {};
        lobby_guide::shopUsed();
        excuteDelay(2, [this] { showBuyDaubTeach(); });
    }
    // The shop holds a list of close callbacks, so this one is added to it, while the other
    // windows here have a single callback that is assigned.
    shop->mCloseCallback.push_back([this, teach] {
        showBtns(true);
        chooserBack();
        isShowLuckScale();
        loadGiftIcon();
        // The lesson goes on from the shop to the tasks, one second after the close, when the
        // half-second slide of the buttons is over.
        if (teach) excuteDelay(1, [this] { showTaskTeach(); });
    });
}

void MissionView::keyShopDont(int /*idx*/) {
    if (Global::isOpenUIPanel) return;
    click();
    Global::isOpenUIPanel = true;
    hideBtns(true);
    if (!ui_shopAllItem::showDialog(node())) refuseWindow();
}

void MissionView::keyShopBottom(int /*idx*/) {
    click();
    hideBtns(true);
    ui_shopAllItem* shop = ui_shopAllItem::showDialog(node());
    // This way into the shop neither tests nor raises isOpenUIPanel, so a failure has only the
    // buttons to bring back and refuseWindow is not needed.
    if (!shop) return showBtns(true);
    shop->mCloseCallback.push_back([this] { showBtns(true); });
}

void MissionView::keyPassBundle(bool isauto) {
    if (Global::isOpenUIPanel) return;
    click();
    Global::isOpenUIPanel = true;
    if (Global::isOpenCard) NativeMethd::onEvent("card_pass", "param,1");
    if (!isauto) NativeMethd::onEvent("mapto_bingopass_show", "param,1");
    // Taken before hideBtns starts to slide the right-hand group away. The closing window flies to
    // this point, which has to be the button's resting place and not one off the screen.
    const engine::Vec3 buttonPos = m_bingoPassBtn ? m_bingoPassBtn->position() : engine::Vec3{};
    hideBtns(true);
    chooserOut();
    UI_PassBundle* pass = UI_PassBundle::showDialog();
    if (!pass) return refuseWindow();
    // isauto tells a window that came up by itself from one the player tapped; it changes the
    // event names, not what the window does.
    pass->tdEvent_buy = isauto ? "autowindow_bingopass_tap" : "mapto_bingopass_tap";
    engine::Ref<UI_PassBundle> passRef(pass);
    pass->mCloseCallback = [this, passRef, buttonPos] {
        // The panel is looked up through the window's node, so the flight towards the button is
        // left out if the window has already gone. The buttons come back either way.
        if (passRef)
            commonPanelExit(kPassParts.at(passRef->node(), UI_PassBundle::kPanel),
                            {buttonPos.x, buttonPos.y}, true);
        if (auto* spine =
                kPassButtonParts.comp<engine::SkeletonAnimation>(m_bingoPassBtn.get(), "spine"))
            spine->setAnimation(0, "triple", false);
        showBtns(true);
        if (Global::isOpenCard)
            chooserBack();
        else
            redPointControl();
    };
}

void MissionView::OpenFbGroupPage() {
    if (Global::isOpenUIPanel) return;
    click();
    Global::isOpenUIPanel = true;
    // Remembered so that the close can tell whether the value changed while the page was open.
    // Only a change, such as false to true, needs the drop-down laid out again.
    const bool opened = PlayerData::openedFbGroup;
    UI_faceBookGroup* group = UI_faceBookGroup::showDialog();
    // Nothing has been hidden on this path, so lowering the flag is the whole undo.
    if (!group) {
        Global::isOpenUIPanel = false;
        return;
    }
    group->callBack = [this, opened] {
        if (PlayerData::openedFbGroup != opened) flushOptionPanel();
        Global::isOpenUIPanel = false;
    };
}

void MissionView::keyOpenActiveEvent(int type) {
    if (Global::isOpenUIPanel) return;
    click();
    // The pointer is dereferenced below and again in openAlbum, which does no test of its own.
    if (!curActiveEvent) return;
    // Album kinds leave before the switch, so its default case is reached just by kinds that have
    // neither an album nor a board.
    if (ActiveEventManager::isAlbumKind(type)) return openAlbum(type);
    const char* shown = nullptr;
    switch (type) {
        case 0:
            shown = "mapto_event2_show";
            break;
        case 2:
        case 6:
            shown = "mapto_event4_show";
            break;
        case 5:
        case 9:
        case 10:
        case 11:
            shown = "mapto_event9_show";
            break;
        default:
            return;  // no window for the kind: the button does nothing
    }
    // Raised only once the kind is known to have a window. Raised before the switch, a kind
    // without one would return with the flag still up and block the other buttons.
    Global::isOpenUIPanel = true;
    // The board is opened before the lobby is cleared, so if it fails the buttons and the chooser
    // have not moved.
    UI_tradePanel* board = UI_tradePanel::showDialog(*curActiveEvent);
    if (!board) return refuseWindow();
    chooserOut();
    hideBtns(true);
    NativeMethd::onEvent(shown, "param,1");
    board->m_closeCallBack = [self = engine::Ref<MissionView>(this)] {
        if (!self) return;
        self->redPointControl();
        self->chooserBack();
        self->showBtns(true);
        self->flushTitle();
    };
}

// Needs curActiveEvent to be set, which keyOpenActiveEvent checks before calling.
void MissionView::openAlbum(int type) {
    Global::isOpenUIPanel = true;
    AlbumWindow* album = nullptr;
    // The two albums are keyed by different fields of the event: kind 3 by dataid, the other album
    // kinds by m_id. Passing one for the other would ask for the wrong album.
    if (type == 3)
        album = ui_collection::ShowView(curActiveEvent->dataid);
    else
        album = ui_collectionPet::ShowView(curActiveEvent->m_id);
    if (!album) return refuseWindow();
    chooserOut();
    NativeMethd::onEvent(type == 3 ? "mapto_event5_show" : "mapto_event3_show", "param,1");
    album->closeact = [self = engine::Ref<MissionView>(this)] {
        if (!self) return;
        self->chooserBack();
        self->showBtns(true);
    };
}

void MissionView::keyFbFansPage() {
    if (Global::isOpenUIPanel) return;
    // The level is decided inside lobbyOffers::featuresOpen. The 3 in the message is plain text
    // and does not follow a change made there.
    if (!lobbyOffers::featuresOpen(PlayerData::mLevel)) {
        BaseUI::ShowToast(engine::RectTransform::of(node()), "Available after level 3", 1, 1, 1, 1,
                          "Sprite/img_toastbg", 20);
        return;
    }
    Global::isOpenUIPanel = true;
    NativeMethd::onEvent("mapto_FBfollow_tap", "param,1");
    ISOption(false);
    UI_facebookWish* wish = UI_facebookWish::showDialog();
    if (!wish) return refuseWindow();
    hideBtns(true);
    wish->closeCallBack = [this] {
        redPointControl();
        showBtns(true);
    };
}

void MissionView::ISOption(bool isopen) {
    setActive(part("UI_Choose/optionPanel"), "", isopen);
}

void MissionView::keyTask() {
    click();
    // The test comes after the click here, so a tap that is turned away is still heard.
    if (Global::isOpenUIPanel) return;
    Global::isOpenUIPanel = true;
    // Both conditions must hold: the player is in the first visit after the tutorial round and the
    // guide is waiting for this very button. Otherwise the guide's panels and its step are left
    // alone.
    if (Global::mFirstTimeAfterTeach && lobby_guide::current() == lobby_guide::Step::Tasks) {
        NativeMethd::onEvent("tap_tasks", "param,1");
        if (engine::Node* t = at(node(), "TeachPanel2(Clone)")) t->destroy();
        if (engine::Node* w = at(node(), "UI_welcome(Clone)")) w->destroy();
        // The panel was destroyed by its name above, not through this handle, so the handle is
        // emptied separately.
        mTeachPanel = {};
        lobby_guide::tasksUsed();
    }
    if (Global::isOpenCard) NativeMethd::onEvent("card_tasks", "param,1");
    auto* tasks = nodes::openWindow<UI_DailyTask>(UI_DailyTask::kTemplate, node());
    if (!tasks) return refuseWindow();
    engine::Ref<MissionView> self(this);
    tasks->ExitUI = [self] {
        if (!self) return;
        self->chooserBack();
        self->showBtns(true);
        // The badge is counted again on closing, as rewards claimed in the window lower the
        // number.
        self->RefreshDailyTaskNum();
    };
    // The task window can send the player on to a city; it hands over the number and the lobby
    // does the moving.
    tasks->act = [self](int32_t city) {
        if (self) self->moveToTargetCity(city);
    };
    tasks->mOpenEvent = [self] {
        if (self) self->openFreeBonus();
    };
    // Done last, once the window exists and its callbacks are set, so a failure above leaves the
    // lobby unmoved.
    chooserOut();
    hideBtns(true);
}

void MissionView::keyDailyReward() {
    if (Global::isOpenUIPanel) return;
    click();
    Global::isOpenUIPanel = true;
    NativeMethd::onEvent("tap_DAILY", "param,1");
    DailyRewardView* calendar = createCalendar();
    if (!calendar) return refuseWindow();
    engine::Ref<MissionView> self(this);
    calendar->addExit([self] {
        if (self) self->showBtns(true);
    });
    hideBtns(true);
}

// From the tutorial the wheel is one link in a chain of pop-ups. showBigMapDialog3lv carries the
// chain on when another window is in the way, when the wheel cannot open and when it closes.
void MissionView::keySpinBonus(bool isFromTeach) {
    click();
    if (Global::isOpenUIPanel) {
        if (isFromTeach) showBigMapDialog3lv();
        return;
    }
    if (!lobbyOffers::featuresOpen(PlayerData::mLevel)) {
        click();
        showWelcome(" This spin will open at level 3", PlayerData::mCityCount - 1, nullptr, nullptr,
                    true);
        return;
    }
    Global::isOpenUIPanel = true;
    NativeMethd::onEvent("count_SPIN", "param,1");
    hideBtns(true);
    engine::Node* window = openWindow(sWheelWindow, node());
    if (!window) {
        refuseWindow();
        // The tutorial's wheel did not open: the pop-up chain goes on without it.
        if (isFromTeach) showBigMapDialog3lv();
        return;
    }
    auto* wheel = window->getComponent<UI_SpinBonus>();
    if (!wheel) return;
    engine::Ref<MissionView> self(this);
    wheel->m_closeBack = [self, isFromTeach] {
        if (!self) return;
        // A spin can change the ticket count that the wheel's badge is worked out from, so the
        // badges are refreshed before the buttons slide back.
        self->redPointControl();
        self->showBtns(true);
        if (isFromTeach) self->showBigMapDialog3lv();
        self->flushTitle();
    };
}

void MissionView::keySetting() {
    if (Global::isOpenUIPanel) return;
    click();
    Global::isOpenUIPanel = true;
    ISOption(false);
    hideBtns(true);
    chooserOut();
    engine::Node* window = openWindow(optionView::kTemplate, node());
    if (!window) return refuseWindow();
    engine::Ref<MissionView> self(this);
    // The exit button is wired from here, so the closing of this window is the lobby's job. Lobby
    // and window are held by separate weak references because either can go first; the window
    // still fades if the lobby is gone.
    kSettingsParts.addTap(window, "bg/btnExit", [self, windowRef = engine::NodeRef(window)] {
        if (self) {
            self->showBtns(true);
            self->chooserBack();
        }
        if (windowRef) fadeOutWindow(windowRef.get());
    });
}

void MissionView::keyTest(int /*idx*/) {}

void MissionView::keyCheat() {
    PlayerData::addMoney(60000, true);
    flushTitle();
}

// --- button groups ---

std::vector<std::pair<engine::Node*, engine::Vec2>> MissionView::groupSlides() const {
    // Each entry pairs a node with the distance that takes it off the screen: up for the top row,
    // left or right for the sides. Hiding, showing and cutting a slide short all use this one
    // list, so a new button is added here once.
    std::vector<std::pair<engine::Node*, engine::Vec2>> slides = {
        {part("UI_Choose/keyShop"), {0, 100}}, {mLeftPart.get(), {-300, 0}},
        {m_fbFansIcon.get(), {-400, 0}},       {mBtnLabor.get(), {-400, 0}},
        {mBtnEaster2023.get(), {-400, 0}},     {mFbGroupBtn.get(), {-400, 0}},
        {mRightPart.get(), {300, 0}},          {m_newGameBtn.get(), {300, 0}},
    };
    // A new player sees their coins and chips from the start; the buttons come after the
    // tutorial round.
    if (!titleStays_) slides.push_back({part("UI_Choose/Title"), {0, 100}});
    // The weekend button stays where the card chooser has put it.
    if (!Global::isOpenCard) slides.push_back({m_weekBtn.get(), {300, 0}});
    // The list is built afresh at each call, so its last two entries follow titleStays_ and
    // Global::isOpenCard as they are at that moment.
    return slides;
}

void MissionView::applyGroupOffsets(bool hide, bool animated) {
    // The sign turns one table into both directions: the left group's -300 becomes -300 on hiding
    // and +300 on showing, which cancel out.
    const float s = hide ? 1.0f : -1.0f;
    for (const auto& [n, offset] : groupSlides()) slideBy(n, offset * s, animated);
}

void MissionView::applyChooserOffsets(bool hide, bool animated) {
    const float s = hide ? 1.0f : -1.0f;
    // The chooser's own two groups, outside groupSlides: hiding sends the left one to -300 and the
    // right one to +300 from where they stand, and showing reverses that.
    slideBy(mCLeftPart.get(), {-300 * s, 0}, animated);
    slideBy(mCRightPart.get(), {300 * s, 0}, animated);
}

void MissionView::touchMaskBriefly() {
    engine::Node* mask = part("UI_Choose/ChooseCardMask");
    if (!mask) return;
    // showBackdrop uses this same node as the chooser's picture, tinted white. Without the clear
    // colour the old backdrop would flash over the lobby while the mask holds touches.
    if (auto* img = mask->getComponent<engine::Image>()) img->color = engine::Color{0, 0, 0, 0};
    mask->setActive(true);
    engine::Ref<MissionView> self(this);
    // As long as one slide, so touches are let through again when the buttons have arrived.
    delayCall(0.5, [self] {
        if (self) self->clmask();
    });
}

void MissionView::hideBtns(bool withAniam) {
    // A second hide has to do nothing, since offsets add up and the groups would end twice as far
    // out.
    if (!m_btnIsShow) return;
    // The shop button stands for all the groups, as they start together and take the same time. If
    // they are still sliding in, the request is dropped, not queued, and the flag stays true, so
    // the matching showBtns moves nothing either.
    if (engine::Tweens::isTweening(engine::RectTransform::of(part("UI_Choose/keyShop")))) return;
    m_btnIsShow = false;
    applyGroupOffsets(true, withAniam);
}

void MissionView::showBtns(bool withAniam) {
    // Before the early return on purpose: the counters are refreshed even when the buttons are
    // already in place.
    flushTitle();
    if (m_btnIsShow) return;
    // With the chooser open the mask node is its backdrop; using it here would make that clear and
    // then switch it off.
    if (!Global::isOpenCard) touchMaskBriefly();
    // A window that closes while the groups are still sliding out must not leave them hidden:
    // the slide out ends at once and they come back.
    if (engine::Tweens::isTweening(engine::RectTransform::of(part("UI_Choose/keyShop"))))
        for (const auto& [n, offset] : groupSlides())
            engine::Tweens::kill(engine::RectTransform::of(n), true);
    // By now any unfinished slide has been completed, so the groups stand at their full offset.
    // From halfway, at -150, adding 300 would have left the left group at +150.
    m_btnIsShow = true;
    if (withAniam && mFbGroupBtn) mFbGroupBtn->setActive(true);
    applyGroupOffsets(false, withAniam);
}

void MissionView::hideCBtns(bool withAniam) {
    // The chooser's groups keep a flag of their own, because they are shown and hidden at other
    // times than the lobby's groups.
    if (!m_CbtnIsShow) return;
    m_CbtnIsShow = false;
    applyChooserOffsets(true, withAniam);
}

void MissionView::showCBtns(bool withAniam) {
    flushTitle();
    if (m_CbtnIsShow) return;
    if (!Global::isOpenCard) touchMaskBriefly();
    m_CbtnIsShow = true;
    applyChooserOffsets(false, withAniam);
}

void MissionView::laterHide() {
    // Only chooserLayout sets this flag. If the chooser failed to open or closed before its cards
    // came, no button has changed parent and there is nothing to put back.
    if (ischange) {
        if (engine::Node* n = m_activeEventIcon.get()) n->setParent(mLeftPart.get());
        if (engine::Node* n = m_tasks.get()) n->setParent(mLeftPart.get());
        if (engine::Node* n = m_bingoPassBtn.get()) n->setParent(mRightPart.get());
        if (engine::Node* n = m_weekBtn.get()) {
            n->setParent(mRoot.get());
            n->setSiblingIndex(8);
            // A local position is measured from the parent, so it is set after the move back under
            // mRoot.
            n->setLocalPosition({m_weekPos.x, m_weekPos.y, 0});
        }
        for (engine::Node* n :
             {m_newGameBtn.get(), mLeftPart.get(), mRightPart.get(), mOption.get()})
            if (n) n->setActive(true);
        // Unlike the groups above, this button and the next are not simply switched on: whether
        // they belong in the lobby is asked again.
        if (mFbGroupBtn) mFbGroupBtn->setActive(isShowFbGroupBtn());
        if (mBtnEaster2023) mBtnEaster2023->setActive(lobbyBoard::summerOfferOpen());
        ischange = false;
    }
    showCBtns(true);
    showBtns(true);
    ResetBtn();
    // Lowered only after both groups have been told to return. While it is up, showCBtns and
    // showBtns leave the mask alone and groupSlides leaves out the weekend button, whose position
    // was set above. The mask is then raised once, below.
    Global::isOpenCard = false;
    touchMaskBriefly();
}

void MissionView::clmask() {
    setActive(part("UI_Choose/ChooseCardMask"), "", false);
}

void MissionView::ResetBtn() {
    // Puts the event button back at the head of its group after laterHide has moved it between
    // parents.
    if (engine::Node* n = m_activeEventIcon.get()) n->setAsFirstSibling();
}

bool MissionView::isShowFbGroupBtn() const {
    return lobbyOffers::fbGroupShown(PlayerData::m_payCount, Global::isOpenCard);
}

// --- title bar ---

void MissionView::flushTitle(const std::string& /*str*/, zub::DataBundle* /*data*/) {
    // Both arguments are ignored. Everything is read afresh from titleBar() and PlayerData, so the
    // call can be repeated at any time; without a title node it does nothing.
    engine::Node* title = mTitle.get();
    if (!title) return;
    const TitleBar bar = titleBar();
    using engine::culture::formatInt;
    kTitleParts.setText(title, "moneyBg/Text", formatInt(bar.coins));
    kTitleParts.setText(title, "chipBg/Text", formatInt(bar.chips));
    kTitleParts.setText(title, "ticketBg/Text", formatInt(bar.tickets));
    // The loop stops at ten or at the number of counters the bar really has, whichever is smaller,
    // so a shorter bar is filled as far as it goes.
    if (engine::Node* counts = kTitleParts.at(title, "itemBg/itemCount"))
        for (int i = 0; i < 10 && i < counts->childCount(); ++i)
            kTitleParts.setText(title, kItemCounts[i],
                                "x " + formatInt(bar.items[static_cast<size_t>(i)]));
    kTitleParts.setText(title, "itemBg/Text", formatInt(bar.itemSum));
    if (auto* fill = kTitleParts.comp<engine::Image>(title, "exp/expBg"))
        fill->fillAmount = bar.expFill;
    kTitleParts.setText(title, "exp/expBg/Text", bar.levelText);
    kTitleParts.setText(title, "exp/expBg/expNum", bar.expPercent);
    kTitleParts.setSprite(title, "exp/headBg", "Sprite/UI/Person/" + PlayerData::mHeadBg);
    kTitleParts.setSprite(title, "exp/headBg/headIcon",
                          "Sprite/UI/Person/" + PlayerData::mHeadIcon);
    kTitleParts.setSprite(title, "exp/headBg/headIcon/headFrame",
                          "Sprite/UI/Person/" + PlayerData::mHeadFrame);
    kTitleParts.setText(title, "tipIcon/Text", formatInt(PlayerData::mTipTimes) + "time");
}

// --- badges ---

int32_t MissionView::passBadgeCount() {
    return PassTrack::current().claimableCount();
}

void MissionView::redPointControl() {
    // While the chooser shows its cards the pass button hangs under another group, and the path
    // below would not lead to it.
    if (!Global::isOpenCard) {
        const int32_t n = passBadgeCount();
        if (engine::Node* red = part("UI_Choose/RightPart/keyPassBundle/redPoint")) {
            red->setActive(n > 0);
            if (n > 0)
                setText(part("UI_Choose/RightPart/keyPassBundle/redPoint/Text"), "",
                        engine::culture::formatInt(n));
        }
    }
    if (engine::Node* red = part("UI_Choose/LeftPart/keySpinBonus/redPoint")) {
        // Having a value is what shows the badge, not its size: an empty optional hides it, while
        // a 0 would be shown as 0.
        const std::optional<int64_t> badge =
            lobbyBoard::spinBadge(PlayerData::spinBonusDailyVideo, PlayerData::Ticket());
        red->setActive(badge.has_value());
        if (badge)
            setText(part("UI_Choose/LeftPart/keySpinBonus/redPoint/Text"), "",
                    engine::culture::formatInt(*badge));
    }
    // Reached from the button itself, so the dot is switched off in either layout.
    kEventButtonParts.setActive(m_activeEventIcon.get(), "redPoint", false);
}

int32_t MissionView::taskBadgeCount() {
    return lobbyBoard::claimableTasks(PlayerData::taskListState,
                                      PlayerData::newachievementListState);
}

void MissionView::RefreshDailyTaskNum(const std::string& /*str*/, zub::DataBundle* /*data*/) {
    std::vector<int32_t> newly =
        lobbyBoard::newlyCompleted(PlayerData::taskListState, Global::CompleteTaskList);
    const int32_t n = taskBadgeCount();
    // The tasks button also moves while the chooser is open, so its badge is left until the
    // lobby's layout is back.
    if (!Global::isOpenCard) {
        if (engine::Node* badge = part("UI_Choose/LeftPart/key_tasks/Image")) {
            badge->setActive(n > 0);
            setText(part("UI_Choose/LeftPart/key_tasks/Image/Text"), "",
                    engine::culture::formatInt(n));
        }
    }
    if (!Global::CompleteTask.empty()) startRoutine(taskCompleteDialog(newly));
}

void MissionView::RefreshShopRedPoint(const std::string& /*key*/, zub::DataBundle* /*bundle*/) {
    // The dot stands for a gift still waiting, hence the negation.
    setActive(part("UI_Choose/keyShop/img_red"), "", !PlayerData::mIsShopDailyFreeGiftGet);
}

void MissionView::flushOptionPanel() {
    // Switched on before the count below, so that its row is included in the height.
    if (PlayerData::openedFbGroup && mFbGroup) mFbGroup->setActive(true);
    engine::Node* items = part("UI_Choose/optionPanel/panel/BG/Item");
    auto* grid = items ? items->getComponent<engine::GridLayoutGroup>() : nullptr;
    if (!grid) return;
    int n = 0;
    // Hidden entries take no room in the grid, so only active ones count.
    for (engine::Node* ch : items->children())
        if (ch->activeSelf()) ++n;
    const float t = static_cast<float>(grid->padding.top);
    const float s = grid->spacing.y;
    const float c = grid->cellSize.y;
    // Rows, the gaps between them, and the top padding plus 10. With 4 entries, cells of 60,
    // spacing 10 and padding 20 that is 10 * 3 + 30 + 60 * 4 = 300. Each entry counts as a row, so
    // this holds for a single column.
    const float h = s * static_cast<float>(n - 1) + (t + 10) + c * static_cast<float>(n);
    if (auto* bg = engine::RectTransform::of(part("UI_Choose/optionPanel/panel/BG")))
        bg->setHeight(h);
    // Only y follows the new height, 150 in the example of 300; x stays as the scene has it.
    if (auto* rt = engine::RectTransform::of(items))
        rt->setAnchoredPosition({rt->anchoredPosition().x, h / 2});
}
