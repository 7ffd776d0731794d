/*
 * Fills a lobby offer dialog from a shop row and carries its buy and close taps. The static
 * helpers look the row up by id on each call and give an empty text when it is missing, so a
 * window with mShopId -1 still opens, without a buy button. A completed purchase runs taken() and
 * then the same closing path as the close button. closing_ makes that path run once and refuses
 * later buy taps.
 */
#include "shop/OfferWindow.h"

#include <cstdio>

#include "core/AudioManager.h"
#include "core/GameData.h"
#include "core/PriceText.h"
#include "engine/base/Culture.h"
#include "engine/base/Log.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "player/NativeMethd.h"

namespace {

using nodes::comp;
using nodes::onTap;
using nodes::setText;

// The screen behind dims in as the dialog pops.
void dimIn(engine::Node* window) {
    // Both places are tried, and each one that has an image is dimmed.
    for (const char* path : {"Panel", "Canvas/Panel"}) {
        auto* dim = comp<engine::Image>(window, path);
        if (!dim) continue;
        dim->color = engine::Color(0, 0, 0, 0);
        engine::Tweens::fade(dim, 0.7f, 0.15f);
    }
}

// "n name", after " + " when the line has entries already.
void appendReward(std::string& out, int32_t id, int32_t n) {
    if (!out.empty()) out += " + ";
    out += engine::culture::formatInt(n);
    // An id missing from the reward table leaves the bare number in the line.
    if (const reward* r = GameData::mRewardTable.find(id)) out += " " + r->name;
}

}  // namespace

engine::Node* OfferWindow::panel() const {
    return node()->find(mPanelPath);
}

std::string OfferWindow::contentsText(int32_t shopId) {
    const shopItem* row = GameData::mShopList.find(shopId);
    if (!row) return {};
    std::string out;
    // Amounts of zero or less are left out here, while rewardsText writes them. Amounts 50000 and
    // 0 give one entry and no " + ".
    for (size_t i = 0; i < row->rewardIds.size() && i < row->rewardNums.size(); ++i)
        if (row->rewardNums[i] > 0) appendReward(out, row->rewardIds[i], row->rewardNums[i]);
    return out;
}

std::string OfferWindow::rewardsText(const engine::OrderedMap<int32_t, int32_t>& rewards) {
    std::string out;
    for (const auto& [id, n] : rewards) appendReward(out, id, n);
    return out;
}

std::string OfferWindow::offerPicture(int32_t shopId) {
    const shopItem* row = GameData::mShopList.find(shopId);
    if (!row) return {};
    // The row's own art when it ships; else the picture of what it gives first.
    for (const std::string* own : {&row->giftIcon, &row->icon})
        if (!own->empty() && engine::Image::spriteSize(*own)) return *own;
    // Takes the first reward with a positive amount whose icon has a sprite size; rewards failing
    // either test are passed over.
    for (size_t i = 0; i < row->rewardIds.size() && i < row->rewardNums.size(); ++i)
        if (const reward* r = GameData::mRewardTable.find(row->rewardIds[i]);
            r && row->rewardNums[i] > 0 && engine::Image::spriteSize(r->icon))
            return r->icon;
    return {};
}

std::string OfferWindow::priceText(int32_t shopId) {
    const shopItem* row = GameData::mShopList.find(shopId);
    if (!row) return {};
    return dollarPrice(row->price);
}

std::string OfferWindow::description() const {
    // The row's own text wins; a missing row or an empty text falls back to the contents line,
    // which start() compares against.
    if (const shopItem* row = GameData::mShopList.find(mShopId); row && !row->des.empty())
        return row->des;
    return contentsText(mShopId);
}

void OfferWindow::start() {
    engine::Node* body = panel();
    if (!body) {
        engine::Log::error("offer window without " + mPanelPath);
        return;
    }
    setText(body, "title", mTitle);
    const std::string contents = mShopId >= 0 ? contentsText(mShopId) : std::string();
    // A row without its own description would say its contents twice.
    const std::string desc = description();
    // With equal texts the "desc" line is blanked and "contents" keeps the words.
    setText(body, "desc", desc == contents ? std::string() : desc);
    setText(body, "contents", contents);
    if (auto* icon = comp<engine::Image>(body, "icon"); icon && mShopId >= 0) {
        const std::string picture = offerPicture(mShopId);
        if (!picture.empty()) icon->sprite = picture;
    }
    // The id alone is not enough: an id without a row hides the button too.
    const bool sells = mShopId >= 0 && GameData::mShopList.find(mShopId);
    if (engine::Node* buy = body->find("btnBuy")) buy->setActive(sells);
    setText(body, "btnBuy/Text", priceText(mShopId));
    onTap(body, "btnBuy", [this] { keyBuy(); });
    onTap(body, "btnClose", [this] { keyClose(); });
    onTap(body, "btnClaim", [this] { keyClaim(); });
    dimIn(node());
    body->setLocalScale({0.75f, 0.75f, 1});
    engine::Tweens::scale(body, 1.0f, 0.4f).setEase(engine::Ease::OutBack);
}

void OfferWindow::keyBuy() {
    if (closing_ || mShopId < 0 || purchase_.pending()) return;
    AudioManager::playAudio("se_click");
    // Sent before the store is asked, so it counts taps, including those whose payment is then
    // cancelled.
    if (!tdEvent_buy.empty()) NativeMethd::onEvent(tdEvent_buy, "param,1");
    purchase_.start(this, mShopId, [this](engine::PurchaseStatus status) {
        // Any other outcome leaves the dialog open for another try.
        if (status != engine::PurchaseStatus::Completed) return;
        // Runs before keyClose(), so a derived window sees taken() before closed() unless the
        // player closed it while the store was answering. In that case closing_ makes the second
        // close do nothing.
        taken();
        keyClose();
    });
}

void OfferWindow::keyClose() {
    if (closing_) return;
    closing_ = true;
    AudioManager::playAudio("se_click");
    // Called while the node still exists, so a derived window can still move or read its dialog.
    closed();
    // The dialog may fly into its button first; the window goes once it is there.
    node()->destroy(0.5f);
}
