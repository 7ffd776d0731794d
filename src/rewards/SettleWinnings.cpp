/*
 * Works out what a round earned without granting any of it. settleWinnings first takes the slot
 * maximums and bonus rates from the collection row, then the room's or mode's row, and stops with
 * nothing if either is absent. Coins and chips are summed in 64 bits, multiplied by their rate,
 * truncated, multiplied by the bet and only then clamped to 32 bits. The tier lists built on the
 * way leave the star bonus and the extra chips out.
 */
#include "rewards/SettleWinnings.h"

#include <algorithm>
#include <limits>
#include <string>

#include "core/GameData.h"
#include "engine/base/Log.h"
#include "player/LevelManager.h"
#include "player/PlayerData.h"

namespace {

struct RoomRow {
    int32_t rewardMoney = 0;
    int32_t price = 0;
    float ratio = 0;
};

// Negative totals become 0, so no winnings can take anything from the player.
int32_t clampToInt32(int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, 0, std::numeric_limits<int32_t>::max()));
}

// Truncation toward zero of a single-precision value, held inside the 32-bit range.
int32_t truncFloat(float v) {
    // Written as a negated test so that NaN also gives 0.
    if (!(v > 0)) return 0;
    // This is the largest float below 2^31; converting anything above it to int32_t would be
    // undefined.
    if (v >= 2147483520.0f) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(v);
}

// Null for an unknown city or a star level outside its rows. The row stays owned by GameData, so
// the pointer must not be freed.
const CollectReward* collectRow(int32_t city, int32_t star) {
    const auto* rows = GameData::mCollectReward.find(city);
    if (rows == nullptr || star < 0 || static_cast<size_t>(star) >= rows->size()) return nullptr;
    return (*rows)[static_cast<size_t>(star)].get();
}

bool isCity(int32_t room) {
    return room >= 0 && room <= kLastCityRoom;
}

bool applyCollection(const RoundResult& result, const CollectStanding& collect, SettleWinnings& w) {
    const CollectReward* row = collectRow(collect.city, collect.star);
    if (row == nullptr) {
        engine::Log::error(isCity(result.room)
                               ? "ui_settleMent: no collection row of city " +
                                     std::to_string(collect.city) + " at star level " +
                                     std::to_string(collect.star)
                               : "ui_settleMent: no collection row of the last city " +
                                     std::to_string(collect.city));
        return false;
    }
    w.maxArray = row->m_condition;
    // Rooms beyond the cities take only the slot maximums; their rates stay 1 and their
    // collectLevel 0.
    if (!isCity(result.room)) return true;
    w.collectLevel = collect.star;
    const float rate = 1.0f + static_cast<float>(row->m_buffValue / 100);
    // Star level 1 raises coins alone, level 2 and above raise coins and chips by the same rate.
    if (w.collectLevel >= 1) w.coinsRate = rate;
    if (w.collectLevel >= 2) w.chipRate = rate;
    return true;
}

// The room's row of a treasure mode; a mode the room does not list falls back to row 1.
const NewModeConfig* modeConfig(const NewModeConfigMap& modes, GameMode mode) {
    int id = 1;
    // The first entry with this mode wins; id keeps its 1 when none matches, and the lookup below
    // may still find no such row.
    for (const auto& [key, config] : modes)
        if (config.m_mode == mode) {
            id = key;
            break;
        }
    return modes.find(id);
}

std::optional<RoomRow> roomRow(const RoundResult& result) {
    const levelData* level = GameData::mLevelData.find(result.room);
    if (level == nullptr) {
        engine::Log::error("ui_settleMent: no level row for room " + std::to_string(result.room));
        return std::nullopt;
    }
    const GameMode mode = result.mode;
    // Outside the four treasure modes the level's own row pays. A treasure mode needs a config and
    // never falls back to the level row.
    if (mode < GameMode_treasure1 || mode > GameMode_treasure4)
        return RoomRow{level->mRewardMoney, level->mPrice, level->ratio};
    const NewModeConfig* config =
        level->m_newModeData ? modeConfig(*level->m_newModeData, mode) : nullptr;
    if (config == nullptr) {
        engine::Log::error("ui_settleMent: room " + std::to_string(result.room) + " has no mode " +
                           std::to_string(static_cast<int>(mode)));
        return std::nullopt;
    }
    return RoomRow{config->mRewardMoney, config->mPrice, config->ratio};
}

// Each tier counts the cards with at least that many lines; the last counts every line past
// the fourth. The list stops at the first empty tier.
int64_t listBetTiers(const RoundResult& result, int32_t unit, SettleWinnings& w) {
    int64_t chips = 0;
    for (int tier = 1; tier <= 5; ++tier) {
        int64_t count = 0;
        for (const auto& [card, lines] : result.linesPerCard) {
            // Over all tiers each line counts once. Cards with 3 lines and 1 line give tiers of 2,
            // 1 and 1, four in total; a card with 7 lines gives one in each of the first four
            // tiers and 3 in the fifth.
            if (tier < 5 && lines >= tier) ++count;
            if (tier == 5 && lines >= 5) count += lines - 4;
        }
        // A card that reaches a tier has also reached those below it, so after an empty tier the
        // rest are empty too.
        if (count == 0) break;
        const int64_t tierChips = count * unit;
        w.tierChips.push_back(clampToInt32(tierChips));
        w.tierChipsAtBet.push_back(clampToInt32(tierChips * result.bet));
        chips += tierChips;
    }
    return chips;
}

}  // namespace

CollectStanding CollectStanding::forRoom(int32_t room) {
    // Beyond the cities the last opened city stands in; cities count from 0, hence the minus one.
    const int32_t city = isCity(room) ? room : PlayerData::mCityCount - 1;
    return CollectStanding{city, LevelManager::getCollectLevel(city)};
}

int32_t CollectStanding::shownCity(int32_t room, int32_t cityCount) {
    return room > 100 ? cityCount - 1 : room;
}

std::optional<SettleWinnings> settleWinnings(const RoundResult& result,
                                             const CollectStanding& collect) {
    SettleWinnings w;
    // Must run before the totals below, which use the rates it sets.
    if (!applyCollection(result, collect, w)) return std::nullopt;
    const std::optional<RoomRow> row = roomRow(result);
    if (!row) return std::nullopt;

    const int64_t num = result.bingos();
    const bool baseCoins = result.mode >= GameMode_normal && result.mode <= GameMode_treasure4;
    int64_t coins = 0;
    // The room's reward is paid once per round, extraBingoMoney once per line, and neither without
    // a line. With a reward of 100, no extraMoney and 10 per line, three lines make 130.
    if (num >= 1 && baseCoins)
        coins =
            int64_t{row->rewardMoney} + result.extraMoney + num * int64_t{result.extraBingoMoney};
    w.exp = clampToInt32(int64_t{result.keyNum} * (result.doubleExp ? 2 : 1));
    // These bags pay even in a round without a line, and doubleMoney doubles them alone.
    for (int32_t bag : result.itemsWon.usedMoneyBouns)
        coins += int64_t{bag} * (result.doubleMoney ? 2 : 1);
    if (result.room <= kLastCityRoom) w.chests = std::max(result.itemsWon.boxCount, 0);
    w.bingos = clampToInt32(num);

    // The chips of a line follow the room's price; the product is taken in single precision.
    const int32_t unit = truncFloat(row->ratio * static_cast<float>(row->price));
    const int64_t chips = listBetTiers(result, unit, w);

    const int64_t bet = result.bet;
    // Truncation comes before the bet: 5 coins at a rate of 1.5 make 7, and a bet of 3 pays 21,
    // not 22.
    w.coins = clampToInt32(bet * truncFloat(w.coinsRate * static_cast<float>(coins)));
    // extraChip joins after the tiers were listed, so it gets the rate and the bet but appears in
    // no tier.
    w.chips =
        clampToInt32(bet * truncFloat(w.chipRate * static_cast<float>(chips + result.extraChip)));
    return w;
}
