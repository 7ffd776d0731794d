/*
 * Tests how the notice finds its links and reacts to clicks on them. The geometry comes first,
 * with addRegions run on a hand-made layout whose numbers can be worked out on paper. The dialog
 * tests then use the real template: its plain text becomes coloured text plus a list of link
 * areas, each area is paired by index with an underline, and a click inside one ends in a native
 * call to open the page. Areas are built during a step, so a test that changes the text or the
 * screen has to step before reading them.
 */
#include "lobby/UI_Notice.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "lobby/LobbyTestSupport.h"

namespace {

// A layout of monospaced characters 10 units wide, split into lines at the given character
// indices; line k has its top at -20k and is 20 high.
engine::TextLayout fixedLayout(const std::u32string& text, std::vector<int> lineStarts) {
    engine::TextLayout layout;
    layout.chars = text;
    int line = 0;
    float x = 0;
    for (int i = 0; i < static_cast<int>(text.size()); ++i) {
        if (line + 1 < static_cast<int>(lineStarts.size()) && i == lineStarts[line + 1]) {
            ++line;
            x = 0;
        }
        engine::TextCharInfo c;
        c.ch = text[i];
        // The cursor sits 16 below the top of its line, while the expected areas span the full 20.
        // An area's height must therefore come from the line and not from the cursor.
        c.cursor = {x, -20.f * line - 16};
        c.width = 10;
        c.line = line;
        layout.characters.push_back(c);
        x += 10;
    }
    for (size_t k = 0; k < lineStarts.size(); ++k) {
        engine::TextLineInfo l;
        l.startChar = lineStarts[k];
        l.topY = -20.f * static_cast<float>(k);
        l.height = 20;
        layout.lines.push_back(l);
    }
    return layout;
}

struct RegionCase {
    const char* what;
    std::u32string text;
    std::vector<int> lineStarts;
    std::vector<engine::Rect> expected;  // with u = 1 and no offset
};

class NoticeRegionsTest : public ::testing::TestWithParam<RegionCase> {};

}  // namespace

TEST_P(NoticeRegionsTest, OneAreaPerLineThePhraseTouches) {
    const RegionCase& c = GetParam();
    const engine::TextLayout layout = fixedLayout(c.text, c.lineStarts);
    std::vector<UI_Notice::LinkRegion> regions;
    UI_Notice::addRegions(regions, layout, U"Terms of Service", "https://t/", 1, {0, 0});
    // A wrong count stops the test here, because the loop uses the same index for both lists.
    ASSERT_EQ(regions.size(), c.expected.size()) << c.what;
    for (size_t i = 0; i < regions.size(); ++i) {
        EXPECT_EQ(regions[i].bounds, c.expected[i]) << c.what << " area " << i;
        EXPECT_EQ(regions[i].url, "https://t/");
    }
}

// Each character is 10 wide, so the 16 characters of the phrase starting at index 5 give x = 50
// and width 160. Wrapped at 14, "Terms of" covers 80, the blank at 13 is dropped, and "Service"
// covers 70 on the next line. In the last case the blank at index 8 opens the third line, which
// moves that area to x = 10.
INSTANTIATE_TEST_SUITE_P(
    Layouts, NoticeRegionsTest,
    ::testing::Values(
        // "Read Terms of Service." : the phrase is characters 5 to 20.
        RegionCase{"one line", U"Read Terms of Service.", {0}, {{50, -20, 160, 20}}},
        // Wrapped after "of ": the blank at the wrap is not part of either area.
        RegionCase{
            "wrapped", U"Read Terms of Service.", {0, 14}, {{50, -20, 80, 20}, {0, -40, 70, 20}}},
        RegionCase{"twice",
                   U"Terms of Service, Terms of Service",
                   {0},
                   {{0, -20, 160, 20}, {180, -20, 160, 20}}},
        RegionCase{"absent", U"Read the Privacy Notice.", {0}, {}},
        // Three lines, the last starting with the blank of the wrap.
        RegionCase{"three lines",
                   U"Terms of Service",
                   {0, 6, 8},
                   {{0, -20, 50, 20}, {0, -40, 20, 20}, {10, -60, 70, 20}}}));

TEST(NoticeRegions, ScaleAndOffsetApply) {
    const engine::TextLayout layout = fixedLayout(U"Terms of Service", {0});
    std::vector<UI_Notice::LinkRegion> regions;
    UI_Notice::addRegions(regions, layout, U"Terms of Service", "u", 0.5f, {3, -2});
    ASSERT_EQ(regions.size(), 1u);
    // The unscaled area is {0, -20, 160, 20}. Halving gives {0, -10, 80, 10}, and the offset is
    // then added unscaled: 0 + 3 = 3 and -10 - 2 = -12.
    EXPECT_EQ(regions[0].bounds, (engine::Rect{3, -12, 80, 10}));
}

namespace {

// The shipped notice on a canvas of the title.
class NoticeDialogTest : public lobbytest::LobbyTest {
  protected:
    UI_Notice* notice = nullptr;
    engine::Node* canvas = nullptr;

    void SetUp() override {
        LobbyTest::SetUp();
        canvas = engine::Node::create("Canvas");
        canvas->addComponent<engine::RectTransform>();
        canvas->addComponent<engine::Canvas>();
        // A sibling that exists before the dialog, so that the test of the sibling order has
        // something to compare with.
        engine::Node::create("title", canvas)->addComponent<engine::RectTransform>();
        notice = UI_Notice::showDialog(canvas);
        ASSERT_NE(notice, nullptr);
        // The link areas and underlines are read straight after set-up, so one step has to pass
        // first to build them.
        steps(1);
    }

    engine::Text* text() const { return notice->mContext.get(); }

    // Takes a point in the text's own coordinates, the same space as the link areas, and converts
    // it to the screen position that a pointer event carries.
    engine::PointerEventData clickAt(engine::Vec2 local, int button = 0) const {
        engine::PointerEventData e;
        e.button = button;
        e.position =
            engine::worldToScreenPoint(text()->node()->localToWorld({local.x, local.y, 0}));
        return e;
    }

    std::vector<std::string> opened() const {
        std::vector<std::string> out;
        // Keeps the calls that begin with "openUrl:" and cuts off those 8 characters, leaving the
        // address.
        for (const auto& c : native->calls)
            if (c.rfind("openUrl:", 0) == 0) out.push_back(c.substr(8));
        return out;
    }

    size_t visibleUnderlines() const {
        size_t n = 0;
        // The list can be longer than the number of links, since underlines no longer needed stay
        // in it switched off.
        for (const auto& u : notice->mUnderlines)
            if (u && u->node()->activeSelf()) ++n;
        return n;
    }
};

}  // namespace

TEST_F(NoticeDialogTest, ItOpensAboveItsSiblingsWithBothPhrasesColoured) {
    EXPECT_EQ(notice->node()->siblingIndex(), canvas->childCount() - 1);
    EXPECT_NE(notice->mPlainText.find("Terms of Service"), std::string::npos);
    EXPECT_NE(text()->text.find("<color=#206FC4>Terms of Service</color>"), std::string::npos);
    EXPECT_NE(text()->text.find("<color=#206FC4>Privacy Notice</color>"), std::string::npos);
    EXPECT_TRUE(text()->raycastTarget);
}

TEST_F(NoticeDialogTest, EveryAreaHasItsUnderlineAndOpensItsPage) {
    ASSERT_FALSE(notice->mLinkRegions.empty());
    EXPECT_EQ(visibleUnderlines(), notice->mLinkRegions.size());
    const auto terms = std::count_if(notice->mLinkRegions.begin(), notice->mLinkRegions.end(),
                                     [](const auto& r) { return r.url == UI_Notice::TermsUrl(); });
    EXPECT_GE(terms, 1);
    // Areas are stored phrase by phrase and not by position, so the last one belongs to the
    // privacy phrase.
    EXPECT_EQ(notice->mLinkRegions.back().url, UI_Notice::PrivacyUrl()) << "terms first";
    for (size_t i = 0; i < notice->mLinkRegions.size(); ++i) {
        const engine::Rect& b = notice->mLinkRegions[i].bounds;
        engine::RectTransform* line = notice->mUnderlines[i]->rectTransform();
        EXPECT_EQ(line->sizeDelta.x, b.w);
        // With the pivot at the left end of the top edge, a width equal to the area's makes the
        // line run along the whole area.
        EXPECT_EQ(line->pivot, (engine::Vec2{0, 1}));
    }

    for (const auto& region : notice->mLinkRegions) {
        // Emptied for each area, so the comparison below demands exactly one opened page per
        // click.
        native->calls.clear();
        auto e = clickAt(region.bounds.center());
        notice->pointerClick(e);
        EXPECT_EQ(opened(), (std::vector<std::string>{region.url}));
    }
    EXPECT_EQ(UI_Notice::TermsUrl().substr(UI_Notice::TermsUrl().size() - 18),
              "/terms-of-service/");
    EXPECT_EQ(UI_Notice::PrivacyUrl().substr(UI_Notice::PrivacyUrl().size() - 16),
              "/privacy-policy/");
}

TEST_F(NoticeDialogTest, ClicksOffTheLinksOrWithAnotherButtonOpenNothing) {
    const engine::Rect last = notice->mLinkRegions.back().bounds;
    // A click in the middle of a real link, so the button number is the one thing that can make it
    // fail.
    auto secondary = clickAt(last.center(), 1);
    notice->pointerClick(secondary);
    auto beside = clickAt({last.x - 20, last.center().y});  // the word before "Privacy Notice"
    notice->pointerClick(beside);
    const engine::Rect area = text()->rectTransform()->rect();
    auto outside = clickAt({area.x - 30, area.y - 30});
    notice->pointerClick(outside);
    // The calls are not cleared between the three clicks, so one check covers them together.
    EXPECT_TRUE(opened().empty());
}

TEST_F(NoticeDialogTest, ANewResolutionRebuildsTheAreasAndReusesTheUnderlines) {
    const auto before = notice->mLinkRegions.size();
    const auto lines = notice->mUnderlines.size();
    const float ppu = notice->mLayoutPixelsPerUnit;
    engine::Screen::setSize(1920, 1080);
    steps(1);
    EXPECT_NE(notice->mLayoutPixelsPerUnit, ppu);
    EXPECT_EQ(notice->mLinkRegions.size(), before);
    EXPECT_EQ(notice->mUnderlines.size(), lines) << "made once, reused";

    // A text without links hides the underlines, and keeps them.
    notice->mPlainText = "Nothing to see here.";
    // The text is replaced directly in the field, so the flag is needed to have the areas rebuilt
    // in the next step.
    notice->mLinksDirty = true;
    steps(1);
    EXPECT_TRUE(notice->mLinkRegions.empty());
    EXPECT_EQ(visibleUnderlines(), 0u);
    EXPECT_EQ(notice->mUnderlines.size(), lines);
}

TEST_F(NoticeDialogTest, AcceptingDestroysItAndLetsGoOfItsText) {
    // Follows the dialog without keeping it alive. The click hides it at once, but the object is
    // still there to be asked until the step removes it.
    engine::Ref<UI_Notice> ref(notice);
    engine::Button* accept = notice->mAcceptButton.get();
    ASSERT_NE(accept, nullptr);
    EXPECT_EQ(accept->onClick.size(), 1u);
    accept->click();
    EXPECT_FALSE(notice->node()->activeSelf());
    steps(1);
    EXPECT_FALSE(ref.alive());
}
