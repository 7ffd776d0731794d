// How a claim shows, as plain rules of its lines and the round's mode.

#include "round/Claims.h"

#include <gtest/gtest.h>

namespace {

// The title is looked up by animation name rather than by line count, so the second check feeds on
// the first call's result. Zero lines fall back to the single-bingo cover, and counts from five up
// share the jackpot, as 5 and 12 both show.
TEST(Claims, TheCoverNamesTheClaimByItsLines) {
    struct Case {
        int lines;
        const char* animation;
        const char* title;
    };
    for (const Case& c :
         {Case{1, "bingo", "BINGO!"}, Case{0, "bingo", "BINGO!"}, Case{2, "double", "DOUBLE!"},
          Case{3, "triple", "TRIPLE!"}, Case{4, "quad", "QUAD!"}, Case{5, "jackpot", "JACKPOT!"},
          Case{12, "jackpot", "JACKPOT!"}}) {
        EXPECT_EQ(claims::animation(c.lines), c.animation) << c.lines;
        EXPECT_EQ(claims::title(claims::animation(c.lines)), c.title) << c.lines;
    }
}

// In these three modes the line count drops out: 3 lines give "bingo_idle" where the normal mode
// gives "triple". Treasure 2 keeps the counted covers.
TEST(Claims, CardsDoneWhenCompleteCloseUnderTheirOwnCover) {
    for (GameMode mode : {GameMode_treasure1, GameMode_treasure3, GameMode_treasure4}) {
        EXPECT_EQ(claims::coverAnimation(3, mode), "bingo_idle") << mode;
        EXPECT_EQ(claims::title(claims::coverAnimation(1, mode)), "COMPLETE!") << mode;
    }
    EXPECT_EQ(claims::coverAnimation(3, GameMode_normal), "triple");
    EXPECT_EQ(claims::coverAnimation(2, GameMode_treasure2), "double");
}

// The line limit lies between 2 and 3; in treasure 1 and 4 even a small claim fails.
TEST(Claims, OnlySmallClaimsOfTheLineModesShowThePlainCover) {
    EXPECT_TRUE(claims::plainCover(GameMode_normal, 1));
    EXPECT_TRUE(claims::plainCover(GameMode_treasure2, 2));
    EXPECT_FALSE(claims::plainCover(GameMode_normal, 3));
    EXPECT_FALSE(claims::plainCover(GameMode_treasure1, 1));
    EXPECT_FALSE(claims::plainCover(GameMode_treasure4, 2));
}

// The index counts from 0 but the clip names from 1, so sound(3) is clip 4, and indexes past 4
// stay on clip 5.
TEST(Claims, EachOfTheFirstFourBingosHasItsSoundAndLaterOnesShareTheFifth) {
    EXPECT_EQ(claims::sound(0), "bingo_1_02");
    EXPECT_EQ(claims::sound(3), "bingo_4_02");
    EXPECT_EQ(claims::sound(4), "bingo_5_02");
    EXPECT_EQ(claims::sound(40), "bingo_5_02");
}

// Arguments are the number of cards and the card's index. A lone card uses the middle; otherwise
// even indexes go left and odd ones right, so cards 2 and 3 of four repeat the positions of 0 and
// 1.
TEST(Claims, CoinsShowerFromTheMiddleOrTheCardsSide) {
    EXPECT_FLOAT_EQ(claims::showerX(1, 0), 0);
    EXPECT_FLOAT_EQ(claims::showerX(2, 0), -168);
    EXPECT_FLOAT_EQ(claims::showerX(2, 1), 193);
    EXPECT_FLOAT_EQ(claims::showerX(4, 2), -168);
    EXPECT_FLOAT_EQ(claims::showerX(4, 3), 193);
}

// The two flags act independently: the kind needs the tutorial to be over, the event needs the
// tutorial round. The last case sets both and gets both.
TEST(Claims, AClaimRecordsItsKindOnceTheTutorialIsOverAndItsEventInTheTutorialRound) {
    using claims::BingoCount;
    struct Case {
        int lines;
        GameMode mode;
        bool tutorialOver, tutorialRound;
        BingoCount count;
        const char* event;
    };
    // The event is "teach2_count_" plus the cover's animation plus "bingo", as in "double" to
    // "teach2_count_doublebingo"; the plain "bingo" cover gets no second "bingo". A single line
    // has no kind of its own, so its count stays none.
    const Case cases[] = {
        {1, GameMode_normal, true, false, BingoCount::none, ""},
        {2, GameMode_normal, true, false, BingoCount::doubles, ""},
        {3, GameMode_normal, true, false, BingoCount::triples, ""},
        {4, GameMode_treasure2, true, false, BingoCount::quads, ""},
        {5, GameMode_normal, true, false, BingoCount::jackpots, ""},
        {13, GameMode_normal, true, false, BingoCount::jackpots, ""},
        // cards that close count by their lines though their cover plays the same
        {3, GameMode_treasure1, true, false, BingoCount::triples, ""},
        {2, GameMode_normal, false, false, BingoCount::none, ""},
        {1, GameMode_normal, false, true, BingoCount::none, "teach2_count_bingo"},
        {2, GameMode_normal, false, true, BingoCount::none, "teach2_count_doublebingo"},
        {5, GameMode_normal, false, true, BingoCount::none, "teach2_count_jackpotbingo"},
        {1, GameMode_treasure3, false, true, BingoCount::none, "teach2_count_bingo_idlebingo"},
        {4, GameMode_normal, true, true, BingoCount::quads, "teach2_count_quadbingo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lines << " lines, mode " << c.mode << ", over "
                                        << c.tutorialOver << ", tutorial " << c.tutorialRound);
        const claims::Record r = claims::record(c.lines, c.mode, c.tutorialOver, c.tutorialRound);
        EXPECT_EQ(r.count, c.count);
        EXPECT_EQ(r.event, c.event);
    }
}

}  // namespace
