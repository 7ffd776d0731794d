/*
 * Turns the player's saved state, the level table and the settings into plain values for the
 * lobby. Most functions just read and compute; newlyCompleted, takeBackupTurn and
 * countSummerShowing also change state, so calling them twice is not the same as calling them
 * once.
 */
#include "lobby/LobbyBoard.h"

#include <algorithm>
#include <cmath>

#include "core/GameData.h"
#include "engine/base/Culture.h"
#include "engine/base/Settings.h"
#include "lobby/LobbyOffers.h"
#include "player/LevelManager.h"
#include "player/PlayerData.h"

namespace lobbyBoard {

namespace {

constexpr int32_t kClaimable = 1;

}  // namespace

std::string percentText(double part, double whole) {
    // Written as a negated test so that NaN is caught along with zero and negative totals.
    if (!(whole > 0)) return "0%";
    // Cut off, not rounded: 2 of 3 gives "66%", and "100%" does not appear before the whole is
    // reached.
    return engine::culture::formatInt(static_cast<int64_t>(std::trunc(part / whole * 100))) + "%";
}

float fraction(double part, double whole) {
    return whole > 0 ? static_cast<float>(part / whole) : 0.0f;
}

TitleBar titleBar() {
    TitleBar bar;
    bar.coins = PlayerData::Money();
    bar.chips = PlayerData::Chip();
    bar.tickets = PlayerData::Ticket();
    for (size_t i = 0; i < bar.items.size(); ++i) {
        bar.items[i] = PlayerData::mItemNum[i];
        bar.itemSum += bar.items[i];
    }
    const double need = PlayerData::getNextExp();
    const double exp = PlayerData::Exp();
    bar.expFill = fraction(exp, need);
    bar.levelText = engine::culture::formatInt(PlayerData::mLevel);
    bar.expPercent = percentText(exp, need);
    return bar;
}

CityCell cityCell(int32_t city) {
    CityCell c;
    c.held = LevelManager::getCollectNum(city);
    c.needed = LevelManager::getCollectTotal(city);
    // Pieces beyond the need are capped for the bar alone: 12 held of 10 shows "100%" and a full
    // bar, while held stays 12.
    const int32_t shown = std::min(c.held, c.needed);
    c.percent = percentText(shown, c.needed);
    c.fill = fraction(shown, c.needed);
    const levelData* row = GameData::mLevelData.find(city);
    // A city that the level table lacks counts as unlocked, although the struct starts out as
    // locked.
    c.locked = row && !lobbyOffers::roomOpen(PlayerData::mLevel, row->mLevel);
    c.stars = LevelManager::getCollectLevel(city);
    c.rewardReady = LevelManager::isCanReceiveReward(city);
    return c;
}

int32_t claimableTasks(std::span<const int32_t> tasks,
                       const engine::OrderedMap<int32_t, int32_t>& achievements) {
    int32_t n = 0;
    for (int32_t state : tasks)
        if (state == kClaimable) ++n;
    for (const auto& [id, state] : achievements)
        if (state == kClaimable) ++n;
    return n;
}

std::vector<int32_t> newlyCompleted(std::span<const int32_t> tasks, std::vector<int>& announced) {
    std::vector<int32_t> newly;
    for (size_t i = 0; i < tasks.size(); ++i) {
        if (tasks[i] != kClaimable) continue;
        const int32_t slot = static_cast<int32_t>(i);
        // The caller keeps the announced list between calls. With tasks {1, 0, 1} and announced
        // {0}, slot 2 is returned and the list becomes {0, 2}.
        if (std::find(announced.begin(), announced.end(), slot) == announced.end()) {
            newly.push_back(slot);
            announced.push_back(slot);
        }
    }
    return newly;
}

std::optional<int64_t> spinBadge(int32_t dailyVideos, int32_t tickets) {
    if (dailyVideos < 1) return std::nullopt;
    // Widened before adding, so two large 32-bit counts cannot overflow. With 2 videos and 5
    // tickets the badge says 7; with no videos it is hidden, even if tickets remain.
    return int64_t{dailyVideos} + tickets;
}

bool takeBackupTurn(bool& asked) {
    // The first call sets the flag and returns false; later calls return true for as long as the
    // caller's flag stays set.
    if (asked) return true;
    asked = true;
    return false;
}

int32_t cityToCentre(int32_t lastRoom, int32_t furthestCity) {
    // Room 100 still counts as a city and is centred itself, while 101 gives the furthest city.
    return lastRoom <= kLastCity ? lastRoom : furthestCity;
}

bool summerOfferOpen() {
    return !PlayerData::isBuyShopItem(kSummerPack);
}

namespace {
constexpr const char* kSummerCount = "popEaster2023DailyCount";
}  // namespace

int32_t summerShowings() {
    return engine::Settings::getInt(kSummerCount, 0);
}

void countSummerShowing() {
    engine::Settings::setInt(kSummerCount, summerShowings() + 1);
    engine::Settings::save();
}

}  // namespace lobbyBoard
