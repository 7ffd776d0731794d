// Every template and scene file shipped under data/ must build against the registered types:
// an unknown type or field, a broken path or a missing handler fails here, not in front of a
// player.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "core/GameLoader.h"
#include "core/RoomTables.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/base/Log.h"
#include "engine/base/Resources.h"
#include "engine/scene/Engine.h"
#include "engine/template/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/FontMetrics.h"

namespace fs = std::filesystem;

namespace {

// "Prefabs/uiPrefab/UI_X" for every .xml below data/<folder>, sorted.
std::vector<std::string> dataFiles(const std::string& folder) {
    std::vector<std::string> out;
    fs::path root = fs::path(BINGO_DATA_DIR) / folder;
    // With an error code, a folder that does not exist gives an empty list instead of an
    // exception.
    std::error_code ec;
    if (!fs::is_directory(root, ec)) return out;
    for (const auto& e : fs::recursive_directory_iterator(root)) {
        if (!e.is_regular_file() || e.path().extension() != ".xml") continue;
        // For data/Prefabs/uiPrefab/UI_X.xml the relative path is Prefabs/uiPrefab/UI_X.xml, and
        // dropping the extension leaves the form the template calls take. generic_string() keeps
        // forward slashes on every platform.
        fs::path rel = fs::relative(e.path(), BINGO_DATA_DIR);
        rel.replace_extension();
        out.push_back(rel.generic_string());
    }
    // Directory iteration has no fixed order; sorting makes the reports comparable between runs.
    std::sort(out.begin(), out.end());
    return out;
}

// Starts each test with an empty engine, which the node count at the end of the first test relies
// on.
class TemplatesValidationTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Resources::setDataDir(BINGO_DATA_DIR);
        engine::Templates::clearCache();
        engine::Engine::reset();
    }
    void TearDown() override { engine::Engine::reset(); }
};

TEST_F(TemplatesValidationTest, EveryTemplateAndSceneBuilds) {
    std::vector<std::string> problems;
    size_t checked = 0;
    for (const char* folder : {"Prefabs", "Scenes"}) {
        for (const std::string& path : dataFiles(folder)) {
            // Problems are appended and the loop goes on, so one run lists the faults of all
            // files.
            engine::Templates::validate(path, problems);
            ++checked;
        }
        engine::Engine::get().step(1.0 / 64);  // the checked trees go at the end of the frame
    }
    std::string all;
    for (const auto& p : problems) all += "\n  " + p;
    EXPECT_TRUE(problems.empty()) << problems.size() << " problem(s) in " << checked
                                  << " file(s):" << all;
    // Validation builds real nodes; any left after the frame step would mean that a checked tree
    // was not destroyed.
    EXPECT_EQ(engine::Engine::get().nodeCount(), 0u);
}

TEST_F(TemplatesValidationTest, EverySkeletonDescriptorReads) {
    std::vector<std::string> problems;
    // A descriptor can parse and still log a warning, so warnings and errors raised during the
    // loop count as problems too.
    int id = engine::Log::addListener([&](engine::LogLevel level, std::string_view m) {
        if (level >= engine::LogLevel::Warning) problems.emplace_back(m);
    });
    for (const std::string& path : dataFiles("SpintAnimaton")) {
        auto text = engine::Resources::loadFile(path + ".xml");
        ASSERT_TRUE(text) << path;
        if (!engine::SkeletonData::parse(path, *text)) problems.push_back(path + ": unreadable");
    }
    engine::Log::removeListener(id);
    std::string all;
    for (const auto& p : problems) all += "\n  " + p;
    EXPECT_TRUE(problems.empty()) << all;
}

// A misspelt face would silently fall back to fixed metrics: every font a text names is one of the
// game's two faces or a font file that exists.
TEST_F(TemplatesValidationTest, EveryTextNamesAFontTheGameHas) {
    // The \b after Text keeps longer tag names out, and [^>]* stays inside one tag, even across
    // line breaks. For <Text size="20" font="abc"> the captured group is abc. The pattern itself
    // contains )" and so needs the raw string's own delimiter, re.
    const std::regex font(R"re(<Text\b[^>]*\bfont="([^"]*)")re");
    std::vector<std::string> problems;
    int named = 0;
    for (const char* folder : {"Prefabs", "Scenes"})
        for (const std::string& path : dataFiles(folder)) {
            auto text = engine::Resources::loadFile(path + ".xml");
            ASSERT_TRUE(text) << path;
            // The matches point into text, which therefore has to outlive the loop.
            for (std::sregex_iterator it(text->begin(), text->end(), font), end; it != end; ++it) {
                std::string name = (*it)[1];
                ++named;
                // An empty name is accepted: that text does not ask for a particular face.
                bool known = name.empty() || name == engine::Fonts::kBody ||
                             name == engine::Fonts::kDisplay || fs::exists(name);
                if (!known) problems.push_back(path + ": font \"" + name + "\"");
            }
        }
    std::string all;
    for (const auto& p : problems) all += "\n  " + p;
    EXPECT_TRUE(problems.empty()) << all;
    // Guards the pattern itself: if it matched nothing, the problem list would be empty and the
    // test would pass without checking a font.
    EXPECT_GT(named, 0);
}

}  // namespace

namespace {

// Every card template a round's look names holds the parts the round reads by name.
TEST_F(TemplatesValidationTest, EveryCardTemplateHasTheCellsAndPartsOfARound) {
    UIResourceMap looks;
    std::string error;
    ASSERT_TRUE(zub::Common::GameLoader::ParserUIResources(looks, &error)) << error;
    ASSERT_FALSE(looks.empty());
    // One name per group of five cells, in child order; the cell loop below picks from it by
    // index.
    const std::array<const char*, 5> tips = {"tip_b", "tip_i", "tip_n", "tip_g", "tip_o"};
    // Several looks can share a card template, and each template is built only once.
    std::set<std::string> checked;
    for (const auto& [id, look] : looks) {
        // Decorations are checked before the skip below, because a row that shares its card with
        // an earlier row can still name different ones.
        for (const std::string& decor : {look->m_topDecor, look->m_underDecor})
            if (!decor.empty()) {
                std::vector<std::string> problems;
                EXPECT_TRUE(engine::Templates::validate(decor, problems)) << decor;
            }
        // insert() reports false in second when the name was already there.
        if (!checked.insert(look->boardPrefab).second) continue;
        const std::string where = "UIresource row " + std::to_string(id) + ": " + look->boardPrefab;
        engine::Node* card = engine::Templates::instantiate(look->boardPrefab);
        ASSERT_NE(card, nullptr) << where;
        for (const char* part :
             {"Image", "Text", "numBg", "spineeffect", "ZheDang", "bingoMask/Image", "btnBingo",
              "bad_bingo/timer", "decor_topLayer", "decor_underLayer"})
            EXPECT_NE(card->find(part), nullptr) << where << ": no " << part;
        engine::Node* numBg = card->find("numBg");
        // The parts above are only expected, so that every missing one is reported; this one is
        // asserted because it is dereferenced next.
        ASSERT_NE(numBg, nullptr) << where;
        EXPECT_EQ(numBg->childCount(), 25) << where;
        for (int i = 0; i < numBg->childCount(); ++i) {
            engine::Node* cell = numBg->child(i);
            EXPECT_NE(cell->getComponent<engine::Button>(), nullptr) << where << " cell " << i;
            // Every cell needs the three common parts plus the tip of its group. Integer division
            // gives the group: cells 0 to 4 need tip_b, cell 7 gives 7 / 5 = 1 and needs tip_i,
            // and cell 24 needs tip_o.
            for (const char* part : {"Text", "point", "check", tips[static_cast<size_t>(i / 5)]})
                EXPECT_NE(cell->find(part), nullptr) << where << " cell " << i << ": no " << part;
        }
        // The test owns the card it instantiated and has to release it; the frame step after the
        // loop lets the destroyed cards go.
        card->destroy();
    }
    engine::Engine::get().step(1.0 / 64);
}

}  // namespace
