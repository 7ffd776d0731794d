// The lobby's automatic pop-up chain and its own entries to the offer and gift windows.

#include <cstdio>
#include <string>

#include "core/AudioManager.h"
#include "core/Global.h"
#include "core/Nodes.h"
#include "core/Parts.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/base/Clock.h"
#include "engine/template/Templates.h"
#include "events/ActiveEventManager.h"
#include "events/UI_BlackFridayGift.h"
#include "events/UI_Easter2023Gift.h"
#include "events/UI_IndependenceGift.h"
#include "events/UI_WeekendGift.h"
#include "events/UI_activeEventPopUp.h"
#include "events/UI_christmas2022Gift.h"
#include "lobby/LobbyEntry.h"
#include "lobby/LobbyOffers.h"
#include "lobby/MissionView.h"
#include "lobby/PopupChain.h"
#include "player/NativeMethd.h"
#include "player/PlayerData.h"
#include "player/ui_facebook.h"
#include "rewards/DailyRewardView.h"
#include "rewards/UI_LevelUpWnd.h"
#include "shop/HolidayOffers.h"
#include "shop/UI_CommonGiftWnd.h"
#include "shop/UI_JackPotVip.h"
#include "shop/UI_MonthBonus.h"
#include "shop/UI_MonthFund.h"
#include "shop/UI_summer2023.h"
#include "shop/ui_giftDialog.h"
#include "shop/ui_laborDay.h"
#include "shop/ui_luckscale.h"

using namespace nodes;

namespace {

// The panels of the offer windows that fly back to their lobby buttons as they close.
const PartList kFundParts("MissionView month fund", UI_MonthFund::kTemplate, "", {"bg"});
const PartList kWeekendParts("MissionView weekend gift", UI_WeekendGift::kTemplate, "",
                             {"Panel/bg"});
const PartList kSaleParts("MissionView lucky sale", ui_luckscale::kTemplate, "", {"Bg"});

void click() {
    AudioManager::playAudio("se_click");
}

void event(const char* name) {
    NativeMethd::onEvent(name, "param,1");
}

// Drops z and gives the default vector for a missing node, so callers can pass the result of a
// lookup unchecked.
engine::Vec2 worldXY(const engine::Node* n) {
    if (!n) return {};
    const engine::Vec3 p = n->position();
    return {p.x, p.y};
}

}  // namespace

// --- the chain ---

PopupChain::ChainState MissionView::chainState() const {
    // Takes a snapshot of the player and lobby flags. Windows change these while open, so the
    // close callbacks call this again instead of keeping an old state.
    PopupChain::ChainState state;
    state.level = PlayerData::mLevel;
    state.spinTaught = PlayerData::mSpinTeach;
    state.spinTeachReady = spinTeachReady();
    state.levelUp = PlayerData::m_isLevelUp;
    state.buildingsToReveal = !Global::mBuildCollectIndex.empty();
    // Any difference between the two counts means a city is still to be announced; lockMission()
    // makes them equal again.
    state.cityToUnlock = PlayerData::mCityCount != PlayerData::mCityPreviewCount;
    // -1 stands for no new mode waiting.
    state.newModeWaiting = m_newGameId != -1;
    state.vipHeld = PlayerData::isBuyShopItem(33) || PlayerData::isBuyShopItem(45);
    state.vipClaimedToday = PlayerData::m_getVipToday;
    state.fromConversation = Global::m_isFromConver;
    state.calendarClaimed = PlayerData::isGetDailySignRew;
    state.fromSettlement = Global::m_isFromSettle;
    state.fightLevel = Global::mCurFightLevel;
    state.summerShowings = lobbyBoard::summerShowings();
    // This is simply the opposite of summerOfferOpen(), so it is also true when the offer is
    // closed for a reason other than a purchase.
    state.summerBought = !lobbyBoard::summerOfferOpen();
    return state;
}

// Opens at most one step. Later ones follow from the close callbacks, which ask PopupChain again.
void MissionView::showBigMapDialog3lv() {
    openChainPopup(PopupChain::next(chainState()));
}

// Turns a step chosen by PopupChain into its window. The order and the conditions belong to
// PopupChain; this method carries out the choice and the bookkeeping that goes with it.
void MissionView::openChainPopup(PopupChain::Popup popup) {
    using PopupChain::Popup;
    switch (popup) {
        case Popup::SpinTeach:
            // The ticket is given before the lesson opens, so the player has one to spin with.
            if (lobbyEntry::spinTeachGivesTicket(PlayerData::Ticket())) PlayerData::setTicket(1);
            focusMission();
            return showSpinTeach();
        case Popup::LevelUp:
            return levelUpThenMap();
        case Popup::BuildingReveal:
            return unLockBuildingEffect();
        case Popup::NewCity:
            return lockMission();
        case Popup::NewModeTeach:
            focusMission();
            // Marked as shown and saved before the lesson starts, so leaving in the middle of it
            // does not bring it up again.
            PlayerData::m_showOpenNewGame =
                lobbyEntry::markModeShown(PlayerData::m_showOpenNewGame, m_newGameIdx);
            PlayerData::saveToFile();
            return showNewGameTeach(m_newGameIdx);
        case Popup::VipBonus:
            return vipAndMonthFund();
        case Popup::Calendar:
            return openCalendar(true);
        case Popup::FocusOnly:
            return focusMission();
        case Popup::SummerOffer:
            // The settlement flag is used up here, so the next pass of the chain does not take the
            // player for one just back from a level.
            Global::m_isFromSettle = false;
            PopSummerDay2023();
            // PopSummerDay2023() does no counting itself; the automatic paths, here and in
            // openCalendar(), do it.
            lobbyBoard::countSummerShowing();
            return;
        case Popup::DailyOffers:
            Global::m_isFromSettle = false;
            // The city is worked out from the level last played, with maxf handed in as well, so
            // the map need not land on the newest city.
            focusMission(lobbyBoard::cityToCentre(Global::mCurFightLevel, maxf));
            return checkDialyDialogLogic();
        case Popup::EventNews:
            return showActivePopUp();
        case Popup::None:
            return;
    }
}

// The next step is chosen when the window closes, from a fresh state. If no window opens the same
// function runs at once, so the chain goes on either way.
void MissionView::levelUpThenMap() {
    focusMission();
    engine::Ref<MissionView> self(this);
    auto next = [self] {
        if (self) self->openChainPopup(PopupChain::afterLevelUp(self->chainState()));
    };
    UI_LevelUpWnd* window = UI_LevelUpWnd::showDialog();
    if (!window) return next();
    // Both fields are set in this order so that the window can already report its close while
    // init() runs.
    window->mCloseCallback = next;
    window->init();
}

// Advances the VIP day count and reports it before the window is asked for, so the day counts even
// if no window appears. The calendar can follow once the bonus window closes.
void MissionView::vipAndMonthFund() {
    const PopupChain::VipDay day = PopupChain::countVipDay(PlayerData::VipConut);
    PlayerData::VipConut = day.count;
    NativeMethd::onEvent(PopupChain::kVipEvent, day.param);
    UI_MonthBonus* bonus = UI_MonthBonus::showDialog(node());
    if (!bonus) return;
    engine::Ref<MissionView> self(this);
    bonus->effectAction = [self] {
        if (self) self->showVipRewardEffect();
    };
    bonus->closeCallBack = [self] {
        if (self && PopupChain::afterVipBonus(self->chainState()) == PopupChain::Popup::Calendar)
            self->openCalendar(false);
    };
}

// Shared by the chain and showDailyRewardDialog(). It sets position and scale but adds no exit
// action; the callers do that, because they continue differently.
DailyRewardView* MissionView::createCalendar() {
    engine::Node* window = openWindow(DailyRewardView::kTemplate, node());
    auto* calendar = window ? window->getComponent<DailyRewardView>() : nullptr;
    if (!calendar) return nullptr;
    window->setLocalPosition({0, 0, 0});
    window->setLocalScale({1, 1, 0});
    return calendar;
}

// The argument is ignored: a calendar from the chain and one after the VIP bonus behave alike.
void MissionView::openCalendar(bool /*fromChain*/) {
    focusMission();
    DailyRewardView* calendar = createCalendar();
    if (!calendar) return;
    engine::Ref<MissionView> self(this);
    // What follows the calendar is settled as it opens, not as it closes. PopSummerDay2023() still
    // tests on its own whether the offer is open.
    if (PopupChain::afterCalendar(chainState()) == PopupChain::Popup::SummerOffer) {
        calendar->addExit([self] {
            if (self) self->PopSummerDay2023();
        });
        lobbyBoard::countSummerShowing();
    } else {
        calendar->addExit([self] {
            // showActivePopUp() also brings back the buttons hidden below, so this exit needs no
            // showBtns() of its own.
            if (self) self->showActivePopUp();
        });
    }
    hideBtns(true);
}

// --- the map gift ---

void MissionView::checkDialyDialogLogic() {
    // The time is read once, so the holiday, the season gift and the choice in the loop agree even
    // when midnight passes in between.
    const engine::DateTime now = engine::Clock::now();
    const int32_t holiday = HolidayOffers::due(now);
    const HolidayOffers::Gift gift = HolidayOffers::giftDue(now);
    PopupChain::DailyState state;
    state.followed = PlayerData::mFollowFacebook;
    state.followOfferThisVisit = showFollowFb;
    state.followOffersLeft = PlayerData::isFacebookpopup;
    // A negative offer number means no holiday is due. Neither seasonal window is considered while
    // another panel is open.
    state.holidayDue = holiday >= 0 && !Global::isOpenUIPanel;
    state.seasonGiftDue = gift != HolidayOffers::Gift::None && !Global::isOpenUIPanel;
    state.mapGiftInterval = PlayerData::m_mapGiftInterval;
    // A seasonal window that cannot open lets the chain go on without it.
    for (;;) {
        // The loop ends because a window that fails to open clears its own flag before the next
        // choice. There are two such flags, so there are at most two retries.
        const PopupChain::DailyPopup popup = PopupChain::nextDaily(state, now);
        switch (popup) {
            case PopupChain::DailyPopup::FollowOffer:
                // Cleared so that the offer comes up once per visit; the stored number of offers
                // left goes down by one as well.
                showFollowFb = false;
                ui_facebook::showFaceBook(nullptr);
                PlayerData::isFacebookpopup -= 1;
                return;
            case PopupChain::DailyPopup::HolidayOffer:
                if (popHolidayOffer(holiday, now)) return;
                state.holidayDue = false;
                continue;
            case PopupChain::DailyPopup::SeasonGift:
                if (popSeasonGift(gift, now)) return;
                state.seasonGiftDue = false;
                continue;
            case PopupChain::DailyPopup::None:
                return;
            case PopupChain::DailyPopup::WeekendGift:
            case PopupChain::DailyPopup::MapGift:
                return openDailyGift(popup);
        }
    }
}

// PopupChain decides whether the gift opens and what the new interval is. The interval is stored
// before the window is tried, so a draw that yields no gift still moves it on.
void MissionView::openDailyGift(PopupChain::DailyPopup popup) {
    const PopupChain::DailyGift step =
        PopupChain::openDailyGift(popup, PlayerData::m_mapGiftInterval);
    if (!step.opens) return;
    PlayerData::m_mapGiftInterval = step.mapGiftInterval;
    // The weekend gift takes the same route as its button, so it also flies back to that button on
    // closing.
    if (popup == PopupChain::DailyPopup::WeekendGift) return keyWeekGift();
    const int32_t gift = Global::getGiftdxRandom();
    if (gift < 1) return;
    openMapGift(gift);
}

// Returns false when no window opened. Nothing has been changed by then: the flag, the shown mark
// and the hidden buttons all wait until the window exists, so the caller can try the next offer.
bool MissionView::popHolidayOffer(int32_t offer, engine::DateTime now) {
    engine::Ref<MissionView> self(this);
    auto back = [self] {
        // Cleared before the view is tested, because the flag is global and would otherwise stay
        // set after the lobby is gone.
        Global::isOpenUIPanel = false;
        if (self) self->showBtns(true);
    };
    if (offer == HolidayOffers::kFlagDayPack) {
        ui_laborDay* window = ui_laborDay::showView();
        if (!window) return false;
        // This window reports a bool on exit, which is not needed here; the wrapper drops it so
        // both windows share one close action.
        window->mExitCallback = [back](bool) { back(); };
    } else {
        ui_giftDialog* window = ui_giftDialog::showDialog(offer);
        if (!window) return false;
        window->mCloseCallback = back;
    }
    HolidayOffers::markShown(now);
    event("autowindow_holiday_show");
    Global::isOpenUIPanel = true;
    hideBtns(true);
    return true;
}

// Cases that reach break hide the lobby buttons at the end. A window that did not open returns
// earlier, so its buttons stay visible.
void MissionView::openMapGift(int32_t gift) {
    engine::Ref<MissionView> self(this);
    switch (gift) {
        case 34: {
            event("autowindow_luckysale_show");
            event("count_ui_sale");
            ui_luckscale* sale = ui_luckscale::showDialog(34, node());
            if (!sale) return;
            sale->tdEvent_buy = "autowindow_luckysale_tap";
            sale->mCloseCallback = [self] {
                if (!self) return;
                self->showBtns(true);
                // The sale may have been bought in this window, so its button and countdown are
                // worked out again.
                self->isShowLuckScale();
            };
            break;
        }
        case 45: {
            event("autowindow_jackpotvip_show");
            event("count_ui_mega");
            hideBtns(true);
            // Stored before the fund opens, because monthFundClosed() sends the panel to this
            // point.
            flyTarget_ = worldXY(part("UI_Choose/RightPart/keyGift"));
            UI_MonthFund* fund = UI_MonthFund::showDialog(node());
            if (!fund) return showBtns(true);
            // The window may be gone when the callback runs, so it is held by reference and a null
            // node is passed on in that case.
            engine::Ref<UI_MonthFund> fundRef(fund);
            fund->closeCallBack = [self, fundRef] {
                if (self) self->monthFundClosed(fundRef ? fundRef->node() : nullptr);
            };
            break;
        }
        case 32:
            event("autowindow_bingopass_show");
            keyPassBundle(true);
            break;
        case 134:
        case 135:
        case 136: {
            ui_luckscale* supply = ui_luckscale::showDialog(gift, node());
            if (!supply) return;
            supply->mCloseCallback = [self] {
                if (self) self->showBtns(true);
            };
            break;
        }
        default:
            return;
    }
    hideBtns(true);
}

// --- the month fund button ---

void MissionView::loadGiftIcon(const std::string& /*key*/, zub::DataBundle* /*bundle*/) {
    // Comes before the button lookup, so it happens even when the lobby has no such button.
    flushTitle();
    engine::Node* button = part("UI_Choose/RightPart/keyGift");
    if (!button) return;
    // Picks one of three states for the button: hidden, VIP card or month fund. It is called again
    // after either window closes, since a purchase there can change the state.
    const bool fundHeld = PlayerData::isBuyShopItem(UI_MonthFund::kShopId);
    // hasVip() is asked only when the fund is held; otherwise the second argument is false without
    // the call.
    const lobbyOffers::GiftButton offer =
        lobbyOffers::giftButton(fundHeld, fundHeld && UI_JackPotVip::hasVip());
    if (offer == lobbyOffers::GiftButton::Hidden) {
        button->setActive(false);
        return;
    }
    if (offer == lobbyOffers::GiftButton::VipCard) {
        setSprite(button, "", "Sprite/UI/Mission/vip_card");
        engine::Ref<MissionView> self(this);
        onTap(button, "", [self] {
            if (self) self->openVipCard();
        });
        return;
    }
    setSprite(button, "", "Sprite/UI/Mission/vip");
    engine::Ref<MissionView> self(this);
    onTap(button, "", [self] {
        if (!self) return;
        // Measured at the tap rather than when the handler is set, so the panel flies to where the
        // button is now.
        self->flyTarget_ = worldXY(self->part("UI_Choose/RightPart/keyGift"));
        click();
        event("monthprime_map_tap");
        UI_MonthFund* fund = UI_MonthFund::showDialog(self->node());
        if (!fund) return;
        // Marks the fund as opened from the map button; openMapGift() leaves this unset.
        fund->isMapEnter = true;
        engine::Ref<UI_MonthFund> fundRef(fund);
        fund->closeCallBack = [self, fundRef] {
            if (self) self->monthFundClosed(fundRef ? fundRef->node() : nullptr);
        };
    });
}

// Does nothing while another panel is open. The panel flag is set only once the window exists, so
// a failed opening needs no undoing.
void MissionView::openVipCard() {
    if (Global::isOpenUIPanel) return;
    click();
    event("vipcard_map_tap");
    UI_JackPotVip* vip = UI_JackPotVip::m_ShowView(node());
    if (!vip) return;
    Global::isOpenUIPanel = true;
    hideBtns(true);
    vip->tdEvent_buy = "vipcard_map_buy";
    engine::Ref<MissionView> self(this);
    vip->mCloseCallback = [self] {
        // The global flag is released even if the lobby has gone, before the view is tested.
        Global::isOpenUIPanel = false;
        if (!self) return;
        self->showBtns(true);
        self->loadGiftIcon();
    };
}

// Common ending for the fund opened by the chain and by its button. Both store flyTarget_
// beforehand. The icon is chosen last, after a possible purchase.
void MissionView::monthFundClosed(engine::Node* window) {
    commonPanelExit(kFundParts.at(window, "bg"), flyTarget_, false);
    if (auto* spine =
            comp<engine::SkeletonAnimation>(part("UI_Choose/RightPart/keyGift/spine"), ""))
        spine->setAnimation(0, "triple", false);
    showBtns(true);
    loadGiftIcon();
}

// --- seasonal and event openers ---

bool MissionView::guardSeasonal() {
    // Claims the single panel slot and clears the lobby for a seasonal window. False means another
    // panel holds the slot and nothing was changed. After true, the caller has to give the slot
    // back if its window does not open.
    if (Global::isOpenUIPanel) return false;
    Global::isOpenUIPanel = true;
    chooserOut();
    hideBtns(true);
    return true;
}

// Brings back the buttons and the chooser but leaves the panel flag alone; giftOfferClosed()
// clears that itself.
void MissionView::seasonalClosed() {
    showBtns(true);
    chooserBack();
}

// The close of the summer and Mother's Day offers.
void MissionView::giftOfferClosed() {
    seasonalClosed();
    Global::isOpenUIPanel = false;
    // Here mBtnEaster2023 follows the summer offer: it is hidden once that offer is no longer
    // open. Closing the other offer runs the same test.
    if (!lobbyBoard::summerOfferOpen() && mBtnEaster2023) mBtnEaster2023->setActive(false);
}

void MissionView::PopSummerDay2023() {
    // The offer is tested first because guardSeasonal() already hides the buttons and takes the
    // panel slot. In the other order a closed offer would leave both that way.
    if (!lobbyBoard::summerOfferOpen() || !guardSeasonal()) return;
    UI_summer2023* gift = UI_summer2023::ShowDialog();
    if (!gift) return refuseWindow();
    engine::Ref<MissionView> self(this);
    // The window keeps a list of close callbacks, so this one is added to the list and replaces
    // nothing.
    gift->mCloseCallBack.push_back([self] {
        if (self) self->giftOfferClosed();
    });
}

void MissionView::PopMotherDay2023() {
    // Item 54 is both the purchase tested here and the gift shown below. As with the summer offer,
    // the test comes before the guard and its side effects.
    if (PlayerData::isBuyShopItem(54) || !guardSeasonal()) return;
    UI_CommonGiftWnd* gift = UI_CommonGiftWnd::showDialog(54);
    if (!gift) return refuseWindow();
    engine::Ref<MissionView> self(this);
    gift->mCloseCallBack.push_back([self] {
        if (self) self->giftOfferClosed();
    });
}

// Works for any window type with a static showDialog(key) and an assignable mCloseCallBack. The
// caller must have passed guardSeasonal(). If no window opens, the panel flag is cleared, which is
// how popSeasonGift() learns of the failure.
template <class Gift>
static void openProgressGift(MissionView* lobby, int32_t key) {
    Gift* gift = Gift::showDialog(key);
    if (!gift) {
        Global::isOpenUIPanel = false;
        lobby->showBtns(true);
        return;
    }
    engine::Ref<MissionView> self(lobby);
    gift->mCloseCallBack = [self] {
        if (!self) return;
        self->showBtns(true);
        // With the card chooser open, closing the gift also runs m_showPanel, if one is set.
        if (Global::isOpenCard && self->m_showPanel) self->m_showPanel();
    };
}

void MissionView::popIndependenceGift() {
    if (guardSeasonal()) openProgressGift<UI_IndependenceGift>(this, 101);
}

void MissionView::popChristmas2022Gift() {
    if (guardSeasonal()) openProgressGift<UI_christmas2022Gift>(this, 104);
}

void MissionView::popEaster2023Gift() {
    if (guardSeasonal()) openProgressGift<UI_Easter2023Gift>(this, 105);
}

// The openers return nothing, so success is read back from the panel flag. That works because
// checkDialyDialogLogic() offers a season gift only when the flag was clear beforehand.
bool MissionView::popSeasonGift(HolidayOffers::Gift gift, engine::DateTime now) {
    switch (gift) {
        case HolidayOffers::Gift::Easter:
            popEaster2023Gift();
            break;
        case HolidayOffers::Gift::Independence:
            popIndependenceGift();
            break;
        case HolidayOffers::Gift::Christmas:
            popChristmas2022Gift();
            break;
        case HolidayOffers::Gift::BlackFriday:
            if (guardSeasonal()) openProgressGift<UI_BlackFridayGift>(this, 101);
            break;
        case HolidayOffers::Gift::None:
            return false;
    }
    // The openers keep the panel flag set only while their window is up.
    if (!Global::isOpenUIPanel) return false;
    // Marked after the window is known to be up, so a failed opening does not use up the showing.
    HolidayOffers::markShown(now);
    event("autowindow_holiday_show");
    return true;
}

// Also serves as the calendar's exit, so the buttons return whether or not an event is announced.
// Inside the if, the name event means the active event and hides the helper function of that name.
void MissionView::showActivePopUp() {
    // The current kind may name an event that is over; only an open one is announced.
    if (const ActiveEvent* event =
            ActiveEventManager::getActiveEvent(ActiveEventManager::curActive))
        UI_activeEventPopUp::showDialog(event->dataid);
    showBtns(true);
}

void MissionView::showDailyRewardDialog() {
    // This is the calendar outside the chain: its own rule decides whether it opens, and closing
    // it brings back the buttons without leading to another window.
    if (!lobbyOffers::calendarOpensBySelf(PlayerData::mTeachGame2, PlayerData::isGetDailySignRew,
                                          PlayerData::playAfterTeach2Count))
        return;
    DailyRewardView* calendar = createCalendar();
    if (!calendar) return;
    engine::Ref<MissionView> self(this);
    calendar->addExit([self] {
        if (self) self->showBtns(true);
    });
    hideBtns(true);
}

void MissionView::showLevelupDialog() {
    // A count of zero or less means there is no level-up reward to show.
    if (Global::levelUpCount <= 0) return;
    if (engine::Node* window = openWindow("Prefabs/levelUpReward", node())) {
        window->setLocalPosition({0, 0, 0});
        window->setLocalScale({1, 1, 0});
    }
}

// --- the weekend gift ---

void MissionView::keyWeekGift() {
    click();
    // The target is taken before hideBtns(), while the button is still in its place.
    flyTarget_ = worldXY(m_weekBtn.get());
    hideBtns(true);
    if (Global::isOpenUIPanel) return;
    Global::isOpenUIPanel = true;
    UI_WeekendGift* gift = UI_WeekendGift::showDialog(node());
    if (!gift) return refuseWindow();
    // Reported once the window exists, so a failed opening is not counted as a tap.
    event("weekend_map_tap");
    engine::Ref<MissionView> self(this);
    engine::Ref<UI_WeekendGift> giftRef(gift);
    gift->closeCallBack = [self, giftRef] {
        if (!self) return;
        self->showBtns(true);
        // If the gift window is already gone, a null panel is passed on in place of its
        // background.
        self->commonPanelExit(giftRef ? kWeekendParts.at(giftRef->node(), "Panel/bg") : nullptr,
                              self->flyTarget_, false);
        Global::isOpenUIPanel = false;
    };
}

// --- the new-player sale ---

void MissionView::isShowLuckScale() {
    // Sets up the sale button from scratch and can be called again at any time, as it is after a
    // sale window closes.
    engine::Node* button = part("UI_Choose/RightPart/keypobing");
    if (!button) return;
    // The old countdown is stopped first, or two routines would write the same label. Zero means
    // none is running.
    if (saleCountdown_) {
        stopRoutine(saleCountdown_);
        saleCountdown_ = 0;
    }
    // Once item 34 is bought the button goes, and no countdown is started for it.
    if (PlayerData::isBuyShopItem(34)) {
        button->setActive(false);
        return;
    }
    engine::Ref<MissionView> self(this);
    onTap(button, "", [self] {
        if (!self) return;
        self->flyTarget_ = worldXY(self->part("UI_Choose/RightPart/keypobing"));
        self->hideBtns(true);
        event("mapto_luckysale_show");
        event("count_ui_sale");
        ui_luckscale* sale = ui_luckscale::showDialog(34, self->node());
        // The buttons were hidden before the window was asked for, so a failed opening has to show
        // them again.
        if (!sale) return self->showBtns(true);
        sale->tdEvent_buy = "mapto_luckysale_tap";
        engine::Ref<ui_luckscale> saleRef(sale);
        sale->mCloseCallback = [self, saleRef] {
            if (!self) return;
            self->commonPanelExit(saleRef ? kSaleParts.at(saleRef->node(), "Bg") : nullptr,
                                  self->flyTarget_, false);
            self->showBtns(true);
            // Runs this setup again after the close, which hides the button if the sale was just
            // bought.
            self->isShowLuckScale();
        };
    });
    const bool open = lobbyOffers::saleShown(PlayerData::mNewPlayerShopTime, engine::Clock::now());
    button->setActive(open);
    if (open) saleCountdown_ = startRoutine(calculateTime());
}

// A remainder of 1 day, 2 h, 3 min and 4 s gives "1d 02:03:04"; 5 h, 7 min and 9 s gives
// "05:07:09". The hours are those left beyond whole days.
std::string MissionView::saleCountdownText(engine::TimeSpan remaining) {
    // Days apart and seconds that tick: "06:23:51" read as a clock that had stopped.
    char buf[32];
    if (remaining.days() > 0)
        std::snprintf(buf, sizeof buf, "%dd %02d:%02d:%02d", remaining.days(), remaining.hours(),
                      remaining.minutes(), remaining.seconds());
    else
        std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", remaining.hours(), remaining.minutes(),
                      remaining.seconds());
    return buf;
}

engine::DateTime MissionView::saleEnd() {
    return lobbyOffers::saleEnd(PlayerData::mNewPlayerShopTime);
}

// Updates the label once a second until the sale ends, then hides the button and finishes. The
// remainder is worked out from the clock on each pass rather than counted down, so a late wake-up
// does not make it drift.
engine::Routine MissionView::calculateTime() {
    const engine::DateTime end = saleEnd();
    engine::Node* button = part("UI_Choose/RightPart/keypobing");
    while (button) {
        const engine::DateTime now = engine::Clock::now();
        // Tested before the text is written, so an ended sale hides its button without showing a
        // spent countdown.
        if (!lobbyOffers::saleTicking(end, now)) {
            button->setActive(false);
            co_return;
        }
        setText(part("UI_Choose/RightPart/keypobing/time"), "", saleCountdownText(end - now));
        co_await engine::WaitSeconds{1};
    }
}
