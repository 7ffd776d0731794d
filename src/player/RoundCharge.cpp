/*
 * Holds at most one unpaid-back charge, in file-level state. A charge is set by take and ends
 * either in started, which forgets it, or in refund, which returns it, saves and leaves a notice
 * to be fetched once.
 */
#include "player/RoundCharge.h"

#include "engine/base/Log.h"
#include "player/PlayerData.h"

namespace {

struct Charge {
    int32_t chips = 0;
    bool bulb = false;
    bool pending = false;
};

Charge charge;
std::string notice;

}  // namespace

void RoundCharge::take(int32_t chips, bool bulb) {
    charge = {chips, bulb, true};
}

void RoundCharge::started() {
    charge = {};
}

bool RoundCharge::refund() {
    if (!charge.pending) return false;
    // Copied and cleared before paying, so a second refund finds nothing pending.
    const Charge back = charge;
    charge = {};
    // Merges the save requests below into one write, made on return.
    PlayerData::SaveTogether one;
    if (back.chips > 0) PlayerData::addChip(back.chips, true);
    if (back.bulb) PlayerData::mTipTimes += 1;
    PlayerData::saveToFile();
    engine::Log::error("the round could not be opened; " + std::to_string(back.chips) +
                       " chips given back");
    notice = "The round could not be opened. Your " + std::to_string(back.chips) +
             " chips were given back.";
    return true;
}

bool RoundCharge::pending() {
    return charge.pending;
}

std::string RoundCharge::takeNotice() {
    std::string out;
    out.swap(notice);
    return out;
}

void RoundCharge::resetForTests() {
    charge = {};
    notice.clear();
}
