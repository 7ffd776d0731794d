/*
 * Shows a gift box with its goods, badge and price for the lucky sale or a supply pack, and sells
 * it. showDialog() sets the id and calls showGift() directly, which copies the row and schedules
 * the goods and the badge; those delayed steps read the copy. keyBuy() starts the payment and the
 * purchase broadcast reports its success: the sale then closes at once, a supply pack first shows
 * its rewards. ended_ marks that the window has been bought or closed and blocks further taps.
 */
#include "shop/ui_luckscale.h"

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
#include "player/NativeMethd.h"
#include "player/PlayerData.h"
#include "rewards/UI_GeneralRewardWindow.h"
#include "shop/OfferLook.h"

static engine::Registrar<ui_luckscale> registerui_luckscale("ui_luckscale", [](auto& t) {
    t.handler("keyBuy", &ui_luckscale::keyBuy).handler("ExitCurUI", &ui_luckscale::ExitCurUI);
});

namespace {

using nodes::setActive;
using nodes::setText;

constexpr int32_t kLuckySale = 34;
constexpr float kItemsDelay = 0.6f;
constexpr float kBadgeDelay = 1.2f;
constexpr float kExitSeconds = 0.5f;

// From the window's top node.
// The still template has no animations on "spine" and its title: they play where a look has them.
const PartList kParts("ui_luckscale", ui_luckscale::kTemplate, "",
                      {"Panel",
                       "Bg",
                       "Bg/spine",
                       "Bg/spine/spineTitle",
                       "Bg/spine/spineTitle/Text",
                       "Bg/spine/off",
                       "Bg/spine/off/Text",
                       "Bg/btnExit",
                       "Bg/buyBtn",
                       "Bg/buyBtn/des",
                       "Bg/buyBtn/des2",
                       "Bg/reward/forever",
                       "Bg/reward/and",
                       "Bg/reward/bulb",
                       "Bg/reward/bulb/Icon/num",
                       "Bg/reward/ticky",
                       "Bg/reward/ticky/Icon/num",
                       "Bg/reward/chip",
                       "Bg/reward/chip/Icon/num",
                       "Bg/reward/money",
                       "Bg/reward/money/Icon/num",
                       "Bg/reward/epic",
                       "Bg/reward/epic/Icon/num",
                       "Bg/reward/rare",
                       "Bg/reward/rare/Icon/num",
                       "Bg/reward/common",
                       "Bg/reward/common/Icon/num"});

// The slot of a reward id under "reward"; none for the ids the window does not picture.
const char* slotOf(int32_t rewardId) {
    // The returned name is a node under "Bg/reward" and is joined into a path by showItem(), so
    // each name here needs its entries in kParts.
    switch (rewardId) {
        case 10:
            return "bulb";
        case 17:
            return "ticky";
        case 12:
            return "chip";
        case 11:
            return "money";
        case 13:
            return "epic";
        case 14:
            return "rare";
        case 15:
            return "common";
        default:
            return nullptr;
    }
}

}  // namespace

ui_luckscale* ui_luckscale::showDialog(int32_t shopItemId, engine::Node* parent) {
    auto* w = nodes::openWindow<ui_luckscale>(kTemplate, parent);
    if (!w) return nullptr;
    // Set before showGift(), which calls isSupply(), and that reads m_id rather than the argument.
    w->m_id = shopItemId;
    w->showGift(shopItemId, w->node());
    return w;
}

void ui_luckscale::showGift(int32_t shopItemId, engine::Node* window) {
    mRoot = kParts.at(window, "Bg");
    if (!mRoot) {
        engine::Log::error("ui_luckscale without Bg");
        return;
    }
    offer_look::dimIn(kParts.at(window, "Panel"), 0.3f);
    // Starts from nothing so the tween can grow the box to full size in 0.5 seconds, just before
    // the goods begin at 0.6.
    mRoot->setLocalScale({0, 0, 1});
    engine::Tweens::scale(mRoot, 1.f, 0.5f).setEase(engine::Ease::OutBack).setOwner(this);
    if (auto* anim = nodes::comp<engine::SkeletonAnimation>(kParts.at(window, "Bg/spine"), "")) {
        anim->setAnimation(0, "gift-open", false);
        // Queued behind the opening animation, and loops from its end on.
        anim->addAnimation(0, "gift-standby", true, 0);
    }
    // Bound before the row is checked, so a window with nothing to sell can still be closed.
    kParts.onTap(window, "Bg/btnExit", [this] { ExitCurUI(); });
    const shopItem* row = GameData::mShopList.find(shopItemId);
    // Only id 34 and the ids 134 to 136 are sold here. With another id, or a missing row, the buy
    // button is hidden and sells_ stays false, which also stops a keyBuy() that comes through the
    // template handler.
    if (!row || (shopItemId != kLuckySale && !isSupply())) {
        setActive(kParts.at(window, "Bg/buyBtn"), "", false);
        return;
    }
    row_ = *row;
    sells_ = true;
    kParts.onTap(window, "Bg/buyBtn", [this] { keyBuy(); });
    engine::Ref<ui_luckscale> self(this);
    // The 1998-01-01 date stands for "not shown yet". Once it is replaced by the current time,
    // later openings leave the start of the sale alone.
    if (shopItemId == kLuckySale) {
        // The sale's week starts the first time the sale is shown.
        if (PlayerData::mNewPlayerShopTime == engine::DateTime::ymd(1998, 1, 1))
            PlayerData::mNewPlayerShopTime = engine::Clock::now();
        if (auto* title = nodes::comp<engine::SkeletonAnimation>(
                kParts.at(window, "Bg/spine/spineTitle"), ""))
            title->setAnimation(0, "gift-title-open1", false);
        setText(kParts.at(window, "Bg/spine/spineTitle/Text"), "", "LUCKY SALE");
        setText(kParts.at(window, "Bg/buyBtn/des"), "", "ONLY   1.99");
        setText(kParts.at(window, "Bg/buyBtn/des2"), "", "     99.99");
        delayCall(kItemsDelay, [self] {
            if (!self) return;
            setActive(kParts.at(self->node(), "Bg/reward/forever"), "", true);
            setActive(kParts.at(self->node(), "Bg/reward/and"), "", true);
            self->showItem(self->row_);
        });
        delayCall(kBadgeDelay, [self] {
            if (self) self->showBadge(std::to_string(self->row_.hotSale) + "%\nMORE");
        });
        return;
    }
    if (auto* title =
            nodes::comp<engine::SkeletonAnimation>(kParts.at(window, "Bg/spine/spineTitle"), ""))
        title->setAnimation(0, "gift-title-open2", false);
    setText(kParts.at(window, "Bg/spine/spineTitle/Text"), "", row_.name);
    setText(kParts.at(window, "Bg/buyBtn/des"), "", "ONLY   " + priceNumber(row_.price));
    setText(kParts.at(window, "Bg/buyBtn/des2"), "", "     " + priceNumber(row_.pseudoPrice));
    delayCall(kItemsDelay, [self] {
        if (!self) return;
        // Pack 134 keeps the "and" part hidden; 135 and 136 show it. The "forever" part is
        // switched on for the sale only.
        if (self->m_id != 134) setActive(kParts.at(self->node(), "Bg/reward/and"), "", true);
        self->showItem(self->row_);
    });
    // The same hotSale number reads differently by kind: 50 becomes "50% OFF" on a supply pack and
    // "50% MORE" on the sale.
    delayCall(kBadgeDelay, [self] {
        if (self) self->showBadge(std::to_string(self->row_.hotSale) + "%\nOFF");
    });
}

void ui_luckscale::showItem(const shopItem& row) {
    // Stops at the shorter list, so a reward id without a count is not shown: three ids with two
    // counts show at most two goods.
    for (size_t i = 0; i < row.rewardIds.size() && i < row.rewardNums.size(); ++i) {
        const char* name = slotOf(row.rewardIds[i]);
        const std::string path = name ? std::string("Bg/reward/") + name : std::string();
        engine::Node* slot = name ? kParts.at(node(), path) : nullptr;
        // Ids without a picture are passed over, as are slots the template lacks.
        if (!slot) continue;
        std::string count = "X";
        count += std::to_string(row.rewardNums[i]);
        setText(kParts.at(node(), path + "/Icon/num"), "", count);
        slot->setActive(true);
        // The step follows the position in the row, not the number of slots shown: the third
        // reward gets 0.2 even if the second was skipped, which leaves a gap in the rhythm.
        offer_look::popIn(slot, static_cast<float>(i) * 0.1f, this);
    }
}

void ui_luckscale::showBadge(const std::string& text) {
    engine::Node* badge = mRoot ? kParts.at(node(), "Bg/spine/off") : nullptr;
    if (!badge) return;
    setText(kParts.at(node(), "Bg/spine/off/Text"), "", text);
    badge->setActive(true);
    offer_look::popIn(badge, 0, this);
}

void ui_luckscale::start() {
    zub::BroadcastCenter::addListener(Global::BUY_SUCCESS_NEW, {this, &ui_luckscale::BuySucces});
}

void ui_luckscale::onDestroy() {
    zub::BroadcastCenter::removeListener(Global::BUY_SUCCESS_NEW, {this, &ui_luckscale::BuySucces});
}

void ui_luckscale::keyBuy() {
    // Stands before the event is logged, so repeated taps during a payment are not logged again.
    if (!sells_ || ended_ || purchase_.pending()) return;
    if (!tdEvent_buy.empty()) NativeMethd::onEvent(tdEvent_buy, "param,1");
    // Filled before the payment starts, because BuySucces() hands this map to the reward window.
    // The sale never uses it.
    if (isSupply()) m_rewardDic = offer_look::rowRewards(row_);
    purchase_.start(this, m_id);
}

void ui_luckscale::BuySucces(const std::string& /*key*/, zub::DataBundle* bundle) {
    const int payidx = bundle ? bundle->getValue("payidx", -1) : -1;
    // The test for a negative value matters: a broadcast without a row gives -1, which would equal
    // an m_id that was never set.
    if (payidx < 0 || payidx != m_id || ended_) return;
    // Set before the reward window opens, so the exit button cannot close this window, and run the
    // close callback, while the rewards are still showing.
    ended_ = true;
    if (m_id == kLuckySale) {
        buyClose();
        return;
    }
    engine::Ref<ui_luckscale> self(this);
    UI_GeneralRewardWindow::showBeerDialog(
        m_rewardDic,
        [self] {
            if (self) self->buyClose();
        },
        false, true);
}

// Does not test ended_, since BuySucces() has already set it by the time this runs.
void ui_luckscale::buyClose() {
    ended_ = true;
    auto callback = std::move(mCloseCallback);
    // The member is emptied before the call, so the callback cannot be run a second time from here
    // or from ExitCurUI().
    mCloseCallback = nullptr;
    if (callback) callback();
    node()->destroy();
}

void ui_luckscale::ExitCurUI() {
    if (ended_) return;
    ended_ = true;
    AudioManager::playAudio("se_click");
    auto callback = std::move(mCloseCallback);
    mCloseCallback = nullptr;
    // Runs at once, while the window itself stays for another half second; the opener must not
    // take the call as a sign that the node is gone. ended_ keeps keyBuy() and a second exit tap
    // out during that time.
    if (callback) callback();
    if (auto* button = nodes::comp<engine::Button>(node(), "")) button->interactable = false;
    node()->destroy(kExitSeconds);
}
