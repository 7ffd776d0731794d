#pragma once

#include <string>

#include "core/GameMode.h"

// How a claim shows, by the lines it claims and the round's mode: its cover's animation and
// title, its sound and where its coins shower from.
namespace claims {

// The cover's animation for a claim of that many lines on a card.
std::string animation(int lines);
// The cover played in the mode: cards done once complete close under their own cover.
std::string coverAnimation(int lines, GameMode mode);
// What the cover says for its animation.
std::string title(const std::string& animation);
// Small claims of the line modes show the plain bingo cover, raised to clear the card's title.
bool plainCover(GameMode mode, int lines);
// The claim's sound, by the bingos claimed before it; the fifth and later share one.
std::string sound(int bingosBefore);
// Where a card's coins shower from: the middle for one card, else the card's own side.
float showerX(int cards, int card);

// The room's count of multiple bingos a claim adds to; a single bingo counts in none.
enum class BingoCount { none, doubles, triples, quads, jackpots };
// What a cover's claim records: once the tutorial is over, its kind in the room's counts; in the
// tutorial round, the tutorial's analytics event of its cover (empty outside it).
struct Record {
    BingoCount count = BingoCount::none;
    std::string event;
};
Record record(int lines, GameMode mode, bool tutorialOver, bool tutorialRound);

}  // namespace claims
