// Every template and scene file shipped under data/ must build against the registered types:
// an unknown type or field, a broken path or a missing handler fails here, not in front of a
// player.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/base/Log.h"
#include "engine/base/Resources.h"
#include "engine/scene/Engine.h"
#include "engine/template/Templates.h"
#include "engine/ui/FontMetrics.h"

namespace fs = std::filesystem;

namespace {

// "Prefabs/uiPrefab/UI_X" for every .xml below data/<folder>, sorted.
std::vector<std::string> dataFiles(const std::string& folder) {
    std::vector<std::string> out;
    fs::path root = fs::path(BINGO_DATA_DIR) / folder;
    std::error_code ec;
    if (!fs::is_directory(root, ec)) return out;
    for (const auto& e : fs::recursive_directory_iterator(root)) {
        if (!e.is_regular_file() || e.path().extension() != ".xml") continue;
        fs::path rel = fs::relative(e.path(), BINGO_DATA_DIR);
        rel.replace_extension();
        out.push_back(rel.generic_string());
    }
    std::sort(out.begin(), out.end());
    return out;
}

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
            engine::Templates::validate(path, problems);
            ++checked;
        }
        engine::Engine::get().step(1.0 / 64);  // the checked trees go at the end of the frame
    }
    std::string all;
    for (const auto& p : problems) all += "\n  " + p;
    EXPECT_TRUE(problems.empty()) << problems.size() << " problem(s) in " << checked
                                  << " file(s):" << all;
    EXPECT_EQ(engine::Engine::get().nodeCount(), 0u);
}

TEST_F(TemplatesValidationTest, EverySkeletonDescriptorReads) {
    std::vector<std::string> problems;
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
    const std::regex font(R"re(<Text\b[^>]*\bfont="([^"]*)")re");
    std::vector<std::string> problems;
    int named = 0;
    for (const char* folder : {"Prefabs", "Scenes"})
        for (const std::string& path : dataFiles(folder)) {
            auto text = engine::Resources::loadFile(path + ".xml");
            ASSERT_TRUE(text) << path;
            for (std::sregex_iterator it(text->begin(), text->end(), font), end; it != end; ++it) {
                std::string name = (*it)[1];
                ++named;
                bool known = name.empty() || name == engine::Fonts::kBody ||
                             name == engine::Fonts::kDisplay || fs::exists(name);
                if (!known) problems.push_back(path + ": font \"" + name + "\"");
            }
        }
    std::string all;
    for (const auto& p : problems) all += "\n  " + p;
    EXPECT_TRUE(problems.empty()) << all;
    EXPECT_GT(named, 0);
}

}  // namespace
