/*
 * Turns a progress gift's numbers and states into nodes, texts, sprites and tweens, and keeps no
 * state of its own between calls. layOutSteps() has to run before showStep(), which finds the
 * marks by the names given there. The bar and label tweens hold a Ref to their target and check it
 * on each step, so a target destroyed halfway is left alone.
 */
#include "events/ProgressGiftLook.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/EventTables.h"
#include "core/GameData.h"
#include "core/Nodes.h"
#include "core/Parts.h"
#include "engine/base/Culture.h"
#include "engine/template/Templates.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

namespace progress_gift_look {

namespace {

constexpr float kDim = 0.7f;

// The gift windows' reward items are copies of one template.
const PartList kItemParts("progress gift reward", "Prefabs/item/increaseGiftItem", "",
                          {"icon", "icon/value"});

std::string twoDigits(int n) {
    std::string out = n <= 9 ? "0" : "";
    out += std::to_string(n);
    return out;
}

constexpr const char* kMark = "stepMark";
constexpr const char* kMarks = "steps";
constexpr const char* kMarkIcon = "icon";
constexpr const char* kMarkCheck = "check";
constexpr const char* kMarkPoints = "num";

}  // namespace

// The mark's parts form a list of their own, because showStep() and layOutSteps() look them up
// inside each copy and not from the bar.
BarParts::BarParts(const char* owner, const char* source, const char* barAt, const char* markAt)
    : bar(owner, source, barAt, {kMark, kMarks}),
      mark(owner, source, markAt, {kMarkIcon, kMarkCheck, kMarkPoints}) {}

engine::Node* addItem(engine::Node* container, const char* itemTemplate, int32_t rewardId,
                      int32_t count, std::optional<engine::Vec2> size,
                      std::optional<engine::Vec2> anchor) {
    engine::Node* item = engine::Templates::instantiate(itemTemplate, container);
    if (!item) return nullptr;
    // A reward that is not in the table still gets its item and count, with the picture the
    // template has.
    if (const reward* row = GameData::mRewardTable.find(rewardId))
        kItemParts.setSprite(item, "icon", row->icon);
    std::string value = "x";
    value += engine::culture::formatInt(count);
    kItemParts.setText(item, "icon/value", value);
    if (auto* icon = engine::RectTransform::of(kItemParts.at(item, "icon"))) {
        if (size) icon->sizeDelta = *size;
        if (anchor) icon->setAnchoredPosition(*anchor);
    }
    return item;
}

void clear(engine::Node* parent) {
    if (!parent) return;
    // Works on a copy of the list, since detaching a child changes the parent's own. Detaching
    // before destroying means the parent is already empty when new items are added right
    // afterwards.
    const std::vector<engine::Node*> children = parent->children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        (*it)->setParent(nullptr, false);
        (*it)->destroy();
    }
}

void fillBar(engine::Slider* bar, float from, float to) {
    if (!bar) return;
    // Set at once, so the bar does not show its old value until the tween's first step.
    bar->setValue(from);
    engine::Ref<engine::Slider> ref(bar);
    engine::Tweens::value<float>(bar, from, to, 1.0f, [ref](float v) {
        if (ref) ref->setValue(v);
    });
}

void countUp(engine::Text* txt, int from, int to) {
    if (!txt) return;
    engine::Ref<engine::Text> ref(txt);
    engine::Tweens::value<float>(
        txt, static_cast<float>(from), static_cast<float>(to), 1.5f, [ref](float v) {
            // Rounded down, so the label reaches the final number only when the tween does, never
            // early.
            if (ref) ref->setText(std::to_string(static_cast<long long>(std::floor(v))));
        });
}

void layOutSteps(engine::Node* bar, const BarParts& parts,
                 const std::vector<const ScoreReward*>& steps, int32_t maxPoints) {
    engine::Node* mark = parts.bar.at(bar, kMark);
    engine::Node* holder = parts.bar.at(bar, kMarks);
    auto* barRect = engine::RectTransform::of(bar);
    // maxPoints divides below, so a bar without a positive maximum gets no marks.
    if (!mark || !holder || !barRect || maxPoints <= 0) return;
    const float width = barRect->rect().w;
    for (size_t p = 0; p < steps.size(); ++p) {
        engine::Node* step = engine::Templates::clone(mark, holder);
        if (!step) continue;
        // The number is the milestone's position, not a count of the copies made, so a failed
        // clone does not shift the names of the marks after it.
        step->setName("step" + std::to_string(p));
        step->setActive(true);
        // On a bar 600 wide with a maximum of 2500, a milestone at 500 has share 0.2 and sits at x
        // = (0.2 - 0.5) * 600 = -180, measured from the middle. One beyond the maximum stops at
        // the right end, x = 300.
        const float share = std::min(1.f, static_cast<float>(steps[p]->m_count) / maxPoints);
        if (auto* rt = engine::RectTransform::of(step))
            rt->setAnchoredPosition({(share - 0.5f) * width, rt->anchoredPosition().y});
        parts.mark.setText(step, kMarkPoints, engine::culture::formatInt(steps[p]->m_count));
    }
}

std::string stepSprite(const ScoreReward& step, ProgressGift::StepState state) {
    // Checked before the state, so a discount step keeps the same picture when it is claimed; only
    // the check mark of showStep() changes.
    if (ProgressGift::isDiscountStep(step)) return "Sprite/UI/progressGift/step_off";
    switch (state) {
        case ProgressGift::StepState::Claimed:
            return "Sprite/UI/progressGift/step_claimed";
        case ProgressGift::StepState::Due:
            return "Sprite/UI/progressGift/step_due";
        default:
            return "Sprite/UI/progressGift/step_locked";
    }
}

void showStep(engine::Node* bar, const BarParts& parts, size_t p, const ScoreReward& step,
              ProgressGift::StepState state) {
    // The marks are the copies layOutSteps made, named by their milestone.
    engine::Node* holder = parts.bar.at(bar, kMarks);
    engine::Node* mark = holder ? holder->find("step" + std::to_string(p)) : nullptr;
    // No mark under that name means layOutSteps() has not run or could not make the copy.
    if (!mark) return;
    parts.mark.setSprite(mark, kMarkIcon, stepSprite(step, state));
    parts.mark.setActive(mark, kMarkCheck, state == ProgressGift::StepState::Claimed);
}

std::string offLabel(int percent) {
    if (percent <= 0) return {};
    std::string out = "-";
    out += std::to_string(percent);
    out += "%";
    return out;
}

// One day, three hours and seven minutes give "01d:03h:07m". Seconds are dropped, so the last half
// minute reads "00m" and not an empty text.
std::string countdown(engine::TimeSpan left) {
    if (left.ticks() <= 0) return {};
    std::string out;
    if (left.days() >= 1) out += twoDigits(left.days()) + "d:";
    if (left.hours() >= 1) out += twoDigits(left.hours()) + "h:";
    return out + twoDigits(left.minutes()) + "m";
}

void dimIn(engine::Node* backdrop, float seconds) {
    auto* image = backdrop ? backdrop->getComponent<engine::Image>() : nullptr;
    if (!image) return;
    // Made clear first, so the fade starts from nothing whatever alpha the template has.
    image->color.a = 0.f;
    engine::Tweens::fade(image, kDim, seconds);
}

// Fades from the alpha the image has now, without setting one first as dimIn() does.
void dimOut(engine::Node* backdrop, float seconds) {
    auto* image = backdrop ? backdrop->getComponent<engine::Image>() : nullptr;
    if (image) engine::Tweens::fade(image, 0.f, seconds);
}

}  // namespace progress_gift_look
