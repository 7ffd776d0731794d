#include "shop/ui_laborDay.h"

#include "core/AudioManager.h"
#include "core/BroadcastCenter.h"
#include "core/DataBundle.h"
#include "core/GameData.h"
#include "core/Global.h"
#include "core/Nodes.h"
#include "core/PriceText.h"
#include "engine/template/Registry.h"
#include "shop/OfferLook.h"

static engine::Registrar<ui_laborDay> registerLaborDay("ui_laborDay", [](auto&) {});

namespace {

constexpr float kDimSeconds = 0.15f;
constexpr float kButtonsDelay = 1.5f;
constexpr float kTakenDelay = 0.01f;
constexpr const char* kBackdrop = "Canvas/Panel";

}  // namespace

ui_laborDay* ui_laborDay::showView() {
    return nodes::openWindow<ui_laborDay>(kTemplate, nullptr);
}

void ui_laborDay::start() {
    zub::BroadcastCenter::addListener(Global::BUY_SUCCESS_NEW, {this, &ui_laborDay::buySuccess});
    engine::Node* backdrop = node()->find(kBackdrop);
    offer_look::dimIn(backdrop, kDimSeconds);
    nodes::onTap(backdrop, "btn_exit", [this] { keyExit(); });
    nodes::onTap(backdrop, "btn_buy", [this] { keyBuy(); });
    nodes::setActive(backdrop, "btn_exit", false);
    nodes::setActive(backdrop, "btn_buy", false);
    engine::Ref<ui_laborDay> self(this);
    delayCall(kButtonsDelay, [self] {
        if (!self) return;
        engine::Node* b = self->node()->find(kBackdrop);
        nodes::setActive(b, "btn_exit", true);
        nodes::setActive(b, "btn_buy", true);
    });
    layOut();
}

void ui_laborDay::layOut() {
    engine::Node* backdrop = node()->find(kBackdrop);
    const shopItem* row = GameData::mShopList.find(kShopId);
    if (!row) {
        engine::Log::error("ui_laborDay: no shop row " + std::to_string(kShopId));
        return;
    }
    engine::Node* bg = nodes::at(backdrop, "bg");
    nodes::setText(bg, "title", row->name);
    if (auto* picture = nodes::comp<engine::Image>(bg, "Image");
        picture && !row->giftIcon.empty()) {
        picture->setSprite(row->giftIcon);
        picture->setNativeSize();
    }
    offer_look::fillGoods(nodes::at(bg, "goods"), *row);
    nodes::setText(backdrop, "btn_buy/price", dollarPrice(row->price));
    nodes::setText(bg, "former/txt", dollarPrice(row->pseudoPrice));
    nodes::setActive(bg, "former", row->pseudoPrice > row->price);
}

void ui_laborDay::onDestroy() {
    zub::BroadcastCenter::removeListener(Global::BUY_SUCCESS_NEW, {this, &ui_laborDay::buySuccess});
}

bool ui_laborDay::buttonsShown() const {
    return nodes::isShown(node()->find(kBackdrop), "btn_buy");
}

void ui_laborDay::keyBuy() {
    if (ended_ || !buttonsShown() || purchase_.pending()) return;
    AudioManager::playAudio("se_click");
    purchase_.start(this, kShopId);
}

void ui_laborDay::keyExit() {
    if (ended_ || !buttonsShown()) return;
    AudioManager::playAudio("se_click");
    finish(false);
}

void ui_laborDay::buySuccess(const std::string& /*key*/, zub::DataBundle* bundle) {
    const int payidx = bundle ? bundle->getValue("payidx", -1) : -1;
    if (payidx != kShopId || ended_) return;
    engine::Ref<ui_laborDay> self(this);
    delayCall(kTakenDelay, [self] {
        if (self) self->finish(true);
    });
}

void ui_laborDay::finish(bool taken) {
    if (ended_) return;
    ended_ = true;
    auto callback = mExitCallback;
    node()->destroy();
    if (callback) callback(taken);
}
