// Items buried under cells: the free-cell choice, burying with its trail, the start power-ups,
// and what each kind gives when its cell is daubed (the bomb daubs its neighbours).

#include <string>

#include "core/Global.h"
#include "core/Nodes.h"
#include "engine/base/Random.h"
#include "engine/ui/Canvas.h"
#include "player/PlayerData.h"
#include "round/BuriedItems.h"
#include "round/EventPieces.h"
#include "round/GameManager.h"

namespace {

using buriedItems::kBomb;
using buriedItems::kChest;
using buriedItems::kCoinBag;
using buriedItems::kEventPiece;
using buriedItems::kInstantBingo;
using buriedItems::kNone;

}  // namespace

// A board outside the round's cards reads as having nothing buried, so callers need no check of
// their own.
int GameManager::buriedKind(CellRef c) const {
    if (c.board < 0 || c.board >= static_cast<int>(mCards.size())) return kNone;
    return buriedItems::kindAt(mCards[static_cast<size_t>(c.board)], c.col, c.row);
}

// Gives no value for a board that does not exist. The cell is only chosen here; nothing is laid on
// it.
std::optional<GameManager::CellRef> GameManager::chooseAvilibleSlot(
    int board, const std::vector<CellRef>& ignores, bool isBruy) const {
    if (board < 0 || board >= static_cast<int>(mCards.size())) return std::nullopt;
    return buriedItems::chooseSlot(engine::Random::global(), mCards[static_cast<size_t>(board)],
                                   board, Global::mCurGameMode, ignores, isBruy);
}

void GameManager::flyTrail(engine::Vec3 from, engine::Vec3 to, std::function<void()> arrive) {
    // The trail is drawn under the canvas if there is one, otherwise under this object's own node.
    cards_.flyTrail(from, to, mCanvas ? mCanvas->node() : node(), std::move(arrive));
}

void GameManager::layItem(int kind, CellRef trs, const std::string& sprite) {
    if (trs.board < 0 || trs.board >= static_cast<int>(mCards.size())) return;
    // The card's state is changed first, and the picture follows only if the item was accepted. A
    // refused item therefore never shows a marker.
    if (!buriedItems::lay(mCards[static_cast<size_t>(trs.board)], trs.col, trs.row, kind)) return;
    showLaid(kind, trs, sprite);
}

// Lays items at once, with no trail. The choice and the state change happen in one call, and the
// cells it returns then get their pictures.
void GameManager::layOnFree(int board, int kind, int count, const std::string& sprite) {
    if (board < 0 || board >= static_cast<int>(mCards.size())) return;
    for (const CellRef& c :
         buriedItems::layOnFree(engine::Random::global(), mCards[static_cast<size_t>(board)], board,
                                Global::mCurGameMode, kind, count))
        showLaid(kind, c, sprite);
}

// Expects a board index that was already checked, as both layItem and layOnFree do. An empty
// sprite name selects the usual picture for the kind.
void GameManager::showLaid(int kind, CellRef c, const std::string& sprite) {
    CardState& state = mCards[static_cast<size_t>(c.board)];
    // The marker is stored under the cell's index, the same slot from which activeItem later lifts
    // it.
    cards_.replaceMarker(state.buriedMarker[static_cast<size_t>(BingoCard::cell(c.col, c.row))],
                         c.board, c.col, c.row, mItemImage.get(),
                         sprite.empty() ? CardsPresenter::markerSprite(kind) : sprite);
}

// Here idx is the kind of item, not a card; the card is in trs.
void GameManager::buryItems(int idx, CellRef trs) {
    engine::Node* icon = meterPart("iconBg");
    engine::Node* cell = cellNode(trs.board, trs.col, trs.row);
    const engine::Vec3 from = icon ? icon->position() : engine::Vec3{};
    // With no cell node the trail ends where it starts, and with no icon it starts from the zero
    // vector. Neither case stops the item from being laid.
    const engine::Vec3 to = cell ? cell->position() : from;
    // The card's state is untouched until the trail arrives. Both branches end in layItem; the
    // effect only puts it off further. The lambdas copy idx and trs because they run after this
    // method has returned.
    flyTrail(from, to, [this, idx, trs] {
        if (!buriedItems::landsWithEffect(state_.buryLanded)) {
            layItem(idx, trs);
            return;
        }
        cards_.playBuryEffect(trs.board, trs.col, trs.row, idx,
                              [this, idx, trs] { layItem(idx, trs); });
    });
}

void GameManager::startUseRandomItem() {
    useItem(1, true);
    // Level 99 still gets the second item, level 100 and above only the first.
    if (Global::mCurFightLevel < 100) useItem(2, true);
}

void GameManager::uncoverFlyOff(engine::Node* item) {
    cards_.flyOff(item);
}

void GameManager::activeItem(CellRef trs) {
    if (trs.board < 0 || trs.board >= static_cast<int>(mCards.size())) return;
    CardState& state = mCards[static_cast<size_t>(trs.board)];
    const buriedItems::Found found =
        buriedItems::find(state, trs, engine::Random::global(),
                          {usedItemBouns, mCanBingo, ActionPuzzleCount, PlayerData::m_tradePuzzle});
    // Leaves before the marker is lifted, so a cell without a find keeps whatever it shows.
    if (found.kind == kNone) return;
    engine::Node* item = CardsPresenter::liftMarker(
        state.buriedMarker[static_cast<size_t>(BingoCard::cell(trs.col, trs.row))]);
    CardsPresenter::playFindSound(found.kind);
    switch (found.kind) {
        case kCoinBag:
            CardsPresenter::revealMarker(item, "Prefabs/animation/activeGold",
                                         nodes::numbered("x", found.coins));
            break;
        case kChest:
            CardsPresenter::revealMarker(item, "Prefabs/animation/activeBox", "x 1");
            break;
        case kBomb:
            // The blast comes a second later through its own routine, so the neighbours are daubed
            // after the current daub has finished. Returning here also skips the fly-off that the
            // other kinds end with.
            startRoutine(bombEffectDelay(1, trs));
            cards_.explodeMarker(item, trs.board);
            return;  // the bomb stays on its cell, without its picture
        case kInstantBingo:
            playBingoAnimation(trs.board);
            // The coin shower is normally started by playPointsAnimation for a new line. An
            // instant bingo does not pass through there, so it starts the shower itself.
            startRoutine(DelayPlayChipAni(trs.board));
            break;
        case kEventPiece:
            CardsPresenter::showPiece(item, eventPieces::foundPicture());
            break;
        default:
            break;
    }
    uncoverFlyOff(item);
}

engine::Routine GameManager::bombEffectDelay(float t, CellRef trs) {
    co_await engine::WaitSeconds{t};
    for (const CellRef& n : buriedItems::bombNeighbours(trs)) {
        // Must come before the click: clickCell asks isForced to decide whether the gate applies.
        // If the neighbour's daub is accepted and uncovers another bomb, activeItem starts a
        // further blast, so bombs can chain with a second between them.
        forceCell(n.board, n.col, n.row);
        clickCell(n.board, n.col, n.row);
    }
}
