/*
 * Plays what the player sees when a bingo is claimed: a cover animation over the card, shakes of
 * card and background, marks on the line's cells, and coins that burst out and fly to the counter.
 * A cover starts as a hidden copy from addCover, is run by playCover, and ends in settleCover,
 * which either hands it to the card or destroys it. Card shakes are recorded in a list that the
 * caller owns, which mayShake consults and startShake fills and empties. The coin path runs from
 * burstCoins through the delayed routines showerCoins and flyCoinHome, both started on owner_.
 */
#include "round/ClaimEffects.h"

#include <algorithm>
#include <array>
#include <memory>
#include <utility>

#include "core/Parts.h"
#include "core/freeDropInUI.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/base/Random.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/scene/Screen.h"
#include "engine/template/Templates.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "round/Claims.h"

namespace {

constexpr const char* kCoin = "spine_gold";
const PartList kParts("ClaimEffects", "Scenes/Game", "Canvas", {kCoin});

// The card's parts.
constexpr const char* kCover = "bingoMask";
constexpr const char* kCoverImage = "Image";
// The title is a child of the image, so moving the image in addCover moves the title along with
// it.
constexpr const char* kCoverTitle = "Image/title";
constexpr const char* kBadClaim = "bad_bingo";
constexpr const char* kBadClaimTimer = "timer";
const PartList kCardParts("ClaimEffects card", "Prefabs/board/board_normal", "",
                          {kCover, kBadClaim});
// A cover's parts, found from the card's cover or a copy of it.
const PartList kCoverParts("ClaimEffects cover", "Prefabs/board/board_normal", kCover,
                           {kCoverImage, kCoverTitle});
const PartList kBadClaimParts("ClaimEffects bad claim", "Prefabs/board/board_normal", kBadClaim,
                              {kBadClaimTimer});
// A cell's parts, found from the cell.
constexpr const char* kNumber = "Text";
constexpr const char* kMark = "point";
constexpr const char* kLineMark = "check";
// The path names a single cell of the template, but the lookups start from whichever cell node is
// passed in.
const PartList kCellParts("ClaimEffects cell", "Prefabs/board/board_normal", "numBg/cell (0)",
                          {kNumber, kMark, kLineMark});

constexpr const char* kPlainCoverSkeleton = "SpintAnimaton/bingo_0/skeleton_SkeletonData";
constexpr engine::Vec3 kPlainCoverRaise{0, 100, 0};
constexpr const char* kCardGrid = "boards";  // where the large cards lie
// One burst of coins: the wait in seconds before it, its horizontal offset from the x given to
// burstCoins, and its height, which is absolute. With x = 100 the first entry waits 0.1 s and
// starts at (140, -60).
struct Shower {
    float delay, dx, y;
};
constexpr std::array<Shower, 8> kShowers = {{{0.1f, 40, -60},
                                             {0.2f, 40, -60},
                                             {0.3f, 40, -140},
                                             {0.4f, 40, -140},
                                             {0.5f, -40, -60},
                                             {0.6f, -40, -60},
                                             {0.2f, -40, -140},
                                             {0.1f, -40, -140}}};
// Where the coins end their flight: the coin counter's corner of the screen.
constexpr engine::Vec3 kCoinsHome{314, 205, 0};

}  // namespace

// Null until there is an owner, so callers that may run without one have to check the result.
engine::Node* ClaimEffects::root() const {
    return owner_ ? owner_->node() : nullptr;
}

// --- covers ---

engine::Node* ClaimEffects::addCover(engine::Node* card, bool plain, bool closing) const {
    engine::Node* mask = kCardParts.at(card, kCover);
    engine::Node* holder =
        card->parent() && card->parent()->parent() ? card->parent()->parent() : root();
    engine::Node* cover = mask ? engine::Templates::clone(mask, holder) : nullptr;
    if (!cover) return nullptr;
    cover->setPosition(mask->position());
    // the card's own size on screen (the large pair's grid may itself be scaled)
    const engine::Vec3 world = card->lossyScale(), under = holder->lossyScale();
    // The copy has a different parent from the card, so the card's world scale is divided by the
    // holder's. A card shown at 0.8 under a holder at 0.5 gets a local scale of 1.6. A holder axis
    // of zero falls back to 1 to avoid dividing by zero.
    cover->setLocalScale(
        {under.x != 0 ? world.x / under.x : 1, under.y != 0 ? world.y / under.y : 1, 1});
    auto* image = kCoverParts.comp<engine::SkeletonAnimation>(cover, kCoverImage);
    if (image) {
        if (plain) {
            // The skeleton path has to be set before initialize below, which builds the animation
            // from it.
            image->dataPath = kPlainCoverSkeleton;
            image->node()->setLocalPosition(image->node()->localPosition() + kPlainCoverRaise);
        }
        image->initialize();
    }
    // The copy stays hidden until playCover activates it, so a cover can be prepared ahead of its
    // animation.
    cover->setActive(false);
    if (closing)
        if (auto* img = cover->getComponent<engine::Image>()) img->color = {0, 0, 0, 1};
    return cover;
}

// Without a cover nothing happens and done is not called. A cover that has no skeleton calls done
// at once, so whatever waits on the animation still continues.
void ClaimEffects::playCover(engine::Node* cover, const std::string& animation,
                             std::function<void()> done) {
    if (!cover) return;
    cover->setActive(true);
    kCoverParts.setText(cover, kCoverTitle, claims::title(animation));
    if (auto* image = kCoverParts.comp<engine::SkeletonAnimation>(cover, kCoverImage)) {
        image->initialize();
        image->setAnimation(0, animation, false);
        image->addCompleteListener([done](const std::string&) { done(); });
    } else {
        done();
    }
}

void ClaimEffects::wobbleCover(engine::Node* cover) {
    engine::Node* img = cover ? kCoverParts.at(cover, kCoverImage) : nullptr;
    if (!img) return;
    // Twelve turns of 0.05 s make 0.6 s in all. The swings shrink from 5 to 3 to 1.5 degrees and
    // the last turn returns to 0, so the image ends upright.
    engine::Sequence wobble = engine::Tweens::sequence();
    for (float angle : {-5.0f, 0.0f, 5.0f, 0.0f, -3.0f, 0.0f, 3.0f, 0.0f, -1.5f, 0.0f, 1.5f, 0.0f})
        wobble.append(engine::Tweens::rotateZ(img, angle, 0.05f));
}

// A cover that is still hidden counts as not played out, since its animation has not begun. One
// without a skeleton never counts as played out either. The cover must not be null.
bool ClaimEffects::coverPlayedOut(const engine::Node* cover) {
    if (!cover->activeSelf()) return false;
    auto* image = kCoverParts.comp<engine::SkeletonAnimation>(cover, kCoverImage);
    return image && image->currentAnimation().empty();
}

void ClaimEffects::settleCover(engine::Node* cover, engine::Node* card, bool staysOnCard) {
    if (!cover) return;
    if (staysOnCard && card) {
        cover->setParent(card, false);
        if (auto* rt = engine::RectTransform::of(cover)) rt->setAnchoredPosition({0, 0});
        // The scale from addCover was measured against the old holder. Under the card, which
        // brings its own scale, it has to go back to 1 or the size would be applied twice.
        cover->setLocalScale({1, 1, 1});
        return;
    }
    cover->destroy();
}

// Plays on the card's own cover instead of a copy, so nothing has to be settled afterwards: the
// cover is hidden again when the animation completes. The handle in the listener covers a card
// destroyed in the meantime.
void ClaimEffects::showButtonClaim(engine::Node* card, const std::string& animation) {
    engine::Node* mask = card ? kCardParts.at(card, kCover) : nullptr;
    if (!mask) return;
    mask->setActive(true);
    kCoverParts.setText(mask, kCoverTitle, claims::title(animation));
    if (auto* image = kCoverParts.comp<engine::SkeletonAnimation>(mask, kCoverImage)) {
        image->setAnimation(0, animation, false);
        engine::Ref<engine::Node> ref(mask);
        image->addCompleteListener([ref](const std::string&) {
            if (engine::Node* m = ref.get()) m->setActive(false);
        });
    }
}

void ClaimEffects::showBadClaim(engine::Node* card, int secondsLeft) {
    engine::Node* bad = card ? kCardParts.at(card, kBadClaim) : nullptr;
    if (!bad) return;
    // The notice disappears once the count reaches zero or below, so a caller can pass each new
    // count without a separate call to hide it.
    bad->setActive(secondsLeft > 0);
    kBadClaimParts.setText(bad, kBadClaimTimer, std::to_string(secondsLeft));
}

// --- the line and its coins ---

void ClaimEffects::markLineCells(const std::vector<engine::Node*>& cells) {
    for (engine::Node* cell : cells) {
        engine::Tweens::shakeRotation(cell, 0.2f, 90, 10);
        kCellParts.setActive(cell, kNumber, false);
        kCellParts.setActive(cell, kMark, false);
        kCellParts.setActive(cell, kLineMark, true);
    }
}

bool ClaimEffects::isShaking(const engine::Node* card, const Shakes& shakes) {
    return std::any_of(shakes.begin(), shakes.end(),
                       [card](const auto& e) { return e.first.get() == card; });
}

// Accepts a card directly under the large grid that has no entry in shakes. A second shake started
// during the first would take a displaced position as the card's home and leave it there.
bool ClaimEffects::mayShake(const engine::Node* card, const Shakes& shakes) {
    return card && card->parent() && card->parent()->name() == kCardGrid &&
           !isShaking(card, shakes);
}

// The end callback keeps a reference to shakes, so the list must outlive the shake. An entry that
// was already removed elsewhere is simply skipped. Call it after mayShake has agreed, since it
// does not check for duplicates itself.
void ClaimEffects::startShake(engine::Node* card, engine::GridLayoutGroup* grid,
                              Shakes& shakes) const {
    engine::Ref<engine::Node> cardRef(card);
    engine::Sequence shake = shakeCard(card, grid, [&shakes, cardRef] {
        auto it = std::find_if(shakes.begin(), shakes.end(),
                               [&](const auto& e) { return e.first == cardRef; });
        if (it == shakes.end()) return;
        it->second.kill();
        shakes.erase(it);
    });
    shakes.emplace_back(cardRef, shake);
}

// Returns the scaling and turning sequence. The position shake is a separate tween, so killing the
// returned sequence does not stop it or its end callback.
engine::Sequence ClaimEffects::shakeCard(engine::Node* card, engine::GridLayoutGroup* grid,
                                         std::function<void()> settled) const {
    // An enabled grid would put the card back in its slot during the shake; the end callback
    // enables it again.
    if (grid) grid->setEnabled(false);
    auto* rt = engine::RectTransform::of(card);
    const engine::Vec2 home = rt ? rt->anchoredPosition() : engine::Vec2{};
    engine::Sequence shake = engine::Tweens::sequence();
    for (float s : {0.9f, 1.1f, 1.0f, 1.0f})
        shake.append(engine::Tweens::scale(card, {s, s, 1}, 0.1f));
    struct Turn {
        float at, angle, seconds;
    };
    // These start times count from the beginning of the sequence, so the turns run alongside the
    // scaling instead of after it. The last one ends at 0.66 + 0.08 = 0.74 s, past the 0.4 s of
    // scaling.
    for (const Turn& t :
         {Turn{0.1f, 4, 0.1f}, Turn{0.2f, 0, 0.1f}, Turn{0.3f, -3, 0.1f}, Turn{0.4f, 2, 0.1f},
          Turn{0.5f, -1, 0.08f}, Turn{0.58f, 0.5f, 0.1f}, Turn{0.66f, 0, 0.08f}})
        shake.insert(t.at, engine::Tweens::rotateZ(card, t.angle, t.seconds));
    shake.setDelay(0.2f).setOwner(owner_);

    engine::Ref<engine::Node> cardRef(card);
    engine::Ref<engine::GridLayoutGroup> gridRef(grid);
    // This 1.3 s shake has the same 0.2 s delay and outlasts the 0.74 s sequence, which is why
    // settling hangs on its completion.
    engine::Tweens::shakePosition(card, 1.3f, 3, 10, 90)
        .setDelay(0.2f)
        .setOwner(owner_)
        .onComplete([settled = std::move(settled), cardRef, gridRef, home] {
            settled();
            if (engine::GridLayoutGroup* g = gridRef.get()) g->setEnabled(true);
            if (engine::Node* c = cardRef.get())
                if (auto* r = engine::RectTransform::of(c)) r->setAnchoredPosition(home);
        });
    return shake;
}

void ClaimEffects::shakeBackground(engine::Image* background) const {
    if (!background) return;
    // Earlier tweens on the node are ended first, so that repeated claims do not stack shakes on
    // the background.
    engine::Tweens::kill(background->node(), true);
    engine::Tweens::shakePosition(background->node(), 0.6f, 10, 10, 90).setOwner(owner_);
}

// Bit c of lineCells stands for cells[c]: a value of 17 (binary 10001) wobbles cells 0 and 4. The
// list may hold at most 32 entries, because a longer shift of the 32-bit mask is undefined. Null
// cells are skipped but still take up their bit.
void ClaimEffects::wobbleChecks(const std::vector<engine::Node*>& cells, uint32_t lineCells) const {
    for (size_t c = 0; c < cells.size(); ++c) {
        engine::Node* cell = cells[c];
        const bool lineCell = (lineCells >> c) & 1u;
        if (!cell || !lineCell) continue;
        engine::Node* check = kCellParts.at(cell, kLineMark);
        if (!check) continue;
        engine::Sequence wobble = engine::Tweens::sequence();
        // The check rests for 1.2 s and then wobbles for 0.2 s, ending at angle 0.
        wobble.appendInterval(1.2f);
        for (float angle : {-10.0f, 0.0f, 10.0f, 0.0f})
            wobble.append(engine::Tweens::rotateZ(check, angle, 0.05f));
        wobble.setOwner(owner_);
    }
}

void ClaimEffects::burstCoins(float x) const {
    if (!owner_) return;
    for (const Shower& s : kShowers) owner_->startRoutine(showerCoins(s.delay, {x + s.dx, s.y, 0}));
}

engine::Routine ClaimEffects::showerCoins(float delay, engine::Vec3 at) const {
    co_await engine::WaitSeconds{delay};
    // The root and the coin template are looked up after the wait, so the shower uses what exists
    // at that moment and ends quietly when either is missing.
    engine::Node* r = root();
    engine::Node* tpl = r ? kParts.at(r, kCoin) : nullptr;
    if (!tpl) co_return;
    engine::Rng& rng = engine::Random::global();
    // Eight showers of 5 to 9 coins give between 40 and 72 coins per burst.
    const int coins = rng.rangeInclusive(5, 9);
    for (int i = 0; i < coins; ++i) {
        engine::Node* coin = engine::Templates::clone(tpl, r);
        if (!coin) co_return;
        coin->setActive(true);
        const float s = rng.range(0.4f, 0.8f);
        coin->setLocalScale({s, s, 0});
        coin->setLocalPosition(at);
        if (auto* anim = coin->getComponent<engine::SkeletonAnimation>())
            anim->setAnimation(0, "stake_1", true);
        freeDropInUI::create(coin, {0, -2200}, {-9999, -420},
                             {static_cast<float>(rng.rangeInclusive(-600, 599)),
                              static_cast<float>(rng.rangeInclusive(0, 1299))},
                             0);
        const engine::Vec3 spread{static_cast<float>(rng.rangeInclusive(-170, 169)),
                                  static_cast<float>(rng.rangeInclusive(-170, 169)), 0};
        engine::Ref<engine::Node> ref(coin);
        const float fly = rng.range(0.1f, 0.3f);
        engine::Component* owner = owner_;
        // The tween's callback uses this object through a plain pointer, so it must stay alive as
        // long as the owner's tweens and routines run.
        const ClaimEffects* self = this;
        engine::Tweens::moveLocal(coin, at + spread, rng.range(0.3f, 0.9f))
            .setOwner(owner)
            .onComplete(
                [owner, self, ref, fly] { owner->startRoutine(self->flyCoinHome(fly, ref)); });
    }
}

// The coin is held by handle because it may be destroyed during the wait; in that case the routine
// just ends.
engine::Routine ClaimEffects::flyCoinHome(float delay, engine::Ref<engine::Node> coin) const {
    co_await engine::WaitSeconds{delay};
    engine::Node* c = coin.get();
    if (!c) co_return;
    // The coins swing out past the lower-left corner of the canvas before they fly home.
    engine::Rng& rng = engine::Random::global();
    const engine::Vec2 canvas = engine::Screen::canvasSize();
    // The half size is cut to whole units first. On a 1135 by 640 canvas x falls between -517 and
    // -468, a little inside the left edge, and y between -419 and -370, below the bottom edge.
    const engine::Vec3 corner{-static_cast<float>(static_cast<int>(canvas.x) / 2) +
                                  static_cast<float>(rng.rangeInclusive(50, 99)),
                              -static_cast<float>(static_cast<int>(canvas.y) / 2) -
                                  static_cast<float>(rng.rangeInclusive(50, 99)),
                              0};
    // The drop component added in showerCoins is switched off before the flight's tweens take over
    // the coin's position.
    if (auto* drop = c->getComponent<freeDropInUI>()) drop->setEnabled(false);
    engine::Sequence flight = engine::Tweens::sequence();
    // The two legs take 0.8 to 1.6 s together, and the coin is destroyed on arrival, so coins do
    // not pile up under the root.
    flight.append(engine::Tweens::moveLocal(c, corner, rng.range(0.4f, 0.8f)))
        .append(engine::Tweens::moveLocal(c, kCoinsHome, rng.range(0.4f, 0.8f)))
        .setOwner(owner_)
        .onComplete([coin] {
            if (engine::Node* n = coin.get()) n->destroy();
        });
}

// The value is given in steps and divided down to the slider's fraction, so a value equal to
// kBarSteps sets it to 1. The bar jumps there without a tween, and done runs at once even when
// there is no bar.
void ClaimEffects::showBarAt(engine::Slider* bar, float value, const std::function<void()>& done) {
    if (bar) bar->setValue(value / kBarSteps);
    if (done) done();
}
