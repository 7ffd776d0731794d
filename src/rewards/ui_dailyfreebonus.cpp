/*
 * Runs a hub window that is built once under its parent and afterwards hidden and shown again.
 * ShowView() finds or makes it, show() resets it and binds its buttons, and update() refreshes the
 * two video buttons and the online-time button every frame. Taps on the video buttons go out
 * through the opener's callbacks, the calendar opens in place of the content, and the exit may
 * make an offer first. ClosePanel() hides the hub and calls closeAction.
 */
#include "rewards/ui_dailyfreebonus.h"

#include "core/AudioManager.h"
#include "core/Global.h"
#include "core/Nodes.h"
#include "core/Parts.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/base/Clock.h"
#include "engine/template/Registry.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "player/AdsReward.h"
#include "player/NativeMethd.h"
#include "player/PlayerData.h"
#include "player/UI_AdsTipPanel.h"
#include "rewards/DailyRewardView.h"
#include "rewards/FreeBonusHub.h"
#include "rewards/ItemIndex.h"
#include "rewards/UI_GeneralRewardWindow.h"

static engine::Registrar<ui_dailyfreebonus> registerFreeBonus("ui_dailyfreebonus", [](auto& t) {
    t.handler("keyCalendar", &ui_dailyfreebonus::keyCalendar)
        .handler("keyOnlineTime", &ui_dailyfreebonus::keyOnlineTime)
        .handler("keyExit", &ui_dailyfreebonus::keyExit);
});

namespace {

using nodes::setInteractable;

constexpr engine::Color kGrey{0.5f, 0.5f, 0.5f, 1};
constexpr engine::Color kWhite{1, 1, 1, 1};

const PartList kParts("ui_dailyfreebonus", ui_dailyfreebonus::kTemplate, "",
                      {"content", "content/bg", "content/bg/free/checkChip",
                       "content/bg/free/checkItem", "content/bg/7day/check", "content/bg/btn_close",
                       "content/bg/time/check", "content/bg/time/icon"});
// The buttons' labels, looked up from each button.
const PartList kChipButton("ui_dailyfreebonus chips button", ui_dailyfreebonus::kTemplate,
                           "content/bg/free/checkChip", {"time", "Text", "free"});
const PartList kItemButton("ui_dailyfreebonus power-up button", ui_dailyfreebonus::kTemplate,
                           "content/bg/free/checkItem", {"time", "Text", "free"});
const PartList kOnlineButton("ui_dailyfreebonus online button", ui_dailyfreebonus::kTemplate,
                             "content/bg/time/check", {"Text", "time"});

// The part at path below the panel.
engine::Node* inPanel(const engine::Node* self, std::string_view path) {
    std::string full = "content/bg/";
    full += path;
    return kParts.at(self, full);
}

// Colours whichever of the two components the node has, so one call serves a plain picture and a
// skeleton alike; a null node is ignored.
void tint(engine::Node* n, engine::Color c) {
    if (!n) return;
    if (auto* img = n->getComponent<engine::Image>()) img->color = c;
    if (auto* anim = n->getComponent<engine::SkeletonAnimation>()) anim->setColor(c);
}

// Alpha is set back to 1 because ClosePanel() fades the same group to 0; the content then grows
// from 0.75 to full size with a slight overshoot.
void popIn(engine::Node* content) {
    if (!content) return;
    if (auto* group = content->getComponent<engine::CanvasGroup>()) group->alpha = 1;
    content->setLocalScale({0.75f, 0.75f, 1});
    content->setActive(true);
    engine::Tweens::scale(content, 1.0f, 0.5f).setEase(engine::Ease::OutBack);
}

}  // namespace

// Returns null when there is no parent, the template can't be made or it lacks the component.
ui_dailyfreebonus* ui_dailyfreebonus::ShowView(engine::Node* trs, bool isActiveClick) {
    if (!trs) return nullptr;
    // The hub stays under its parent once built, hidden, and is shown again.
    engine::Node* n = trs->find(kName);
    if (!n) {
        n = engine::Templates::instantiate(kTemplate, trs);
        if (!n) return nullptr;
        // The name is what find() above looks for; without it the next call would build a second
        // hub.
        n->setName(kName);
    }
    auto* hub = n->getComponent<ui_dailyfreebonus>();
    if (!hub) return nullptr;
    hub->isActiveClick = isActiveClick;
    hub->show();
    return hub;
}

void ui_dailyfreebonus::show() {
    closing_ = false;
    engine::Node* content = kParts.at(node(), "content");
    // The closing tween hides the node when it completes. It is ended first and the node switched
    // on after it, so that a hub reopened while closing stays visible.
    engine::Tweens::kill(content, true);
    node()->setActive(true);
    popIn(content);
    bindOnce();
    refreshOnline();
}

// The handlers are bound on the first show alone. They read keyfree and keyitem at the moment of
// the tap, so the opener can set both after ShowView() has returned.
void ui_dailyfreebonus::bindOnce() {
    if (bound_) return;
    bound_ = true;
    mRoot = kParts.at(node(), "content/bg");
    nodes::onTap(inPanel(node(), "free/checkChip"), "", [this] {
        if (keyfree) keyfree();
    });
    nodes::onTap(inPanel(node(), "free/checkItem"), "", [this] {
        if (keyitem) keyitem();
    });
    nodes::onTap(inPanel(node(), "7day/check"), "", [this] { keyCalendar(); });
    nodes::onTap(inPanel(node(), "btn_close"), "", [this] { keyExit(); });
    nodes::onTap(inPanel(node(), "time/check"), "", [this] { keyOnlineTime(); });
    isRefresh = FreeBonusHub::onlineStepLeft();
}

bool ui_dailyfreebonus::coinsReady() const {
    return FreeBonusHub::videoCooldown(Global::LastTimeWatchFreeChipTime, engine::Clock::now())
        .ready;
}

bool ui_dailyfreebonus::itemReady() const {
    return FreeBonusHub::videoCooldown(Global::LastTimeWatchFreeItemsTime, engine::Clock::now())
        .ready;
}

// The button is found from the hub by the list's own path, its labels from the button. "time" gets
// its text in both states, while "Text" shows just when the video is ready.
void ui_dailyfreebonus::refreshVideo(const PartList& button, bool ready, const std::string& text) {
    engine::Node* b = kParts.at(node(), button.where());
    setInteractable(b, "", ready);
    tint(b, ready ? kWhite : kGrey);
    button.setText(b, "time", text);
    button.setActive(b, "Text", ready);
    tint(button.at(b, "free"), ready ? kWhite : kGrey);
}

// With a step left and ready, "CLAIM" shows and the time is hidden; with a step left but not
// ready, the time shows alone. With no step left and nothing ready, "DONE" shows on a grey button.
void ui_dailyfreebonus::refreshOnline() {
    engine::Node* check = inPanel(node(), "time/check");
    isRefresh = FreeBonusHub::onlineStepLeft();
    const bool ready = FreeBonusHub::onlineReady();
    setInteractable(check, "", ready);
    tint(check, ready ? kWhite : kGrey);
    kOnlineButton.setActive(check, "Text", !isRefresh || ready);
    kOnlineButton.setText(check, "Text", isRefresh ? "CLAIM" : "DONE");
    kOnlineButton.setActive(check, "time", isRefresh && !ready);
    kOnlineButton.setText(check, "time", FreeBonusHub::onlineText(PlayerData::OnlineTIme));
    tint(inPanel(node(), "time/icon"), ready ? kWhite : kGrey);
}

void ui_dailyfreebonus::update(float /*dt*/) {
    // mRoot is set by bindOnce(), so nothing is refreshed before the first show.
    if (!mRoot) return;
    // One clock reading serves both cool-downs, so the two buttons are judged at the same moment.
    const engine::DateTime now = engine::Clock::now();
    const auto item = FreeBonusHub::videoCooldown(Global::LastTimeWatchFreeItemsTime, now);
    const auto coins = FreeBonusHub::videoCooldown(Global::LastTimeWatchFreeChipTime, now);
    refreshVideo(kItemButton, item.ready, item.text);
    refreshVideo(kChipButton, coins.ready, coins.text);
    refreshOnline();
}

void ui_dailyfreebonus::keyCalendar() {
    AudioManager::playAudio("se_click");
    NativeMethd::onEvent("free_dailybonus", "param,1");
    engine::Node* content = kParts.at(node(), "content");
    // The content is hidden while the calendar is up and comes back through the calendar's act
    // callback.
    if (content) content->setActive(false);
    auto* calendar = nodes::openWindow<DailyRewardView>(DailyRewardView::kTemplate, node());
    // Without a calendar nobody would call act, so the content is brought back here.
    if (!calendar) return popIn(content);
    calendar->node()->setLocalScale({1, 1, 1});
    calendar->isHaveCloseAnimation = true;
    engine::NodeRef self(node());
    calendar->act = [self] {
        if (self) popIn(kParts.at(self.get(), "content"));
    };
}

// The claim comes first and its result decides the rest: an empty map means nothing was paid, and
// then there is no sound, event or reward window. The button is refreshed either way.
void ui_dailyfreebonus::keyOnlineTime() {
    const RewardMap paid = FreeBonusHub::claimOnline();
    refreshOnline();
    if (paid.empty()) return;
    AudioManager::playAudio("se_click");
    NativeMethd::onEvent("free_onlinebonus", "param,1");
    UI_GeneralRewardWindow::showBeerDialog(paid, nullptr, false, false);
}

void ui_dailyfreebonus::openOffer(bool coins) {
    auto* panel = nodes::openWindow<UI_AdsTipPanel>(UI_AdsTipPanel::kTemplate, node());
    // An offer that can't open must not hold up the exit, so the hub closes at once.
    if (!panel) return ClosePanel();
    engine::NodeRef self(node());
    // The hub is looked up again through its reference, since it may be gone by the time the offer
    // is closed.
    auto close = [self] {
        if (auto* hub = self ? self->getComponent<ui_dailyfreebonus>() : nullptr) hub->ClosePanel();
    };
    std::vector<AdsReward> lines;
    if (coins) {
        lines = {AdsReward(Chip, 100), AdsReward(Money, 200)};
    } else {
        lines = {AdsReward(FocusX1, 1)};
    }
    panel->Init(lines, close, coins ? keyfree : keyitem, false);
}

void ui_dailyfreebonus::keyExit() {
    AudioManager::playAudio("se_click");
    // The readiness of the two videos at the moment of the tap decides whether the hub closes at
    // once or makes an offer first.
    switch (FreeBonusHub::exitOffer(coinsReady(), itemReady())) {
        case FreeBonusHub::ExitOffer::Coins:
            return openOffer(true);
        case FreeBonusHub::ExitOffer::Item:
            return openOffer(false);
        case FreeBonusHub::ExitOffer::None:
            return ClosePanel();
    }
}

void ui_dailyfreebonus::ClosePanel() {
    // A second call during the closing would run closeAction twice; show() clears the flag for the
    // next opening.
    if (closing_) return;
    closing_ = true;
    engine::Node* content = kParts.at(node(), "content");
    engine::NodeRef self(node());
    if (content) {
        if (auto* group = content->getComponent<engine::CanvasGroup>())
            engine::Tweens::fade(group, 0, 0.2f);
        // The shrinking takes 0.3 seconds and the fade 0.2, so the fade has ended before alpha is
        // put back to 1 on the hidden node.
        engine::Tweens::scale(content, 0.75f, 0.3f).onComplete([self] {
            if (!self) return;
            self->setActive(false);
            if (auto* group = kParts.comp<engine::CanvasGroup>(self.get(), "content"))
                group->alpha = 1;
        });
    } else {
        node()->setActive(false);
    }
    // This doesn't wait for the animation: the opener goes on while the hub is still shrinking.
    if (closeAction) closeAction();
}
