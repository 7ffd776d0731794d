/*
 * Runs a small sale panel from its entrance, through the purchase, to its removal. The start
 * copies the shop row, fills the parts from it and wires the two buttons. A buy tap only starts
 * the payment; the panel learns of the taking from the BUY_SUCCESS_NEW broadcast, which leads to
 * the derived kind's taken(). Closing is a separate path that shrinks the panel, calls closed()
 * and destroys the node, with taken_ and closing_ keeping each path from running twice.
 */
#include "shop/OfferPanel.h"

#include "core/AudioManager.h"
#include "core/BroadcastCenter.h"
#include "core/DataBundle.h"
#include "core/GameData.h"
#include "core/Global.h"
#include "core/Nodes.h"
#include "engine/tween/Ease.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Tween.h"
#include "rewards/UI_GeneralRewardWindow.h"
#include "shop/OfferLook.h"

namespace {

constexpr float kOutSeconds = 0.5f;

}  // namespace

// The result holds views, not copies, so the texts passed in own must outlive the list; string
// literals do.
std::vector<std::string_view> OfferPanel::withSharedParts(
    std::initializer_list<std::string_view> own) {
    std::vector<std::string_view> paths = {"Panel",
                                           "Panel/Bg",
                                           "Panel/Bg/buyBtn",
                                           "Panel/Bg/btnExit",
                                           "Panel/Bg/title",
                                           "Panel/Bg/Image",
                                           "Panel/Bg/goods",
                                           "Panel/Bg/buyBtn/price",
                                           "Panel/Bg/buyBtn/discount",
                                           "Panel/Bg/buyBtn/discount/des2",
                                           "Panel/Bg/badge",
                                           "Panel/Bg/badge/txt",
                                           "Panel/Bg/goods/slot0/icon",
                                           "Panel/Bg/goods/slot0/num",
                                           "Panel/Bg/goods/slot1/icon",
                                           "Panel/Bg/goods/slot1/num",
                                           "Panel/Bg/goods/slot2/icon",
                                           "Panel/Bg/goods/slot2/num"};
    paths.insert(paths.end(), own.begin(), own.end());
    return paths;
}

void OfferPanel::cover(engine::Node* window, engine::Node* parent) {
    window->setLocalScale({1, 1, 1});
    auto* rt = engine::RectTransform::of(window);
    auto* parentRect = engine::RectTransform::of(parent);
    if (!rt || !parentRect) return;
    // A parent of 1080 by 1920 gives a window of 1084 by 1924.
    const engine::Rect area = parentRect->rect();
    rt->setSize({area.w + 4, area.h + 4});
}

void OfferPanel::start() {
    // Registered before the check for the root, so the removal in onDestroy has its match even
    // when the start stops early.
    zub::BroadcastCenter::addListener(Global::BUY_SUCCESS_NEW, {this, &OfferPanel::buySuccess});
    mRoot = part("Panel/Bg");
    if (!mRoot) {
        engine::Log::error(node()->name() + " without Panel/Bg");
        return;
    }
    parts().onTap(node(), "Panel/Bg/buyBtn", [this] { keyBuy(); });
    parts().onTap(node(), "Panel/Bg/btnExit", [this] { keyExit(); });
    if (const shopItem* found = GameData::mShopList.find(m_shopId)) {
        // m_shopId must be set before this runs. The row is copied, and the layout and grantRow
        // both read that copy.
        row_ = *found;
        layOut();
    } else {
        engine::Log::error(node()->name() + ": no shop row " + std::to_string(m_shopId));
        // Without a row there is nothing to sell, yet the panel still enters and can be closed.
        parts().setActive(node(), "Panel/Bg/buyBtn", false);
    }
    enter();
}

void OfferPanel::enter() {
    offer_look::popOpen(part("Panel"), mRoot, this);
}

void OfferPanel::layOut() {
    parts().setText(node(), "Panel/Bg/title", row_.name);
    if (auto* picture = parts().comp<engine::Image>(node(), "Panel/Bg/Image"))
        if (!row_.giftIcon.empty()) {
            // The sprite goes in first because the native size is taken from it. A row without
            // giftIcon keeps the template's picture.
            picture->setSprite(row_.giftIcon);
            picture->setNativeSize();
        }
    offer_look::fillGoods(parts(), node(), "Panel/Bg/goods", row_);
    parts().setText(node(), "Panel/Bg/buyBtn/price", offer_look::onlyForText(row_.price));
    parts().setText(node(), "Panel/Bg/buyBtn/discount/des2",
                    offer_look::formerText(row_.pseudoPrice));
    // Equal prices show no former price: 999 against 499 shows it, 499 against 499 hides it.
    parts().setActive(node(), "Panel/Bg/buyBtn/discount", row_.pseudoPrice > row_.price);
    const bool sale = row_.hotSale > 0;
    parts().setActive(node(), "Panel/Bg/badge", sale);
    if (sale)
        parts().setText(node(), "Panel/Bg/badge/txt", std::to_string(row_.hotSale) + "%\nOFF");
}

void OfferPanel::onDestroy() {
    zub::BroadcastCenter::removeListener(Global::BUY_SUCCESS_NEW, {this, &OfferPanel::buySuccess});
}

void OfferPanel::keyBuy() {
    // All refusals come before the click sound, so a refused tap is silent. afterBuyTap() runs
    // only when the purchase was really started.
    if (taken_ || closing_ || purchase_.pending() || !canBuy()) return;
    AudioManager::playAudio("se_click");
    if (purchase_.start(this, m_shopId)) afterBuyTap();
}

void OfferPanel::buySuccess(const std::string& /*key*/, zub::DataBundle* bundle) {
    // A missing bundle or key reads as -1. The test for negatives is needed because m_shopId is -1
    // by default and would match it.
    const int payidx = bundle ? bundle->getValue("payidx", -1) : -1;
    // Only this panel's own row, and only once.
    if (payidx < 0 || payidx != m_shopId || taken_) return;
    // Set before taken(), so a further broadcast sent from inside it cannot take the offer twice.
    taken_ = true;
    taken();
}

void OfferPanel::grantRow() const {
    UI_GeneralRewardWindow::showBeerDialog(offer_look::rowRewards(row_), nullptr, false, true);
}

bool OfferPanel::moving() const {
    // Asks about "Panel/Bg" alone; tweens on its children do not hold the close button back.
    return mRoot && engine::Tweens::isTweening(mRoot);
}

void OfferPanel::keyExit() {
    if (closing_ || moving()) return;
    AudioManager::playAudio("se_click");
    popOut();
}

void OfferPanel::popOut() {
    // Kinds may call this directly, past keyExit's checks, so it guards itself against a second
    // run.
    if (closing_) return;
    closing_ = true;
    if (!mRoot) {
        closed();
        node()->destroy();
        return;
    }
    // The reference lets the tween's end notice that the panel has gone meanwhile. closed() comes
    // before destroy() so that a kind can still use its node.
    engine::Ref<OfferPanel> self(this);
    engine::Tweens::scale(mRoot, 0.f, kOutSeconds)
        .setEase(engine::Ease::InBack)
        .setOwner(this)
        .onComplete([self] {
            OfferPanel* panel = self.get();
            if (!panel) return;
            panel->closed();
            panel->node()->destroy();
        });
}
