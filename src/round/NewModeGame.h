#pragma once

#include "engine/base/Random.h"

// The card state of a treasure round: what lies under the cells of each card and when a card is
// complete. The round talks to it only through the six operations below; a cell is named by its
// column and row (position column + row * 5 inside the modes, the centre being 12).
class NewModeGame {
  public:
    static constexpr int boardColCount = 5;
    static constexpr int kCentre = 12;

    NewModeGame() = default;
    NewModeGame(const NewModeGame&) = delete;
    NewModeGame& operator=(const NewModeGame&) = delete;
    virtual ~NewModeGame() = default;

    // False when the cell already holds a collectible.
    virtual bool addCollectPos(int boardIdx, int colidx, int rolidx, int collectIndex) = 0;
    virtual bool checkBingo(int boardId) = 0;
    virtual bool checkAllBingo() = 0;
    // The kind under the cell, or -1.
    virtual int getCollectIndexInBoardPos(int colidx, int rolidx, int boardIdx) = 0;
    virtual void collectItem(int boardIdx, int collectIndex, int colidx, int rolidx) = 0;
    // The cell was daubed.
    virtual void onNumTrigged(int boardIdx, int colidx, int rolidx) = 0;

    static constexpr int posOf(int col, int row) { return col + row * boardColCount; }
    static constexpr int colOf(int pos) { return pos % boardColCount; }
    static constexpr int rowOf(int pos) { return pos / boardColCount; }

    // --- set-up draws ---
    // Each draws cells (and kinds) until a placement succeeds, but first makes sure a free cell
    // is left where it may go, so a table asking for more collectibles than a card has cells
    // ends the placing (false) instead of drawing for ever.

    // Kind `kind` under a cell off the centre: a column and a row per try.
    bool placeKindOffCentre(engine::Rng& rng, int board, int kind);
    // A drawn kind (0 to kinds - 1) under any cell: a column, a row and a kind per try.
    bool placeAnyKindAnywhere(engine::Rng& rng, int board, int kinds);
    // A drawn kind under a cell off the centre: a column and a row (again when on the centre),
    // then a kind, per try.
    bool placeAnyKindOffCentre(engine::Rng& rng, int board, int kinds);
    // Cells of the card without a collectible, the centre counted or not.
    int freeCells(int board, bool withCentre);
};
