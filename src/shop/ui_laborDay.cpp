/*
 * Sells one fixed shop row in a window whose buttons stay hidden for a moment after it opens.
 * start() listens for the purchase broadcast, binds the taps and lays out the row. Buying only
 * starts the payment; the broadcast that names this row is what ends the window as taken, while
 * the exit button ends it as not taken. Both meet in finish(), where ended_ lets only the first
 * through.
 */
#include "shop/ui_laborDay.h"

#include "core/AudioManager.h"
#include "core/BroadcastCenter.h"
#include "core/DataBundle.h"
#include "core/GameData.h"
#include "core/Global.h"
#include "core/Nodes.h"
#include "core/Parts.h"
#include "core/PriceText.h"
#include "engine/template/Registry.h"
#include "shop/OfferLook.h"

static engine::Registrar<ui_laborDay> registerLaborDay("ui_laborDay", [](auto&) {});

namespace {

constexpr float kDimSeconds = 0.15f;
constexpr float kButtonsDelay = 1.5f;
constexpr float kTakenDelay = 0.01f;
constexpr const char* kBackdrop = "Canvas/Panel";
// From the window's top node.
const PartList kParts("ui_laborDay", ui_laborDay::kTemplate, "",
                      {"Canvas/Panel", "Canvas/Panel/btn_exit", "Canvas/Panel/btn_buy",
                       "Canvas/Panel/btn_buy/price", "Canvas/Panel/bg/title",
                       "Canvas/Panel/bg/Image", "Canvas/Panel/bg/goods", "Canvas/Panel/bg/former",
                       "Canvas/Panel/bg/former/txt", "Canvas/Panel/bg/goods/slot0/icon",
                       "Canvas/Panel/bg/goods/slot0/num", "Canvas/Panel/bg/goods/slot1/icon",
                       "Canvas/Panel/bg/goods/slot1/num", "Canvas/Panel/bg/goods/slot2/icon",
                       "Canvas/Panel/bg/goods/slot2/num"});

}  // namespace

ui_laborDay* ui_laborDay::showView() {
    return nodes::openWindow<ui_laborDay>(kTemplate, nullptr);
}

void ui_laborDay::start() {
    zub::BroadcastCenter::addListener(Global::BUY_SUCCESS_NEW, {this, &ui_laborDay::buySuccess});
    offer_look::dimIn(kParts.at(node(), kBackdrop), kDimSeconds);
    kParts.onTap(node(), "Canvas/Panel/btn_exit", [this] { keyExit(); });
    kParts.onTap(node(), "Canvas/Panel/btn_buy", [this] { keyBuy(); });
    // Hidden until kButtonsDelay has passed. keyBuy() and keyExit() both test buttonsShown(), so a
    // direct call during those 1.5 seconds does nothing either.
    showButtons(false);
    engine::Ref<ui_laborDay> self(this);
    delayCall(kButtonsDelay, [self] {
        if (self) self->showButtons(true);
    });
    layOut();
}

void ui_laborDay::showButtons(bool shown) {
    kParts.setActive(node(), "Canvas/Panel/btn_exit", shown);
    kParts.setActive(node(), "Canvas/Panel/btn_buy", shown);
}

void ui_laborDay::layOut() {
    const shopItem* row = GameData::mShopList.find(kShopId);
    if (!row) {
        engine::Log::error("ui_laborDay: no shop row " + std::to_string(kShopId));
        // Without the row the texts and picture stay as the template has them; the buttons still
        // appear later, so the window can be closed.
        return;
    }
    kParts.setText(node(), "Canvas/Panel/bg/title", row->name);
    if (auto* picture = kParts.comp<engine::Image>(node(), "Canvas/Panel/bg/Image");
        picture && !row->giftIcon.empty()) {
        picture->setSprite(row->giftIcon);
        picture->setNativeSize();
    }
    offer_look::fillGoods(kParts, node(), "Canvas/Panel/bg/goods", *row);
    kParts.setText(node(), "Canvas/Panel/btn_buy/price", dollarPrice(row->price));
    kParts.setText(node(), "Canvas/Panel/bg/former/txt", dollarPrice(row->pseudoPrice));
    kParts.setActive(node(), "Canvas/Panel/bg/former", row->pseudoPrice > row->price);
}

void ui_laborDay::onDestroy() {
    // Has to name the same key, object and method as the call in start(), or the broadcast would
    // keep an entry for a destroyed window.
    zub::BroadcastCenter::removeListener(Global::BUY_SUCCESS_NEW, {this, &ui_laborDay::buySuccess});
}

bool ui_laborDay::buttonsShown() const {
    return kParts.isShown(node(), "Canvas/Panel/btn_buy");
}

void ui_laborDay::keyBuy() {
    if (ended_ || !buttonsShown() || purchase_.pending()) return;
    AudioManager::playAudio("se_click");
    // No result callback is passed: success arrives through buySuccess(), and after a failed or
    // cancelled payment the window simply stays open.
    purchase_.start(this, kShopId);
}

void ui_laborDay::keyExit() {
    if (ended_ || !buttonsShown()) return;
    AudioManager::playAudio("se_click");
    finish(false);
}

void ui_laborDay::buySuccess(const std::string& /*key*/, zub::DataBundle* bundle) {
    // The broadcast carries the row that was paid, so other purchases arrive here too. A missing
    // bundle or value gives -1, which never equals 48.
    const int payidx = bundle ? bundle->getValue("payidx", -1) : -1;
    if (payidx != kShopId || ended_) return;
    engine::Ref<ui_laborDay> self(this);
    // ended_ is not set until the delay has run out, so a second broadcast in between would queue
    // a second finish(); that one returns at its own check.
    delayCall(kTakenDelay, [self] {
        if (self) self->finish(true);
    });
}

void ui_laborDay::finish(bool taken) {
    if (ended_) return;
    ended_ = true;
    // Copied to a local first, so the call after destroy() does not depend on a member of the
    // destroyed window.
    auto callback = mExitCallback;
    node()->destroy();
    if (callback) callback(taken);
}
