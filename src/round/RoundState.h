#pragma once

#include <array>
#include <vector>

#include "engine/scene/Object.h"
#include "round/BallDraw.h"
#include "round/CardSwitch.h"
#include "round/Daubs.h"
#include "round/Lessons.h"
#include "round/PowerUpMeter.h"
#include "round/PowerUps.h"
#include "round/RoundEnd.h"
#include "round/TreasureState.h"

namespace engine {
class Node;
}

// A card of the round: its plain state, and the handles of the markers the cards presenter lays
// on its cells over what lies buried there (no rule reads them; they follow the card).
struct CardState : RoundCard {
    std::array<engine::Ref<engine::Node>, 25> buriedMarker{};
};

// Everything a round plays with that is not a widget, one part per concern. The round component
// steps it with its clock and the player's intents, and its widgets show it.
struct RoundState {
    std::vector<CardState> cards;
    BallDraw balls;
    PowerUpMeter meter;
    PowerUps powerUps;
    Daubs daubs;
    RoundEnd end;
    TreasureState treasure;
    CardSwitch pairs;  // which pair of a four-card round shows large, and the swipe
    Lessons lessons;
    bool paused = false;      // the ready count-in, a lesson or the pause panel holds the clock
    bool buryLanded = false;  // a bury of this round has landed: later ones play their effect
};
