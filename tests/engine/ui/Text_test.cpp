/*
 * Checks text from markup to triangles: the parser splits a source string into shown characters
 * and coloured runs, the layout places them in lines, and the mesh gets one quad per character.
 * The layout tests mostly use a font path that does not exist, which gives fixed metrics and so
 * exact expected numbers on any machine. Mesh and layout are asked for again after a field
 * changes, and the tests check that they follow it. The tests that need real fonts skip themselves
 * when these are not installed.
 */
#include "engine/ui/Text.h"

#include <functional>

#include "UiTestSupport.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/RichText.h"

using namespace engine;

namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBase{0.5f, 0.5f, 0.5f, 1};

struct RichCase {
    const char* what;
    const char* source;
    bool markup;
    std::u32string shown;
    // A run holds the first shown character, the number of characters, the colour, and whether a
    // tag set that colour. Positions count characters after the tags are removed, not source
    // bytes.
    std::vector<TextRun> runs;
};

TEST(RichTextTest, TagsAreLeftOutOfTheShownCharactersAndColourTheirRuns) {
    // In the one colour case the tags vanish, so "bc" starts at 1 and "d" at 3. In the utf-8 case
    // a two-byte letter still counts as one character. Where a tag is not accepted as markup, its
    // own characters are counted: <color=red>x</color> is a single run of 11 + 1 + 8 = 20.
    const RichCase cases[] = {
        {"plain", "plain", true, U"plain", {{0, 5, kBase, false}}},
        {"one colour",
         "a<color=#FF0000>bc</color>d",
         true,
         U"abcd",
         {{0, 1, kBase, false}, {1, 2, kRed, true}, {3, 1, kBase, false}}},
        {"nested",
         "<color=#FF0000>a<color=#00FF00>b</color>c</color>",
         true,
         U"abc",
         {{0, 1, kRed, true}, {1, 1, kGreen, true}, {2, 1, kRed, true}}},
        {"with alpha",
         "<color=#FF000080>x</color>",
         true,
         U"x",
         {{0, 1, Color::rgb8(255, 0, 0, 128), true}}},
        {"unclosed lasts to the end",
         "a<color=#00FF00>b",
         true,
         U"ab",
         {{0, 1, kBase, false}, {1, 1, kGreen, true}}},
        {"named colours are not markup",
         "<color=red>x</color>",
         true,
         U"<color=red>x</color>",
         {{0, 20, kBase, false}}},
        {"stray close tag is text", "a</color>", true, U"a</color>", {{0, 9, kBase, false}}},
        {"markup off",
         "<color=#FF0000>x</color>",
         false,
         U"<color=#FF0000>x</color>",
         {{0, 24, kBase, false}}},
        {"utf-8",
         "\xC3\xA9<color=#FF0000>\xC3\xBC</color>",
         true,
         U"\u00E9\u00FC",
         {{0, 1, kBase, false}, {1, 1, kRed, true}}},
    };
    for (const RichCase& c : cases) {
        SCOPED_TRACE(c.what);
        RichText r = parseRichText(c.source, kBase, c.markup);
        EXPECT_EQ(r.text, c.shown);
        EXPECT_EQ(r.runs, c.runs);
    }
}

// Layout with the fixed metrics (a font that does not exist): size 10 advances 6 per character,
// lines are 12 apart, ascent 8.
class TextLayoutTest : public uitest::UiTest {
  protected:
    // Makes a new canvas per call, so two texts in one test do not share a parent. The default
    // colour, wrapping and alignment stay as they are for the caller to change.
    Text* text(std::string_view s, Vec2 size) {
        Node* root = canvas("Canvas");
        Node* n = box("Text", root, size);
        Text* t = n->addComponent<Text>();
        t->font = "/nonexistent/font.ttf";
        t->fontSize = 10;
        t->text = s;
        return t;
    }
};

TEST_F(TextLayoutTest, EveryShownCharacterHasOneQuadOfSixStreamVertices) {
    Text* t = text("a<color=#FF0000>bc</color> d", {200, 50});
    const UiMesh& m = t->mesh();
    EXPECT_EQ(m.vertices.size(), 4u * 5);
    EXPECT_EQ(m.indices.size(), 6u * 5);
    std::vector<UiVertex> stream = m.stream();
    ASSERT_EQ(stream.size(), 6u * 5);
    // Stream order per character: quad vertices 0, 1, 2, 2, 3, 0.
    EXPECT_EQ(stream[6 + 3], m.vertices[4 + 2]);
    EXPECT_EQ(stream[6 + 4], m.vertices[4 + 3]);
    EXPECT_EQ(stream[6 + 5], m.vertices[4 + 0]);
    EXPECT_EQ(m.vertices[4].color, kRed);
    EXPECT_EQ(m.vertices[0].color, Color::white());
    const TextLayout& l = t->layout();
    ASSERT_EQ(l.characters.size(), 5u);
    EXPECT_FLOAT_EQ(l.characters[0].cursor.x, -100);  // left edge of the rectangle
    EXPECT_FLOAT_EQ(l.characters[4].cursor.x, -100 + 4 * 6);
    EXPECT_FLOAT_EQ(l.characters[1].width, 6);
    // The space is a quad of zero size at its cursor.
    EXPECT_EQ(m.vertices[12].position, m.vertices[14].position);
}

TEST_F(TextLayoutTest, PreferredSizesAndWordWrap) {
    Text* t = text("aaa bbb", {30, 100});
    EXPECT_FLOAT_EQ(t->preferredWidth(), 42);
    // Seven characters would be 42 wide and do not fit into 30, so "bbb" moves to a second line: 2
    // * 12 = 24. The preferred width above ignores this wrap.
    EXPECT_FLOAT_EQ(t->preferredHeight(), 24);  // wraps after the space
    const TextLayout& l = t->layout();
    ASSERT_EQ(l.lines.size(), 2u);
    EXPECT_EQ(l.lines[1].startChar, 4);
    EXPECT_FLOAT_EQ(l.characters[4].cursor.x, -15);
    EXPECT_FLOAT_EQ(l.lines[0].topY, 50);
    EXPECT_FLOAT_EQ(l.lines[1].topY, 38);
    EXPECT_FLOAT_EQ(l.lines[0].width, 18);  // the space at the wrap does not count
    t->horizontalOverflow = HorizontalWrap::Overflow;
    EXPECT_EQ(t->layout().lines.size(), 1u);
}

TEST_F(TextLayoutTest, LongWordBreaksInsideAndLineFeedsHaveQuads) {
    Text* t = text("abcdefgh\nxy", {30, 100});
    const TextLayout& l = t->layout();
    ASSERT_EQ(l.lines.size(), 3u);
    // A line of 30 holds 30 / 6 = 5 characters, so the word breaks before "f". The line feed is
    // character 8 and belongs to the second line, so the third starts at 9.
    EXPECT_EQ(l.lines[1].startChar, 5);
    EXPECT_EQ(l.lines[2].startChar, 9);
    EXPECT_EQ(t->mesh().stream().size(), 6u * 11);
    EXPECT_FLOAT_EQ(t->preferredWidth(), 48);
}

TEST_F(TextLayoutTest, AlignmentAndTruncation) {
    Text* t = text("ab", {100, 100});
    t->alignment = TextAnchor::MiddleCenter;
    const TextLayout& l = t->layout();
    // The text is 12 wide and one line of 12 high, so centring starts it at -6 with its top at 6.
    EXPECT_FLOAT_EQ(l.characters[0].cursor.x, -6);
    EXPECT_FLOAT_EQ(l.lines[0].topY, 6);
    t->alignment = TextAnchor::LowerRight;
    EXPECT_FLOAT_EQ(t->layout().characters[1].cursor.x, 50 - 6);
    EXPECT_FLOAT_EQ(t->layout().lines[0].topY, -50 + 12);

    Text* cut = text("a\nb\nc", {100, 20});
    cut->verticalOverflow = VerticalWrap::Truncate;
    // A height of 20 holds one line of 12 but not two, which need 24.
    EXPECT_EQ(cut->layout().lines.size(), 1u);
    EXPECT_EQ(cut->mesh().vertices.size(), 4u * 2);  // "a" and its line feed
    cut->verticalOverflow = VerticalWrap::Overflow;
    EXPECT_EQ(cut->layout().lines.size(), 3u);
}

TEST_F(TextLayoutTest, EmptyTextHasNoLinesAndNoSize) {
    Text* t = text("", {100, 100});
    EXPECT_TRUE(t->mesh().empty());
    EXPECT_FLOAT_EQ(t->preferredWidth(), 0);
    EXPECT_FLOAT_EQ(t->preferredHeight(), 0);
}

// Shifts every character right by its index, as a letter-spacing effect does.
class SpreadLetters : public Component, public MeshModifier {
  public:
    void modifyMesh(UiMesh& mesh) override {
        // Integer division by the four vertices of a quad gives the character's index, so a quad
        // moves as a whole and the first one stays in place.
        for (size_t v = 0; v < mesh.vertices.size(); ++v)
            mesh.vertices[v].position.x += static_cast<float>(v / 4);
    }
};

TEST_F(TextLayoutTest, MeshModifiersChangeTheBuiltMeshAndChangesAreAnnounced) {
    Text* t = text("AB", {100, 50});
    // Read before the modifier is added: the left edge of "B" without any shift, for the
    // comparison below.
    float plain = t->mesh().vertices[4].position.x;
    t->node()->addComponent<SpreadLetters>();
    int announced = 0;
    // Added after the first build, so that build is not counted. The counter is captured by
    // reference and must outlive the mesh calls below.
    t->onDirtyVertices.add([&] { ++announced; });
    EXPECT_FLOAT_EQ(t->mesh().vertices[4].position.x, plain + 1);
    EXPECT_FLOAT_EQ(t->mesh().vertices[0].position.x, -50);
    EXPECT_EQ(announced, 1);
    t->mesh();
    EXPECT_EQ(announced, 1);  // nothing changed
    t->setText("ABC");
    t->mesh();
    EXPECT_EQ(announced, 2);
}

// The mesh and layout are kept while the text, its settings and its rectangle stay; a change to
// any of them builds both again, as a new text with the same fields would.
TEST_F(TextLayoutTest, AKeptMeshFollowsEveryFieldItIsBuiltFrom) {
    struct Case {
        const char* what;
        std::function<void(Text&)> change;
    };
    const Case cases[] = {
        {"text", [](Text& t) { t.text = "Hi you"; }},
        {"font size", [](Text& t) { t.fontSize = 20; }},
        {"colour", [](Text& t) { t.color = kRed; }},
        {"alignment", [](Text& t) { t.alignment = TextAnchor::MiddleCenter; }},
        {"line spacing", [](Text& t) { t.lineSpacing = 2; }},
        {"wrapping", [](Text& t) { t.horizontalOverflow = HorizontalWrap::Overflow; }},
        {"truncation", [](Text& t) { t.verticalOverflow = VerticalWrap::Truncate; }},
        {"rich text", [](Text& t) { t.richText = false; }},
        {"rectangle",
         [](Text& t) {
             t.rectTransform()->sizeDelta = {40, 50};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The shown text has 12 characters, 72 wide, so it wraps in a width of 60, and its two
        // lines exceed the height of 12. Without both, the wrapping, truncation and line spacing
        // cases would change nothing.
        Text* t = text("Hi <color=#FF0000>there</color> all", {60, 12});
        const UiMesh before = t->mesh();
        const std::u32string shown = t->layout().chars;
        const uint64_t version = t->meshVersion();
        t->mesh();
        EXPECT_EQ(t->meshVersion(), version);
        c.change(*t);
        const UiMesh& after = t->mesh();
        EXPECT_NE(t->meshVersion(), version);
        // Fails only when both the mesh and the shown characters are unchanged.
        EXPECT_FALSE(after == before && t->layout().chars == shown);

        // The helper sets the text, size and font; the fields below are the others the cases
        // change. A new case needs its field copied here too, or the two meshes differ.
        Text* fresh = text(t->text, t->rectTransform()->sizeDelta);
        fresh->fontSize = t->fontSize;
        fresh->color = t->color;
        fresh->alignment = t->alignment;
        fresh->lineSpacing = t->lineSpacing;
        fresh->horizontalOverflow = t->horizontalOverflow;
        fresh->verticalOverflow = t->verticalOverflow;
        fresh->richText = t->richText;
        EXPECT_TRUE(fresh->mesh() == after);
        EXPECT_EQ(fresh->layout().chars, t->layout().chars);
    }
}

TEST_F(TextLayoutTest, RealFontMeasuresGlyphs) {
    if (!Fonts::available("")) GTEST_SKIP() << "DejaVuSans is not installed";
    Text* t = text("Hi there", {400, 100});
    t->font = "";
    t->fontSize = 20;
    const UiMesh& m = t->mesh();
    EXPECT_EQ(m.stream().size(), 6u * 8);
    float w = t->preferredWidth();
    // The limits are wide on purpose, 5 to 20 units per character at size 20, because exact
    // advances depend on the font.
    EXPECT_GT(w, 40);
    EXPECT_LT(w, 160);
    t->text = "Hi there, again";
    EXPECT_GT(t->preferredWidth(), w);
    EXPECT_GT(t->preferredHeight(), 20);
    EXPECT_LT(t->preferredHeight(), 40);
    const TextLayout& l = t->layout();
    EXPECT_GT(l.characters[1].cursor.x, l.characters[0].cursor.x);
    // "H" has a real box, the space none.
    EXPECT_GT(m.vertices[1].position.x, m.vertices[0].position.x);
    // Character 2 is the space in both texts, so this holds whether m shows the first text or the
    // second.
    EXPECT_EQ(m.vertices[2 * 4].position, m.vertices[2 * 4 + 2].position);
}

}  // namespace

namespace {

TEST_F(TextLayoutTest, FontNamesStandForTheGamesTwoFaces) {
    EXPECT_EQ(Fonts::resolve(""), Fonts::defaultFontPath());
    EXPECT_EQ(Fonts::resolve("body"), Fonts::defaultFontPath());
    EXPECT_EQ(Fonts::resolve("display"), Fonts::displayFontPath());
    // A path that is not one of the known names comes back unchanged. These checks compare paths
    // only, so they run before the skip below.
    EXPECT_EQ(Fonts::resolve("/some/face.ttf"), "/some/face.ttf");
    EXPECT_NE(Fonts::displayFontPath(), Fonts::defaultFontPath());
    if (!Fonts::available("") || !Fonts::available("display"))
        GTEST_SKIP() << "the game's fonts are not installed";
    // The rounded display face measures differently from the body face.
    Text* body = text("Bingo 1234", {400, 100});
    body->font = "body";
    body->fontSize = 30;
    Text* display = text("Bingo 1234", {400, 100});
    display->fontSize = 30;
    display->font = "display";
    // Only a difference is required, not which face is wider. Text and size are equal, so it can
    // come only from the font.
    EXPECT_NE(body->preferredWidth(), display->preferredWidth());
}

}  // namespace
