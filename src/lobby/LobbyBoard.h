#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/base/OrderedMap.h"

// What the lobby's title bar, city cells and badges show, as plain data worked out from the
// player's state; the lobby only puts it on screen.
namespace lobbyBoard {

struct TitleBar {
    int32_t coins = 0, chips = 0, tickets = 0;
    std::array<int32_t, 10> items{};
    int64_t itemSum = 0;     // ten counts of up to 2^31 each
    float expFill = 0;       // 0..1
    std::string levelText;   // "3"
    std::string expPercent;  // "66%"
};
TitleBar titleBar();

struct CityCell {
    bool locked = true;
    int32_t held = 0, needed = 0;
    std::string percent;  // "45%"
    float fill = 0;
    int32_t stars = 0;
    bool rewardReady = false;
};
CityCell cityCell(int32_t city);

// Whole percent of part / whole, "0%" when there is nothing to measure against.
std::string percentText(double part, double whole);
float fraction(double part, double whole);

// The tasks and achievements ready to claim (state 1).
int32_t claimableTasks(std::span<const int32_t> tasks,
                       const engine::OrderedMap<int32_t, int32_t>& achievements);
// The task slots ready to claim that `announced` does not hold yet, in slot order; they are
// added to it, so each is announced once.
std::vector<int32_t> newlyCompleted(std::span<const int32_t> tasks, std::vector<int>& announced);

// The wheel's badge shows while a free spin video is left today and counts those videos with
// the tickets; none hides it.
std::optional<int64_t> spinBadge(int32_t dailyVideos, int32_t tickets);

// After a round the map centres on its city; a featured mode's room (above the last city) leaves
// it on the furthest city.
constexpr int32_t kLastCity = 100;
int32_t cityToCentre(int32_t lastRoom, int32_t furthestCity);

// The summer offer, its button and its showings by themselves go once its pack is bought.
constexpr int32_t kSummerPack = 59;
bool summerOfferOpen();
// How often the summer offer came by itself, kept in the settings so it stays counted across
// starts; each showing by itself counts one and is saved at once.
int32_t summerShowings();
void countSummerShowing();

// The lobby entry's backup rule: an entry uploads the save when a backup was asked for (by the
// account, or by an earlier entry of the run), and asks for one at every later entry.
bool takeBackupTurn(bool& asked);

}  // namespace lobbyBoard
