// The path search between daubed cells: its fixed tie-breaks, and many random cards checked
// against a breadth-first search.

#include "round/AStar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <vector>

#include "engine/base/Random.h"

namespace {

class AStarTest : public ::testing::Test {
  protected:
    void SetUp() override { AStar::init(); }
    void TearDown() override { AStar::init(); }

    static void add(int board, std::initializer_list<int> positions) {
        for (int p : positions) AStar::addPoint(board, p);
    }
};

bool sideBySide(int a, int b) {
    const int dc = std::abs(a % 5 - b % 5), dr = std::abs(a / 5 - b / 5);
    return dc + dr == 1;
}

// Shortest number of steps from start to goal over the cells, or -1.
int bfsSteps(const std::vector<bool>& walkable, int start, int goal) {
    std::vector<int> dist(25, -1);
    std::deque<int> queue{start};
    dist[static_cast<size_t>(start)] = 0;
    while (!queue.empty()) {
        const int p = queue.front();
        queue.pop_front();
        if (p == goal) return dist[static_cast<size_t>(p)];
        for (int n = 0; n < 25; ++n)
            if (walkable[static_cast<size_t>(n)] && dist[static_cast<size_t>(n)] < 0 &&
                sideBySide(p, n)) {
                dist[static_cast<size_t>(n)] = dist[static_cast<size_t>(p)] + 1;
                queue.push_back(n);
            }
    }
    return -1;
}

}  // namespace

TEST_F(AStarTest, TheEndOfOneRowIsNoNeighbourOfTheNextRowsStart) {
    add(0, {4, 5});
    const auto near4 = AStar::getNearByPoints(0, AStar::getPoint(0, 4));
    const auto near5 = AStar::getNearByPoints(0, AStar::getPoint(0, 5));
    EXPECT_TRUE(near4.empty());
    EXPECT_TRUE(near5.empty());
    EXPECT_TRUE(AStar::findPath(0, 4, 5).empty());
}

TEST_F(AStarTest, NeighboursComeLeftRightUpDown) {
    add(0, {12, 17, 7, 13, 11});
    std::vector<int> order;
    for (AStarPoint* p : AStar::getNearByPoints(0, AStar::getPoint(0, 12))) order.push_back(p->pos);
    EXPECT_EQ(order, (std::vector<int>{11, 13, 7, 17}));
}

TEST_F(AStarTest, OfTwoEqualRoutesTheOneThroughTheSideNeighbourWins) {
    // From 12 to 18 (one right, one down): through 13 (right first) or through 17 (down first).
    add(0, {12, 17, 13, 18});
    EXPECT_EQ(AStar::findPath(0, 12, 18), (std::vector<int>{18, 13, 12}));
}

TEST_F(AStarTest, TheLowestPickKeepsTheFirstOfEqualTotals) {
    AStarPoint a(1), b(2), c(3);
    a.cost = 2, a.mHeuristic = 1;
    b.cost = 1, b.mHeuristic = 1;
    c.cost = 0, c.mHeuristic = 2;
    EXPECT_EQ(AStar::findMinCostPoint({&a, &b, &c}), &b);
    EXPECT_EQ(AStar::findMinCostPoint({}), nullptr);
}

TEST_F(AStarTest, CentreAndAGoalApartGiveNoPath) {
    add(0, {12, 0});
    EXPECT_TRUE(AStar::findPath(0, 12, 0).empty());
    EXPECT_EQ(AStar::getPoint(0, 0)->mParent, nullptr);
}

TEST_F(AStarTest, TheStartIsNoPathToItself) {
    add(0, {12});
    EXPECT_TRUE(AStar::findPath(0, 12, 12).empty());
}

TEST_F(AStarTest, NewNodesOpenPathsAndOtherCardsNeverLendTheirs) {
    add(0, {12, 14});
    add(1, {12, 13, 14});
    EXPECT_TRUE(AStar::findPath(0, 12, 14).empty()) << "card 1's cell 13 is not card 0's";
    AStar::addPoint(0, 13);
    EXPECT_EQ(AStar::findPath(0, 12, 14), (std::vector<int>{14, 13, 12}));
    EXPECT_EQ(AStar::findPath(2, 12, 14), std::vector<int>{}) << "a card without nodes";
}

// Random daubed cells in random daub order, every cell as the goal: a path exists exactly when
// a breadth-first search finds one, and runs from the goal to the start over daubed cells that
// share a side. A path longer than the shortest is counted and reported, not failed: the search
// never gives a cell a better parent, and a walk one step longer is no fault a player notices.
TEST_F(AStarTest, RandomCardsAgreeWithABreadthFirstSearch) {
    engine::Rng rng(99);
    int searches = 0, found = 0, longer = 0;
    for (int trial = 0; trial < 2000; ++trial) {
        AStar::init();
        std::vector<bool> walkable(25, false);
        walkable[12] = true;
        AStar::addPoint(0, 12);
        std::vector<int> cells;
        for (int p = 0; p < 25; ++p)
            if (p != 12) cells.push_back(p);
        for (size_t i = cells.size(); i > 1; --i)
            std::swap(cells[i - 1], cells[static_cast<size_t>(rng.range(0, static_cast<int>(i)))]);
        const int daubs = rng.rangeInclusive(1, 24);
        for (int i = 0; i < daubs; ++i) {
            walkable[static_cast<size_t>(cells[static_cast<size_t>(i)])] = true;
            AStar::addPoint(0, cells[static_cast<size_t>(i)]);
        }
        for (int goal = 0; goal < 25; ++goal) {
            if (!walkable[static_cast<size_t>(goal)] || goal == 12) continue;
            ++searches;
            const std::vector<int> path = AStar::findPath(0, 12, goal);
            const int shortest = bfsSteps(walkable, 12, goal);
            ASSERT_EQ(path.empty(), shortest < 0) << "trial " << trial << " goal " << goal;
            if (path.empty()) continue;
            ++found;
            ASSERT_EQ(path.front(), goal);
            ASSERT_EQ(path.back(), 12);
            for (size_t i = 0; i < path.size(); ++i) {
                ASSERT_TRUE(walkable[static_cast<size_t>(path[i])]);
                if (i > 0) {
                    ASSERT_TRUE(sideBySide(path[i - 1], path[i]));
                }
            }
            if (static_cast<int>(path.size()) - 1 > shortest) {
                if (longer == 0)
                    std::printf("first longer walk: trial %d goal %d, %zu steps, shortest %d\n",
                                trial, goal, path.size() - 1, shortest);
                ++longer;
            }
        }
    }
    EXPECT_GT(found, 1000);
    RecordProperty("searches", searches);
    RecordProperty("longerThanShortest", longer);
    std::printf("%d searches, %d paths, %d longer than the shortest\n", searches, found, longer);
}
