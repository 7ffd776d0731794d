// When a round ends and how it takes its leave, as plain rules over the room's count.

#include "round/RoundEnd.h"

#include <gtest/gtest.h>

namespace {

TEST(RoundEnd, TheRoundEndsWhenTheRoomHasNoBingoLeftOrTheTreasureCardsAreDone) {
    struct Case {
        int roomLeft;
        bool treasureDone;
        bool over;
    };
    for (const Case& c : {Case{3, false, false}, Case{1, false, false}, Case{0, false, true},
                          Case{-1, false, true}, Case{5, true, true}}) {
        RoundEnd e;
        roundEnd::check(e, c.roomLeft, c.treasureDone);
        EXPECT_EQ(e.over, c.over) << c.roomLeft << " " << c.treasureDone;
    }
}

TEST(RoundEnd, AnEndedRoundStaysEnded) {
    RoundEnd e;
    roundEnd::check(e, 0, false);
    roundEnd::check(e, 10, false);
    EXPECT_TRUE(e.over);
}

TEST(RoundEnd, RivalsAndClaimsTakeTheRoomsBingosDownToNone) {
    int room = 2;
    EXPECT_TRUE(roundEnd::rivalCalls(room));
    roundEnd::takeRoomBingo(room);
    EXPECT_EQ(room, 0);
    EXPECT_FALSE(roundEnd::rivalCalls(room));
    roundEnd::takeRoomBingo(room);
    EXPECT_EQ(room, 0);
    room = -2;  // a damaged count is held at none
    EXPECT_FALSE(roundEnd::rivalCalls(room));
    EXPECT_EQ(room, 0);
}

TEST(RoundEnd, OnlyTreasureModesWithCardsToCompleteAreDoneWhenComplete) {
    EXPECT_FALSE(roundEnd::cardsDoneWhenComplete(GameMode_normal));
    EXPECT_TRUE(roundEnd::cardsDoneWhenComplete(GameMode_treasure1));
    EXPECT_FALSE(roundEnd::cardsDoneWhenComplete(GameMode_treasure2));
    EXPECT_TRUE(roundEnd::cardsDoneWhenComplete(GameMode_treasure3));
    EXPECT_TRUE(roundEnd::cardsDoneWhenComplete(GameMode_treasure4));
}

TEST(RoundEnd, TheLeavePraisesAPerfectRoundOrOffersTheDaubAlert) {
    EXPECT_TRUE(roundEnd::perfect(0, 1));
    EXPECT_FALSE(roundEnd::perfect(0, 0)) << "no bingo, no praise";
    EXPECT_FALSE(roundEnd::perfect(1, 4));
    EXPECT_FALSE(roundEnd::offersDaubAlert(2, false, false));
    EXPECT_TRUE(roundEnd::offersDaubAlert(3, false, false));
    EXPECT_FALSE(roundEnd::offersDaubAlert(3, true, false)) << "in use";
    EXPECT_FALSE(roundEnd::offersDaubAlert(9, false, true)) << "bought today";
}

}  // namespace
