/*
 * Offers one shop row by its picture, contents and price, and closes itself when that row cannot
 * be shown. The opener stores the row id right after opening; start() then reads it, fills the
 * panel and binds the two buttons. After that the window goes either through a completed purchase
 * or through the closing tween. Both ways destroy the node, and onDestroy() passes through
 * invokeClose(), whose flag keeps the close callback to one run.
 */
#include "shop/ui_giftDialog.h"

#include "core/GameData.h"
#include "core/Nodes.h"
#include "core/Parts.h"
#include "core/PriceText.h"
#include "engine/template/Registry.h"
#include "engine/tween/Ease.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Tween.h"
#include "shop/OfferLook.h"
#include "shop/OfferWindow.h"

static engine::Registrar<ui_giftDialog> registerGiftDialog("ui_giftDialog", [](auto&) {});

namespace {

constexpr float kOutSeconds = 0.5f;

// From the window's top node.
const PartList kParts("ui_giftDialog", ui_giftDialog::kTemplate, "",
                      {"Canvas/Panel", "Canvas/Panel/bg", "Canvas/Panel/bg/title",
                       "Canvas/Panel/bg/contents", "Canvas/Panel/bg/img_icon",
                       "Canvas/Panel/bg/former", "Canvas/Panel/bg/former/txt",
                       "Canvas/Panel/bg/btn_buy", "Canvas/Panel/bg/btn_buy/txt_num",
                       "Canvas/Panel/bg/btn_close"});

}  // namespace

ui_giftDialog* ui_giftDialog::showDialog(int32_t giftId) {
    auto* w = nodes::openWindow<ui_giftDialog>(kTemplate, nullptr);
    // The id has to be in place before start() runs, because start() destroys a window whose id is
    // still -1.
    if (w) w->m_giftId = giftId;
    return w;
}

engine::Node* ui_giftDialog::part(std::string_view path) const {
    return kParts.at(node(), path);
}

void ui_giftDialog::start() {
    const shopItem* row = m_giftId < 0 ? nullptr : GameData::mShopList.find(m_giftId);
    if (!row || row->giftIcon.empty()) {
        if (m_giftId >= 0)
            engine::Log::warning("ui_giftDialog: nothing to show for " + std::to_string(m_giftId));
        node()->destroy();
        return;
    }
    // The template's canvas, backdrop and panel.
    panel_ = kParts.at(node(), "Canvas/Panel/bg");
    if (!panel_) {
        node()->destroy();
        return;
    }
    offer_look::popOpen(part("Canvas/Panel"), panel_, this, "img_icon");
    kParts.setText(node(), "Canvas/Panel/bg/btn_buy/txt_num", dollarPrice(row->price));
    kParts.setText(node(), "Canvas/Panel/bg/title", row->name);
    kParts.setText(node(), "Canvas/Panel/bg/contents", OfferWindow::contentsText(m_giftId));
    kParts.setText(node(), "Canvas/Panel/bg/former/txt", dollarPrice(row->pseudoPrice));
    // Strictly greater: a former price equal to or below the price leaves the strike-out part
    // hidden.
    kParts.setActive(node(), "Canvas/Panel/bg/former", row->pseudoPrice > row->price);
    if (auto* picture = kParts.comp<engine::Image>(node(), "Canvas/Panel/bg/img_icon")) {
        picture->setSprite(row->giftIcon);
        picture->setNativeSize();
    }
    kParts.onTap(node(), "Canvas/Panel/bg/btn_buy", [this] { keyBuy(); });
    kParts.onTap(node(), "Canvas/Panel/bg/btn_close", [this] { keyClose(); });
}

void ui_giftDialog::keyBuy() {
    if (closing_ || purchase_.pending()) return;
    engine::Ref<ui_giftDialog> self(this);
    // The window goes once the payment is through; a cancelled or failed one leaves it open.
    purchase_.start(this, m_giftId, [self](engine::PurchaseStatus status) {
        // A pending payment does not block keyClose(), so the window may already be gone here; the
        // reference is then empty and nothing happens.
        if (self && status == engine::PurchaseStatus::Completed) self->node()->destroy();
    });
}

void ui_giftDialog::keyClose() {
    if (closing_ || !panel_) return;
    // Also makes keyBuy() ignore taps during the half second in which the panel shrinks.
    closing_ = true;
    engine::Ref<ui_giftDialog> self(this);
    engine::Tweens::scale(panel_, 0.f, kOutSeconds)
        .setEase(engine::Ease::InBack)
        .setOwner(this)
        .onComplete([self] {
            ui_giftDialog* w = self.get();
            if (!w) return;
            w->invokeClose();
            w->node()->destroy();
        });
}

void ui_giftDialog::invokeClose() {
    if (isInvoke) return;
    // Raised before the call, so a callback that ends the window again cannot run itself twice.
    // After keyClose() the later call from onDestroy() returns at the check above.
    isInvoke = true;
    if (mCloseCallback) mCloseCallback();
}

void ui_giftDialog::onDestroy() {
    invokeClose();
}
