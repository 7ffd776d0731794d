/*
 * Animates each called ball onto the rail by cloning a template, shifting the balls already there
 * and starting a drop whose callbacks drive the effect below. The rail node's child order is the
 * only record of age: the first child is the oldest. Parts are looked up on each use, so without a
 * bound root the methods do nothing.
 */
#include "round/BallRail.h"

#include <vector>

#include "core/Nodes.h"
#include "core/Parts.h"
#include "core/freeDropInUI.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/scene/Node.h"
#include "engine/template/Templates.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

namespace {

constexpr const char* kRail = "ballMask/ballBg";
constexpr const char* kDropEffect = "ballMask/drop_eft";
const PartList kParts("BallRail", "Scenes/Game", "Canvas", {kRail, kDropEffect});
// The template each drawn ball is copied from.
constexpr const char* kBallNumber = "Text";
const PartList kBallParts("BallRail ball", "Scenes/Game", "Canvas/ball", {kBallNumber});

constexpr engine::Vec2 kRailRest{38, 174};
constexpr float kRailStep = 69;

}  // namespace

engine::Node* BallRail::part(const char* path) const {
    return root_ ? kParts.at(root_.get(), path) : nullptr;
}

void BallRail::roll(int ball, engine::Node* ballTemplate, const std::string* sprite,
                    const std::function<void()>& columnShown) {
    engine::Node* rail = part(kRail);
    if (!rail) return;
    // The list is copied before the new ball is cloned, so the loop moves only the earlier balls.
    const std::vector<engine::Node*> onRail = rail->children();
    engine::Ref<engine::Node> oldest = onRail.size() >= kRailBalls ? onRail.front() : nullptr;
    for (size_t i = 0; i < onRail.size(); ++i) {
        engine::Node* b = onRail[i];
        b->setLocalScale({1, 1, 1});
        auto* rt = engine::RectTransform::of(b);
        if (!rt) continue;
        // one step down from its slot, so a move cut short by the next ball still ends in place
        const float slot = static_cast<float>(onRail.size() - i);
        engine::Tween move = engine::Tweens::anchorPosY(rt, kRailRest.y - kRailStep * slot, 0.8f);
        // The sixth ball's move lasts 0.8 s and the fade 0.4 s, so the oldest is destroyed only
        // after it has faded. The reference is read again at that point in case the node has gone.
        if (i == kRailBalls - 1 && oldest)
            move.onComplete([oldest] {
                if (engine::Node* o = oldest.get()) o->destroy();
            });
    }
    if (engine::Node* o = oldest.get()) {
        if (auto* group = o->getComponent<engine::CanvasGroup>())
            engine::Tweens::fade(group, 0, 0.4f);
        else if (auto* img = o->getComponent<engine::Image>())
            engine::Tweens::fade(img, 0, 0.4f);
    }

    engine::Node* b = ballTemplate ? engine::Templates::clone(ballTemplate, rail) : nullptr;
    // Runs even when there was no template to clone, so the caller's column display does not
    // depend on the ball.
    if (columnShown) columnShown();
    if (!b) return;
    b->setActive(true);
    if (sprite) nodes::setSprite(b, *sprite);
    b->setLocalScale({1, 1, 1});
    kBallParts.setText(b, kBallNumber, std::to_string(ball));
    auto* rt = engine::RectTransform::of(b);
    if (!rt) return;
    rt->setAnchoredPosition(kRailRest);
    freeDropInUI* drop = freeDropInUI::create(b, {-2000, 0}, kRailRest, {0, 0}, 0.5f);
    rt->setAnchoredPosition({kRailRest.x + 85, kRailRest.y});
    drop->m_delat = 0.3f;
    hideDropEffect();
    // Both callbacks capture this object by pointer, so it has to outlive the drop.
    drop->m_DropCallback = [this] { showDropEffect(); };
    drop->m_cmptCallback = [this] { showStandbyEffect(); };
}

void BallRail::hideDropEffect() const {
    if (engine::Node* eft = part(kDropEffect)) eft->setActive(false);
}

void BallRail::showDropEffect() const {
    engine::Node* eft = part(kDropEffect);
    if (!eft) return;
    eft->setActive(true);
    auto* anim = eft->getComponent<engine::SkeletonAnimation>();
    if (anim && anim->currentAnimation() != "Drop") anim->setAnimation(0, "Drop", false);
}

void BallRail::showStandbyEffect() const {
    engine::Node* eft = part(kDropEffect);
    // Queued behind the current animation rather than set, so the drop plays out before the
    // looping standby starts.
    if (auto* anim = eft ? eft->getComponent<engine::SkeletonAnimation>() : nullptr)
        anim->addAnimation(0, "Standby", true);
}
