#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/GameMode.h"
#include "round/Daubs.h"

// How a round's cards are laid out and marked when they are dealt: which cards show large,
// which keep their centre free, which skin details they show. Plain rules; the cards on screen
// follow them.
namespace cardDeal {

// The card's centre is taken from the start (every mode but the first and fourth treasure
// modes, whose centre holds a treasure cell).
bool freeCentre(GameMode mode);
// Takes the card's centre: daubed, with its mark showing.
void takeCentre(RoundCard& card);

// A card shows large in the card area; in a four-card round the second pair starts as the
// preview's miniatures.
bool shownLarge(int cards, int board);
// The slot of a miniature in the preview: 0 left, 1 right.
inline int miniatureSlot(int board) {
    return board - 2;
}

// The skeleton of a card's win animation in that room; cities: the win animations' folders per
// city (the first one for a room past the list).
std::string winSkeleton(int room, std::span<const std::string> cities);

// A card skin past this type has the large daub marks.
bool bigMarks(int cardType, bool treasure);

// The top decoration's details that a card of the room shows or hides: path and shown.
std::vector<std::pair<std::string_view, bool>> topDecorDetails(int room, int cards, int board);

}  // namespace cardDeal
