#pragma once

// One walkable cell of a card in the path search: a daubed cell or the centre.
struct AStarPoint {
    explicit AStarPoint(int p) : pos(p) {}

    void reset() {
        cost = 0;
        mHeuristic = 0;
        mParent = nullptr;
    }

    int pos;                        // column + row * 5
    int cost = 0;                   // steps from the start of the last search
    int mHeuristic = 0;             // Manhattan distance to the goal of the last search
    AStarPoint* mParent = nullptr;  // how the last search reached this cell
};
