#pragma once

#include <optional>
#include <string>

// The current timed event's pieces on a round's cards, as the event scheduler and the events'
// look table give them: how many each card hides and what they show.
namespace eventPieces {

struct Marks {
    int minMark = 0, maxMark = 0;  // fewest and most pieces per card
    std::string picture;           // what a hidden piece shows; empty without a look row
};
// The current event's marks; none while no event is on.
std::optional<Marks> current();

// The picture a found piece shows: its event's look row's; none while no event is on or when
// the event has no look row.
std::optional<std::string> foundPicture();

}  // namespace eventPieces
