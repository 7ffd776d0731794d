// Every treasure mode is reached from the lobby the way a player goes: a city's card chooser with
// its mode choice, or the featured panel's entry, then Play; the round that loads plays that mode.

#include "lobby/MissionView.h"
#include "lobby/UI_ChooseCard.h"
#include "round/RoundFixture.h"
#include "round/TreasureModeGameData.h"
#include "round/TreasureModeGameData2.h"
#include "round/TreasureModeGameData3.h"
#include "round/TreasureModeGameData4.h"

namespace {

// One row of the parameter table: the taps that lead into a round, and the room and mode that
// round must then report. tapPath and featured are alternatives: featured is read only when
// tapPath is empty.
struct Way {
    const char* name;
    const char* tapPath;  // below the lobby's canvas; empty: the featured panel's entry
    const char* featured;
    int room;
    GameMode mode;
};

class TreasureEntryTest : public RoundTest, public ::testing::WithParamInterface<Way> {
  protected:
    // The scene state is cleared before the two scenes of the route are registered. The test later
    // waits for "Game" by the name given here, so the names must stay the same.
    void SetUp() override {
        RoundTest::SetUp();
        engine::SceneManager::clearForTests();
        engine::Templates::registerDataScene("Mission", "Scenes/Mission");
        engine::Templates::registerDataScene("Game", "Scenes/Game");
    }
    // Undone in the reverse order of SetUp: the scenes go first, the base fixture last.
    void TearDown() override {
        engine::SceneManager::clearForTests();
        RoundTest::TearDown();
    }
};

constexpr const char* kChooser = "UI_ChooseCard(Clone)";

TEST_P(TreasureEntryTest, TheLobbyLeadsIntoARoundOfTheMode) {
    const Way way = GetParam();
    returningPlayer(12);
    PlayerData::setChip(50000);
    PlayerData::mIsTeachNewMode = true;  // the new-mode lesson has its own tests
    ASSERT_NE(enterLobby(), nullptr);
    run(1.0);
    // Looks at the first character only, so tapPath must be an empty string and not null for the
    // featured route.
    if (*way.tapPath) {
        lobby->focusMission(way.room);  // the map brought to the city, as a drag would
        run(1.0);
        tap(way.tapPath);
        run(1.0);
        tap(std::string(kChooser) + "/choose_mode/btn_treasure");
    } else {
        lobby->keyModeEntrance(-1);
        run(0.6);
        // The featured name is the last part of the node path: "escape" taps
        // UI_Entrances(Clone)/panel/content/escape. No mode is tapped on this route, so the entry
        // itself has to bring it.
        tap(std::string("UI_Entrances(Clone)/panel/content/") + way.featured);
        run(1.0);
    }
    // Both routes meet here and need the card chooser to be open by now.
    tap(std::string(kChooser) + "/mask/choosecard/Play");
    // Steps singly until the scene changes, at most 200 times, so a load that never ends fails the
    // assertion below instead of hanging the run.
    for (int i = 0; i < 200 && engine::SceneManager::currentScene() != "Game"; ++i) steps(1);
    ASSERT_EQ(engine::SceneManager::currentScene(), "Game");
    steps(2);
    engine::Node* canvas = engine::Node::findInScene("Canvas");
    gm = canvas ? canvas->getComponent<GameManager>() : nullptr;
    ASSERT_NE(gm, nullptr);
    EXPECT_EQ(Global::mCurFightLevel, way.room);
    EXPECT_EQ(Global::mCurGameMode, way.mode);
    NewModeGame* game = gm->mNewModeGame.get();
    ASSERT_NE(game, nullptr);
    // Two checks for each mode: the cast proves which rules class was created, and the active node
    // proves that card 0 shows that mode's own part.
    switch (way.mode) {
        case GameMode_treasure1:
            EXPECT_NE(dynamic_cast<TreasureModeGameData*>(game), nullptr);
            EXPECT_TRUE(gm->cardNode(0)->find("bottom_collect")->activeSelf());
            break;
        case GameMode_treasure2:
            EXPECT_NE(dynamic_cast<TreasureModeGameData2*>(game), nullptr);
            EXPECT_TRUE(gm->cardNode(0)->find("treasure_move")->activeSelf());
            break;
        case GameMode_treasure3:
            EXPECT_NE(dynamic_cast<TreasureModeGameData3*>(game), nullptr);
            EXPECT_TRUE(gm->cardNode(0)->find("treasure3_move")->activeSelf());
            break;
        // Stands for treasure4, the one mode of the table without a case; a further mode added to
        // the table needs its own case.
        default:
            EXPECT_NE(dynamic_cast<TreasureModeGameData4*>(game), nullptr);
            EXPECT_TRUE(gm->cardNode(0)->find("treasure4_Slider")->activeSelf());
            break;
    }
    // The streamed message is evaluated only when the check fails, so front() is never called on
    // an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// The last argument names each case after Way::name. GoogleTest needs these names to be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    EveryMode, TreasureEntryTest,
    ::testing::Values(Way{"Stonehenge", "UI_Choose/scrollView/content/mission/mission_stonehenge",
                          "", 1, GameMode_treasure1},
                      Way{"Shanghai", "UI_Choose/scrollView/content/mission/mission_shanghai", "",
                          2, GameMode_treasure2},
                      Way{"Escape", "", "escape", 102, GameMode_treasure3},
                      Way{"Cook", "", "cook", 103, GameMode_treasure4}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
