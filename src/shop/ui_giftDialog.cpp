#include "shop/ui_giftDialog.h"

#include "core/GameData.h"
#include "core/Nodes.h"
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

engine::Node* firstChild(engine::Node* n) {
    return n && !n->children().empty() ? n->children().front() : nullptr;
}

}  // namespace

ui_giftDialog* ui_giftDialog::showDialog(int32_t giftId) {
    auto* w = nodes::openWindow<ui_giftDialog>(kTemplate, nullptr);
    if (w) w->m_giftId = giftId;
    return w;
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
    panel_ = firstChild(firstChild(firstChild(node())));
    if (!panel_) {
        node()->destroy();
        return;
    }
    offer_look::popOpen(node()->find("Canvas/Panel"), panel_, this, "img_icon");
    nodes::setText(panel_, "btn_buy/txt_num", dollarPrice(row->price));
    nodes::setText(panel_, "title", row->name);
    nodes::setText(panel_, "contents", OfferWindow::contentsText(m_giftId));
    nodes::setText(panel_, "former/txt", dollarPrice(row->pseudoPrice));
    nodes::setActive(panel_, "former", row->pseudoPrice > row->price);
    if (auto* picture = nodes::comp<engine::Image>(panel_, "img_icon")) {
        picture->setSprite(row->giftIcon);
        picture->setNativeSize();
    }
    nodes::onTap(panel_, "btn_buy", [this] { keyBuy(); });
    nodes::onTap(panel_, "btn_close", [this] { keyClose(); });
}

void ui_giftDialog::keyBuy() {
    if (closing_ || purchase_.pending()) return;
    engine::Ref<ui_giftDialog> self(this);
    // The window goes once the payment is through; a cancelled or failed one leaves it open.
    purchase_.start(this, m_giftId, [self](engine::PurchaseStatus status) {
        if (self && status == engine::PurchaseStatus::Completed) self->node()->destroy();
    });
}

void ui_giftDialog::keyClose() {
    if (closing_ || !panel_) return;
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
    isInvoke = true;
    if (mCloseCallback) mCloseCallback();
}

void ui_giftDialog::onDestroy() {
    invokeClose();
}
