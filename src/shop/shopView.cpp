#include "shop/shopView.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "core/AudioManager.h"
#include "core/BaseUI.h"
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
#include "player/NativeMethd.h"
#include "player/PlayerData.h"
#include "shop/ShopUtils.h"

static engine::Registrar<shopView> registerShopView("shopView", [](auto& t) {
    t.field("offerItem", &shopView::offerItem)
        .handler("keyBuy", &shopView::keyBuy)
        .handler("keyExit", &shopView::keyExit);
});

namespace {

using nodes::setText;

constexpr int kPowerUpsTab = 2;
constexpr int kCoinPrice = 1;

}  // namespace

const shopItem* shopView::rowForItem(int itemId) {
    for (const auto& [id, row] : GameData::mShopList)
        if (row.pageIdx == kPowerUpsTab && !row.rewardIds.empty() && row.rewardIds[0] == itemId)
            return &row;
    return nullptr;
}

void shopView::start() {
    if (engine::Node* bg = node()->find("bg")) {
        bg->setLocalScale({0.8f, 0.8f, 1});
        engine::Tweens::scale(bg, 1.0f, 0.3f).setEase(engine::Ease::OutBack).setOwner(this);
    }
    showOffer();
}

void shopView::keyChange(int idx, bool reOpen) {
    tab_ = std::clamp(idx, 0, 3);
    if (!reOpen) NativeMethd::onEvent("tap_shop", "param,1");
    showOffer();
}

void shopView::showOffer() {
    const shopItem* row = tab_ == kPowerUpsTab ? rowForItem(offerItem) : nullptr;
    engine::Node* offer = node()->find("bg/offer");
    if (offer) offer->setActive(row != nullptr);
    if (!row) return;
    if (auto* icon = offer->find("icon"))
        if (auto* img = icon->getComponent<engine::Image>()) img->sprite = row->icon;
    setText(offer, "name", row->name);
    const bool coins = row->payType == kCoinPrice;
    setText(offer, "buy/Text", coins ? std::to_string(row->price) : dollarPrice(row->price));
    if (engine::Node* coin = offer->find("buy/coin")) coin->setActive(coins);
    setText(
        node(), "bg/stock",
        "You have " +
            std::to_string(PlayerData::mItemNum[static_cast<size_t>(std::clamp(offerItem, 0, 9))]));
}

void shopView::grant(const shopItem& row) {
    for (size_t i = 0; i < row.rewardIds.size() && i < row.rewardNums.size(); ++i)
        PlayerData::addItem(row.rewardIds[i], row.rewardNums[i], false);
    PlayerData::saveToFile();
    AudioManager::playAudio("se_buy");
}

void shopView::keyBuy() {
    if (closing_ || buying_) return;
    const shopItem* row = rowForItem(offerItem);
    if (!row) return;
    AudioManager::playAudio("se_click");
    if (row->payType == kCoinPrice) {
        if (PlayerData::Money() < row->price) {
            zub::UI::BaseUI::ShowToast(engine::RectTransform::of(node()), "Need More Gold", 1, 1, 1,
                                       1, "Sprite/img_toastbg", 20);
            return;
        }
        PlayerData::addMoney(-row->price, false);
        grant(*row);
        keyExit();
        return;
    }
    // A row priced in money goes through the store; the offer is taken when it confirms.
    buying_ = true;
    engine::Ref<shopView> self(this);
    const int id = row->id;
    engine::Host::store().purchase(row->sku, [self, id](const engine::PurchaseResult& result) {
        shopView* shop = self.get();
        if (shop) shop->buying_ = false;
        if (result.status != engine::PurchaseStatus::Completed) return;
        ShopUtils::takeOffer(id);
        if (shop) shop->keyExit();
    });
}

void shopView::keyExit() {
    if (closing_) return;
    closing_ = true;
    AudioManager::playAudio("se_click");
    engine::Ref<shopView> self(this);
    auto finish = [self] {
        shopView* shop = self.get();
        if (!shop) return;
        if (shop->mCloseCallback) shop->mCloseCallback();
        auto callbacks = std::move(shop->UseItem);
        shop->UseItem.clear();
        shop->node()->destroy();
        for (auto& callback : callbacks)
            if (callback) callback();
    };
    engine::Node* bg = node()->find("bg");
    if (!bg) {
        finish();
        return;
    }
    engine::Tweens::scale(bg, 0.0f, 0.3f).setEase(engine::Ease::InBack).onComplete(finish);
}
