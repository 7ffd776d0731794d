#pragma once

#include <map>

#include "engine/base/OrderedMap.h"
#include "round/NewModeGame.h"

// What lies under the cells of each card and how many of each kind were found: the plain state
// that treasure modes 1 and 4 keep alike, and the placing and finding they share. Positions are
// column + row * 5.
struct CollectibleCards : NewModeGame {
    using KindCounts = std::map<int, int>;               // kind -> number found
    using PositionKinds = engine::OrderedMap<int, int>;  // position -> kind, in placing order

    // Every card 0 to boardNum - 1 with kinds 0 to kinds - 1 found 0 times and nothing placed.
    void fill(int boardNum, int kinds) {
        for (int b = 0; b < boardNum; ++b) {
            KindCounts& counts = m_collectedNum[b];
            for (int k = 0; k < kinds; ++k) counts[k] = 0;
            m_collectPos[b];
        }
    }
    bool place(int board, int pos, int kind) { return m_collectPos[board].add(pos, kind); }
    int kindAt(int board, int pos) const {
        auto card = m_collectPos.find(board);
        if (card == m_collectPos.end()) return -1;
        const int* kind = card->second.find(pos);
        return kind ? *kind : -1;
    }
    void found(int board, int kind) { ++m_collectedNum[board][kind]; }

    bool addCollectPos(int boardIdx, int colidx, int rolidx, int collectIndex) override {
        return place(boardIdx, posOf(colidx, rolidx), collectIndex);
    }
    int getCollectIndexInBoardPos(int colidx, int rolidx, int boardIdx) override {
        return kindAt(boardIdx, posOf(colidx, rolidx));
    }
    void collectItem(int boardIdx, int collectIndex, int /*colidx*/, int /*rolidx*/) override {
        found(boardIdx, collectIndex);
    }
    // A daubed cell's collectible, if any, is found.
    void onNumTrigged(int boardIdx, int colidx, int rolidx) override {
        const int kind = getCollectIndexInBoardPos(colidx, rolidx, boardIdx);
        if (kind >= 0) collectItem(boardIdx, kind, colidx, rolidx);
    }

    std::map<int, KindCounts> m_collectedNum;
    std::map<int, PositionKinds> m_collectPos;
};
