/*
 * Builds the texts of an offer and moves its nodes, all through free functions that keep no state
 * between calls. Rewards come out of a shop row in two ways: summed into a map for granting, or
 * one by one into the picture slots of a window. The moves put a node into its starting pose at
 * once and then tween it to rest, so nothing flashes at full size or full dim first.
 */
#include "shop/OfferLook.h"

#include <cstdio>

#include "core/Nodes.h"
#include "core/Parts.h"
#include "core/PriceText.h"
#include "core/ShopTables.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/tween/Ease.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"

namespace offer_look {

namespace {

constexpr float kDim = 0.7f;
constexpr float kDropHeight = 600.f;
constexpr float kMoveSeconds = 0.5f;
constexpr float kPopDimSeconds = 0.15f;
constexpr float kPopFrom = 0.75f;
constexpr float kPopSeconds = 0.3f;
constexpr float kPopChildDelay = 0.2f;

void fadeTo(engine::Node* backdrop, float from, float to, float seconds) {
    auto* image = backdrop ? backdrop->getComponent<engine::Image>() : nullptr;
    if (!image) return;
    image->color.a = from;
    engine::Tweens::fade(image, to, seconds);
}

std::string twoDigits(int n) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", n);
    return buf;
}

}  // namespace

// The shorter of the two lists sets the end, so an id without an amount is dropped. Ids 7, 7 with
// amounts 100, 50 give one entry of 150.
RewardMap rowRewards(const shopItem& row) {
    RewardMap out;
    for (size_t i = 0; i < row.rewardIds.size() && i < row.rewardNums.size(); ++i) {
        const int32_t id = row.rewardIds[i];
        out.set(id, out.get(id, 0) + row.rewardNums[i]);
    }
    return out;
}

std::string times(int32_t n) {
    std::string out = "x";
    out += std::to_string(n);
    return out;
}

std::string rewardIcon(int32_t rewardId) {
    return "Sprite/Item/item_" + std::to_string(rewardId);
}

void dimIn(engine::Node* backdrop, float seconds) {
    fadeTo(backdrop, 0.f, kDim, seconds);
}

// Unlike dimIn this sets no starting alpha, so a backdrop caught halfway clears from where it
// stands.
void dimOut(engine::Node* backdrop, float seconds) {
    auto* image = backdrop ? backdrop->getComponent<engine::Image>() : nullptr;
    if (image) engine::Tweens::fade(image, 0.f, seconds);
}

void dropIn(engine::Node* panel, engine::Component* owner) {
    if (!panel) return;
    // The resting place is read before the panel is lifted, so the panel must be at rest when this
    // is called. A panel at y 20 jumps to 620 and comes back to 20.
    const engine::Vec3 home = panel->localPosition();
    panel->setLocalPosition({home.x, home.y + kDropHeight, home.z});
    engine::Tweens::moveLocal(panel, home, kMoveSeconds)
        .setEase(engine::Ease::OutBack)
        .setOwner(owner);
}

void popIn(engine::Node* slot, float delay, engine::Component* owner) {
    if (!slot) return;
    slot->setLocalScale({0, 0, 1});
    engine::Tweens::scale(slot, 1.f, kMoveSeconds)
        .setEase(engine::Ease::OutBack)
        .setDelay(delay)
        .setOwner(owner);
}

std::string onlyForText(int32_t cents) {
    return "ONLY FOR   " + priceNumber(cents) + "$";
}

std::string formerText(int32_t cents) {
    return "     " + priceNumber(cents);
}

void popOpen(engine::Node* backdrop, engine::Node* panel, engine::Component* owner,
             std::string_view keep) {
    fadeTo(backdrop, 0.f, kDim, kPopDimSeconds);
    if (!panel) return;
    panel->setLocalScale({kPopFrom, kPopFrom, 1});
    engine::Tweens::scale(panel, 1.f, kPopSeconds).setEase(engine::Ease::OutBack).setOwner(owner);
    for (engine::Node* child : panel->children()) {
        if (!keep.empty() && child->name() == keep) continue;
        // Children stay at nothing through the 0.2 s delay and are full size at 0.5 s, after the
        // panel's own 0.3 s. They end at scale 1 whatever scale the template gave them.
        child->setLocalScale({0, 0, 1});
        engine::Tweens::scale(child, 1.f, kPopSeconds)
            .setEase(engine::Ease::OutBack)
            .setDelay(kPopChildDelay)
            .setOwner(owner);
    }
}

void fillGoods(const PartList& parts, const engine::Node* window, std::string_view goodsPath,
               const shopItem& row) {
    engine::Node* goods = parts.at(window, goodsPath);
    if (!goods) return;
    const auto& slots = goods->children();
    for (size_t i = 0; i < slots.size(); ++i) {
        // The same length rule as rowRewards, but a repeated id takes a slot of its own here. Two
        // rewards in three slots hide the third; rewards beyond the last slot are not drawn.
        const bool used = i < row.rewardIds.size() && i < row.rewardNums.size();
        slots[i]->setActive(used);
        if (!used) continue;
        std::string slot(goodsPath);
        slot += '/';
        slot += slots[i]->name();
        parts.setSprite(window, slot + "/icon", rewardIcon(row.rewardIds[i]));
        parts.setText(window, slot + "/num", times(row.rewardNums[i]));
    }
}

std::string countdownText(engine::TimeSpan left) {
    if (left.totalSeconds() <= 0) return {};
    std::string out;
    // Each unit is tested alone, so one day and five minutes reads "01d:05m", and the last 45
    // seconds read "00m".
    if (left.days() > 0) out += twoDigits(left.days()) + "d:";
    if (left.hours() > 0) out += twoDigits(left.hours()) + "h:";
    return out + twoDigits(left.minutes()) + "m";
}

}  // namespace offer_look
