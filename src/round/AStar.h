#pragma once

#include <map>
#include <memory>
#include <vector>

#include "round/AStarPoint.h"

// Best-first search over the walkable cells of one card, stepping between cells that share a
// side, at unit cost with the Manhattan distance as the estimate. Its ties follow the order in
// which cells were added and neighbours visited (left, right, up, down), so a walk is the same
// every time. The cells of every card of the round live here until init() clears them.
class AStar {
  public:
    using Points = std::vector<std::unique_ptr<AStarPoint>>;

    static void init();
    // Appends the node to the card's cells (no test for one already there).
    static AStarPoint* addPoint(int boardId, std::unique_ptr<AStarPoint> asp);
    static AStarPoint* addPoint(int boardId, int pos);
    // The card's first node at pos, or nullptr.
    static AStarPoint* getPoint(int boardId, int pos);
    static bool hasPoint(int boardId, int pos) { return getPoint(boardId, pos) != nullptr; }
    // The card's nodes beside the point, in the order left, right, up, down.
    static std::vector<AStarPoint*> getNearByPoints(int boardId, const AStarPoint* point);
    // The first node with the strictly lowest cost + estimate, or nullptr for an empty list.
    static AStarPoint* findMinCostPoint(const std::vector<AStarPoint*>& list);
    // Searches from start to end; the result is left in the nodes' parents (end keeps none when
    // it cannot be reached, or when start is end).
    static void handle(int boardId, AStarPoint* start, AStarPoint* end);
    // The positions from end back to start, both included, after a search between the card's
    // nodes at the two positions; empty when there is no path (or no node at either).
    static std::vector<int> findPath(int boardId, int startPos, int endPos);

    static inline std::map<int, Points> mAllPoints;
    static inline std::vector<AStarPoint*> openList;
    static inline std::vector<AStarPoint*> closeList;
};
