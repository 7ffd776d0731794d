/*
 * Places collectibles under randomly drawn cells of a card, while the cells themselves are kept by
 * the class that implements the virtual calls. A placement first asks freeCells whether a suitable
 * cell is left, then redraws until addCollectPos accepts one, so the number of draws taken from
 * rng varies with how full the card is.
 */
#include "round/NewModeGame.h"

int NewModeGame::freeCells(int board, bool withCentre) {
    int free = 0;
    for (int pos = 0; pos < boardColCount * boardColCount; ++pos)
        if ((withCentre || pos != kCentre) &&
            getCollectIndexInBoardPos(colOf(pos), rowOf(pos), board) < 0)
            ++free;
    return free;
}

bool NewModeGame::placeKindOffCentre(engine::Rng& rng, int board, int kind) {
    if (freeCells(board, false) == 0) return false;
    for (;;) {
        const int col = rng.range(0, boardColCount);
        const int row = rng.range(0, boardColCount);
        if (posOf(col, row) == kCentre) continue;
        if (addCollectPos(board, col, row, kind)) return true;
    }
}

bool NewModeGame::placeAnyKindAnywhere(engine::Rng& rng, int board, int kinds) {
    if (kinds <= 0 || freeCells(board, true) == 0) return false;
    for (;;) {
        const int col = rng.range(0, boardColCount);
        const int row = rng.range(0, boardColCount);
        const int kind = rng.range(0, kinds);
        if (addCollectPos(board, col, row, kind)) return true;
    }
}

bool NewModeGame::placeAnyKindOffCentre(engine::Rng& rng, int board, int kinds) {
    if (kinds <= 0 || freeCells(board, false) == 0) return false;
    for (;;) {
        const int col = rng.range(0, boardColCount);
        const int row = rng.range(0, boardColCount);
        // A draw on the centre uses up a column and a row but no kind; drawing the kind earlier
        // would change the sequence of draws.
        if (posOf(col, row) == kCentre) continue;
        const int kind = rng.range(0, kinds);
        if (addCollectPos(board, col, row, kind)) return true;
    }
}
