// Component lookups by kind and the caches the draw walk keeps: each must give what a plain
// search would, and follow every change.

#include <cmath>

#include "UiTestSupport.h"
#include "engine/template/Registry.h"
#include "engine/template/Templates.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDraw.h"

using namespace engine;

namespace {

// A game's own picture type: an image, but an image is not one.
struct Badge : Image {};

// Moves every vertex right by its own distance.
struct Shift : Component, MeshModifier {
    float by = 0;
    // Adds to the positions it is given, so it has to run on unshifted vertices; a second pass
    // over the same mesh would move them by twice the distance.
    void modifyMesh(UiMesh& mesh) override {
        for (UiVertex& v : mesh.vertices) v.position.x += by;
    }
};
// Registers the type while the program's statics are set up, so it is known before the first test
// runs.
Registrar<Shift> shiftReg("ComponentLookupTestShift", [](auto& t) { t.field("by", &Shift::by); });

class ComponentLookupTest : public uitest::UiTest {};

TEST_F(ComponentLookupTest, EngineTypesAreFoundByKindAndDerivedTypesExactly) {
    Node* root = canvas("Canvas");
    Node* plain = box("plain", root, {10, 10});
    Node* badged = box("badged", root, {10, 10});
    Image* image = plain->addComponent<Image>();
    Badge* badge = badged->addComponent<Badge>();
    Text* text = badged->addComponent<Text>();

    EXPECT_EQ(plain->getComponent<Image>(), image);
    EXPECT_EQ(plain->getComponent<Badge>(), nullptr);  // an image is no badge
    EXPECT_EQ(badged->getComponent<Image>(), badge);   // a badge is an image
    EXPECT_EQ(badged->getComponent<Badge>(), badge);
    EXPECT_EQ(badged->getComponent<Text>(), text);
    EXPECT_EQ(plain->getComponent<Text>(), nullptr);
    // Asking for the base class gives both, in the order they were added. The canvas on the root
    // is a component but no graphic.
    EXPECT_EQ(badged->getComponents<Graphic>(), (std::vector<Graphic*>{badge, text}));
    EXPECT_EQ(root->getComponent<Graphic>(), nullptr);
    EXPECT_NE(root->getComponent<Canvas>(), nullptr);
}

TEST_F(ComponentLookupTest, AComponentThatGoesIsNoLongerFoundAndOneAddedLaterIs) {
    Node* root = canvas("Canvas");
    Node* panel = box("panel", root, {10, 10});
    auto* group = panel->addComponent<CanvasGroup>();
    group->alpha = 0.5f;
    EXPECT_FLOAT_EQ(CanvasGroup::groupAlpha(panel), 0.5f);

    group->destroy();
    // Destruction takes effect with the frame, so a step is needed before the lookup misses the
    // group. Without a group the alpha is 1.
    steps(1);
    EXPECT_EQ(panel->getComponent<CanvasGroup>(), nullptr);
    EXPECT_FLOAT_EQ(CanvasGroup::groupAlpha(panel), 1.f);

    panel->addComponent<CanvasGroup>()->alpha = 0.25f;
    EXPECT_FLOAT_EQ(CanvasGroup::groupAlpha(panel), 0.25f);

    // A graphic keeps its rectangle between frames; the rectangle going and a new one coming
    // reach it.
    Image* image = panel->addComponent<Image>();
    RectTransform* first = panel->getComponent<RectTransform>();
    // Asking here, before the rectangle goes, gives the graphic a pointer to keep, which the next
    // checks need to see replaced.
    EXPECT_EQ(image->rectTransform(), first);
    first->destroy();
    steps(1);
    EXPECT_EQ(image->rectTransform(), nullptr);
    RectTransform* second = panel->addComponent<RectTransform>();
    EXPECT_EQ(image->rectTransform(), second);
}

TEST_F(ComponentLookupTest, ATransformChangeReachesTheWorldPlacementEveryTime) {
    Node* parent = Node::create("parent");
    Node* child = Node::create("child", parent);
    child->setLocalPosition({10, 0, 0});
    // Called between the changes, so a placement kept from the check before would show up as a
    // wrong position.
    auto expectWorld = [&](Vec2 expected) {
        Vec3 w = child->localToWorld({0, 0, 0});
        EXPECT_NEAR(w.x, expected.x, 1e-4f);
        EXPECT_NEAR(w.y, expected.y, 1e-4f);
    };
    expectWorld({10, 0});
    parent->setLocalRotationZ(90);
    expectWorld({0, 10});
    parent->setLocalScale({2, 2, 1});
    expectWorld({0, 20});
    child->setLocalPosition({0, 5, 0});
    // The parent doubles (0, 5) to (0, 10) and turns it by 90 degrees to (-10, 0).
    expectWorld({-10, 0});
    child->setParent(nullptr);  // keeps its world placement
    expectWorld({-10, 0});
    // Having lost the parent's turn, the child carries the 90 degrees itself.
    EXPECT_NEAR(child->localRotationZ(), 90, 1e-4f);
}

TEST_F(ComponentLookupTest, AFrozenLayoutGivesTheSizesOfTheTreeAndALaterOneSeesAResize) {
    Node* root = canvas("Canvas");
    RectTransform* panel = rect(box("panel", root, {0, 0}), {400, 200});
    Node* stretchNode = box("stretch", panel->node(), {0, 0});
    RectTransform* stretch = RectTransform::of(stretchNode);
    stretch->anchorMin = {0, 0};
    stretch->anchorMax = {1, 1};
    // With the anchors on opposite corners, the size is the parent's plus sizeDelta: 400 - 20 =
    // 380 by 200 - 10 = 190.
    stretch->sizeDelta = {-20, -10};
    const Vec2 unfrozen = stretch->size();
    EXPECT_EQ(unfrozen, (Vec2{380, 190}));
    {
        // The braces end both scopes before the panel is resized. Opening one inside the other
        // changes no size.
        RectTransform::FrozenLayout frozen;
        EXPECT_EQ(stretch->size(), unfrozen);
        RectTransform::FrozenLayout nested;
        EXPECT_EQ(stretch->rect().w, 380);
    }
    panel->sizeDelta = {300, 100};
    EXPECT_EQ(stretch->size(), (Vec2{280, 90}));  // no scope: at once
    // A new scope has to work from the resized panel; sizes kept from the earlier one would give
    // 380 by 190 again.
    RectTransform::FrozenLayout again;
    EXPECT_EQ(stretch->size(), (Vec2{280, 90}));
}

TEST_F(ComponentLookupTest, AClonedGraphicIsChangedByItsOwnMeshModifier) {
    Node* root = canvas("Canvas");
    Image* original = image("original", root, {10, 10});
    original->node()->addComponent<Shift>()->by = 100;
    // The first vertex of a centred image 10 wide is at x = -5, so the shift puts it at 95.
    const float shifted = original->mesh().vertices[0].position.x;
    EXPECT_FLOAT_EQ(shifted, -5 + 100);

    Node* copy = Templates::clone(original->node(), root);
    ASSERT_NE(copy, nullptr);
    // A different distance tells the two modifiers apart: the copy's vertex goes to 2 while the
    // original's stays at 95.
    copy->getComponent<Shift>()->by = 7;
    EXPECT_FLOAT_EQ(copy->getComponent<Image>()->mesh().vertices[0].position.x, -5 + 7);
    copy->getComponent<Shift>()->setEnabled(false);
    EXPECT_FLOAT_EQ(copy->getComponent<Image>()->mesh().vertices[0].position.x, -5);
    EXPECT_FLOAT_EQ(original->mesh().vertices[0].position.x, shifted);
}

}  // namespace
