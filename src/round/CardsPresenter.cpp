/*
 * Builds the cards of a round as nodes and plays what happens on them: daubs, buried items and the
 * swap of large and miniature pairs. bind finds the fixed nodes first; build then makes a card and
 * dress fills it and records its cells by board. Nearly all later calls reach a card through that
 * record, by way of cell and card. Effects and tweens outlive the call that starts them, so their
 * callbacks hold node references and look again before they touch a node. For a swap, showSwitch
 * clears the two lists that swapPairs then fills.
 */
#include "round/CardsPresenter.h"

#include <algorithm>
#include <memory>

#include "core/AudioManager.h"
#include "core/Nodes.h"
#include "core/Parts.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/base/Random.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/template/Templates.h"
#include "engine/tween/Ease.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "round/BuriedItems.h"

namespace {

// The round's card area, found from the round's node.
constexpr const char* kArea = "boardMask/boards";
constexpr const char* kAreaFrame = "boardMask";
constexpr const char* kPreview = "bg_allballs/content";
constexpr const char* kLabel1 = "bg_allballs/text_card1";
constexpr const char* kLabel2 = "bg_allballs/text_card2";
const PartList kParts("CardsPresenter", "Scenes/Game", "Canvas",
                      {kArea, kAreaFrame, kPreview, kLabel1, kLabel2});

// A card's parts, found from the card's node; every card template has them.
constexpr const char* kWinMask = "bingoMask";
constexpr const char* kWin = "bingoMask/Image";
constexpr const char* kNumber = "Text";
constexpr const char* kPicture = "Image";
constexpr const char* kBingoButton = "btnBingo";
constexpr const char* kCells = "numBg";
constexpr const char* kGlow = "spineeffect";
constexpr const char* kTopDecor = "decor_topLayer";
constexpr const char* kUnderDecor = "decor_underLayer";
constexpr const char* kShield = "ZheDang";
const PartList kCardParts("CardsPresenter", "Prefabs/board/board_normal", "",
                          {kWinMask, kWin, kNumber, kPicture, kBingoButton, kCells, kGlow,
                           kTopDecor, kUnderDecor, kShield});
// The fourth treasure mode's tray and bar, on its own card.
constexpr const char* kTray = "treasure4_pos";
constexpr const char* kBar = "treasure4_Slider";
const PartList kTreasure4Parts("CardsPresenter", "Prefabs/board/board_treasure4", "",
                               {kTray, kBar});
// A cell's parts, found from the cell's node.
constexpr const char* kMark = "point";
constexpr const char* kLineMark = "check";
constexpr const char* kCellNumber = "Text";
const PartList kCellParts("CardsPresenter", "Prefabs/board/board_normal", "numBg/cell (0)",
                          {kMark, kLineMark, kCellNumber});

// A buried item's marker, a copy of the scene's hidden one, and its count once found.
constexpr const char* kMarkerCount = "Text";
const PartList kMarkerParts("CardsPresenter marker", "Scenes/Game", "Canvas/itemImage",
                            {kMarkerCount});

constexpr const char* kDefaultBoard = "Prefabs/board/board_normal";
constexpr const char* kWrongClick = "Prefabs/WrongClick";
constexpr const char* kTrail = "Prefabs/tuowei";
constexpr const char* kUseItem = "Prefabs/animation/useItem";
// Given to each card of a four-card round, large or miniature, so a card keeps its size when the
// pairs swap and only its scale changes.
constexpr engine::Vec2 kFourCardSize{220.99998f, 246.99998f};
// The second pair's preview: both miniatures side by side, scaled alike so they keep the
// card's shape.
constexpr engine::Vec3 kMiniatureScale{0.31f, 0.31f, 1};
// Each miniature's distance from the preview's centre. At a scale of 0.31 a card about 221 wide
// shows about 68.5 wide, so centres 74 apart leave a gap of about 5.5.
constexpr float kMiniatureOffset = 37;
constexpr float kSlideSeconds = 0.25f;

void show(engine::Node* n, bool shown) {
    if (n) n->setActive(shown);
}

// Plays a one-shot effect from a template under parent at a world position; it goes when done.
engine::Node* playOnce(const char* prefab, engine::Node* parent, engine::Vec3 at,
                       const char* animation) {
    // Without a parent nothing is built, so callers may pass the null node of a lookup that
    // failed.
    engine::Node* fx = parent ? engine::Templates::instantiate(prefab, parent) : nullptr;
    if (!fx) return nullptr;
    fx->setPosition(at);
    auto* anim = fx->getComponent<engine::SkeletonAnimation>();
    if (!anim) {
        // With no animation to wait for, a fixed delay removes the effect instead; the caller
        // still gets the node.
        fx->destroy(1);
        return fx;
    }
    anim->setAnimation(0, animation, false);
    nodes::destroyWhenDone(anim);
    return fx;
}

}  // namespace

// Has to run before the other methods, which use the nodes and the owner kept here. The owner is
// tied to the trail and slide tweens and runs the delayed call of a trail that could not be built.
void CardsPresenter::bind(engine::Node* root, engine::Component* owner, Problem problem) {
    root_ = root;
    owner_ = owner;
    problem_ = std::move(problem);
    preview = kParts.at(root, kPreview);
    areaRect = kParts.comp<engine::RectTransform>(root, kAreaFrame);
    area = kParts.at(root, kArea);
    label1 = kParts.comp<engine::Text>(root, kLabel1);
    label2 = kParts.comp<engine::Text>(root, kLabel2);
}

void CardsPresenter::bindGrid() {
    // Needs the root from bind. While grid is unset, showSwitch has no layout to switch on and
    // swapPairs works with a step of 0.
    grid = kParts.comp<engine::GridLayoutGroup>(root_.get(), kArea);
}

// The card's node is not stored itself: it is two parents above the cell at column 0, row 0. Until
// dress has recorded the board, the result is null.
engine::Node* CardsPresenter::card(int board) const {
    engine::Node* c = cell(board, 0, 0);
    // a cell lies under the card's "numBg"
    return c && c->parent() ? c->parent()->parent() : nullptr;
}

engine::Node* CardsPresenter::cell(int board, int col, int row) const {
    auto it = cells.find(board);
    // An unknown board or a position off the 5 by 5 grid gives null, which lets callers pass such
    // values through and test only the node.
    if (it == cells.end() || col < 0 || col > 4 || row < 0 || row > 4) return nullptr;
    return it->second[static_cast<size_t>(col)][static_cast<size_t>(row)].get();
}

// --- dealing ---

engine::Node* CardsPresenter::build(const Look& look, bool large) {
    const std::string& prefab = look.prefab;
    // A large card goes into the area and a miniature into the preview; if that holder was not
    // found, the root takes the card.
    engine::Node* parent = large ? area.get() : preview.get();
    if (!parent) parent = root_.get();
    engine::Node* built = engine::Templates::instantiate(prefab, parent);
    // The default board is tried only when another template failed. If the default itself fails,
    // the result is null and nothing is reported.
    if (!built && prefab != kDefaultBoard) {
        if (problem_) problem_("card template " + prefab + " did not build");
        built = engine::Templates::instantiate(kDefaultBoard, parent);
    }
    return built;
}

void CardsPresenter::dress(engine::Node* card, int board, const Look& look, int previewSlot,
                           std::span<const std::pair<std::string_view, bool>> decorDetails,
                           const BingoCard& numbers,
                           const std::function<void(int col, int row)>& touch,
                           const std::function<void()>& claim) {
    if (auto* win = kCardParts.comp<engine::SkeletonAnimation>(card, kWin)) {
        win->node()->setLocalScale({0.7f, 0.7f, 1});
        win->setDataPath(look.winSkeleton);
    }
    if (look.cards == 4)
        if (auto* rt = engine::RectTransform::of(card)) rt->setSize(kFourCardSize);
    // previewSlot is either kLarge or a miniature's slot, where 0 is left and any other value is
    // right.
    if (previewSlot == kLarge)
        card->setLocalScale({1, 1, 1});
    else
        placeMiniature(card, previewSlot);
    if (auto* label = kCardParts.comp<engine::Text>(card, kNumber))
        label->text = std::to_string(board + 1);

    nodes::setSprite(kCardParts.at(card, kPicture), look.board);
    nodes::setSprite(kCardParts.at(card, kBingoButton), look.bingoButton);
    if (look.skinned) {
        // Puts a decoration into one of the card's layers and resets its position and scale to fit
        // the holder. An empty path or an absent layer gives null, so a skin may come without
        // either decoration.
        auto place = [&](const std::string& prefab, const char* layer) -> engine::Node* {
            engine::Node* holder = kCardParts.at(card, layer);
            if (prefab.empty() || !holder) return nullptr;
            engine::Node* decor = engine::Templates::instantiate(prefab, holder);
            if (!decor) return nullptr;
            decor->setLocalPosition({0, 0, 0});
            decor->setLocalScale({1, 1, 1});
            return decor;
        };
        // The details are paths inside the top decoration, so they apply only once it has been
        // built.
        if (engine::Node* top = place(look.topDecor, kTopDecor))
            for (const auto& [path, shown] : decorDetails) nodes::setActive(top, path, shown);
        place(look.underDecor, kUnderDecor);
    }

    Cells dealt{};
    engine::Node* numBg = kCardParts.at(card, kCells);
    // Children past the 25th are left alone, since the record has room for 5 columns of 5 cells.
    const int children = numBg ? std::min(numBg->childCount(), 25) : 0;
    for (int i = 0; i < children; ++i) {
        // The children run down the columns: child 7 is column 1, row 2. The numbers, the touch
        // handler and the record all use this pair, so the template's child order must not change.
        const int col = i / 5, row = i % 5;
        engine::Node* c = numBg->child(i);
        dealt[static_cast<size_t>(col)][static_cast<size_t>(row)] = c;
        // The handler keeps its own copy of touch and of the position, because it runs long after
        // dress has returned.
        if (auto* b = c->getComponent<engine::Button>())
            b->onClick.add([touch, col, row] { touch(col, row); });
        nodes::setText(kCellParts.at(c, kCellNumber), "", std::to_string(numbers.number(col, row)));
        engine::Node* mark = kCellParts.at(c, kMark);
        nodes::setSprite(mark, look.star);
        nodes::setSprite(kCellParts.at(c, kLineMark), look.check);
        if (auto* img = mark ? mark->getComponent<engine::Image>() : nullptr) {
            // The native size is set first and the fixed size for large marks second, so with both
            // flags on the mark ends at 66 by 65.
            if (look.nativeMarks) img->setNativeSize();
            if (look.bigMarks)
                if (auto* rt = engine::RectTransform::of(mark)) rt->setSize({66, 65});
        }
    }
    // The card stays in play: positions without a child keep a null entry, and cell returns null
    // for them.
    if (children < 25 && problem_) problem_(look.prefab + " has fewer than 25 cells under numBg");
    // The cells never move during a round: lay them out once instead of every frame.
    if (auto* cellGrid = numBg ? numBg->getComponent<engine::GridLayoutGroup>() : nullptr) {
        // The layout has to be applied before the component is switched off, or the cells would
        // stay where the template left them.
        cellGrid->applyLayout();
        cellGrid->setEnabled(false);
    }
    // From here on card and cell can find this board. Dealing the same board again replaces the
    // earlier record.
    cells[board] = dealt;
    // The tray and the bar are looked up only for this mode, as their part list belongs to its own
    // card template.
    if (look.treasure4) {
        show(kTreasure4Parts.at(card, kTray), true);
        show(kTreasure4Parts.at(card, kBar), true);
    }
    if (auto* b = kCardParts.comp<engine::Button>(card, kBingoButton)) b->onClick.add(claim);
}

void CardsPresenter::placeMiniature(engine::Node* card, int slot) {
    // Used both when a card is dealt into the preview and when swapPairs moves a large one there,
    // so the two look the same.
    card->setLocalScale(kMiniatureScale);
    auto* rt = engine::RectTransform::of(card);
    if (!rt) return;
    // The large cards' grid anchors its cells at its corner; the preview centres them.
    rt->anchorMin = rt->anchorMax = {0.5f, 0.5f};
    // The position is measured from the anchors, so it is set after they have moved to the centre.
    // Slot 0 lands at -37, the other at 37.
    rt->setAnchoredPosition({slot == 0 ? -kMiniatureOffset : kMiniatureOffset, 0});
}

bool CardsPresenter::showsWin(int board) const {
    engine::Node* c = card(board);
    engine::Node* mask = c ? kCardParts.at(c, kWinMask) : nullptr;
    // Asks for the mask's own active flag, so a hidden parent does not change the answer.
    return mask && mask->activeSelf();
}

bool CardsPresenter::coverShows(int board, const Covers& covers) const {
    engine::Node* c = card(board);
    if (!c) return false;
    // Either sign is enough: a cover listed for the card, or the win mask showing on it. A board
    // without a card counts as not covered.
    return coverOf(c, covers) || showsWin(board);
}

engine::Node* CardsPresenter::coverOf(const engine::Node* card, const Covers& covers) {
    // Each entry pairs a cover with its card, cover first, so finding a card's cover means
    // searching the entries by their second half.
    const auto copy = std::find_if(covers.begin(), covers.end(),
                                   [card](const auto& e) { return e.second.get() == card; });
    return copy != covers.end() ? copy->first.get() : nullptr;
}

std::vector<int> CardsPresenter::uncoveredCards(const Covers& covers) const {
    // Goes over the boards that dress has recorded; a board whose card node can't be found is
    // listed as open, because coverShows answers false for it.
    std::vector<int> open;
    for (const auto& [k, dealt] : cells)
        if (!coverShows(k, covers)) open.push_back(k);
    return open;
}

engine::Node* CardsPresenter::columnGlow(engine::Node* card) const {
    return kCardParts.at(card, kGlow);
}

// --- daubs ---

void CardsPresenter::showDaubed(int board, int col, int row) const {
    // The mark takes the number's place, and the button stops reacting, so a daubed cell does not
    // report further touches.
    engine::Node* c = cell(board, col, row);
    if (!c) return;
    show(kCellParts.at(c, kMark), true);
    show(kCellParts.at(c, kCellNumber), false);
    if (auto* button = c->getComponent<engine::Button>()) button->interactable = false;
}

void CardsPresenter::showUnmarked(int board, int col, int row) const {
    // Hides the mark and nothing else: after showDaubed the number stays hidden and the button
    // stays off.
    if (engine::Node* c = cell(board, col, row)) show(kCellParts.at(c, kMark), false);
}

void CardsPresenter::settleNumber(int board, int col, int row) const {
    // Puts the number back to full scale, whatever size an effect left it at; its colour is
    // untouched, unlike in restoreNumber.
    engine::Node* c = cell(board, col, row);
    if (engine::Node* text = c ? kCellParts.at(c, kCellNumber) : nullptr)
        text->setLocalScale({1, 1, 1});
}

engine::Vec3 CardsPresenter::cellPosition(int board, int col, int row,
                                          engine::Vec3 fallback) const {
    engine::Node* c = cell(board, col, row);
    // The fallback lets a caller aim an effect even when the cell is not there.
    return c ? c->position() : fallback;
}

void CardsPresenter::restoreNumber(int board, int col, int row, engine::Vec3 scale) const {
    engine::Node* c = cell(board, col, row);
    auto* text = c ? kCellParts.comp<engine::Text>(c, kCellNumber) : nullptr;
    if (!text) return;
    // The text's tween is stopped before the scale and colour are set; one still running would go
    // on to overwrite them.
    engine::Tweens::kill(text, true);
    text->node()->setLocalScale(scale);
    text->color = engine::Color{0, 0, 0, 1};
}

void CardsPresenter::popMark(int board, int col, int row) const {
    engine::Node* c = cell(board, col, row);
    popMark(c ? kCellParts.at(c, kMark) : nullptr);
}

void CardsPresenter::popMark(engine::Node* mark) {
    if (!mark) return;
    // The scale found here is the size the pop ends at, so the mark has to be at full size when
    // this is called. It is read before the next line sets it to zero.
    const engine::Vec3 full = mark->localScale();
    mark->setLocalScale({0, 0, 0});
    engine::Tweens::scale(mark, full, 0.5f).setEase(engine::Ease::OutBack);
    engine::Sequence wobble = engine::Tweens::sequence();
    // The wobble waits 0.25 seconds and then takes four turns of 0.05, ending at 0.45, just before
    // the 0.5 second scale does. The last angle is 0, which leaves the mark upright.
    wobble.appendInterval(0.25f);
    for (float angle : {-10.0f, 0.0f, 10.0f, 0.0f})
        wobble.append(engine::Tweens::rotateZ(mark, angle, 0.05f));
}

void CardsPresenter::playDaubEffects(int board, int col, int row, engine::Node* effect,
                                     engine::Node* treasureEffect) const {
    engine::Node* c = cell(board, col, row);
    engine::Node* holder = card(board);
    // The copy hangs under the card but takes the cell's world position. With no template, cell or
    // card it gives null, so either effect may be left out by passing null.
    auto effectAtCell = [&](engine::Node* tpl, engine::Vec3 scale) -> engine::Node* {
        if (!tpl || !c || !holder) return nullptr;
        engine::Node* fx = engine::Templates::clone(tpl, holder);
        if (!fx) return nullptr;
        fx->setActive(true);
        fx->setPosition(c->position());
        fx->setLocalScale(scale);
        return fx;
    };
    if (engine::Node* fx = effectAtCell(effect, {0.9f, 0.9f, 0})) {
        if (auto* anim = fx->getComponent<engine::SkeletonAnimation>()) {
            nodes::destroyWhenDone(anim);
        } else {
            // Without an animation nothing would ever report the end, so the copy goes at once.
            fx->destroy();
        }
    }
    if (engine::Node* fx = effectAtCell(treasureEffect, {1.2f, 1.2f, 1})) {
        if (auto* anim = fx->getComponent<engine::SkeletonAnimation>()) {
            // This effect needs its animation started by name, while the one above runs whatever
            // its template starts with.
            anim->setAnimation(0, "move", false);
            nodes::destroyWhenDone(anim);
        }
    }
}

void CardsPresenter::hideMark(int board, int col, int row, const char* mark) const {
    // The mark is given as a path below the cell, so one method serves the cell's different marks.
    nodes::setActive(cell(board, col, row), mark, false);
}

void CardsPresenter::setShield(int board, bool on) const {
    // Only the image's part in pointer hits changes; whether it is drawn stays as it was.
    if (auto* shield = kCardParts.comp<engine::Image>(card(board), kShield))
        shield->raycastTarget = on;
}

void CardsPresenter::popWrongMarker(int board, int col, int row) const {
    engine::Node* c = cell(board, col, row);
    engine::Node* marker = c ? engine::Templates::instantiate(kWrongClick, c) : nullptr;
    if (!marker) return;
    // The marker is centred while it is still the cell's child, where the cell's middle is simply
    // zero.
    marker->setLocalPosition({0, 0, 0});
    marker->setLocalRotationZ(0);
    marker->setLocalScale({0.5f, 0.5f, 0});
    // Moving it to the root with its world position kept frees it from the card, so it no longer
    // follows the card's movements.
    marker->setParent(root_.get(), true);
    // The steps run one after another: 0.1 seconds up to 1.5, 0.1 back to 1, then 1 second rising
    // by 50, which makes 1.2 in all.
    engine::Sequence pop = engine::Tweens::sequence();
    pop.append(engine::Tweens::scale(marker, {1.5f, 1.5f, 0}, 0.1f))
        .append(engine::Tweens::scale(marker, {1, 1, 1}, 0.1f))
        .append(engine::Tweens::moveBy(marker, {0, 50, 0}, 1.0f));
}

// --- buried items ---

std::string CardsPresenter::markerSprite(int kind) {
    // the coin bag's picture is number 5
    return "Sprite/Item/itembg_" + std::to_string(kind == buriedItems::kCoinBag ? 5 : kind);
}

engine::Node* CardsPresenter::layMarker(int board, int col, int row, engine::Node* tpl,
                                        const std::string& sprite) const {
    engine::Node* c = cell(board, col, row);
    engine::Node* marker = c && tpl ? engine::Templates::clone(tpl, c) : nullptr;
    if (!marker) return nullptr;
    marker->setActive(true);
    // As the first child it is drawn beneath the cell's number and marks.
    marker->setAsFirstSibling();
    marker->setLocalPosition({0, 0, 0});
    marker->setLocalScale({1, 1, 1});
    nodes::setSprite(marker, sprite);
    // The count stays hidden while the item is buried; revealMarker switches it on.
    kMarkerParts.setActive(marker, kMarkerCount, false);
    return marker;
}

void CardsPresenter::playBuryEffect(int board, int col, int row, int kind,
                                    std::function<void()> landed) const {
    engine::Node* c = cell(board, col, row);
    engine::Node* fx = c ? engine::Templates::instantiate(kUseItem, c) : nullptr;
    auto* anim = fx ? fx->getComponent<engine::SkeletonAnimation>() : nullptr;
    // If the effect can't play, landed is called straight away, so the bury still completes. It is
    // called without a test here and below, so it must not be empty.
    if (!anim) {
        if (fx) fx->destroy();
        landed();
        return;
    }
    fx->setLocalPosition({0, 0, 0});
    // The animation is picked by kind, so a chest, kind 2, plays item_2.
    anim->setAnimation(0, "item_" + std::to_string(kind), false);
    engine::Ref<engine::Node> ref(fx);
    anim->addCompleteListener([ref, landed = std::move(landed)](const std::string&) {
        // The node may have gone by the time the animation ends, so it is looked up again through
        // the reference. landed runs either way.
        if (engine::Node* f = ref.get()) f->destroy();
        landed();
    });
}

void CardsPresenter::flyTrail(engine::Vec3 from, engine::Vec3 to, engine::Node* holder,
                              std::function<void()> arrive) const {
    // These draws use the shared engine::Random and not an Rng handed in by the caller, so they
    // take nothing from the draws in buriedItems.
    const float seconds = engine::Random::range(0.5f, 1.0f);
    const float midX = engine::Random::range(std::min(from.x, to.x), std::max(from.x, to.x));
    // The middle point keeps 1 away from both ends in height: from 0 to 10 it lies between 1 and
    // 9. When the ends are less than 2 apart the two bounds cross, and min and max put them back
    // in order.
    const float midY =
        engine::Random::range(std::min(to.y - 1, from.y + 1), std::max(to.y - 1, from.y + 1));
    engine::Node* trail = engine::Templates::instantiate(kTrail, holder);
    if (!trail) {
        // Without a trail to watch, the arrival still comes after the same time, provided there is
        // an owner to run the delay.
        if (arrive && owner_) owner_->delayCall(seconds, std::move(arrive));
        return;
    }
    trail->setPosition(from);
    engine::Ref<engine::Node> ref(trail);
    engine::Tweens::path(trail, {from, {midX, midY, 0}, to}, seconds, 10)
        .setOwner(owner_)
        .onComplete([ref, arrive = std::move(arrive)] {
            // The trail is removed before arrive runs, so whatever arrive shows does not overlap
            // it. An empty arrive is allowed.
            if (engine::Node* t = ref.get()) t->destroy();
            if (arrive) arrive();
        });
}

void CardsPresenter::flyTrailsFrom(int board, int col, int row, engine::Node* target,
                                   engine::Node* holder) const {
    engine::Node* c = cell(board, col, row);
    if (!c || !target) return;
    const int trails = engine::Random::rangeInclusive(3, 5);
    // Each trail draws its own duration and middle point, so they spread out and arrive apart. No
    // arrival callback is given: these trails are only for show.
    for (int i = 0; i < trails; ++i) flyTrail(c->position(), target->position(), holder, nullptr);
}

void CardsPresenter::replaceMarker(engine::Ref<engine::Node>& slot, int board, int col, int row,
                                   engine::Node* tpl, const std::string& sprite) const {
    // Two buries that chose the same cell before either landed: the later one takes it.
    if (engine::Node* old = slot.get()) old->destroy();
    // The slot takes the result even when no marker could be built; it then holds null and not the
    // destroyed one.
    slot = layMarker(board, col, row, tpl, sprite);
}

engine::Node* CardsPresenter::liftMarker(engine::Ref<engine::Node>& slot) {
    engine::Node* marker = slot.get();
    // Once the slot is empty, a later replaceMarker on it can't destroy this marker, and the
    // caller has to see to its removal.
    slot.reset();
    if (!marker) return nullptr;
    engine::Tweens::kill(marker, true);
    // The reverse of layMarker: the found item is now drawn over the cell's number and marks.
    marker->setAsLastSibling();
    return marker;
}

void CardsPresenter::playFindSound(int kind) {
    AudioManager::playAudio("se_item_" + std::to_string(kind));
    // a second sound by kind: the coins' and the bomb's, the chest's, the instant bingo's
    const char* second = kind == buriedItems::kCoinBag || kind == buriedItems::kBomb ? "se_item_1"
                         : kind == buriedItems::kChest                               ? "se_item_2"
                         : kind == buriedItems::kInstantBingo                        ? "se_item_4"
                                                                                     : nullptr;
    // The kind's digit is added to the stem: a coin bag plays se_item_11, a bomb se_item_13, a
    // chest se_item_22 and an instant bingo se_item_44. Other kinds, such as the event piece, have
    // just the first sound.
    if (second) AudioManager::playAudio(second + std::to_string(kind));
}

void CardsPresenter::revealMarker(engine::Node* marker, const char* effect,
                                  const std::string& label) {
    const engine::Vec3 at = marker ? marker->position() : engine::Vec3{};
    // The effect becomes the marker's child, so it moves and goes with it. A null marker means no
    // parent, and playOnce then does nothing.
    playOnce(effect, marker, at, "1");
    // Only the picture is switched off. The marker's node stays active, because the effect and the
    // count are its children and would vanish with it.
    if (auto* picture = marker ? marker->getComponent<engine::Image>() : nullptr)
        picture->setEnabled(false);
    if (engine::Node* text = marker ? kMarkerParts.at(marker, kMarkerCount) : nullptr) {
        text->setActive(true);
        kMarkerParts.setText(marker, kMarkerCount, label);
    }
}

void CardsPresenter::explodeMarker(engine::Node* marker, int board) const {
    if (auto* picture = marker ? marker->getComponent<engine::Image>() : nullptr)
        picture->setEnabled(false);
    // Taken from the marker now, because the explosion hangs under the card and does not follow
    // the marker afterwards.
    const engine::Vec3 at = marker ? marker->position() : engine::Vec3{};
    engine::Node* fx = engine::Templates::instantiate("Prefabs/animation/activeBomb", card(board));
    auto* anim = fx ? fx->getComponent<engine::SkeletonAnimation>() : nullptr;
    if (!anim) {
        if (fx) fx->destroy();
        return;
    }
    fx->setPosition(at);
    anim->setAnimation(0, "standby4", false);
    engine::Ref<engine::Node> ref(fx);
    // The count is shared so that it survives between calls of the listener, however often the
    // listener itself is copied.
    auto stage = std::make_shared<int>(0);
    anim->addCompleteListener([ref, anim, stage](const std::string&) {
        engine::Node* f = ref.get();
        // anim is a plain pointer into this node, so the check has to come before any use of it.
        if (!f) return;
        // The listener hears two endings. After standby4 the stage is 0, so bang starts with its
        // sound; after bang the stage is 1 and the node is destroyed.
        if ((*stage)++ == 0) {
            anim->restart();
            anim->setAnimation(0, "bang", false);
            AudioManager::playAudio("bomb");
            return;
        }
        f->destroy();
    });
}

void CardsPresenter::showPiece(engine::Node* marker, const std::optional<std::string>& sprite) {
    // Without a sprite the marker keeps the picture it was laid with.
    if (!sprite) return;
    if (auto* picture = marker ? marker->getComponent<engine::Image>() : nullptr)
        picture->sprite = *sprite;
}

void CardsPresenter::flyOff(engine::Node* marker) const {
    if (!marker) return;
    // Under the root, with its world position kept, the marker rises independently of its cell and
    // is drawn over the root's other children.
    marker->setParent(root_.get(), true);
    marker->setAsLastSibling();
    engine::Tweens::moveBy(marker, {0, 50, 0}, 0.5f);
    // The delay matches the 0.5 second rise, so the marker goes as the movement ends.
    marker->destroy(0.5f);
}

// --- the pairs of a four-card round ---

bool CardsPresenter::sliding() const {
    engine::Node* large = area.get();
    // Both the node and its RectTransform are asked, because swapPairs puts its slide on the
    // RectTransform. The preview's slide starts in the same call and lasts as long, so the area
    // answers for both.
    return large && (engine::Tweens::isTweening(large) ||
                     engine::Tweens::isTweening(engine::RectTransform::of(large)));
}

bool CardsPresenter::hasPreview() const {
    // True only with miniatures in place; swapPairs uses the preview without a test, so it relies
    // on this being so.
    return preview && preview->childCount() > 0;
}

void CardsPresenter::showSwitch(std::vector<engine::Ref<engine::Node>>& previewed,
                                std::vector<engine::Ref<engine::Node>>& large) const {
    if (grid) grid->setEnabled(true);
    // swapPairs appends to these lists and takes each card's place from its index, so cards left
    // from an earlier swap would shift the new ones.
    previewed.clear();
    large.clear();
    AudioManager::playAudio("card_switch");
}

void CardsPresenter::leaveLarge(engine::Node* card, engine::Node* cover, Shakes& shakes) {
    // The cover becomes the card's child before the card moves, so it travels and shrinks with it.
    if (cover) cover->setParent(card, true);
    auto shake = std::find_if(shakes.begin(), shakes.end(),
                              [card](const auto& e) { return e.first.get() == card; });
    if (shake == shakes.end()) return;
    shake->second.kill();
    shakes.erase(shake);
    // A shake stopped midway leaves the card tilted, so the angle is set back to 0. A card that
    // was not shaking returns earlier and keeps its angle.
    card->setLocalRotationZ(0);
}

void CardsPresenter::swapPairs(std::vector<engine::Ref<engine::Node>>& previewed,
                               std::vector<engine::Ref<engine::Node>>& large, const Covers& covers,
                               Shakes& shakes, std::pair<const char*, const char*> labels,
                               bool fromRight) const {
    // Both groups are listed before any card changes parent, since moving a card alters the child
    // lists being read. Both holders must exist here.
    for (engine::Node* mini : preview->children()) previewed.emplace_back(mini);
    for (engine::Node* c : area->children()) {
        // The cover and shake are settled while the card is still in the area; other tweens on the
        // card are stopped next, so none moves it in the preview.
        leaveLarge(c, coverOf(c, covers), shakes);
        engine::Tweens::kill(c);
        large.emplace_back(c);
    }
    if (label1 && label2) {
        label1->text = labels.first;
        label2->text = labels.second;
    }
    engine::Node* big = area.get();
    engine::Node* small = preview.get();
    // The distance between neighbouring cards is a cell's width plus the gap, taken from the grid
    // so the cards land where its layout has them.
    const float step = grid ? grid->spacing.x + grid->cellSize.x : 0.0f;
    for (size_t i = 0; i < previewed.size(); ++i) {
        engine::Node* c = previewed[i].get();
        if (!c) continue;
        c->setParent(big, false);
        c->setLocalScale({1, 1, 1});
        // Cards are placed from the left: with a step of 230 they stand at 178 and 408.
        if (auto* rt = engine::RectTransform::of(c))
            rt->setAnchoredPosition({step * static_cast<float>(i) + 178, -212});
    }
    for (size_t i = 0; i < large.size(); ++i)
        if (engine::Node* c = large[i].get()) {
            c->setParent(small, false);
            // The list's order gives the slot: the first large card goes to the left of the
            // preview, the next to the right.
            placeMiniature(c, static_cast<int>(i));
        }

    if (auto* rt = engine::RectTransform::of(big)) {
        // The place the area has now is taken as its home. A swap begun during a slide would take
        // a point on the way instead, so the caller has to wait until sliding is false.
        const engine::Vec2 home = rt->anchoredPosition();
        // The area jumps 600 to the side the new pair comes from and slides back home in 0.25
        // seconds.
        rt->setAnchoredPosition({home.x + (fromRight ? 600.0f : -600.0f), home.y});
        engine::Tweens::anchorPos(rt, home, kSlideSeconds).setOwner(owner_);
    }
    if (auto* rt = engine::RectTransform::of(small)) {
        const engine::Vec2 home = rt->anchoredPosition();
        // The preview does the same from 500 above its home, whichever way the swipe went.
        rt->setAnchoredPosition({home.x, home.y + 500});
        engine::Tweens::anchorPos(rt, home, kSlideSeconds).setOwner(owner_);
    }
}

std::optional<bool> CardsPresenter::togglePage(engine::Node* page) {
    auto* rt = page ? engine::RectTransform::of(page) : nullptr;
    if (!rt) return std::nullopt;
    // An earlier toggle's tween is ended first, because the next line reads the very height that
    // tween changes.
    engine::Tweens::kill(page, true);
    const bool open = rt->size().y <= 0;
    // A page at height 0 opens to 20, and one at 20 closes to 0. The width is kept.
    const float height = open ? rt->size().y + 20 : 0;
    engine::Tweens::sizeDelta(rt, {rt->size().x, height}, 0.1f);
    // Tells the new state, open or closed; no value means there was no page to toggle, which is
    // different from closed.
    return open;
}

void CardsPresenter::labelPage(engine::Node* icons, std::pair<const char*, const char*> labels) {
    nodes::setText(icons, "cardIcon1/Text", labels.first);
    nodes::setText(icons, "cardIcon2/Text", labels.second);
}

std::optional<CardsPresenter::AreaPoint> CardsPresenter::areaPoint(engine::Vec2 p) const {
    if (!areaRect) return std::nullopt;
    const engine::Rect r = areaRect->rect();
    // The rectangle's centre is worked out in the node's own units and then turned into a world
    // point, so the result does not depend on where its pivot lies.
    const engine::Vec3 centre = areaRect->node()->localToWorld({r.x + r.w / 2, r.y + r.h / 2, 0});
    // The offset from the centre and the area's size are the four values that
    // cardSwitch::inSwipeArea takes, in the same order.
    return AreaPoint{p.x - centre.x, p.y - centre.y, r.w, r.h};
}
