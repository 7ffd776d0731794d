// Every window and scene component's list of the parts it looks up resolves in its template or
// scene: a part renamed or moved in a scene script fails here, not silently in front of a player.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Parts.h"
#include "engine/base/Resources.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/template/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "support/LogCapture.h"

namespace {

// Each test starts from an empty engine and a cleared template cache, so nothing built by an
// earlier test in the same process can satisfy a lookup.
class PartListsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Resources::setDataDir(BINGO_DATA_DIR);
        engine::Templates::clearCache();
        engine::Engine::reset();
    }
    void TearDown() override { engine::Engine::reset(); }
};

// The component's node in the built roots: the first step of the path names a root.
engine::Node* ownerNode(const std::vector<engine::Node*>& roots, const std::string& at,
                        bool isScene) {
    // With no roots there is no owner; the null makes the caller record a problem instead of
    // reading front() of an empty vector.
    if (roots.empty()) return nullptr;
    // In a template the path is relative to its first root, and an empty path means that root
    // itself.
    if (!isScene) return at.empty() ? roots.front() : roots.front()->find(at);
    // Without a slash, find() gives npos and substr() takes the whole string, so a path that is
    // only a root's name works too. An empty path in a scene matches only a root with an empty
    // name, otherwise the result is null.
    const std::string first = at.substr(0, at.find('/'));
    for (engine::Node* root : roots) {
        if (root->name() != first) continue;
        // Equal lengths mean the path was just the root's name. For "Canvas/Top" the first step
        // has 6 characters of 10, so the search goes on below the root with substr(7), "Top". The
        // first root of that name decides; later ones are not tried.
        return first.size() == at.size() ? root : root->find(at.substr(first.size() + 1));
    }
    return nullptr;
}

TEST_F(PartListsTest, EveryListedPartIsInItsTemplateOrScene) {
    // An empty registry would let the loop below pass without checking a single list.
    ASSERT_FALSE(PartList::all().empty());
    std::vector<std::string> problems;
    for (const PartList* list : PartList::all()) {
        const std::string source = list->source();
        // rfind() with position 0 can match only at the very start, so this is a prefix test.
        const bool isScene = source.rfind("Scenes/", 0) == 0;
        const bool built = engine::Templates::inspect(
            source,
            [&](const std::vector<engine::Node*>& roots) {
                engine::Node* self = ownerNode(roots, list->where(), isScene);
                if (!self) {
                    problems.push_back(std::string(list->owner()) + ": no node \"" + list->where() +
                                       "\" in " + source);
                    // Leaves only the callback: the loop goes on with the next list, so one run
                    // reports every broken list.
                    return;
                }
                for (std::string_view path : list->paths())
                    if (!self->find(path))
                        problems.push_back(std::string(list->owner()) + ": no part \"" +
                                           std::string(path) + "\" in " + source);
            },
            problems);
        // The callback reports parts and this reports the build, so a source that cannot be built
        // is tied to the list that needs it.
        if (!built)
            problems.push_back(std::string(list->owner()) + ": " + source + " does not build");
    }
    // Runs one frame so that trees queued for destruction are gone before the test ends.
    engine::Engine::get().step(1.0 / 64);
    std::string all;
    for (const auto& p : problems) all += "\n  " + p;
    EXPECT_TRUE(problems.empty()) << all;
}

TEST_F(PartListsTest, AMissingPartIsLoggedOnceWithItsPath) {
    // The source is only a label here: the tree is made by hand below, and the test loads no
    // template.
    const PartList parts("TestWindow", "Prefabs/none", "", {"Panel/close"});
    engine::Node* window = engine::Node::create("window");
    // Capture starts after the node is made, so the count below covers the lookups alone.
    testsupport::LogCapture log(engine::LogLevel::Warning);
    EXPECT_EQ(parts.at(window, "Panel/close"), nullptr);
    EXPECT_EQ(parts.at(window, "Panel/close"), nullptr);
    // Two failed lookups give one line. This has to be an ASSERT, because front() below needs at
    // least one element.
    ASSERT_EQ(log.lines().size(), 1u) << log.joined();
    EXPECT_NE(log.lines().front().find("TestWindow"), std::string::npos);
    EXPECT_NE(log.lines().front().find("Panel/close"), std::string::npos);

    // The inner create() runs first and puts Panel under the window, then close goes under Panel.
    // The same path now resolves, which shows that the earlier miss is not kept as the answer.
    engine::Node* close = engine::Node::create("close", engine::Node::create("Panel", window));
    EXPECT_EQ(parts.at(window, "Panel/close"), close);
    // The node is there but carries no Button: the result is null again, with a message of its own
    // that says "lacks".
    EXPECT_EQ(parts.comp<engine::Button>(window, "Panel/close"), nullptr);
    EXPECT_TRUE(log.contains("lacks")) << log.joined();
}

TEST_F(PartListsTest, APathTheListLacksIsAnErrorLoggedOnceAndAnEmptyPathIsTheNodeItself) {
    const PartList parts("TestWindow", "Prefabs/none", "", {"Panel"});
    engine::Node* window = engine::Node::create("window");
    engine::Node* panel = engine::Node::create("Panel", window);
    engine::Node::create("close", panel);
    testsupport::LogCapture log(engine::LogLevel::Warning);

    // Found, but not listed: the lookup works and the list's gap is reported.
    EXPECT_NE(parts.at(window, "Panel/close"), nullptr);
    EXPECT_NE(parts.at(window, "Panel/close"), nullptr);
    const auto entries = log.entries();
    ASSERT_EQ(entries.size(), 1u) << log.joined();
    EXPECT_EQ(entries.front().level, engine::LogLevel::Error);
    EXPECT_NE(entries.front().text.find("Panel/close"), std::string::npos);

    // An empty path is not in the list either, yet it gives back the node passed in and logs
    // nothing: the count at the end is still 1.
    EXPECT_EQ(parts.at(window, ""), window);
    EXPECT_EQ(parts.at(panel, ""), panel);
    EXPECT_EQ(parts.at(window, "Panel"), panel);
    EXPECT_EQ(log.lines().size(), 1u) << log.joined();
}

TEST_F(PartListsTest, TheListsLookUpsActOnAPartAndLogAMissingOneOnce) {
    // "gone" is listed but never created below, so it exercises the missing part and not the
    // unlisted one.
    const PartList parts("TestRow", "Prefabs/none", "", {"label", "button", "gone"});
    engine::Node* row = engine::Node::create("row");
    auto* label = engine::Node::create("label", row)->addComponent<engine::Text>();
    engine::Node* buttonNode = engine::Node::create("button", row);
    auto* button = buttonNode->addComponent<engine::Button>();
    testsupport::LogCapture log(engine::LogLevel::Warning);

    parts.setText(row, "label", "7/10");
    EXPECT_EQ(label->text, "7/10");
    parts.setActive(row, "button", false);
    EXPECT_FALSE(parts.isShown(row, "button"));
    parts.setInteractable(row, "button", false);
    EXPECT_FALSE(button->interactable);
    int taps = 0;
    // The amounts 1 and 10 tell the handlers apart: 11 means both ran, 10 that addTap replaced the
    // first, 1 that it was lost. Invoking onClick directly reaches them although the button is
    // inactive and not interactable.
    parts.onTap(row, "button", [&taps] { ++taps; });
    parts.addTap(row, "button", [&taps] { taps += 10; });
    button->onClick.invoke();
    EXPECT_EQ(taps, 11);
    EXPECT_TRUE(log.lines().empty()) << log.joined();

    // All four calls must tolerate the missing part and share a single log line; isShown stays
    // false even after setActive(true).
    parts.setText(row, "gone", "x");
    parts.setActive(row, "gone", true);
    parts.onTap(row, "gone", [] {});
    EXPECT_FALSE(parts.isShown(row, "gone"));
    ASSERT_EQ(log.lines().size(), 1u) << log.joined();
    EXPECT_NE(log.lines().front().find("gone"), std::string::npos);
}

}  // namespace
