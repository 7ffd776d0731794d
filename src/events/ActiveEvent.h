#pragma once

#include <string>

// One open timed event, as the round sees it: its kind and how many marks it lays on a card.
struct ActiveEvent {
    int dataid = -1;  // the event kind, also the page id of its "activityUI" row
    int minMark = 0;
    int maxMark = 0;

    // The picture of the event mark laid on the cards ("item2" of its "activityUI" row).
    std::string getMarkIconPath() const;
};
