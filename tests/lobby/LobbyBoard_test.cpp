// What the lobby's badges count, without the lobby.
#include "lobby/LobbyBoard.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/base/Settings.h"
#include "player/PlayerData.h"

namespace {

// A slot counts when its value is 1: three of the eight tasks, plus achievements 10 and 12, make
// 5. Values 2 and 3 add nothing.
TEST(LobbyBoard, TheTaskBadgeCountsTasksAndAchievementsReadyToClaim) {
    engine::OrderedMap<int32_t, int32_t> achievements;
    achievements.add(10, 1);
    achievements.add(11, 2);  // claimed
    achievements.add(12, 1);
    const std::array<int32_t, 8> tasks = {1, 0, 2, 1, 1, 0, 0, 3};
    EXPECT_EQ(lobbyBoard::claimableTasks(tasks, achievements), 5);
    EXPECT_EQ(lobbyBoard::claimableTasks(std::array<int32_t, 8>{}, {}), 0);
}

TEST(LobbyBoard, ATaskReadyToClaimIsAnnouncedOnce) {
    std::vector<int> announced = {3};
    std::array<int32_t, 8> tasks = {0, 1, 0, 1, 2, 0, 0, 1};
    // Slots 1, 3 and 7 hold 1, but 3 is already in the announced list, so 1 and 7 come back. The
    // call also appends them to that list, which is why the same tasks yield nothing the second
    // time.
    EXPECT_EQ(lobbyBoard::newlyCompleted(tasks, announced), (std::vector<int32_t>{1, 7}));
    EXPECT_EQ(announced, (std::vector<int>{3, 1, 7}));
    EXPECT_TRUE(lobbyBoard::newlyCompleted(tasks, announced).empty());
    tasks[4] = 1;  // a claimed task is not announced; one ready again later is
    EXPECT_EQ(lobbyBoard::newlyCompleted(tasks, announced), (std::vector<int32_t>{4}));
}

TEST(LobbyBoard, AnEntryUploadsOnlyOnceABackupWasAskedFor) {
    bool asked = false;
    // The flag is changed by the call itself: the first call answers false but sets it, so the
    // second answers true. Swapping these lines would break the test.
    EXPECT_FALSE(lobbyBoard::takeBackupTurn(asked));
    EXPECT_TRUE(asked);
    EXPECT_TRUE(lobbyBoard::takeBackupTurn(asked));
    EXPECT_TRUE(asked);
}

TEST(LobbyBoard, PercentsAreWholeAndNeverOfNothing) {
    struct Case {
        double part, whole;
        const char* text;
        float fill;
    };
    // The text cuts the fraction off instead of rounding, so 2 of 3 reads 66% while the fill keeps
    // two thirds. A whole of zero or less gives 0 for both instead of dividing.
    for (const Case& c :
         {Case{1, 3, "33%", 1.0f / 3}, Case{2, 3, "66%", 2.0f / 3}, Case{7, 7, "100%", 1},
          Case{0, 5, "0%", 0}, Case{4, 0, "0%", 0}, Case{4, -2, "0%", 0}}) {
        EXPECT_EQ(lobbyBoard::percentText(c.part, c.whole), c.text) << c.part << "/" << c.whole;
        EXPECT_FLOAT_EQ(lobbyBoard::fraction(c.part, c.whole), c.fill) << c.part << "/" << c.whole;
    }
}

TEST(LobbyBoard, TheWheelsBadgeCountsTicketsOnlyWhileAFreeSpinVideoIsLeft) {
    struct Case {
        int videos, tickets;
        std::optional<int64_t> badge;
    };
    // The last case sums to 4,000,000,000, beyond a 32-bit int, so the addition has to be done in
    // 64 bits. No badge at all is nullopt, not 0.
    for (const Case& c :
         {Case{1, 0, 1}, Case{3, 4, 7}, Case{0, 9, std::nullopt}, Case{-1, 2, std::nullopt},
          Case{2'000'000'000, 2'000'000'000, 4'000'000'000}})
        EXPECT_EQ(lobbyBoard::spinBadge(c.videos, c.tickets), c.badge)
            << c.videos << " videos, " << c.tickets << " tickets";
}

// After a round the map centres on its city; a featured mode's room leaves it on the furthest.
TEST(LobbyBoard, TheMapCentresOnTheLastCityOrElseOnTheFurthest) {
    struct Case {
        int32_t lastRoom, furthest, centre;
    };
    // Room 100 is still centred on itself and 101 is the first to fall back to the furthest, here
    // 12. A last room of -1 passes through unchanged.
    for (const Case& c : {Case{7, 12, 7}, Case{100, 12, 100}, Case{101, 12, 12}, Case{-1, 3, -1}})
        EXPECT_EQ(lobbyBoard::cityToCentre(c.lastRoom, c.furthest), c.centre) << c.lastRoom;
}

TEST(LobbyBoard, TheSummerOfferGoesOnceItsPackIsBought) {
    PlayerData::resetState();
    EXPECT_TRUE(lobbyBoard::summerOfferOpen());
    PlayerData::setBuyShopItem(lobbyBoard::kSummerPack - 1);  // another pack leaves it
    EXPECT_TRUE(lobbyBoard::summerOfferOpen());
    PlayerData::setBuyShopItem(lobbyBoard::kSummerPack);
    EXPECT_FALSE(lobbyBoard::summerOfferOpen());
    PlayerData::resetState();
}

// The summer offer's showings stay counted in the settings, one by one.
TEST(LobbyBoard, TheSummerOffersShowingsAreCountedOneByOneInTheSettings) {
    // Settings outlive a single test, so the key is removed before counting and again afterwards.
    // A missing key reads as 0.
    engine::Settings::deleteKey("popEaster2023DailyCount");
    EXPECT_EQ(lobbyBoard::summerShowings(), 0);
    lobbyBoard::countSummerShowing();
    lobbyBoard::countSummerShowing();
    EXPECT_EQ(lobbyBoard::summerShowings(), 2);
    EXPECT_EQ(engine::Settings::getInt("popEaster2023DailyCount", 0), 2);
    engine::Settings::deleteKey("popEaster2023DailyCount");
}

}  // namespace
