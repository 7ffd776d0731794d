/*
 * Keeps the rules of a treasure round as free functions over one TreasureState. A set-up function
 * builds the mode's game, daub passes a press to it, and afterDaub turns the find into the next
 * step. In modes 2 and 3 setOut marks the card as walking, and reachTreasure or finishRun ends the
 * walk; until then flagsBusy stays true. Mode 2 then needs wakeForNext to end the rest that
 * reachTreasure began. Steps that belong to one mode are picked by a dynamic_cast on the game,
 * which also yields null when there is no game.
 */
#include "round/TreasureState.h"

#include "round/TreasureModeGameData.h"
#include "round/TreasureModeGameData2.h"
#include "round/TreasureModeGameData3.h"
#include "round/TreasureModeGameData4.h"

namespace treasure {

namespace {

// The bitset's width is the limit, so cards 0 to 7 pass. Bitset's test, set and reset throw beyond
// it, which is why the walking and resting helpers ask here first.
bool inRange(const TreasureState& t, int card) {
    return card >= 0 && card < static_cast<int>(t.walking.size());
}

constexpr const char* kTooFewForKinds =
    "a card has too few cells for every kind of the treasure row";
constexpr const char* kTooFewForCount = "a card has too few cells for the treasure row's count";
constexpr const char* kTooFewForFour = "a card has too few cells for four of every kind";

void note(Problems& problems, const char* what) {
    problems.emplace_back(what);
}

void flagsOnCentres(TreasureState& t, int cards) {
    for (int c = 0; c < cards; ++c) t.flagCell[c] = NewModeGame::kCentre;
}

}  // namespace

void reset(TreasureState& t) {
    t.game.reset();
    t.flagCell.clear();
    t.walking.reset();
}

bool isWalking(const TreasureState& t, int card) {
    return inRange(t, card) && t.walking.test(static_cast<size_t>(card));
}

// Resting counts too: between two walks of mode 2 the walking bit is already clear, yet another
// walk may follow.
bool flagsBusy(const TreasureState& t) {
    return t.walking.any() || t.resting.any();
}

bool startWalk(TreasureState& t, int card) {
    // Refusing a second start lets setOut use the result as its claim on the flag.
    if (!inRange(t, card) || isWalking(t, card)) return false;
    t.walking.set(static_cast<size_t>(card));
    return true;
}

void stop(TreasureState& t, int card) {
    if (inRange(t, card)) t.walking.reset(static_cast<size_t>(card));
}

void arrive(TreasureState& t, int card, int pos) {
    stop(t, card);
    t.flagCell[card] = pos;
}

void rest(TreasureState& t, int card) {
    if (inRange(t, card)) t.resting.set(static_cast<size_t>(card));
}

void wake(TreasureState& t, int card) {
    if (inRange(t, card)) t.resting.reset(static_cast<size_t>(card));
}

bool cardsEndTheRound(const TreasureState& t, GameMode mode) {
    // Mode 2 is left out, so complete cards never end its round through this test.
    if (!t.game || mode == GameMode_normal || mode == GameMode_treasure2) return false;
    return t.game->checkAllBingo();
}

bool cardClosed(const TreasureState& t, GameMode mode, int card) {
    if (!t.game || mode == GameMode_normal || mode == GameMode_treasure2) return false;
    return t.game->checkBingo(card);
}

// --- set-up ---

void setUpMode1(TreasureState& t, engine::Rng& rng, int cards, const NewModeConfig& row,
                Problems& problems) {
    auto game = std::make_unique<TreasureModeGameData>(cards, row.m_icons);
    const int kinds = game->kinds();
    for (int c = 0; c < cards; ++c) {
        const int n = rng.rangeInclusive(row.minCollectNum, row.maxCollectNum);
        // A kind that finds no cell is noted and the next one is still tried, so problems can hold
        // one entry per missing kind.
        for (int k = 0; k < kinds; ++k)
            if (!game->placeKindOffCentre(rng, c, k)) note(problems, kTooFewForKinds);
        // The kinds placed above count towards n: with 5 kinds and n = 8 three more are drawn, and
        // with n = 4 the loop does not run.
        for (int placed = 0; placed < n - kinds; ++placed)
            if (!game->placeAnyKindAnywhere(rng, c, kinds)) {
                note(problems, kTooFewForCount);
                // One failed draw ends the filling of this card, so the shortage is noted once and
                // the next card goes on.
                break;
            }
    }
    // The game is handed over only when every card is filled; until then t.game keeps what it
    // held.
    t.game = std::move(game);
}

void setUpMode2(TreasureState& t, engine::Rng& rng, int cards, const NewModeConfig& row,
                Problems& problems) {
    auto game = std::make_unique<TreasureModeGameData2>(cards, row.m_icons);
    for (int c = 0; c < cards; ++c) {
        t.flagCell[c] = NewModeGame::kCentre;
        const int n = rng.rangeInclusive(row.minCollectNum, row.maxCollectNum);
        for (int placed = 0; placed < n; ++placed)
            if (!game->placeAnyKindOffCentre(rng, c, game->kinds())) {
                note(problems, kTooFewForCount);
                break;
            }
    }
    t.game = std::move(game);
}

void setUpMode3(TreasureState& t, int cards, const NewModeConfig& row) {
    t.game = std::make_unique<TreasureModeGameData3>(cards, row.m_icons);
    flagsOnCentres(t, cards);
}

void setUpMode4(TreasureState& t, engine::Rng& rng, int cards, const NewModeConfig& row,
                Problems& problems) {
    auto game = std::make_unique<TreasureModeGameData4>(cards, row.m_icons);
    const int kinds = static_cast<int>(row.m_icons.size());
    for (int c = 0; c < cards; ++c) {
        int placed = 0;
        for (int round = 0; round < TreasureModeGameData4::kPiecesPerKind; ++round)
            for (int k = 0; k < kinds; ++k) {
                // Only pieces that found a cell are counted, so the loop below makes up for misses
                // as far as the row's count asks.
                if (game->placeKindOffCentre(rng, c, k))
                    ++placed;
                else
                    note(problems, kTooFewForFour);
            }
        // With 3 kinds all placed four times, placed is 12: n = 15 adds three pieces, n = 10 adds
        // none and the card keeps its 12.
        const int n = rng.rangeInclusive(row.minCollectNum, row.maxCollectNum);
        for (int extra = 0; extra < n - placed; ++extra)
            if (!game->placeAnyKindAnywhere(rng, c, kinds)) {
                note(problems, kTooFewForCount);
                break;
            }
    }
    t.game = std::move(game);
}

// --- daubs ---

int daub(TreasureState& t, int card, int col, int row) {
    if (!t.game) return -1;
    // Read before the game takes the daub, so the result tells what the cell held beforehand.
    const int kind = t.game->getCollectIndexInBoardPos(col, row, card);
    t.game->onNumTrigged(card, col, row);
    return kind;
}

AfterDaub afterDaub(const TreasureState& t, GameMode mode, int card, int found) {
    if (!t.game) return AfterDaub::nothing;
    switch (mode) {
        case GameMode_treasure1:
        case GameMode_treasure4:
            // A daub without a find gives nothing even on a complete card, so completion is tied
            // to the find that is being shown.
            return found >= 0 && t.game->checkBingo(card) ? AfterDaub::cardComplete
                                                          : AfterDaub::nothing;
        case GameMode_treasure2: {
            const auto* mode2 = dynamic_cast<const TreasureModeGameData2*>(t.game.get());
            // A flag already walking is left alone; the treasure still waiting is picked up when
            // wakeForNext asks after the rest.
            return mode2 && !isWalking(t, card) && mode2->hasBingoWaitEffect(card)
                       ? AfterDaub::walkToFind
                       : AfterDaub::nothing;
        }
        case GameMode_treasure3:
            // Given for every daub of mode 3, whatever was found; setOut decides whether there is
            // a path to run.
            return AfterDaub::run;
        default:
            return AfterDaub::nothing;
    }
}

void countFind(Daubs& d, int card) {
    ++d.linesForSettlement[card];
}

void grantIngredient(std::vector<int32_t>& stock, int kind) {
    if (kind < 0) return;
    // The stock grows to reach the kind: with 2 entries and kind 3 it becomes 4 long, the new
    // entries start at 0, and entry 3 then goes to 1.
    if (static_cast<int>(stock.size()) <= kind) stock.resize(static_cast<size_t>(kind) + 1);
    ++stock[static_cast<size_t>(kind)];
}

int mode4Pieces(int kind, int openPictures) {
    // Kind 0 opens into a single piece whatever the row says; with openPictures at 3, kind 2 opens
    // into three.
    return kind == 0 ? 1 : openPictures;
}

std::optional<std::array<int, 2>> mode4Points(const TreasureState& t, int card) {
    const auto* game = dynamic_cast<const TreasureModeGameData4*>(t.game.get());
    if (!game) return std::nullopt;
    return std::array<int, 2>{game->getSingleBoardItemnum(card), game->m_bingoCount};
}

int mode4Goal(const TreasureState& t, int fallback) {
    const auto* game = dynamic_cast<const TreasureModeGameData4*>(t.game.get());
    return game ? game->m_bingoCount : fallback;
}

// --- walks ---

std::vector<int> setOut(TreasureState& t, int card) {
    // Checked before anything is dequeued, so a flag on its way does not use up a waiting
    // treasure.
    if (isWalking(t, card)) return {};
    const int from = t.flagCell[card];
    std::vector<int> path;
    if (auto* mode2 = dynamic_cast<TreasureModeGameData2*>(t.game.get())) {
        const int target = mode2->dequeueMinDisBingoPoint(card, from);
        path = mode2->getBingoPath(card, from, target);
    } else if (auto* mode3 = dynamic_cast<TreasureModeGameData3*>(t.game.get())) {
        // One run per card: a card already run off starts none.
        if (mode3->checkBingo(card)) return {};
        path = mode3->mCheckPath(card, from);
    }
    // The walking bit is set only once there is a path. Set earlier, a flag that stays put would
    // keep flagsBusy true with no arrival to clear it.
    if (path.empty() || !startWalk(t, card)) return {};
    return path;
}

bool walksToFinds(const TreasureState& t) {
    return dynamic_cast<const TreasureModeGameData2*>(t.game.get()) != nullptr;
}

int reachTreasure(TreasureState& t, Daubs& d, int card, const std::vector<int>& path) {
    // The path lists its goal first, so front is the treasure's cell; the path must not be empty,
    // which a non-empty result of setOut ensures.
    const int found = path.front();
    arrive(t, card, found);
    daubs::countLine(d, card);
    daubs::recordLines(d, card);
    // arrive has just cleared the walking bit, so the resting bit takes over and flagsBusy is true
    // again on return.
    rest(t, card);
    return found;
}

bool wakeForNext(TreasureState& t, int card) {
    // Woken before the question is asked, so a card with no further treasure no longer holds up
    // the round's end.
    wake(t, card);
    const auto* mode2 = dynamic_cast<const TreasureModeGameData2*>(t.game.get());
    return mode2 && mode2->hasBingoWaitEffect(card);
}

void finishRun(TreasureState& t, Daubs& d, int card, int edge) {
    t.flagCell[card] = edge;
    daubs::countLine(d, card);
    if (auto* mode3 = dynamic_cast<TreasureModeGameData3*>(t.game.get()))
        mode3->addBingoBoardState(card);
    // Assigned after countLine rather than added to, so the entry ends at 1 whatever it held.
    d.linesForSettlement[card] = 1;  // a card's run is its one line
    stop(t, card);
}

std::array<int, 2> runOffDirection(int edge) {
    const int col = NewModeGame::colOf(edge), row = NewModeGame::rowOf(edge);
    // The one size serves for columns and rows alike, so the board is taken as square.
    const int last = NewModeGame::boardColCount - 1;
    std::array<int, 2> away{0, 0};
    if (col == 0) away = {-1, 0};
    if (col == last) away = {1, 0};
    // The row tests overwrite the column's answer: column 0, row 0 first gives {-1, 0} and ends as
    // {0, 1}. A cell off the ring keeps {0, 0}.
    if (row == 0) away = {0, 1};
    if (row == last) away = {0, -1};
    return away;
}

}  // namespace treasure
