/*
 * Shows one shop offer as a drop-in window, sells it and presents the reward. showDialog stores
 * the id and runs showAnimatedGift, which copies the shop row and lets layOut pick one of three
 * looks by id. keyBuy starts the purchase; the result comes back as the BUY_SUCCESS_NEW broadcast,
 * where buySuccess checks the id and opens the reward window. The flags buyReady_, granted_ and
 * closing_ keep buying, granting and closing from overlapping or happening twice. closePanel
 * slides the panel away, runs the close callbacks and destroys the node.
 */
#include "shop/UI_CommonGiftWnd.h"

#include <utility>

#include "core/AudioManager.h"
#include "core/BroadcastCenter.h"
#include "core/DataBundle.h"
#include "core/GameData.h"
#include "core/Global.h"
#include "core/Nodes.h"
#include "core/Parts.h"
#include "core/PriceText.h"
#include "engine/base/Clock.h"
#include "engine/template/Registry.h"
#include "engine/tween/Ease.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "player/NativeMethd.h"
#include "player/PlayerData.h"
#include "rewards/UI_GeneralRewardWindow.h"
#include "shop/OfferLook.h"
#include "shop/OfferWindow.h"

static engine::Registrar<UI_CommonGiftWnd> registerUI_CommonGiftWnd(
    "UI_CommonGiftWnd", [](auto& t) {
        t.handler("keyBuy", &UI_CommonGiftWnd::keyBuy)
            .handler("closePanel", &UI_CommonGiftWnd::closePanel);
    });

namespace {

constexpr std::string_view kPanel = "Canvas/Panel/bg";
// From the window's top node.
const PartList kParts(
    "UI_CommonGiftWnd", UI_CommonGiftWnd::kTemplate, "",
    {"Canvas", "Canvas/Panel/bg", "Canvas/Panel/bg/rewardNum", "Canvas/Panel/bg/giftAnim",
     "Canvas/Panel/bg/giftImg", "Canvas/Panel/bg/rays", "Canvas/Panel/bg/title",
     "Canvas/Panel/bg/contents", "Canvas/Panel/bg/txt_time", "Canvas/Panel/bg/btnExit",
     "Canvas/Panel/bg/buyBtn", "Canvas/Panel/bg/buyBtn/txt", "Canvas/Panel/bg/buyBtn/des1",
     "Canvas/Panel/bg/buyBtn/anim", "Canvas/Panel/bg/buyBtn/discount",
     "Canvas/Panel/bg/buyBtn/discount/des2", "Canvas/Panel/bg/rewardNum/slot0/icon",
     "Canvas/Panel/bg/rewardNum/slot1/icon", "Canvas/Panel/bg/rewardNum/slot2/icon"});

using nodes::setActive;
using nodes::setText;

constexpr float kPopInDelay = 0.6f;
constexpr float kCloseSeconds = 0.5f;
constexpr float kClosedHeight = 500.f;
constexpr double kPackHours = 12;

// The wheel's slot of a timed pack: 0 for 124, 1 for 125, -1 for the others.
int packSlot(int32_t id) {
    // The result indexes m_giftDatetime and m_usedTicketList, so callers test for -1 before
    // casting it to size_t.
    return id == 124 ? 0 : id == 125 ? 1 : -1;
}

}  // namespace

UI_CommonGiftWnd* UI_CommonGiftWnd::showDialog(int32_t shopItemId) {
    auto* w = nodes::openWindow<UI_CommonGiftWnd>(kTemplate, nullptr);
    if (!w) return nullptr;
    // The id has to be stored before the layout starts, since layOut reads m_id rather than an
    // argument.
    w->m_id = shopItemId;
    w->setRenderMode(1);
    w->showAnimatedGift(shopItemId, w->node());
    return w;
}

engine::Node* UI_CommonGiftWnd::part(std::string_view path) const {
    return kParts.at(node(), std::string(kPanel) + "/" + std::string(path));
}

void UI_CommonGiftWnd::setRenderMode(int mode) {
    if (auto* canvas = kParts.comp<engine::Canvas>(node(), "Canvas"))
        canvas->renderMode = mode == 1 ? engine::RenderMode::ScreenSpaceCamera
                                       : engine::RenderMode::ScreenSpaceOverlay;
}

void UI_CommonGiftWnd::showAnimatedGift(int32_t shopItemId, engine::Node* window) {
    if (const char* shown = shopItemId == 123   ? "spin_show_pack1"
                            : shopItemId == 124 ? "spin_show_pack2"
                            : shopItemId == 125 ? "spin_show_pack3"
                                                : nullptr)
        NativeMethd::onEvent(shown, "param,1");
    AudioManager::playAudio("slot_reward_two");
    mRoot = kParts.at(window, kPanel);
    // The other parts hang from this panel; with mRoot null the window is not laid out and
    // closePanel destroys it without the slide.
    if (!mRoot) {
        engine::Log::error("UI_CommonGiftWnd without Canvas/Panel/bg");
        return;
    }
    rewardTrs = part("rewardNum");
    m_supperGift = part("giftAnim");
    buyBtn_ = part("buyBtn");
    m_timeText = part("txt_time");
    offer_look::dimIn(mRoot->parent(), 0.5f);
    offer_look::dropIn(mRoot, this);
    if (shopItemId == 123)
        if (auto* rt = engine::RectTransform::of(m_timeText))
            rt->setAnchoredPosition({rt->anchoredPosition().x, 64});
    nodes::onTap(part("btnExit"), "", [this] { closePanel(); });
    nodes::onTap(buyBtn_, "", [this] { keyBuy(); });
    if (const shopItem* row = GameData::mShopList.find(shopItemId)) {
        // The row is copied, so the later steps, which may run after a purchase or a delay, do not
        // depend on the table entry staying in place.
        row_ = *row;
        layOut();
    } else {
        engine::Log::error("UI_CommonGiftWnd: no shop row " + std::to_string(shopItemId));
        if (buyBtn_) buyBtn_->setActive(false);
    }
}

void UI_CommonGiftWnd::layOut() {
    const std::string priceLine = m_priceStr + priceNumber(row_.price);
    const std::string formerPrice = m_spaceStr + priceNumber(row_.pseudoPrice);
    setText(part("title"), "", row_.name);
    setText(part("buyBtn/des1"), "", priceLine);
    setText(part("buyBtn/discount/des2"), "", formerPrice);
    setActive(part("txt_time"), "", packSlot(m_id) >= 0);
    setText(part("contents"), "", isCoupon() ? std::string() : OfferWindow::contentsText(m_id));
    // Offers 40, 41 and 54 show one image at its native size and can be bought straight away. An
    // offer already taken gets its button disabled, except 41, which can be bought again.
    if (m_id == 40 || m_id == 41 || m_id == 54) {
        if (auto* picture = nodes::comp<engine::Image>(part("giftImg"), "")) {
            picture->setSprite(row_.giftIcon);
            picture->setNativeSize();
        }
        setText(part("buyBtn/txt"), "", m_iWantIt);
        if (rewardTrs) rewardTrs->setActive(false);
        buyReady_ = true;
        if (m_id != 41 && PlayerData::isBuyShopItem(m_id)) HideBuyBtn();
    } else if (isSpinPack()) {
        nodes::setSprite(part("giftImg"), row_.giftIcon);
        iconPath = row_.giftIcon;
        price = row_.price;
        offPrice = row_.pseudoPrice;
        setText(part("buyBtn/txt"), "", "Grab Now!");
        if (rewardTrs) rewardTrs->setActive(false);
        buyReady_ = true;
    } else if (isCoupon()) {
        // buyReady_ is not set in this branch: popInRewards does that once the slots are shown,
        // 0.6 s later, so a tap before that buys nothing.
        setActive(part("giftImg"), "", false);
        openGiftBox();
        setText(part("buyBtn/txt"), "", "Catch Now!");
        if (rewardTrs) rewardTrs->setActive(false);
        // The window can be closed and destroyed within the delay; the reference lets the callback
        // notice.
        engine::Ref<UI_CommonGiftWnd> self(this);
        delayCall(kPopInDelay, [self] {
            if (self) self->popInRewards();
        });
    }
}

// The box opens once, then breathes while the offer is on screen.
void UI_CommonGiftWnd::openGiftBox() {
    if (!m_supperGift) return;
    m_supperGift->setActive(true);
    if (engine::Node* rays = part("rays")) rays->setLocalPosition(m_supperGift->localPosition());
    if (auto* anim = nodes::comp<engine::SkeletonAnimation>(m_supperGift, "")) {
        anim->setAnimation(0, "gift-open", false);
        // Queued on the same track, so the looping standby begins when the opening animation has
        // played.
        anim->addAnimation(0, "gift-standby", true, 0);
    }
    offer_look::popIn(m_supperGift, 0, this);
    engine::Tweens::scale(m_supperGift, 1.06f, 0.6f)
        .setDelay(0.5f)
        .setLoops(-1, engine::LoopType::Yoyo)
        .setEase(engine::Ease::InOutSine)
        .setOwner(this);
}

void UI_CommonGiftWnd::popInRewards() {
    if (!rewardTrs) return;
    rewardTrs->setActive(true);
    const auto& slots = rewardTrs->children();
    for (size_t i = 0; i < slots.size(); ++i) {
        engine::Node* slot = slots[i];
        // A slot is shown only when both lists reach it: three ids with two numbers light two
        // slots and hide the rest.
        const bool used = i < row_.rewardNums.size() && i < row_.rewardIds.size();
        slot->setActive(used);
        if (!used) continue;
        nodes::setSprite(part("rewardNum/" + slot->name() + "/icon"),
                         offer_look::rewardIcon(row_.rewardIds[i]));
        offer_look::popIn(slot, static_cast<float>(i) * 0.1f, this);
        // Only the first slot carries the x: numbers 500 and 2 read "x500" and "2".
        std::string count = i == 0 ? "x" : "";
        count += std::to_string(row_.rewardNums[i]);
        engine::Ref<engine::Node> slotRef(slot);
        delayCall(0.5f + static_cast<float>(i) * 0.1f, [slotRef, count] {
            if (engine::Node* s = slotRef.get())
                if (auto* text = s->getComponentInChildren<engine::Text>()) text->setText(count);
        });
    }
    buyReady_ = true;
}

void UI_CommonGiftWnd::start() {
    zub::BroadcastCenter::addListener(Global::BUY_SUCCESS_NEW,
                                      {this, &UI_CommonGiftWnd::buySuccess});
}

void UI_CommonGiftWnd::onDestroy() {
    // The pair of object and method has to match the one given in start, or the broadcast would go
    // on calling a destroyed window.
    zub::BroadcastCenter::removeListener(Global::BUY_SUCCESS_NEW,
                                         {this, &UI_CommonGiftWnd::buySuccess});
}

void UI_CommonGiftWnd::keyBuy() {
    // A coupon sells only once its gift box has opened; nothing is bought while closing.
    if (!buyReady_ || closing_ || granted_ || purchase_.pending()) return;
    if (isSpinPack()) {
        // 123, 124 and 125 report as spin_buy_spinpack1, 2 and 3.
        NativeMethd::onEvent("spin_buy_spinpack" + std::to_string(m_id - 122), "param,1");
    } else {
        // The rewards are worked out before the purchase starts because grantAndClose shows
        // m_rewardDic when the broadcast arrives; spin packs fill spinGiftDic in showReward
        // instead.
        m_rewardDic = offer_look::rowRewards(row_);
    }
    AudioManager::playAudio("se_click");
    purchase_.start(this, m_id);
}

void UI_CommonGiftWnd::buySuccess(const std::string& /*key*/, zub::DataBundle* bundle) {
    const int payidx = bundle ? bundle->getValue("payidx", -1) : -1;
    // Only this window's own offer, and only once: a later taking elsewhere grants nothing here.
    if (payidx < 0 || payidx != m_id || granted_) return;
    // Set before anything is shown, so a repeated broadcast for the same id stops at the check
    // above, and keyBuy refuses too.
    granted_ = true;
    if (isSpinPack()) {
        showReward(m_id);
        return;
    }
    if (m_id == 40 || m_id == 54) PlayerData::setBuyShopItem(m_id);
    grantAndClose();
}

void UI_CommonGiftWnd::grantAndClose() {
    engine::Ref<UI_CommonGiftWnd> self(this);
    // The window stays open behind the reward dialog and closes from the callback handed over
    // here; the reference covers the case that it has gone by then.
    UI_GeneralRewardWindow::showBeerDialog(
        m_rewardDic,
        [self] {
            if (self) self->closePanel();
        },
        false, true);
    if (isCoupon() && mRewardCallBack) mRewardCallBack();
}

void UI_CommonGiftWnd::showReward(int32_t shopItemId) {
    // The pack is over: its button goes and the wheel may offer it again once enough tickets
    // are used anew, not on the very next turn.
    if (const int slot = packSlot(shopItemId); slot >= 0) {
        // minValue is the mark for no running countdown: flushTime returns an empty text for it.
        PlayerData::m_giftDatetime[static_cast<size_t>(slot)] = engine::DateTime::minValue();
        PlayerData::m_usedTicketList[static_cast<size_t>(slot)] = 0;
    }
    spinGiftDic = offer_look::rowRewards(row_);
    UI_GeneralRewardWindow::showBeerDialog(spinGiftDic, nullptr, false, true);
    closePanel();
}

// Despite the name the button stays visible: it stops reacting, loses its price, former price and
// animation, and reads "Have Bought". buyReady_ is cleared too, so keyBuy refuses even if called
// another way.
void UI_CommonGiftWnd::HideBuyBtn() {
    buyReady_ = false;
    if (!buyBtn_) return;
    if (auto* button = buyBtn_->getComponent<engine::Button>()) button->interactable = false;
    for (const char* path : {"buyBtn/anim", "buyBtn/des1", "buyBtn/discount"})
        setActive(part(path), "", false);
    setText(part("buyBtn/txt"), "", "Have Bought");
}

std::string UI_CommonGiftWnd::flushTime(int32_t shopItemId) {
    const int slot = packSlot(shopItemId);
    if (slot < 0) return {};
    const engine::DateTime start = PlayerData::m_giftDatetime[static_cast<size_t>(slot)];
    if (start == engine::DateTime::minValue()) return {};
    // The pack runs twelve hours from its start: begun at 08:00 and read at 15:00, five hours are
    // left.
    return offer_look::countdownText(start + engine::TimeSpan::fromHours(kPackHours) -
                                     engine::Clock::now());
}

void UI_CommonGiftWnd::update(float /*dt*/) {
    if (packSlot(m_id) >= 0 && m_timeText) setText(m_timeText, "", flushTime(m_id));
}

void UI_CommonGiftWnd::closePanel() {
    // A second call while closing does nothing. Without a panel there is nothing to slide, so the
    // node is destroyed at once; closing_ is then set so that this happens only once.
    if (closing_ || !mRoot) {
        if (!mRoot && !closing_) node()->destroy();
        closing_ = true;
        return;
    }
    closing_ = true;
    offer_look::dimOut(mRoot->parent(), kCloseSeconds);
    engine::Ref<UI_CommonGiftWnd> self(this);
    engine::Tweens::moveLocalY(mRoot, kClosedHeight, kCloseSeconds)
        .setEase(engine::Ease::InBack)
        .setOwner(this)
        .onComplete([self] {
            UI_CommonGiftWnd* w = self.get();
            if (!w) return;
            // The list is moved out first, so a callback that adds to or clears mCloseCallBack
            // cannot disturb the loop. The node goes last, as the callbacks may still use the
            // window.
            auto callbacks = std::move(w->mCloseCallBack);
            w->mCloseCallBack.clear();
            for (auto& action : callbacks)
                if (action) action();
            w->node()->destroy();
        });
}
