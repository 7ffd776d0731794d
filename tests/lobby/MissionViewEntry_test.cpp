// The lobby's ways into a round on the real lobby scene: a city tap opens the card chooser of that
// city (or refuses), the featured side panel opens it for a featured room, and closing the
// chooser gives the lobby back.

#include <filesystem>
#include <string>
#include <vector>

#include "ChooserFixture.h"
#include "engine/base/Files.h"
#include "engine/base/Settings.h"
#include "engine/net/HttpClient.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "lobby/UI_Entrances.h"
#include "player/services/AccountUtils.h"
#include "player/services/BackupBlob.h"
#include "support/DevServer.h"

namespace {

constexpr const char* kPanel = "UI_Entrances(Clone)";

}  // namespace

class LobbyEntryTest : public ChooserTest {};

TEST_F(LobbyEntryTest, ACityTapOpensItsChooserAndThePlayLeadsIntoTheRound) {
    returningPlayer(3);
    PlayerData::mIsTeachNewMode = true;  // the new-mode lesson has its own tests
    PlayerData::setChip(5000);
    ASSERT_NE(enterLobby(), nullptr);
    Global::isOpenUIPanel = true;  // a window covers the map
    tap("UI_Choose/scrollView/content/mission/mission_stonehenge");
    EXPECT_EQ(chooser(), nullptr);
    Global::isOpenUIPanel = false;

    tap("UI_Choose/scrollView/content/mission/mission_stonehenge");
    ASSERT_NE(chooser(), nullptr);
    EXPECT_TRUE(Global::isOpenCard);
    EXPECT_EQ(Global::mCurFightLevel, 1);
    EXPECT_EQ(chooser()->levelId, 1);
    auto* backdrop = find("UI_Choose/ChooseCardMask")->getComponent<engine::Image>();
    EXPECT_TRUE(backdrop->node()->activeSelf());
    EXPECT_EQ(backdrop->sprite, "Sprite/UI/Common/bg_stonehenge");
    run(1.0);
    // Stonehenge offers a treasure mode: the window asks for the mode first.
    EXPECT_TRUE(find(std::string(kChooser) + "/choose_mode")->activeSelf());
    EXPECT_FALSE(find(std::string(kChooser) + "/mask/choosecard")->activeSelf());
    tap(std::string(kChooser) + "/choose_mode/btn_treasure");
    EXPECT_EQ(Global::mCurGameMode, GameMode_treasure1);
    EXPECT_TRUE(lobby->ischange);
    EXPECT_EQ(chooser()->mPricePre, 180);  // the treasure mode's own price
    tap(std::string(kChooser) + "/mask/choosecard/Play");
    run(1.0);
    EXPECT_EQ(engine::SceneManager::currentScene(), "Game");
    EXPECT_EQ(PlayerData::Chip(), 5000 - 360);
}

TEST_F(LobbyEntryTest, ALockedCityOpensNoChooser) {
    returningPlayer(3);
    ASSERT_NE(enterLobby(), nullptr);
    Global::mCurFightLevel = 0;
    lobby->keyChooseCard(2);  // Shanghai opens at level 6
    EXPECT_EQ(chooser(), nullptr);
    EXPECT_FALSE(Global::isOpenCard);
    EXPECT_EQ(Global::mCurFightLevel, 0);
}

TEST_F(LobbyEntryTest, ClosingTheChooserGivesTheLobbyItsButtonsBack) {
    returningPlayer(3);
    ASSERT_NE(enterLobby(), nullptr);
    run(1.0);
    lobby->keyChooseCard(0);
    run(1.0);
    ASSERT_NE(chooser(), nullptr);
    EXPECT_TRUE(lobby->ischange);
    EXPECT_FALSE(find("UI_Choose/LeftPart")->activeSelf());
    tap(std::string(kChooser) + "/CloseBtn");
    EXPECT_FALSE(Global::isOpenCard);
    EXPECT_EQ(eventCount("card_close"), 1);
    run(1.5);
    EXPECT_EQ(chooser(), nullptr);
    EXPECT_FALSE(lobby->ischange);
    EXPECT_TRUE(find("UI_Choose/LeftPart")->activeSelf());
    EXPECT_EQ(Global::mCurGameMode, GameMode_normal);
    // The map answers again.
    lobby->keyChooseCard(0);
    EXPECT_NE(chooser(), nullptr);
}

TEST_F(LobbyEntryTest, EachFeaturedEntryChecksItsOwnRoomsLevel) {
    struct Case {
        int level;
        bool panel, firstOpens, secondOpens;
    };
    // The first featured room opens at level 7, the second at 12.
    const Case cases[] = {{6, false, false, false}, {7, true, true, false}, {12, true, true, true}};
    for (const Case& c : cases) {
        for (int entry = 0; entry < 2; ++entry) {
            returningPlayer(c.level);
            ASSERT_NE(enterLobby(), nullptr);
            lobby->keyModeEntrance(-1);
            EXPECT_EQ(eventCount("mapto_featured_tap") > 0, true);
            EXPECT_EQ(find(kPanel) != nullptr, c.panel) << c.level;
            if (c.panel) {
                run(0.6);
                tap(std::string(kPanel) + "/panel/content/" + (entry == 0 ? "escape" : "cook"));
                const bool opens = entry == 0 ? c.firstOpens : c.secondOpens;
                EXPECT_EQ(chooser() != nullptr, opens) << c.level << " entry " << entry;
                if (opens) {
                    EXPECT_EQ(Global::mCurFightLevel, entry == 0 ? 102 : 103);
                    EXPECT_EQ(Global::mCurGameMode,
                              entry == 0 ? GameMode_treasure3 : GameMode_treasure4);
                    run(1.0);
                    // No mode choice and no rules button; the room's own price.
                    EXPECT_FALSE(find(std::string(kChooser) + "/choose_mode")->activeSelf());
                    EXPECT_FALSE(find(std::string(kChooser) + "/InfoBtn")->activeSelf());
                    EXPECT_EQ(chooser()->mPricePre, entry == 0 ? 500 : 700);
                    EXPECT_FALSE(Global::isOpenUIPanel);
                    EXPECT_TRUE(Global::isOpenCard);
                }
            }
            leaveLobby();
            engine::Engine::reset();
            Global::isOpenUIPanel = false;
            Global::isOpenCard = false;
            Global::mCurFightLevel = -1;  // back at the lobby without a round in between
        }
    }
}

// The featured room's lesson highlights its entry in the side panel; the finger that follows it
// gets into the room's chooser instead of meeting a mask that takes every tap.
TEST_F(LobbyEntryTest, TheFeaturedLessonLetsTheFingerOntoTheEntryItPointsAt) {
    for (int idx : {0, 1}) {
        SCOPED_TRACE(idx);
        returningPlayer(12);
        ASSERT_NE(enterLobby(), nullptr);
        lobby->keyModeEntrance(idx);
        run(1.0);
        ASSERT_NE(find(std::string(kPanel) + "/TeachPanel2(Clone)"), nullptr) << "the lesson is up";
        tap(std::string(kPanel) + "/panel/content/" + (idx == 0 ? "escape" : "cook"));
        EXPECT_NE(chooser(), nullptr);
        EXPECT_EQ(Global::mCurFightLevel, idx == 0 ? 102 : 103);
        leaveLobby();
        engine::Engine::reset();
        Global::isOpenUIPanel = false;
        Global::isOpenCard = false;
        Global::mCurFightLevel = -1;
    }
}

TEST_F(LobbyEntryTest, ClosingTheFeaturedPanelGivesTheLobbyBack) {
    returningPlayer(8);
    ASSERT_NE(enterLobby(), nullptr);
    run(1.0);
    lobby->keyModeEntrance(-1);
    EXPECT_TRUE(Global::isOpenUIPanel);
    lobby->keyChooseCard(0);  // refused while the panel is up
    EXPECT_EQ(chooser(), nullptr);
    run(0.6);
    tap(std::string(kPanel) + "/panel/closeBtn");
    EXPECT_EQ(eventCount("mapto_featured_close"), 1);
    run(0.6);
    EXPECT_EQ(find(kPanel), nullptr);
    EXPECT_FALSE(Global::isOpenUIPanel);
    EXPECT_TRUE(lobby->m_btnIsShow);
}

TEST_F(LobbyEntryTest, TheFirstTwoCitiesClearTheLobbyAtOnceTheOthersSlideIt) {
    for (int city : {0, 1, 2}) {
        returningPlayer(8);
        ASSERT_NE(enterLobby(), nullptr);
        run(1.0);
        lobby->keyChooseCard(city);
        auto* left = engine::RectTransform::of(find("UI_Choose/LeftPart"));
        EXPECT_EQ(engine::Tweens::isTweening(left), city >= 2) << city;
        EXPECT_FALSE(lobby->m_btnIsShow);
        leaveLobby();
        engine::Engine::reset();
        Global::isOpenCard = false;
        Global::isOpenUIPanel = false;
        Global::mCurFightLevel = -1;  // back at the lobby without a round in between
    }
}

TEST_F(LobbyEntryTest, AFeaturedChooserShowsItsRoomsBackdrop) {
    returningPlayer(12);
    ASSERT_NE(enterLobby(), nullptr);
    lobby->keyModeEntrance(-1);
    run(0.6);
    tap("UI_Entrances(Clone)/panel/content/cook");
    auto* backdrop = find("UI_Choose/ChooseCardMask")->getComponent<engine::Image>();
    EXPECT_TRUE(backdrop->node()->activeSelf());
    EXPECT_EQ(backdrop->sprite, "Sprite/UI/Common/bg_featured_cook");
    EXPECT_EQ(eventCount("featured_2_tap"), 1);
    run(1.0);
    // Its close gives the lobby back like a city's.
    tap(std::string(kChooser) + "/CloseBtn");
    run(1.5);
    EXPECT_EQ(chooser(), nullptr);
    EXPECT_FALSE(Global::isOpenCard);
    EXPECT_FALSE(lobby->ischange);
}

namespace {

// On its backup turn the lobby's entry writes the save before it uploads it, so the backup on
// the server holds the state the entry leaves, not the previous file.
TEST_F(LobbyEntryTest, TheBackupUploadCarriesTheEntrysOwnSave) {
    testsupport::DevServer server;
    ASSERT_TRUE(server.running()) << server.error();
    engine::Settings::setString("backupHost", server.url());
    returningPlayer(4);
    PlayerData::mSpinTeach = true;
    PlayerData::mAccountType = "facebook";
    PlayerData::mAccountId = "10158000000000007";
    PlayerData::mAccountName = "Ann";
    PlayerData::setMoney(100);
    Global::needBackUpRecord = false;
    ASSERT_NE(enterLobby(), nullptr);  // the first entry settles the day and the events
    leaveLobby();
    PlayerData::saveToFile();
    PlayerData::setMoney(4321);  // not written yet: the entry's save writes it
    AccountUtils::init();
    Global::needBackUpRecord = true;  // this entry takes the backup turn

    ASSERT_NE(enterLobby(), nullptr);
    ASSERT_TRUE(testsupport::stepUntil([] { return engine::HttpClient::pending() == 0; }));
    std::vector<std::filesystem::path> backups;
    for (const auto& e : std::filesystem::recursive_directory_iterator(server.dir()))
        if (e.path().extension() == ".dat") backups.push_back(e.path());
    ASSERT_EQ(backups.size(), 1u);
    const auto bytes = engine::Files::readAll(backups.front());
    ASSERT_TRUE(bytes);
    std::string error;
    const auto blob = BackupBlob::decode(*bytes, &error);
    ASSERT_TRUE(blob) << error;
    SaveImage image;
    ASSERT_TRUE(PlayerData::parseSave(blob->save, image));
    EXPECT_EQ(image.player.mMoney.get(), 4321);
    engine::HttpClient::shutdown();
    AccountUtils::Insatnce.reset();
}

}  // namespace
