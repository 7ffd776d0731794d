/*
 * Runs a best-first grid search over node objects that all boards share through static storage.
 * Cells must be added before a search, and init() drops them all, so no node pointer may be kept
 * past it. findPath looks up both ends, lets handle write parent links into the nodes, then reads
 * the route off those links from the goal backwards. A later search on the same board overwrites
 * them.
 */
#include "round/AStar.h"

#include <algorithm>
#include <cstdlib>

#include "round/NewModeGame.h"

namespace {

constexpr int kNoBound = 999999999;

bool contains(const std::vector<AStarPoint*>& list, const AStarPoint* p) {
    return std::find(list.begin(), list.end(), p) != list.end();
}

}  // namespace

void AStar::init() {
    mAllPoints.clear();
    openList.clear();
    closeList.clear();
}

AStarPoint* AStar::addPoint(int boardId, std::unique_ptr<AStarPoint> asp) {
    Points& points = mAllPoints[boardId];
    // The vector owns nodes through unique_ptr, so the returned pointer stays valid while the
    // vector grows.
    points.push_back(std::move(asp));
    return points.back().get();
}

AStarPoint* AStar::addPoint(int boardId, int pos) {
    return addPoint(boardId, std::make_unique<AStarPoint>(pos));
}

AStarPoint* AStar::getPoint(int boardId, int pos) {
    auto card = mAllPoints.find(boardId);
    if (card == mAllPoints.end()) return nullptr;
    for (const auto& p : card->second)
        if (p->pos == pos) return p.get();
    return nullptr;
}

std::vector<AStarPoint*> AStar::getNearByPoints(int boardId, const AStarPoint* point) {
    std::vector<AStarPoint*> near;
    const int p = point->pos;
    const int col = NewModeGame::colOf(p), row = NewModeGame::rowOf(p);
    // The edge test must precede the lookup, because positions run on from row to row: with five
    // columns, 4 + 1 = 5 is column 0 of the next row, not a neighbour.
    auto take = [&](bool inside, int pos) {
        if (!inside) return;
        if (AStarPoint* n = getPoint(boardId, pos)) near.push_back(n);
    };
    take(col > 0, p - 1);
    take(col < NewModeGame::boardColCount - 1, p + 1);
    take(row > 0, p - NewModeGame::boardColCount);
    take(row < NewModeGame::boardColCount - 1, p + NewModeGame::boardColCount);
    return near;
}

AStarPoint* AStar::findMinCostPoint(const std::vector<AStarPoint*>& list) {
    AStarPoint* best = nullptr;
    int bound = kNoBound;
    for (AStarPoint* p : list) {
        const int total = p->cost + p->mHeuristic;
        if (total < bound) {
            bound = total;
            best = p;
        }
    }
    return best;
}

void AStar::handle(int boardId, AStarPoint* start, AStarPoint* end) {
    if (!start || !end) return;
    const int goalCol = NewModeGame::colOf(end->pos), goalRow = NewModeGame::rowOf(end->pos);
    if (auto card = mAllPoints.find(boardId); card != mAllPoints.end())
        for (const auto& p : card->second) {
            // Clearing every node matters because findPath takes a parent on the goal as proof
            // that it was reached; a link left from an earlier search would fake a route.
            p->mParent = nullptr;
            p->cost = 0;
            p->mHeuristic = std::abs(NewModeGame::rowOf(p->pos) - goalRow) +
                            std::abs(NewModeGame::colOf(p->pos) - goalCol);
        }
    openList.clear();
    closeList.clear();
    openList.push_back(start);
    while (!openList.empty()) {
        AStarPoint* p = findMinCostPoint(openList);
        if (p == end) return;
        std::erase(openList, p);
        closeList.push_back(p);
        for (AStarPoint* n : getNearByPoints(boardId, p)) {
            // A cell keeps the first parent that finds it, and its cost is not lowered later.
            // Since start is listed from the outset, it never gains a parent.
            if (contains(closeList, n) || contains(openList, n)) continue;
            n->mParent = p;
            n->cost = p->cost + 1;
            openList.push_back(n);
        }
    }
}

std::vector<int> AStar::findPath(int boardId, int startPos, int endPos) {
    AStarPoint* start = getPoint(boardId, startPos);
    AStarPoint* end = getPoint(boardId, endPos);
    std::vector<int> path;
    if (!start || !end) return path;
    handle(boardId, start, end);
    if (!end->mParent) return path;
    // Parents always point back towards the start, so the walk ends there.
    for (const AStarPoint* p = end; p; p = p->mParent) path.push_back(p->pos);
    return path;
}
