#pragma once

#include <array>
#include <vector>

#include "engine/base/Random.h"

// The power-up meter: daubs fill it, a full meter readies the next power-up of the round's list
// on its button, and a used power-up starts the cool-down that empties it again. Plain data; the
// meter's bar and button show it.
struct PowerUpMeter {
    // The power-ups the list draws from, one pick per pool in each of its two passes.
    std::array<std::vector<int>, 3> pools{{{0, 3, 4, 5}, {0, 4, 5}, {1, 2, 8, 9}}};
    std::vector<int> list;  // the round's power-ups, offered in turn
    int next = 0;           // the entry of the list offered next
    float fill = 0;         // 0 to 1 (above 1 while the last fill overshoots)
    bool rising = false;    // a daub's fill is on its way up to goal
    float goal = 0;
    float perDaub = 0.34f;  // fill added by an accepted daub
    float coolDown = 6;     // seconds the meter takes to empty after a use
    float coolDownLeft = 0;
    bool ready = false;         // a power-up sits on the button
    int readyItem = -1;         // which one
    bool offerShowing = false;  // the coin offer of the ready power-up is up
    int offerItem = -1;         // the power-up the offer sells, -1 once it was answered
};

namespace powerUpMeter {

// What limits a round's list: the tutorial round has one double-up of each kind fewer, treasure
// rounds go without the instant bingo and rooms past 100 without the chests.
struct ListRules {
    bool tutorial = false;
    bool treasure = false;
    int room = 0;
};
// The round's list: two passes over the pools, a uniformly drawn pick from each.
std::vector<int> makeList(engine::Rng& rng, const PowerUpMeter& m, ListRules rules);

// Daubs may fill the meter: the round runs, the fill is not heading to full and it is not
// cooling down. goal is where the fill is heading.
bool canFill(const PowerUpMeter& m, float goal, bool roundOver);
// A fill that ended here readies a power-up.
bool fillReadies(const PowerUpMeter& m, bool roundOver);
// Where the fill is heading: the goal of its rise, else the fill itself.
float heading(const PowerUpMeter& m);
// An accepted daub's feed: the fill sets off to one daub more than where it was heading, so
// daubs close together add up and a full meter readies one power-up only. False when the meter
// takes no feed now.
bool feed(PowerUpMeter& m, bool roundOver);
// The rise has played: the fill is at its goal; true when that readies a power-up.
bool riseEnds(PowerUpMeter& m, bool roundOver);
// Takes the next power-up of the list, in turn; the double-ups are offered once only. -1 when
// the list is empty (the meter then stays full).
int takeNext(PowerUpMeter& m);
// The power-up id goes on the button.
void makeReady(PowerUpMeter& m, int id);
// A use empties the button and starts the cool-down.
void startCoolDown(PowerUpMeter& m);
// One frame of the cool-down: the fill falls with the time left. False when not cooling down.
bool runCoolDown(PowerUpMeter& m, float dt);

// The coin offer of a power-up the player has none of: one answer per offer, so a second tap on
// its button, however quick, finds it answered.
void openOffer(PowerUpMeter& m, int id);
void closeOffer(PowerUpMeter& m);
bool offerOpenFor(const PowerUpMeter& m, int id);

// The effects of the power-ups that act on the meter itself.
void speedUp(PowerUpMeter& m);                       // near-instant cool-down, faster fill
void halveCoolDown(PowerUpMeter& m);                 // half the cool-down
void shortenCoolDown(PowerUpMeter& m, int percent);  // a city building's bonus

}  // namespace powerUpMeter
