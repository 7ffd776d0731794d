#include "shop/UI_GiftPanel.h"

#include <cstdio>
#include <string>

#include "core/AudioManager.h"
#include "core/BroadcastCenter.h"
#include "core/DataBundle.h"
#include "core/GameData.h"
#include "core/Global.h"
#include "core/Nodes.h"
#include "core/PriceText.h"
#include "engine/host/Host.h"
#include "engine/template/Registry.h"
#include "engine/tween/Ease.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "shop/ShopUtils.h"

static engine::Registrar<UI_GiftPanel> registerGiftPanel("UI_GiftPanel", [](auto& t) {
    t.handler("keyBuy", &UI_GiftPanel::keyBuy).handler("keyExit", &UI_GiftPanel::keyExit);
});

namespace {

using nodes::setText;

constexpr float kShrinkSeconds = 0.5f;
constexpr float kTakenDelay = 0.01f;

}  // namespace

UI_GiftPanel* UI_GiftPanel::showView(engine::Node* parent, int shopId) {
    auto* panel = nodes::openWindow<UI_GiftPanel>(kTemplate, parent);
    if (!panel) return nullptr;
    engine::Node* node = panel->node();
    node->setLocalScale({1, 1, 1});
    auto* rt = engine::RectTransform::of(node);
    auto* parentRect = engine::RectTransform::of(parent);
    if (rt && parentRect) {
        const engine::Rect area = parentRect->rect();
        rt->setSize({area.w + 4, area.h + 4});
    }
    panel->shopId = shopId;
    if (const shopItem* row = GameData::mShopList.find(shopId)) {
        setText(node, "bg/title", row->name);
        setText(node, "bg/des", row->des);
        setText(node, "bg/buy/Text", dollarPrice(row->price));
        if (engine::Node* icon = node->find("bg/icon"))
            if (auto* img = icon->getComponent<engine::Image>())
                img->sprite = row->giftIcon.empty() ? row->icon : row->giftIcon;
    }
    return panel;
}

void UI_GiftPanel::start() {
    zub::BroadcastCenter::addListener(Global::BUY_SUCCESS_NEW, {this, &UI_GiftPanel::buySuccess});
    if (engine::Node* bg = node()->find("bg")) {
        bg->setLocalScale({0.6f, 0.6f, 1});
        engine::Tweens::scale(bg, 1.0f, 0.3f).setEase(engine::Ease::OutBack).setOwner(this);
    }
}

void UI_GiftPanel::onDestroy() {
    zub::BroadcastCenter::removeListener(Global::BUY_SUCCESS_NEW,
                                         {this, &UI_GiftPanel::buySuccess});
}

void UI_GiftPanel::keyBuy() {
    if (done_ || buying_) return;
    const shopItem* row = GameData::mShopList.find(shopId);
    if (!row) return;
    AudioManager::playAudio("se_click");
    buying_ = true;
    engine::Ref<UI_GiftPanel> self(this);
    const int id = shopId;
    engine::Host::store().purchase(row->sku, [self, id](const engine::PurchaseResult& result) {
        if (UI_GiftPanel* panel = self.get()) panel->buying_ = false;
        // The taking broadcasts "buy_success_new", which closes the window.
        if (result.status == engine::PurchaseStatus::Completed) ShopUtils::takeOffer(id);
    });
}

void UI_GiftPanel::buySuccess(const std::string& /*key*/, zub::DataBundle* bundle) {
    const int payidx = bundle ? bundle->getValue("payidx", -1) : -1;
    if (done_ || payidx != shopId) return;
    done_ = true;
    delayCall(kTakenDelay, [this] { finish(true); });
}

void UI_GiftPanel::keyExit() {
    if (done_) return;
    done_ = true;
    AudioManager::playAudio("se_click");
    engine::Node* bg = node()->find("bg");
    if (!bg) {
        finish(false);
        return;
    }
    engine::Ref<UI_GiftPanel> self(this);
    engine::Tweens::scale(bg, 0.0f, kShrinkSeconds)
        .setEase(engine::Ease::InBack)
        .setOwner(this)
        .onComplete([self] {
            if (UI_GiftPanel* panel = self.get()) panel->finish(false);
        });
}

void UI_GiftPanel::finish(bool taken) {
    auto callback = mExitCallback;
    node()->destroy();
    if (callback) callback(taken);
}
