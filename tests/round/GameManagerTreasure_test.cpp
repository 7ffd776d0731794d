// Treasure rounds: the set-up of each mode, what daubs do on treasure cards, the flags' walks,
// and a seeded round of every mode played to its end.

#include <bit>
#include <set>

#include "rewards/ui_settleMent.h"
#include "round/RoundFixture.h"
#include "round/TreasureModeGameData.h"
#include "round/TreasureModeGameData2.h"
#include "round/TreasureModeGameData3.h"
#include "round/TreasureModeGameData4.h"

namespace {

// Rooms whose rows offer each mode in the shipped tables.
constexpr int kMode1Room = 1, kMode2Room = 2, kMode3Room = 102, kMode4Room = 103;

class TreasureRoundTest : public RoundTest {
  protected:
    // Daubs the cell at position index pos (column + row * 5) as a power-up would.
    void force(int board, int pos) {
        gm->forceCell(board, pos % 5, pos / 5);
        gm->clickCell(board, pos % 5, pos / 5);
    }
    bool daubedAt(int board, int pos) const { return daubed(board, pos % 5, pos / 5); }
    template <class T>
    T* state() const {
        return dynamic_cast<T*>(gm->mNewModeGame.get());
    }
    static ui_settleMent* settlement() {
        engine::Node* canvas = engine::Node::findInScene("Canvas");
        engine::Node* screen = canvas ? canvas->find("UI_SettleMent(Clone)") : nullptr;
        return screen ? screen->getComponent<ui_settleMent>() : nullptr;
    }
};

TEST_F(TreasureRoundTest, TheLineGameHasNoCardState) {
    enterRound(2);
    EXPECT_EQ(gm->mNewModeGame, nullptr);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(TreasureRoundTest, ModeOnePlacesEveryKindOffTheCentreAndTheRowsCount) {
    for (uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        engine::Random::seed(seed);
        newWorld();
        enterRound(4, kMode1Room, GameMode_treasure1);
        auto* game = state<TreasureModeGameData>();
        ASSERT_NE(game, nullptr);
        ASSERT_EQ(game->kinds(), 3);
        for (int c = 0; c < 4; ++c) {
            const auto& placed = game->m_collectPos[c];
            std::set<int> offCentreKinds;
            for (const auto& [pos, kind] : placed)
                if (pos != 12) offCentreKinds.insert(kind);
            EXPECT_EQ(offCentreKinds.size(), 3u) << "seed " << seed << " card " << c;
            EXPECT_GE(placed.size(), 3u);
            EXPECT_LE(placed.size(), 6u);
            EXPECT_FALSE(daubedAt(c, 12)) << "the centre is a numbered cell in mode 1";
        }
    }
}

TEST_F(TreasureRoundTest, ModeOneCompletesACardAtTheLastMissingKindAndThenRefusesIt) {
    noRivals();
    enterRound(2, kMode1Room, GameMode_treasure1);
    skipReady();
    auto* game = state<TreasureModeGameData>();
    ASSERT_NE(game, nullptr);
    const std::vector<int32_t> beerBefore = PlayerData::m_canMakeBeerItem;
    std::vector<int> firstOfKind(3, -1);
    for (const auto& [pos, kind] : game->m_collectPos[0])
        if (firstOfKind[static_cast<size_t>(kind)] < 0)
            firstOfKind[static_cast<size_t>(kind)] = pos;
    force(0, firstOfKind[0]);
    force(0, firstOfKind[1]);
    EXPECT_FALSE(game->checkBingo(0));
    EXPECT_EQ(gm->mBingoBoardNumDic.find(0), nullptr);
    force(0, firstOfKind[2]);
    EXPECT_TRUE(game->checkBingo(0));
    EXPECT_EQ(gm->mBingoBoardNumDic.at(0), 1);
    EXPECT_EQ(PlayerData::m_canMakeBeerItem[0], beerBefore[0] + 1);
    EXPECT_EQ(PlayerData::m_canMakeBeerItem[2], beerBefore[2] + 1);

    const int keys = gm->mKeyNum;
    int free = 0;
    while (free == firstOfKind[0] || free == firstOfKind[1] || free == firstOfKind[2]) ++free;
    force(0, free);
    EXPECT_FALSE(daubedAt(0, free)) << "a complete card takes no daub";
    EXPECT_EQ(gm->mKeyNum, keys);
    run(0.2);
    EXPECT_EQ(gm->mBingoNum, 1) << "one claim for the completion";
    EXPECT_FALSE(gm->mGameOver) << "card 1 still plays";
}

TEST_F(TreasureRoundTest, ModeOneEndsWhenEveryCardIsCompleteWithBingosLeft) {
    noRivals();
    enterRound(2, kMode1Room, GameMode_treasure1);
    skipReady();
    auto* game = state<TreasureModeGameData>();
    ASSERT_NE(game, nullptr);
    for (int c = 0; c < 2; ++c)
        for (const auto& [pos, kind] :
             std::vector(game->m_collectPos[c].begin(), game->m_collectPos[c].end()))
            force(c, pos);
    EXPECT_FALSE(gm->mGameOver) << "the claim of the last completion runs the end test";
    run(0.15);
    EXPECT_TRUE(gm->mGameOver);
    EXPECT_GT(Global::mBingoCount, 0);
}

TEST_F(TreasureRoundTest, ADaubOnATreasureCardRunsNoLineCheck) {
    noRivals();
    enterRound(1, kMode1Room, GameMode_treasure1);
    skipReady();
    auto* game = state<TreasureModeGameData>();
    // A full column with no more than one kind found cannot complete the card.
    game->m_collectPos[0].clear();
    game->addCollectPos(0, 4, 4, 0);
    for (int row = 0; row < 5; ++row) force(0, row * 5);
    run(0.2);
    EXPECT_EQ(gm->mCanBingo[0], 0);
    EXPECT_EQ(gm->mBingoNum, 0);
}

// --- every mode to its end ---

struct ModeCase {
    int room;
    GameMode mode;
    int cards;
};

class TreasureRoundEnd : public TreasureRoundTest,
                         public ::testing::WithParamInterface<ModeCase> {};

TEST_P(TreasureRoundEnd, ASeededRoundPlayedByABotReachesTheSettlement) {
    const ModeCase mc = GetParam();
    engine::Random::seed(77);
    const auto playedBefore = [&] {
        auto& counts = PlayerData::playNewModePassCount;
        if (static_cast<int>(counts.size()) <= mc.room) return 0;
        const int32_t* n = counts[static_cast<size_t>(mc.room)].find(mc.mode);
        return n ? *n : 0;
    }();
    enterRound(mc.cards, mc.room, mc.mode);
    ASSERT_NE(gm, nullptr);
    ASSERT_NE(gm->mNewModeGame, nullptr);
    int frames = 0;
    while (!settlement() && frames < 64 * 900) {
        // Daubs every called number on cards that still take daubs, one touch per frame.
        if (gm->isCanClick && !gm->mGameOver) {
            bool touched = false;
            for (int k = 0; k < mc.cards && !touched; ++k) {
                if (gm->isTreasureCardClosed(k)) continue;
                const BingoCard& card = gm->mCards[static_cast<size_t>(k)].card;
                for (int c = 0; c < 25 && !touched; ++c)
                    if (!((card.daubed >> c) & 1u) &&
                        gm->isCalled(card.numbers[static_cast<size_t>(c)])) {
                        gm->touchCell(k, c / 5, c % 5);
                        touched = true;
                    }
            }
        }
        steps(1);
        ++frames;
    }
    ASSERT_NE(settlement(), nullptr) << "the round never reached the settlement";
    EXPECT_TRUE(gm->mGameOver);
    const bool allComplete = gm->mNewModeGame->checkAllBingo();
    if (mc.mode != GameMode_treasure2) {
        EXPECT_TRUE(allComplete || Global::mBingoCount <= 0);
        for (int k = 0; k < mc.cards; ++k)
            if (gm->isTreasureCardClosed(k)) {
                EXPECT_EQ(gm->mBingoBoardNumDic.at(k), 1) << k;
            }
    } else {
        EXPECT_EQ(Global::mBingoCount, 0) << "mode 2 ends by the room's count alone";
        for (int k = 0; k < mc.cards; ++k) {
            const int32_t* handed = gm->mBingoBoardNumDic.find(k);
            // Set to the card's count at each arrival, one more while a walk is under way.
            EXPECT_GE(handed ? *handed : 0, gm->mCanBingo[static_cast<size_t>(k)]) << k;
        }
    }
    // Featured rooms (100 and above) keep no play count.
    const int32_t* played =
        static_cast<int>(PlayerData::playNewModePassCount.size()) > mc.room
            ? PlayerData::playNewModePassCount[static_cast<size_t>(mc.room)].find(mc.mode)
            : nullptr;
    EXPECT_EQ(played ? *played : 0, mc.room < 100 ? playedBefore + 1 : 0);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

INSTANTIATE_TEST_SUITE_P(EveryMode, TreasureRoundEnd,
                         ::testing::Values(ModeCase{kMode1Room, GameMode_treasure1, 2},
                                           ModeCase{kMode2Room, GameMode_treasure2, 2},
                                           ModeCase{kMode3Room, GameMode_treasure3, 4},
                                           ModeCase{kMode4Room, GameMode_treasure4, 1}),
                         [](const auto& info) {
                             return "Mode" + std::to_string(static_cast<int>(info.param.mode));
                         });

}  // namespace
