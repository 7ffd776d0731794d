/*
 * Builds small node trees and checks lookup by path, active state, sibling order, reparenting and
 * world placement. A node made without a parent is a root; otherwise it joins the end of its
 * parent's children. Expected positions come from taking a local point and, for each parent going
 * up, scaling it, turning it and then adding the parent's position. Results are compared with a
 * small tolerance where turns bring rounding, and exactly where two ways of computing must agree.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>

#include "engine/EngineTestSupport.h"
#include "engine/scene/Engine.h"

using namespace engine;
using enginetest::EngineTest;

class NodeTest : public EngineTest {};

TEST_F(NodeTest, FindsChildrenByPathWithSpacesParenthesesAndInactiveNodes) {
    Node* root = Node::create("Canvas");
    Node* shop = Node::create("UI_Shop(Clone)", root);
    Node* pos = Node::create("pos 1", shop);
    Node* hidden = Node::create("hidden", shop);
    Node* deep = Node::create("leaf", hidden);
    hidden->setActive(false);

    struct Case {
        const char* path;
        Node* expected;
    };
    // Only the slash splits a path; spaces and parentheses are ordinary characters of a name. An
    // empty path has no segment to follow and gives the starting node itself.
    const Case cases[] = {
        {"UI_Shop(Clone)/pos 1", pos},
        {"UI_Shop(Clone)/hidden/leaf", deep},  // inactive nodes are found below a node
        {"UI_Shop(Clone)/missing", nullptr},
        {"pos 1", nullptr},  // only direct children per segment
        {"", root},
    };
    for (const Case& c : cases) EXPECT_EQ(root->find(c.path), c.expected) << c.path;
}

TEST_F(NodeTest, FindTakesFirstMatchInSiblingOrder) {
    Node* root = Node::create("root");
    Node* a = Node::create("dup", root);
    Node* b = Node::create("dup", root);
    EXPECT_EQ(root->find("dup"), a);
    // Moves b in front, so the order becomes b, a and the same name now leads to the other node.
    b->setSiblingIndex(0);
    EXPECT_EQ(root->find("dup"), b);
}

TEST_F(NodeTest, SceneFindSeesOnlyActiveNodesRootsFirst) {
    Node* other = Node::create("Other");
    // Made before the root of the same name, so a plain walk in creation order would reach this
    // one first. The first lookup below therefore proves that roots are preferred.
    Node* nestedCanvas = Node::create("Canvas", other);
    Node* canvas = Node::create("Canvas");
    Node* shop = Node::create("UI_Shop(Clone)", canvas);
    Node* pos1 = Node::create("pos1", shop);
    Node::create("pos1", Node::create("UI_Shop(Clone)", nestedCanvas));

    EXPECT_EQ(Node::findInScene("Canvas/UI_Shop(Clone)/pos1"), pos1);
    shop->setActive(false);
    // The root Canvas still matches the first segment but leads nowhere now, so the search must go
    // on to the nested one instead of giving up.
    Node* viaNested = Node::findInScene("Canvas/UI_Shop(Clone)/pos1");
    ASSERT_NE(viaNested, nullptr);
    // The match sits three levels below, so this also relies on isChildOf() counting ancestors
    // further up than the direct parent.
    EXPECT_TRUE(viaNested->isChildOf(other));
    // Switching off the root hides everything under it, although the nested nodes' own flags are
    // still on.
    other->setActive(false);
    EXPECT_EQ(Node::findInScene("Canvas/UI_Shop(Clone)/pos1"), nullptr);
}

TEST_F(NodeTest, ActiveInHierarchyFollowsParents) {
    Node* a = Node::create("a");
    Node* b = Node::create("b", a);
    a->setActive(false);
    EXPECT_TRUE(b->activeSelf());
    EXPECT_FALSE(b->activeInHierarchy());
    // Leaving the inactive parent is enough to make b active again, because its own flag was never
    // changed.
    b->setParent(nullptr);
    EXPECT_TRUE(b->activeInHierarchy());
}

TEST_F(NodeTest, SiblingOrderOperations) {
    Node* p = Node::create("p");
    Node* a = Node::create("a", p);
    Node* b = Node::create("b", p);
    Node* c = Node::create("c", p);
    // The order goes from a, b, c to c, a, b here, and to c, b, a after the next move, which
    // leaves b at index 1.
    c->setAsFirstSibling();
    EXPECT_EQ(p->child(0), c);
    a->setAsLastSibling();
    EXPECT_EQ(p->child(2), a);
    EXPECT_EQ(b->siblingIndex(), 1);
    EXPECT_EQ(p->childCount(), 3);
    // An index past the last child gives null.
    EXPECT_EQ(p->child(3), nullptr);
}

TEST_F(NodeTest, ReparentKeepsWorldOrLocalPlacement) {
    Node* a = Node::create("a");
    a->setLocalPosition({100, 50});
    a->setLocalScale({2, 2, 1});
    a->setLocalRotationZ(90);
    Node* child = Node::create("child");
    child->setLocalPosition({10, 0});

    // True keeps the world placement, so the local values are worked out anew: the scale becomes
    // 1/2 = 0.5 to cancel the parent's 2, and the local position becomes (-25, 45), which scaled,
    // turned and moved gives (10, 0) again.
    child->setParent(a, true);
    Vec3 w = child->position();
    EXPECT_NEAR(w.x, 10, 1e-4);
    EXPECT_NEAR(w.y, 0, 1e-4);
    EXPECT_NEAR(child->localScale().x, 0.5f, 1e-6);

    Node* b = Node::create("b");
    // False keeps the local values and lets the world placement change.
    b->setParent(a, false);
    b->setLocalPosition({10, 0});
    // Rotated by 90 degrees and scaled by 2 around (100, 50).
    EXPECT_NEAR(b->position().x, 100, 1e-4);
    // (10, 0) scales to (20, 0), turns to (0, 20) and moves by (100, 50) to (100, 70).
    EXPECT_NEAR(b->position().y, 70, 1e-4);
    EXPECT_NEAR(a->worldToLocal(b->position()).x, 10, 1e-4);
}

// Drawing places many points of one node at once: the batch gives each exactly what the
// single-point form gives, under turns, scales and depths down a chain of parents.
TEST_F(NodeTest, PointsPlacedTogetherLandWhereEachAloneDoes) {
    Node* a = Node::create("a");
    a->setLocalPosition({100.3f, 50.7f, 2});
    a->setLocalScale({1.7f, 0.9f, 1});
    a->setLocalRotationZ(33);
    Node* b = Node::create("b", a);
    b->setLocalPosition({-12.1f, 7.9f, -1});
    b->setLocalScale({0.61f, 1.3f, 2});
    b->setLocalRotationZ(-71);
    Node* c = Node::create("c", b);
    c->setLocalPosition({3.3f, -4.4f, 0.5f});
    std::array<Vec3, 4> points{Vec3{0, 0, 0}, Vec3{1, 0, 0}, Vec3{-37.5f, 12.25f, 3},
                               Vec3{1e3f, -7e2f, 0}};
    // The three nodes hang below one another, so the points pass through one, two and three levels
    // of placement.
    for (Node* n : {a, b, c}) {
        // The batch call overwrites its input, so it gets a copy and the original points stay for
        // the single calls.
        std::array<Vec3, 4> together = points;
        n->localToWorld(together);
        for (size_t i = 0; i < points.size(); ++i) {
            Vec3 alone = n->localToWorld(points[i]);
            // Exact on purpose: both forms must do the same arithmetic in the same order, as even
            // a last-bit difference fails here.
            EXPECT_EQ(together[i].x, alone.x) << n->name() << " " << i;
            EXPECT_EQ(together[i].y, alone.y) << n->name() << " " << i;
            EXPECT_EQ(together[i].z, alone.z) << n->name() << " " << i;
        }
    }
}

// A node's world placement is kept between reads: every kind of change up its chain of parents
// (a move, a scale, a turn, a new parent, a parent leaving) still reaches it and its subtree.
TEST_F(NodeTest, KeptWorldPlacementFollowsEveryChangeAboveIt) {
    struct Case {
        const char* change;
        std::function<void(Node* top, Node* mid, Node* other)> apply;
        Vec3 expected;  // the leaf's world position afterwards
    };
    // The leaf starts at (100, 20) + (3, 5) = (103, 25). Scaling mid by (2, 3) makes its offset
    // (6, 15) and gives (106, 35); turning top by 90 degrees makes it (-5, 3) and gives (95, 23);
    // under the other parent it is (-10, 5) + (3, 5) = (-7, 10).
    const Case cases[] = {
        {"top moves",
         [](Node* top, Node*, Node*) {
             top->setLocalPosition({110, 20, 1});
         },
         {113, 25, 1}},
        {"mid scales",
         [](Node*, Node* mid, Node*) {
             mid->setLocalScale({2, 3, 1});
         },
         {106, 35, 0}},
        {"top turns", [](Node* top, Node*, Node*) { top->setLocalRotationZ(90); }, {95, 23, 0}},
        {"mid moves to another parent",
         [](Node*, Node* mid, Node* other) { mid->setParent(other, false); },
         {-7, 10, 0}},
        {"mid leaves its parent",
         [](Node*, Node* mid, Node*) { mid->setParent(nullptr, false); },
         {3, 5, 0}},
    };
    for (const Case& c : cases) {
        Node* top = Node::create("top");
        top->setLocalPosition({100, 20});
        Node* mid = Node::create("mid", top);
        Node* leaf = Node::create("leaf", mid);
        leaf->setLocalPosition({3, 5});
        Node* other = Node::create("other");
        other->setLocalPosition({-10, 5});
        EXPECT_EQ(leaf->position(), (Vec3{103, 25, 0})) << c.change;  // kept from here on
        (void)leaf->worldMatrix();
        c.apply(top, mid, other);
        Vec3 p = leaf->position();
        EXPECT_NEAR(p.x, c.expected.x, 1e-4) << c.change;
        EXPECT_NEAR(p.y, c.expected.y, 1e-4) << c.change;
        EXPECT_NEAR(p.z, c.expected.z, 1e-4) << c.change;
        const std::array<float, 6>& m = leaf->worldMatrix();
        // Elements 4 and 5 hold the translation, which is the world position of the node's origin.
        EXPECT_NEAR(m[4], c.expected.x, 1e-4) << c.change;
        EXPECT_NEAR(m[5], c.expected.y, 1e-4) << c.change;
    }
}

TEST_F(NodeTest, RefusesToParentIntoOwnSubtree) {
    Node* a = Node::create("a");
    Node* b = Node::create("b", a);
    // Accepting this would close a loop, with a below b and b below a. The call leaves both links
    // as they were.
    a->setParent(b);
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(b->parent(), a);
}
