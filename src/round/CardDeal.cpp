/*
 * Answers layout questions for a deal from the room, card count, board and mode alone; only
 * takeCentre changes anything, the card it is given.
 */
#include "round/CardDeal.h"

namespace cardDeal {

bool freeCentre(GameMode mode) {
    return mode != GameMode_treasure1 && mode != GameMode_treasure4;
}

void takeCentre(RoundCard& card) {
    card.card.daub(2, 2);
    // The daub and the shown mark are separate bits, and both are set so that the rules and the
    // picture agree.
    card.pointShown |= 1u << BingoCard::cell(2, 2);
}

bool shownLarge(int cards, int board) {
    return cards != 4 || board < 2;
}

std::string winSkeleton(int room, std::span<const std::string> cities) {
    if (room == 102) return "SpintAnimaton/bingo_girl/bingo_escapegirl/skeleton_SkeletonData";
    if (room == 103) return "SpintAnimaton/bingo_girl/bingo_cookgirl/skeleton_SkeletonData";
    // Rooms 102 and 103 have to be tested before this line, which would otherwise catch them too.
    if (room > 100) return "SpintAnimaton/bingo_0/skeleton_SkeletonData";
    if (cities.empty()) return "SpintAnimaton/bingo_0/skeleton_SkeletonData";
    // A negative room also falls back to the first city; with five cities, room 7 does the same.
    const std::string& city = room >= 0 && room < static_cast<int>(cities.size())
                                  ? cities[static_cast<size_t>(room)]
                                  : cities[0];
    return "SpintAnimaton/bingo_girl/" + city + "/skeleton_SkeletonData";
}

bool bigMarks(int cardType, bool treasure) {
    // The comparison is strict: the first type with large marks is 9, or 110 for a treasure card.
    const int bigMarksFrom = treasure ? 109 : 8;
    return cardType > bigMarksFrom;
}

std::vector<std::pair<std::string_view, bool>> topDecorDetails(int room, int cards, int board) {
    std::vector<std::pair<std::string_view, bool>> details;
    // The first city's bells hang between two cards: the left card drops them, the right one
    // its right-hand bell.
    if (room == 0 && cards > 1) details.emplace_back(board % 2 == 1 ? "bell/right" : "bell", false);
    if (room == 1 && cards >= 2 && board % 2 == 1) details.emplace_back("dec1", true);
    if (room == 1 && cards == 1 && board == 0) details.emplace_back("dec2", true);
    // Empty for a combination without a rule, such as room 0 with a single card.
    return details;
}

}  // namespace cardDeal
