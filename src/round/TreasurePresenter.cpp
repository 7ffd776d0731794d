/*
 * Draws the treasure modes on the cards: the collect bar and the icons flying to it, the flag that
 * walks or runs over the cells, and the opened finds whose pieces drop beside a points bar. Cards
 * and cells are looked up through cards_ when needed, and a missing one cuts the effect short.
 * placeFlag has to come first in modes 2 and 3, since the later steps reach the flag through
 * flags, and keepRunPosition has to come before runOff. Delayed callbacks hold nodes as Refs and
 * test them again, because a node can go while an effect runs.
 */
#include "round/TreasurePresenter.h"

#include <algorithm>
#include <exception>

#include "core/Nodes.h"
#include "core/Parts.h"
#include "core/freeDropInUI.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/base/Random.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/tween/Ease.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "round/NewModeGame.h"

namespace {

constexpr const char* kCollectBar = "bottom_collect";
// The collect bar's slots hold a kind's icon each.
constexpr std::array<const char*, 5> kSlots = {"bottom_collect/item0", "bottom_collect/item1",
                                               "bottom_collect/item2", "bottom_collect/item3",
                                               "bottom_collect/item4"};
constexpr std::array<const char*, 5> kSlotIcons = {
    "bottom_collect/item0/icon", "bottom_collect/item1/icon", "bottom_collect/item2/icon",
    "bottom_collect/item3/icon", "bottom_collect/item4/icon"};
const PartList kMode1Parts("TreasurePresenter", "Prefabs/board/board_treasure1", "",
                           {kCollectBar, kSlots[0], kSlots[1], kSlots[2], kSlots[3], kSlots[4],
                            kSlotIcons[0], kSlotIcons[1], kSlotIcons[2], kSlotIcons[3],
                            kSlotIcons[4]});

constexpr const char* kWalker = "treasure_move";
const PartList kMode2Parts("TreasurePresenter", "Prefabs/board/board_treasure2", "", {kWalker});

constexpr const char* kRunner = "treasure3_move";
const PartList kMode3Parts("TreasurePresenter", "Prefabs/board/board_treasure3", "", {kRunner});

constexpr const char* kBar = "treasure4_Slider";
constexpr const char* kBarLabel = "treasure4_Slider/Text";
// Where dropped pieces light up in the card's display, by piece from 1.
constexpr std::array<const char*, 3> kPieceLights = {"treasure4_pos/eff_1", "treasure4_pos/eff_2",
                                                     "treasure4_pos/eff_3"};
const PartList kMode4Parts("TreasurePresenter", "Prefabs/board/board_treasure4", "",
                           {kBar, kBarLabel, kPieceLights[0], kPieceLights[1], kPieceLights[2]});

constexpr const char* kFoundSlot = "Sprite/Game/board_09_box02";
// A kind not found yet shows at this alpha in the collect bar; showFoundIngredient raises it to
// kFull when the icon lands.
const engine::Color kDimmed{1, 1, 1, 0.4f};
const engine::Color kFull{1, 1, 1, 1};
// Also the wait before a found icon takes off, so pop and flight together last 0.4 + 0.5 = 0.9 s.
constexpr float kPopSeconds = 0.4f;
constexpr float kFlySeconds = 0.5f;

// One cell of a walk. The branches of step that cannot tween wait just as long, which keeps the
// walk's pace.
constexpr float kStepSeconds = 0.4f;
constexpr float kRunOffSeconds = 0.5f;
constexpr float kRunOff = 50;

constexpr float kOpenedIconScale = 0.66f;
constexpr float kPieceScale = 0.67f;
const engine::Vec2 kGravity{0, -2000};
const engine::Vec2 kFloor{-9999, -150};

// A picture node for an effect, at scale 0.
engine::Node* makeIcon(const char* name, engine::Node* parent, const std::string& sprite) {
    engine::Node* icon = nodes::picture(name, parent, sprite);
    icon->setLocalScale({0, 0, 0});
    return icon;
}

// The picture hangs under the card's frame but takes the cell's world position, so it starts over
// the cell and its local position is in the frame's space, where dropped pieces move.
engine::Node* pictureAt(const char* name, engine::Node* frame, engine::Node* cell,
                        const std::string& sprite, float scale) {
    engine::Node* n = nodes::picture(name, frame, sprite);
    n->setPosition(cell->position());
    n->setLocalScale({scale, scale, scale});
    return n;
}

// Pieces drift towards the middle of the card.
int drift(int col) {
    // Columns 0 and 1 give 1 (rightwards), column 2 gives 0, columns 3 and 4 give -1.
    if (col < 2) return 1;
    if (col == 2) return 0;
    return -1;
}

// The count a bar's label shows ("7/20"), 0 for a label that is no count yet.
int shownCount(const engine::Text* text) {
    if (!text) return 0;
    const std::string& shown = text->text;
    try {
        // Without a slash, find gives npos and substr keeps the whole text. stoi throws on text
        // that does not start with a number, and on one too large for an int; both end as 0.
        return std::stoi(shown.substr(0, shown.find('/')));
    } catch (const std::exception&) {
        return 0;
    }
}

}  // namespace

void TreasurePresenter::bind(engine::Component* owner, Cards cards) {
    owner_ = owner;
    cards_ = std::move(cards);
}

// Forgets the flags and their run positions only; the nodes themselves are left as they are.
void TreasurePresenter::reset() {
    flags.clear();
    lastPos.clear();
    offset.clear();
}

// --- mode 1 ---

void TreasurePresenter::showCollectBar(int card, const std::string* skinBoard,
                                       const std::vector<std::string>& icons, int kinds) {
    engine::Node* frame = cards_.card(card);
    engine::Node* bar = frame ? kMode1Parts.at(frame, kCollectBar) : nullptr;
    if (bar) {
        if (skinBoard) nodes::setSprite(bar, "Sprite/Game/" + *skinBoard + "_box");
        bar->setActive(true);
        // Relies on the bar's children lying in slot order: with 3 kinds, children 0 to 2 stay and
        // those from 3 on are hidden.
        for (int k = kinds; k < bar->childCount(); ++k) bar->child(k)->setActive(false);
    }
    // Kinds beyond the five slots get no icon. icons must hold at least this many entries, as it
    // is indexed without a check.
    const int slots = std::min(kinds, static_cast<int>(kSlotIcons.size()));
    for (int k = 0; k < slots && bar; ++k) {
        auto* icon = kMode1Parts.comp<engine::Image>(frame, kSlotIcons[static_cast<size_t>(k)]);
        if (!icon) continue;
        icon->sprite = icons[static_cast<size_t>(k)];
        icon->setNativeSize();
        icon->color = kDimmed;
    }
}

void TreasurePresenter::showFoundIngredient(int kind, int card, int col, int row,
                                            const std::string& sprite) {
    engine::Node* cell = cards_.cell(card, col, row);
    if (!cell || !owner_) return;
    // Hung under the owner's node and not the card, as it has to travel from the cell to the bar;
    // positions are therefore set in world space.
    engine::Node* icon = makeIcon("collect_Icon", owner_->node(), sprite);
    icon->setPosition(cell->position());
    engine::Tweens::scale(icon, 1.0f, kPopSeconds).setEase(engine::Ease::OutBack).setOwner(owner_);

    engine::Node* frame = cards_.card(card);
    const bool known = kind >= 0 && kind < static_cast<int>(kSlots.size());
    engine::Node* slot =
        frame && known ? kMode1Parts.at(frame, kSlots[static_cast<size_t>(kind)]) : nullptr;
    // With no slot to fly to, the icon still pops, then goes after the 0.9 s the full effect would
    // have taken.
    if (!slot) {
        icon->destroy(kPopSeconds + kFlySeconds);
        return;
    }
    engine::Ref<engine::Node> iconRef(icon), slotRef(slot), frameRef(frame);
    engine::Component* owner = owner_;
    // Points into the constant kSlotIcons table, so the callbacks can keep the bare pointer for as
    // long as they live.
    const char* slotIcon = kSlotIcons[static_cast<size_t>(kind)];
    owner_->delayCall(kPopSeconds, [owner, iconRef, slotRef, frameRef, slotIcon] {
        engine::Node* i = iconRef.get();
        engine::Node* s = slotRef.get();
        if (!i || !s) return;
        engine::Tweens::move(i, s->position(), kFlySeconds)
            .setEase(engine::Ease::InBack)
            .setOwner(owner);
        // Runs as long as the move, so its completion also marks the arrival; only then does the
        // slot change its look.
        engine::Tweens::scale(i, s->localScale(), kFlySeconds)
            .setEase(engine::Ease::InBack)
            .setOwner(owner)
            .onComplete([iconRef, slotRef, frameRef, slotIcon] {
                if (engine::Node* done = iconRef.get()) done->destroy();
                engine::Node* found = slotRef.get();
                if (!found) return;
                nodes::setSprite(found, kFoundSlot);
                if (auto* img = kMode1Parts.comp<engine::Image>(frameRef.get(), slotIcon))
                    img->color = kFull;
            });
    });
}

// --- modes 2 and 3 ---

void TreasurePresenter::placeFlag(int card, bool runner) {
    // Both kinds of flag end up in flags under the card's number. The walker is put back to its
    // anchor's origin, while the runner stays where the prefab has it and starts its idle loop.
    engine::Node* frame = cards_.card(card);
    if (!frame) return;
    engine::Node* flag = runner ? kMode3Parts.at(frame, kRunner) : kMode2Parts.at(frame, kWalker);
    if (!flag) return;
    flag->setActive(true);
    if (!runner) {
        if (auto* rt = engine::RectTransform::of(flag)) rt->setAnchoredPosition({0, 0});
        flags[card] = flag;
        return;
    }
    flags[card] = flag;
    if (auto* anim = flag->getComponent<engine::SkeletonAnimation>())
        anim->setAnimation(0, "standby", true);
}

void TreasurePresenter::showTreasure(int card, int col, int row, const std::string& sprite) {
    engine::Node* cell = cards_.cell(card, col, row);
    if (!cell) return;
    // A child of the cell, unlike the icon of mode 1, and showTreasureReached finds it there by
    // this name; the two names have to stay the same.
    engine::Node* icon = makeIcon("collect_Icon", cell, sprite);
    icon->setLocalPosition({0, 0, 0});
    // As high as the cell (our cells are smaller than the 60 units a large cell would give it),
    // in the picture's own proportions.
    auto* rt = engine::RectTransform::of(icon);
    auto* cellRect = engine::RectTransform::of(cell);
    const float height = cellRect ? std::min(60.0f, cellRect->size().y) : 60.0f;
    // Read before setSize overwrites it: a 100 by 80 picture on a cell 48 high becomes 48 x 100 /
    // 80 = 60 wide. A picture without height falls back to a square.
    const engine::Vec2 native = rt->size();
    const float width = native.y > 0 ? height * native.x / native.y : height;
    rt->setSize({width, height});
    engine::Tweens::scale(icon, 1.0f, kPopSeconds).setEase(engine::Ease::OutBack).setOwner(owner_);
}

// Null when placeFlag stored none for the card or when the node has gone since.
engine::Node* TreasurePresenter::flag(int card) const {
    auto it = flags.find(card);
    return it == flags.end() ? nullptr : it->second.get();
}

// Goes from the cell's world position over the screen to the frame's own space, because the flag
// is moved by its local position under the frame. On false, local is left untouched.
bool TreasurePresenter::cellInFrame(int card, int pos, engine::Vec3& local) const {
    engine::Node* cell = cards_.cell(card, NewModeGame::colOf(pos), NewModeGame::rowOf(pos));
    engine::Node* frame = cards_.card(card);
    auto* rect = frame ? engine::RectTransform::of(frame) : nullptr;
    if (!cell || !rect) return false;
    engine::Vec2 point;
    if (!engine::screenPointToLocalPointInRectangle(
            rect, engine::worldToScreenPoint(cell->position()), point))
        return false;
    local = {point.x, point.y, 0};
    return true;
}

// A cell that cannot be placed in the card's frame is stepped onto directly, so a walk always
// ends.
void TreasurePresenter::step(int card, int pos, float scale, const char* animation,
                             std::function<void()> arrived) {
    // Every branch hands arrived on to run after kStepSeconds, even with no flag or cell, because
    // the caller's walk goes on from it.
    engine::Node* f = flag(card);
    engine::Node* cell = cards_.cell(card, NewModeGame::colOf(pos), NewModeGame::rowOf(pos));
    if (!f || !cell) {
        owner_->delayCall(kStepSeconds, std::move(arrived));
        return;
    }
    // Compared in world space, as flag and cell have different parents. A step to the right
    // mirrors the flag (scale 0.5 gives x -0.5); a straight step up or down leaves it unmirrored.
    const bool right = cell->position().x > f->position().x;
    f->setLocalScale({right ? -scale : scale, scale, scale});
    if (auto* anim = f->getComponent<engine::SkeletonAnimation>())
        anim->setAnimation(0, animation, true);
    engine::Vec3 target;
    if (!cellInFrame(card, pos, target)) {
        f->setPosition(cell->position());
        owner_->delayCall(kStepSeconds, std::move(arrived));
        return;
    }
    // Linear, so that steps following each other join into one even walk without slowing at each
    // cell.
    engine::Tweens::moveLocal(f, target, kStepSeconds)
        .setEase(engine::Ease::Linear)
        .setOwner(owner_)
        .onComplete(std::move(arrived));
}

void TreasurePresenter::showTreasureReached(int card, int pos) {
    engine::Node* cell = cards_.cell(card, NewModeGame::colOf(pos), NewModeGame::rowOf(pos));
    // The treasure's picture is laid on the cell when it is buried, not a part of the card.
    if (engine::Node* icon = cell ? cell->find("collect_Icon") : nullptr) icon->destroy();
    // Loops until the next setAnimation on track 0, such as the one in step.
    if (engine::Node* f = flag(card))
        if (auto* anim = f->getComponent<engine::SkeletonAnimation>())
            anim->setAnimation(0, "animation1", true);
}

// Call this once the flag stands on its last cell: runOff measures its goal from the position kept
// here, and without it would start from a default entry.
void TreasurePresenter::keepRunPosition(int card) {
    if (engine::Node* f = flag(card)) lastPos[card] = f->localPosition();
}

// away is a direction in columns and rows of the frame's space: {1, 0} gives an offset of (50, 0),
// {0, -1} gives (0, -50).
void TreasurePresenter::runOff(int card, std::array<int, 2> away) {
    const engine::Vec3 by{kRunOff * static_cast<float>(away[0]),
                          kRunOff * static_cast<float>(away[1]), 0};
    offset[card] = by;
    engine::Node* f = flag(card);
    if (!f) return;
    engine::Tweens::moveLocal(f, lastPos[card] + by, kRunOffSeconds)
        .setEase(engine::Ease::Linear)
        .setOwner(owner_);
    // The flag may carry a skeleton, a canvas group or both; whichever is there fades out in the
    // same time as the run.
    if (auto* anim = f->getComponent<engine::SkeletonAnimation>())
        engine::Tweens::fade(anim, 0, kRunOffSeconds).setOwner(owner_);
    if (auto* group = f->getComponent<engine::CanvasGroup>())
        engine::Tweens::fade(group, 0, kRunOffSeconds).setOwner(owner_);
}

// --- mode 4 ---

void TreasurePresenter::showOpenedFind(int card, int col, int row, const std::string& sprite,
                                       const std::vector<std::string>& pieceSprites, int pieces,
                                       bool spread, std::function<void()> landed) {
    // landed runs at once when there is nothing to show on, after the pop when there are no pieces
    // to drop, and otherwise when the first piece lands.
    engine::Node* frame = cards_.card(card);
    engine::Node* cell = cards_.cell(card, col, row);
    if (!frame || !cell) {
        landed();
        return;
    }
    engine::Node* icon = pictureAt("collect_Icon", frame, cell, sprite, 0);
    engine::Ref<engine::Node> iconRef(icon), cellRef(cell);
    // The callbacks here and in dropPiece capture this, so the presenter has to outlive the
    // effects it starts.
    engine::Tweens::scale(icon, kOpenedIconScale, kPopSeconds)
        .setEase(engine::Ease::OutBack)
        .setOwner(owner_)
        .onComplete([this, card, col, iconRef, cellRef, pieceSprites, pieces, spread,
                     landed = std::move(landed)] {
            // The cell is tested again because it can go during the 0.4 s pop, and the pieces
            // start from its position.
            if (pieces == 0 || pieceSprites.empty() || !cellRef) {
                // A row without opened pieces still counts the find on the bar.
                if (engine::Node* i = iconRef.get()) i->destroy();
                landed();
                return;
            }
            // The first piece of the find to land tells.
            auto once = std::make_shared<std::function<void()>>(landed);
            // Pieces count from 1, which dropPiece relies on for launch speed and light. They
            // share one callback, so the piece that empties it silences the others.
            for (int i = 1; i <= pieces; ++i)
                dropPiece(card, col, cellRef.get(), i, spread, pieceSprites, iconRef, once);
        });
}

void TreasurePresenter::dropPiece(int card, int col, engine::Node* from, int piece, bool manyPieces,
                                  const std::vector<std::string>& sprites,
                                  engine::Ref<engine::Node> icon,
                                  std::shared_ptr<std::function<void()>> landed) {
    engine::Node* frame = cards_.card(card);
    if (!frame || sprites.empty()) return;
    // Drawn anew for each piece, so the pieces of one find can differ.
    const std::string& sprite =
        sprites[static_cast<size_t>(engine::Random::range(0, static_cast<int>(sprites.size())))];
    engine::Node* p = pictureAt("open_Icon", frame, from, sprite, kPieceScale);
    const int d = drift(col);
    // Later pieces of a spread are thrown higher, which pulls them apart: from column 0, piece 1
    // starts at (200, 200) and piece 3 at (200, 400). Otherwise the piece from that column starts
    // at (250, 200).
    const engine::Vec2 speed = manyPieces ? engine::Vec2{d * 200.0f, 200.0f + 100.0f * (piece - 1)}
                                          : engine::Vec2{d * 250.0f, 200.0f};
    freeDropInUI* drop = freeDropInUI::create(p, kGravity, kFloor, speed, 0);
    engine::Ref<engine::Node> pieceRef(p);
    drop->m_DropCallback = [this, card, piece, pieceRef, icon, landed] {
        engine::Node* done = pieceRef.get();
        // A node asked to go can still be there when the next contact comes, so a null test alone
        // would let one piece land twice.
        if (!done || done->destroyRequested()) return;  // later contacts are ignored
        engine::Node* f = cards_.card(card);
        // There are three lights; a fourth piece lands and tells like the others but lights
        // nothing.
        const bool lit = piece >= 1 && piece <= static_cast<int>(kPieceLights.size());
        if (engine::Node* eff =
                f && lit ? kMode4Parts.at(f, kPieceLights[static_cast<size_t>(piece - 1)])
                         : nullptr) {
            const engine::Vec3 at = eff->localPosition();
            // Only x follows the piece, y and z stay as the prefab has them. The piece's x is in
            // the frame's space and is used unconverted, so the light's parent must share the
            // frame's horizontal origin and scale.
            eff->setLocalPosition({done->localPosition().x, at.y, at.z});
            if (auto* anim = eff->getComponent<engine::SkeletonAnimation>())
                anim->setAnimation(0, "animation", false);
        }
        done->destroy();
        // The find's own icon stays up until the first of its pieces lands.
        if (engine::Node* i = icon.get()) i->destroy();
        // Moved out and set to null before the call, since a moved-from function need not be
        // empty; a landing that comes while tell runs then finds nothing left to call.
        if (*landed) {
            auto tell = std::move(*landed);
            *landed = nullptr;
            tell();
        }
    };
}

void TreasurePresenter::showPoints(int card, int points, int full) {
    engine::Node* frame = cards_.card(card);
    auto* slider = frame ? kMode4Parts.comp<engine::Slider>(frame, kBar) : nullptr;
    if (!slider) return;
    // The bar's value is a share of full, 11 of 20 being 0.55, so full must not be 0.
    slider->setValue(static_cast<float>(points) / static_cast<float>(full));
    auto* text = kMode4Parts.comp<engine::Text>(frame, kBarLabel);
    // The old label is where the count starts, so it has to be read before the new text replaces
    // it below: "7/20" and 11 points count from 7 to 11. Without a label it starts at 0.
    countUp(slider, shownCount(text), points, static_cast<float>(full));
    if (text) text->text = std::to_string(points) + "/" + std::to_string(full);
}

void TreasurePresenter::countUp(engine::Slider* slider, int from, int to, float full) {
    if (!slider) return;
    engine::Ref<engine::Slider> ref(slider);
    // Counts in points and divides on each update: 7 to 11 of 20 moves the bar from 0.35 to 0.55.
    // The slider is held as a Ref because it can go before the tween does.
    engine::Tweens::value<float>(slider, static_cast<float>(from), static_cast<float>(to), 0,
                                 [ref, full](float v) {
                                     if (auto* s = ref.get()) s->setValue(v / full);
                                 })
        .setOwner(owner_);
}
