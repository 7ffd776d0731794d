/*
 * Shows one shop row as an offer over the current screen and reports a single outcome to whoever
 * opened it. A purchase arrives through taken() and a dismissal through closed(); both lead to
 * finish(), which lets the first one through and ignores any later one. The opener sets
 * mExitCallback on the panel that showView() returns, and finish() reads it only at the end.
 */
#include "shop/UI_GiftPanel.h"

#include "core/Nodes.h"
#include "engine/template/Registry.h"
#include "lobby/MianCamera.h"
#include "player/NativeMethd.h"
#include "player/PlayerData.h"

static engine::Registrar<UI_GiftPanel> registerGiftPanel("UI_GiftPanel", [](auto&) {});

namespace {

const PartList kParts("UI_GiftPanel", UI_GiftPanel::kTemplate, "",
                      OfferPanel::withSharedParts({"Panel/Bg/double"}));

constexpr float kTakenDelay = 0.01f;

}  // namespace

UI_GiftPanel* UI_GiftPanel::showView(engine::Node* parent, int shopId) {
    return openOver<UI_GiftPanel>(kTemplate, parent, shopId);
}

void UI_GiftPanel::start() {
    OfferPanel::start();
    // The first taking of a doubling row pays twice: the ribbon says so while it is true.
    parts().setActive(node(), "Panel/Bg/double", MianCamera::firstTakingDoubles(row()));
}

void UI_GiftPanel::afterBuyTap() {
    if (PlayerData::giftbag == 103) NativeMethd::onEvent("autowindow_coins_tap", "param,1");
    if (PlayerData::giftbag == 104) NativeMethd::onEvent("autowindow_chips_tap", "param,1");
}

void UI_GiftPanel::taken() {
    // The delayed call holds a Ref, not a bare pointer, so a panel destroyed within the 0.01 s is
    // found gone and skipped.
    engine::Ref<UI_GiftPanel> self(this);
    delayCall(kTakenDelay, [self] {
        if (UI_GiftPanel* panel = self.get()) panel->finish(true);
    });
}

void UI_GiftPanel::closed() {
    finish(false);
}

void UI_GiftPanel::finish(bool taken) {
    if (ended_) return;
    ended_ = true;
    // Copied out before destroy(), so the call below does not depend on the panel's member still
    // being there.
    auto callback = mExitCallback;
    node()->destroy();
    if (callback) callback(taken);
}

const PartList& UI_GiftPanel::parts() const {
    return kParts;
}
