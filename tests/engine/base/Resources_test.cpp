/*
 * Checks how resource names turn into files below a data folder, and which answers are remembered
 * between lookups. Most tests write files with put() and then ask Resources for them by name.
 * Resources keeps its folder and memory in static state, so the fixture points it at a temporary
 * folder before each test and at BINGO_DATA_DIR afterwards. Several tests change a file after it
 * was looked up, which is how a remembered answer is told from a fresh one.
 */
#include "engine/base/Resources.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/base/Files.h"
#include "support/TempDir.h"

using engine::Files;
using engine::Resources;
namespace fs = std::filesystem;

namespace {

class ResourcesTest : public ::testing::Test {
  protected:
    // Setting the folder must also drop remembered text: two tests load xmlData/Shop with
    // different contents, and the later one would see the earlier text when both run in one
    // process.
    void SetUp() override { Resources::setDataDir(tmp_.path() / "data"); }
    // tmp_ is destroyed after this, so the static folder must not go on naming it.
    void TearDown() override { Resources::setDataDir(BINGO_DATA_DIR); }

    // Writes or replaces a file below the data folder and returns its path for comparison. Missing
    // parent folders are created, and rel may climb out with "..", which the test of rejected
    // paths uses. EXPECT is used because ASSERT cannot appear in a function that returns a value.
    fs::path put(const std::string& rel, std::string_view text = "x") {
        fs::path p = tmp_.path() / "data" / rel;
        fs::create_directories(p.parent_path());
        EXPECT_TRUE(Files::writeAtomic(p, text));
        return p;
    }

    TempDir tmp_;
};

}  // namespace

TEST_F(ResourcesTest, LoadTextPrefersXmlThenTxt) {
    put("xmlData/Level.xml", "<Levels/>");
    put("xmlData/Level.txt", "plain");
    put("xmlData/Names.txt", "a,b");
    EXPECT_EQ(Resources::loadText("xmlData/Level"), "<Levels/>");
    EXPECT_EQ(Resources::loadText("xmlData/Names"), "a,b");
    EXPECT_FALSE(Resources::loadText("xmlData/Missing"));
    EXPECT_FALSE(Resources::loadText("xmlData/Level.xml"));  // paths carry no extension
}

TEST_F(ResourcesTest, LoadTextIsCachedUntilReleased) {
    put("xmlData/Shop.xml", "old");
    EXPECT_EQ(Resources::loadText("xmlData/Shop"), "old");
    // The rewrite alone changes nothing for readers; whoever replaces a file has to release its
    // text before the new one is seen.
    put("xmlData/Shop.xml", "new");
    EXPECT_EQ(Resources::loadText("xmlData/Shop"), "old");
    Resources::releaseText("xmlData/Shop");
    EXPECT_EQ(Resources::loadText("xmlData/Shop"), "new");
}

TEST_F(ResourcesTest, TakeTextHandsOverWhatIsRememberedAndRemembersNothing) {
    put("xmlData/Shop.xml", "old");
    put("xmlData/Names.txt", "a,b");
    EXPECT_EQ(Resources::loadText("xmlData/Shop"), "old");
    put("xmlData/Shop.xml", "new");
    EXPECT_EQ(Resources::takeText("xmlData/Shop"), "old");  // the remembered text, then gone
    EXPECT_EQ(Resources::loadText("xmlData/Shop"), "new");
    EXPECT_EQ(Resources::takeText("xmlData/Shop"), "new");

    // Names has not been loaded yet, so this call has to read the file itself.
    EXPECT_EQ(Resources::takeText("xmlData/Names"), "a,b");
    put("xmlData/Names.txt", "c");
    EXPECT_EQ(Resources::loadText("xmlData/Names"), "c");  // the taken text was not kept
    EXPECT_FALSE(Resources::takeText("xmlData/Missing"));
    EXPECT_FALSE(Resources::takeText("../xmlData/Shop"));
}

TEST_F(ResourcesTest, FindsSpritesTemplatesAndFiles) {
    const fs::path png = put("Sprite/img_toastbg.png");
    const fs::path prefab = put("Prefabs/UI_ChooseCard.xml");
    put("SpintAnimaton/spin.json", "{}");
    EXPECT_EQ(Resources::spritePng("Sprite/img_toastbg"), png);
    EXPECT_FALSE(Resources::spritePng("Sprite/none"));
    EXPECT_EQ(Resources::templateFile("Prefabs/UI_ChooseCard"), prefab);
    EXPECT_FALSE(Resources::templateFile("Prefabs/UI_None"));
    // loadFile() takes the full name with its extension, unlike the sprite, template and text
    // lookups, which add their own.
    EXPECT_EQ(Resources::loadFile("SpintAnimaton/spin.json"), "{}");
    EXPECT_FALSE(Resources::loadFile("SpintAnimaton/spin"));
    // A directory with a matching name must not count, so testing for mere existence would not be
    // enough.
    fs::create_directories(tmp_.path() / "data" / "Sprite" / "folder.png");
    EXPECT_FALSE(Resources::spritePng("Sprite/folder"));
}

TEST_F(ResourcesTest, AudioTriesEachFormatAndRemembersAbsence) {
    const fs::path ogg = put("audio/click.ogg");
    put("audio/click.mp3");
    // Both formats exist and the ogg wins, so the order in which formats are tried is part of the
    // contract.
    EXPECT_EQ(Resources::audioClip("audio/click"), ogg);
    EXPECT_FALSE(Resources::audioClip("audio/win"));
    put("audio/win.wav");
    EXPECT_FALSE(Resources::audioClip("audio/win"));  // absence is remembered
    // The path is the same as before, so the memory must be dropped even when the folder does not
    // change.
    Resources::setDataDir(tmp_.path() / "data");      // a new data folder forgets it
    EXPECT_EQ(Resources::audioClip("audio/win"), tmp_.path() / "data" / "audio" / "win.wav");
}

TEST_F(ResourcesTest, RejectsPathsLeavingTheDataFolder) {
    // Files outside the data folder that a bad path would reach.
    put("../secret.xml");
    put("../secret.png");
    put("../secret");
    // "Sprite/.." is refused although it only leads back to the data folder: a ".." step is
    // rejected wherever it stands. Backslash and drive forms are refused on all platforms, as the
    // list has no platform condition.
    const char* bad[] = {"../secret",     "xmlData/../../secret", "/etc/passwd", "",
                         "Sprite/..",     "..\\secret",           "C:/secret",   "\\secret",
                         "a/../../secret"};
    for (const char* path : bad) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(Resources::isSafePath(path));
        EXPECT_FALSE(Resources::loadText(path));
        EXPECT_FALSE(Resources::spritePng(path));
        EXPECT_FALSE(Resources::audioClip(path));
        EXPECT_FALSE(Resources::templateFile(path));
        EXPECT_FALSE(Resources::loadFile(path));
    }
    // Only a whole component of two dots is a parent step, so "a..b" and "..." are ordinary names,
    // and "./" is allowed.
    const char* good[] = {"xmlData/Level", "Sprite/a..b", "./Sprite/x", "...", "audio/click"};
    for (const char* path : good) {
        SCOPED_TRACE(path);
        EXPECT_TRUE(Resources::isSafePath(path));
    }
}

TEST_F(ResourcesTest, FindDefaultDataDir) {
    const fs::path exeDir = tmp_.path() / "build" / "bin";
    fs::create_directories(exeDir);
    fs::create_directories(tmp_.path() / "build" / "data");
    EXPECT_EQ(Resources::findDefaultDataDir(exeDir), tmp_.path() / "build" / "data");
    // With both folders present, the one beside the executable now beats the one a level up that
    // was found before.
    fs::create_directories(exeDir / "data");
    EXPECT_EQ(Resources::findDefaultDataDir(exeDir), exeDir / "data");
}
