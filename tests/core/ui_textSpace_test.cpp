/*
 * Compares the mesh of one label with the spacing effect switched off and on, vertex by vertex, so
 * that the shift is measured apart from font and alignment. The fixture puts the effect on the
 * same node as the text. Further tests pin the default spacing and the cases in which the effect
 * has nothing to work on.
 */
#include "core/ui_textSpace.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/UiTestSupport.h"

using engine::TextAnchor;
using engine::UiMesh;

namespace {

class TextSpaceTest : public uitest::UiTest {
  protected:
    void SetUp() override {
        // The override replaces the base SetUp, so the base one has to be called explicitly,
        // before its nodes are used.
        UiTest::SetUp();
        node = rectNode("label", canvasNode, {400, 200})->node();
        text = node->addComponent<engine::Text>();
        text->fontSize = 20;
        effect = node->addComponent<ui_textSpace>();
    }
    // The mesh with and without the effect.
    std::pair<UiMesh, UiMesh> meshes() {
        effect->setEnabled(false);
        // Held as a copy, so building the mesh again with the effect enabled cannot change it.
        UiMesh plain = text->mesh();
        effect->setEnabled(true);
        UiMesh spaced = text->mesh();
        return {plain, spaced};
    }

    engine::Node* node = nullptr;
    engine::Text* text = nullptr;
    ui_textSpace* effect = nullptr;
};

struct SpacingCase {
    std::string text;
    TextAnchor alignment;
    float spacing;
};

// Each character moves right by the spacing times its place in its line; a line feed belongs to
// the line it ends. Only x changes, whatever the alignment.
TEST_F(TextSpaceTest, ShiftsEachCharacterByItsPlaceInTheLine) {
    // With "ABC\nDE" and a spacing of 2, the shifts are 0, 2 and 4 for the letters, 6 for the line
    // feed, then 0 and 2 on the second line.
    const SpacingCase cases[] = {
        {"AB", TextAnchor::UpperLeft, 1},
        {"Bingo", TextAnchor::MiddleCenter, 2.5f},
        {"Bingo", TextAnchor::LowerRight, 3},
        {"ABC\nDE", TextAnchor::UpperLeft, 2},
        {"ABC\nDE", TextAnchor::MiddleCenter, 2},
        {"X\nYZW\nQ", TextAnchor::UpperRight, 4},
        {"A <color=#ff0000>red</color> B\nok", TextAnchor::MiddleLeft, 1.5f},
    };
    for (const SpacingCase& c : cases) {
        SCOPED_TRACE(c.text);
        text->text = c.text;
        text->alignment = c.alignment;
        effect->_textSpacing = c.spacing;
        auto [plain, spaced] = meshes();
        const std::u32string& chars = text->layout().chars;
        // Four vertices for each laid-out character, line feeds included. The count is taken from
        // the layout because the raw text may also contain colour tags.
        ASSERT_EQ(plain.vertices.size(), chars.size() * 4);
        ASSERT_EQ(spaced.vertices.size(), plain.vertices.size());
        EXPECT_EQ(spaced.indices, plain.indices);
        int place = 0;
        for (size_t i = 0; i < chars.size(); ++i) {
            for (size_t k = 0; k < 4; ++k) {
                const auto& a = plain.vertices[i * 4 + k];
                const auto& b = spaced.vertices[i * 4 + k];
                EXPECT_FLOAT_EQ(b.position.x - a.position.x, c.spacing * place)
                    << "character " << i << " vertex " << k;
                EXPECT_EQ(b.position.y, a.position.y);
                EXPECT_EQ(b.uv, a.uv);
                EXPECT_EQ(b.color, a.color);
            }
            // The reset comes after the line feed itself has been checked, so the line feed still
            // has the next place of the line it ends.
            place = chars[i] == U'\n' ? 0 : place + 1;
        }
    }
}

TEST_F(TextSpaceTest, TwoLettersMoveByZeroAndOne) {
    text->text = "AB";
    auto [plain, spaced] = meshes();
    ASSERT_EQ(plain.vertices.size(), 8u);
    EXPECT_FLOAT_EQ(spaced.vertices[0].position.x, plain.vertices[0].position.x);
    // The test sets no spacing, so the shift of 1 is the component's default. Vertex 4 is the
    // first one of "B".
    EXPECT_FLOAT_EQ(spaced.vertices[4].position.x, plain.vertices[4].position.x + 1);
}

TEST_F(TextSpaceTest, EmptyMeshOrNoTextIsLeftAlone) {
    text->text = "";
    UiMesh empty;
    // Called directly with a mesh that has no vertices; it must stay empty.
    effect->modifyMesh(empty);
    EXPECT_TRUE(empty.empty());

    // Beside an image there is no text to read lines from.
    engine::Node* pic = rectNode("pic", canvasNode, {50, 50})->node();
    auto* img = pic->addComponent<engine::Image>();
    pic->addComponent<ui_textSpace>()->_textSpacing = 5;
    const UiMesh& m = img->mesh();
    ASSERT_EQ(m.vertices.size(), 4u);
    // Half of the 50 wide rectangle, the place of this corner without any shift.
    EXPECT_FLOAT_EQ(m.vertices[2].position.x, 25);
}

}  // namespace
