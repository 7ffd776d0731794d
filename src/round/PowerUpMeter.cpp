/*
 * Steps the meter through its cycle on a plain struct. A feed raises the goal, the end of the rise
 * copies it to the fill and reports whether a power-up is due, and a use starts the countdown that
 * lowers the fill again. No step calls the next one, so the caller has to follow a true riseEnds
 * with takeNext and makeReady.
 */
#include "round/PowerUpMeter.h"

#include <algorithm>

namespace powerUpMeter {

namespace {

constexpr int kDoubleExp = 8, kDoubleMoney = 9;
constexpr int kInstantBingo = 4, kChests = 2;
constexpr int kLastRoomWithChests = 100;

}  // namespace

std::vector<int> makeList(engine::Rng& rng, const PowerUpMeter& m, ListRules rules) {
    std::vector<int> list;
    for (int pass = 0; pass < 2; ++pass)
        for (const std::vector<int>& pool : m.pools)
            list.push_back(pool[static_cast<size_t>(rng.range(0, static_cast<int>(pool.size())))]);
    // Removes one copy only: if both passes drew 9, a tutorial list still holds one 9, whereas
    // std::erase below clears every copy.
    auto dropFirst = [&list](int id) {
        auto it = std::find(list.begin(), list.end(), id);
        if (it != list.end()) list.erase(it);
    };
    if (rules.tutorial) {
        dropFirst(kDoubleMoney);
        dropFirst(kDoubleExp);
    }
    if (rules.treasure) std::erase(list, kInstantBingo);
    if (rules.room > kLastRoomWithChests) std::erase(list, kChests);
    return list;
}

bool canFill(const PowerUpMeter& m, float goal, bool roundOver) {
    return !roundOver && goal < 1 && m.coolDownLeft <= 0;
}

bool fillReadies(const PowerUpMeter& m, bool roundOver) {
    return m.fill >= 1 && !m.ready && m.coolDownLeft <= 0 && !roundOver;
}

float heading(const PowerUpMeter& m) {
    return m.rising ? m.goal : m.fill;
}

bool feed(PowerUpMeter& m, bool roundOver) {
    if (!canFill(m, heading(m), roundOver)) return false;
    // With 0.34 per daub, three quick feeds head for 0.34, 0.68 and 1.02; a fourth is refused
    // because the heading is no longer below 1.
    m.goal = heading(m) + m.perDaub;
    m.rising = true;
    return true;
}

bool riseEnds(PowerUpMeter& m, bool roundOver) {
    m.fill = m.goal;
    m.rising = false;
    return fillReadies(m, roundOver);
}

int takeNext(PowerUpMeter& m) {
    if (m.list.empty()) return -1;
    if (m.next >= static_cast<int>(m.list.size())) m.next = 0;
    const int id = m.list[static_cast<size_t>(m.next)];
    ++m.next;
    if (id == kDoubleMoney || id == kDoubleExp) std::erase(m.list, id);
    if (m.next >= static_cast<int>(m.list.size())) m.next = 0;
    return id;
}

void makeReady(PowerUpMeter& m, int id) {
    m.ready = true;
    m.readyItem = id;
}

void startCoolDown(PowerUpMeter& m) {
    m.coolDownLeft = m.coolDown;
    m.ready = false;
}

bool runCoolDown(PowerUpMeter& m, float dt) {
    if (m.coolDownLeft <= 0) return false;
    m.coolDownLeft -= dt;
    // The last frame can take coolDownLeft below zero, so the fill is clamped at 0.
    m.fill = std::max(0.0f, m.coolDownLeft / m.coolDown);
    return true;
}

void openOffer(PowerUpMeter& m, int id) {
    m.offerItem = id;
    m.offerShowing = true;
}

void closeOffer(PowerUpMeter& m) {
    m.offerShowing = false;
    m.offerItem = -1;
}

bool offerOpenFor(const PowerUpMeter& m, int id) {
    return m.offerShowing && m.offerItem == id;
}

void speedUp(PowerUpMeter& m) {
    m.coolDown = 0.1f;
    m.perDaub *= 1.5f;
}

void halveCoolDown(PowerUpMeter& m) {
    m.coolDown *= 0.5f;
}

// Works on the current value, so repeated calls compound: 20 percent turns 6 seconds into 4.8, and
// again into 3.84.
void shortenCoolDown(PowerUpMeter& m, int percent) {
    m.coolDown *= 1 - static_cast<float>(percent) / 100;
}

}  // namespace powerUpMeter
