// How a round's cards are laid out and marked when dealt, without a card on screen.

#include "round/CardDeal.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

// A free centre counts as daubed from the start, which takeCentre does by setting both the daub
// and its visible mark.
TEST(CardDeal, TheCentreIsFreeButInTheModesThatHideATreasureThere) {
    for (GameMode m : {GameMode_normal, GameMode_treasure2, GameMode_treasure3})
        EXPECT_TRUE(cardDeal::freeCentre(m)) << m;
    for (GameMode m : {GameMode_treasure1, GameMode_treasure4})
        EXPECT_FALSE(cardDeal::freeCentre(m)) << m;

    RoundCard c;
    cardDeal::takeCentre(c);
    EXPECT_TRUE(c.card.isDaubed(2, 2));
    // The whole mask is compared, so a mark shown on another cell would fail too.
    EXPECT_EQ(c.pointShown, 1u << BingoCard::cell(2, 2)) << "only the centre shows its mark";
    EXPECT_EQ(c.checkShown, 0u);
}

// The card count matters as well as the index: only boards 2 and 3 of a four-card round start
// small. Their preview slots count from 0 again, so board 2 goes to slot 0 and board 3 to slot 1.
TEST(CardDeal, OnlyTheSecondPairOfAFourCardRoundStartsInThePreview) {
    struct Case {
        int cards, board;
        bool large;
    };
    for (const Case& c : {Case{1, 0, true}, Case{2, 1, true}, Case{4, 0, true}, Case{4, 1, true},
                          Case{4, 2, false}, Case{4, 3, false}})
        EXPECT_EQ(cardDeal::shownLarge(c.cards, c.board), c.large) << c.cards << "/" << c.board;
    EXPECT_EQ(cardDeal::miniatureSlot(2), 0);
    EXPECT_EQ(cardDeal::miniatureSlot(3), 1);
}

// A room number within the list picks that city's folder, while 101, 102 and 103 have animations
// of their own. Other numbers, such as 7, -1 and 100, fall back to the first city, and with an
// empty list there is no first city to read, so the plain animation is used.
TEST(CardDeal, TheWinAnimationIsTheCitysOrTheSpecialRoomsOwn) {
    const std::array<std::string, 2> cities = {"bingo_japan", "bingo_uk"};
    const std::string girl = "SpintAnimaton/bingo_girl/";
    EXPECT_EQ(cardDeal::winSkeleton(0, cities), girl + "bingo_japan/skeleton_SkeletonData");
    EXPECT_EQ(cardDeal::winSkeleton(1, cities), girl + "bingo_uk/skeleton_SkeletonData");
    EXPECT_EQ(cardDeal::winSkeleton(7, cities), girl + "bingo_japan/skeleton_SkeletonData")
        << "a room past the list falls back to the first city";
    EXPECT_EQ(cardDeal::winSkeleton(-1, cities), girl + "bingo_japan/skeleton_SkeletonData");
    EXPECT_EQ(cardDeal::winSkeleton(102, cities), girl + "bingo_escapegirl/skeleton_SkeletonData");
    EXPECT_EQ(cardDeal::winSkeleton(103, cities), girl + "bingo_cookgirl/skeleton_SkeletonData");
    EXPECT_EQ(cardDeal::winSkeleton(101, cities), "SpintAnimaton/bingo_0/skeleton_SkeletonData");
    EXPECT_EQ(cardDeal::winSkeleton(100, cities), girl + "bingo_japan/skeleton_SkeletonData");
    EXPECT_EQ(cardDeal::winSkeleton(0, {}), "SpintAnimaton/bingo_0/skeleton_SkeletonData")
        << "no city list: the plain animation";
}

// The flag chooses the threshold: 9 for ordinary skins, 110 for treasure skins. That is why 109 is
// still small with the flag set, though it is far above 9.
TEST(CardDeal, LargeMarksBelongToTheLaterSkins) {
    EXPECT_FALSE(cardDeal::bigMarks(8, false));
    EXPECT_TRUE(cardDeal::bigMarks(9, false));
    EXPECT_FALSE(cardDeal::bigMarks(109, true)) << "treasure skins count from their own range";
    EXPECT_TRUE(cardDeal::bigMarks(110, true));
}

// The arguments are the city, the number of cards and the card's place. Each entry names a part of
// the decoration and whether it shows, so false on the bell hides it. An empty list leaves the
// decoration as it is, which is the result for city 2.
TEST(CardDeal, TheFirstTwoCitiesDressTheirCardsByPlace) {
    using Details = std::vector<std::pair<std::string_view, bool>>;
    EXPECT_EQ(cardDeal::topDecorDetails(0, 1, 0), Details{}) << "a lone card keeps its bells";
    EXPECT_EQ(cardDeal::topDecorDetails(0, 2, 0), (Details{{"bell", false}}));
    EXPECT_EQ(cardDeal::topDecorDetails(0, 4, 3), (Details{{"bell/right", false}}));
    EXPECT_EQ(cardDeal::topDecorDetails(1, 2, 0), Details{});
    EXPECT_EQ(cardDeal::topDecorDetails(1, 4, 1), (Details{{"dec1", true}}));
    EXPECT_EQ(cardDeal::topDecorDetails(1, 1, 0), (Details{{"dec2", true}}));
    EXPECT_EQ(cardDeal::topDecorDetails(2, 4, 1), Details{});
}

}  // namespace
