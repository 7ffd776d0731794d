// Statistics counters: today's value, the never-reset total, and both per city.

#include <numeric>

#include "core/Global.h"
#include "core/Hooks.h"
#include "core/RoundResult.h"
#include "player/PlayerData.h"
#include "player/PlayerDataDetail.h"

using player_detail::addClamped;

namespace {

// The highest room id the guarded counters accept: id 100 still counts, id 101 is dropped by
// addCounter before anything changes.
constexpr int32_t kLastCountedRoom = 100;

// Type 0 selects today's value and every other type selects the total, so a stray type such as 7
// reads as the total.
int32_t pick(int32_t type, int32_t daily, int32_t total) {
    return type == 0 ? daily : total;
}

// Adds in 64 bits and clamps once at the end. Cities holding 2,000,000,000 and 1,000,000,000 give
// 2,147,483,647 rather than a wrapped negative number. An empty map gives 0.
int32_t sumOf(const CityCounterMap& map) {
    int64_t sum = 0;
    for (const auto& entry : map) sum += entry.second;
    return player_detail::clampInt32(sum);
}

// Reads through get with 0 as the fallback, so a city that was never counted answers 0. The type
// is chosen as in pick.
int32_t cityValue(int32_t type, int32_t id, const CityCounterMap& daily,
                  const CityCounterMap& total) {
    return (type == 0 ? daily : total).get(id, 0);
}

// Adds num to the counters of one quantity. Each per-city map counts on its own from 0, so a
// city missing from one map never copies today's value over the total.
void addCounter(int32_t id, int32_t num, bool roomGuard, int32_t& daily, int32_t* total,
                CityCounterMap& dailyMap, CityCounterMap& totalMap) {
    // The guard comes before every write, so a refused room changes neither the overall counters
    // nor the per-city ones, and the two stay in step.
    if (roomGuard && id > kLastCountedRoom) return;
    daily = addClamped(daily, num);
    // A null total marks a quantity that stores no overall total. Its getter derives that figure
    // from totalMap instead.
    if (total != nullptr) *total = addClamped(*total, num);
    // The overall counter and the city entry clamp separately. With num 3, a city at 4 goes to 7
    // while the overall value goes from 10 to 13.
    int32_t& dailyCity = dailyMap[id];
    dailyCity = addClamped(dailyCity, num);
    int32_t& totalCity = totalMap[id];
    totalCity = addClamped(totalCity, num);
}

}  // namespace

// Stricter than the other getters: only type 1 reads the total, and any type besides 0 and 1 gives
// 0.
int32_t PlayerData::GetEarnCoins(int32_t type) {
    if (type == 0) return EarnCoins;
    return type == 1 ? t_EarnCoins : 0;
}

int32_t PlayerData::GetEarnCredits(int32_t type) {
    return pick(type, EarnCredits, t_EarnCredits);
}
int32_t PlayerData::GetUsePropTImes(int32_t type) {
    return pick(type, UsePropTImes, t_UsePropTImes);
}
int32_t PlayerData::GetDaubBingos(int32_t type) {
    return pick(type, DaubBingos, t_DaubBingos);
}
int32_t PlayerData::GetPlayMatches(int32_t type) {
    return pick(type, PlayMatchs, t_PlayMatchs);
}
// Takes both figures through the same getter, so the pair follows the 0 and 1 convention of pick.
RoundPlays PlayerData::playsSoFar() {
    return {.today = GetPlayMatches(0), .inAll = GetPlayMatches(1)};
}
int32_t PlayerData::GetWatchAdsTime(int32_t type) {
    return pick(type, WatchAdsTimes, t_WatchAdsTimes);
}

// The total has no field of its own and is summed over the cities on each call, while today's
// value is a plain field. The same split holds for the triple, quad, jackpot and collection
// getters below.
int32_t PlayerData::GetGetDoubleBingo(int32_t type) {
    return type == 0 ? GetDoubleBingo : sumOf(t_GetDoubleBingoInIslandDic);
}
int32_t PlayerData::GetGetTrippleBingo(int32_t type) {
    return type == 0 ? GetTrippleBingo : sumOf(t_GetTrippleBingoInIslandDic);
}
int32_t PlayerData::GetGetQuadBingo(int32_t type) {
    return type == 0 ? GetQuadBingo : sumOf(t_GetQuadBingoInIslandDic);
}
int32_t PlayerData::GetGetJackpotBingo(int32_t type) {
    return type == 0 ? GetJackpotBingo : sumOf(t_GetJackpotBingoInIslandDic);
}
int32_t PlayerData::GetGetCOllections(int32_t type) {
    return type == 0 ? GetCollections : sumOf(t_GetCollectionsInIslandDic);
}

int32_t PlayerData::GetUseProTimesInIsIalnd(int32_t type, int32_t id) {
    return cityValue(type, id, UsePropTimesInIslandDic, t_UsePropTimesInIslandDic);
}
int32_t PlayerData::GetDaubBingsinIsLand(int32_t type, int32_t id) {
    return cityValue(type, id, DaubBingosInIslandDic, t_DaubBingosInIslandDic);
}
int32_t PlayerData::GetPlayMatchsInIsland(int32_t type, int32_t id) {
    return cityValue(type, id, PlayMatchsInIslandDic, t_PlayMatchsInIslandDic);
}
int32_t PlayerData::GetEarnCoinsInIsLand(int32_t type, int32_t id) {
    return cityValue(type, id, EarnCoinsInIslandDic, t_EarnCoinsInIslandDic);
}
int32_t PlayerData::GetEarnCreditsInIsLand(int32_t type, int32_t id) {
    return cityValue(type, id, EarnCreditsInIslandDic, t_EarnCreditsInIslandDic);
}
int32_t PlayerData::GetGetDoubleBingoInIsland(int32_t type, int32_t id) {
    return cityValue(type, id, GetDoubleBingoInIslandDic, t_GetDoubleBingoInIslandDic);
}
int32_t PlayerData::GetGetTrippleBingoInisLand(int32_t type, int32_t id) {
    return cityValue(type, id, GetTrippleBingoInIslandDic, t_GetTrippleBingoInIslandDic);
}
int32_t PlayerData::GetGetQuadBingoInIsland(int32_t type, int32_t id) {
    return cityValue(type, id, GetQuadBingoInIslandDic, t_GetQuadBingoInIslandDic);
}
int32_t PlayerData::GetGetJackpotBingoInIsland(int32_t type, int32_t id) {
    return cityValue(type, id, GetJackpotBingoInIslandDic, t_GetJackpotBingoInIslandDic);
}
int32_t PlayerData::GetGetCollectionsInIsLand(int32_t type, int32_t id) {
    return cityValue(type, id, GetCollectionsInIslandDic, t_GetCollectionsInIslandDic);
}

// The coin, credit, prop, daub and match counters pass true for the guard and give the address of
// a stored total, so one call updates four places: today, total, and the city's entry in both
// maps.
void PlayerData::AddEarnCoins(int32_t id, int32_t num) {
    addCounter(id, num, true, EarnCoins, &t_EarnCoins, EarnCoinsInIslandDic,
               t_EarnCoinsInIslandDic);
}
void PlayerData::AddEarnCredits(int32_t id, int32_t num) {
    addCounter(id, num, true, EarnCredits, &t_EarnCredits, EarnCreditsInIslandDic,
               t_EarnCreditsInIslandDic);
}
void PlayerData::AddUsePropTimes(int32_t id, int32_t num) {
    addCounter(id, num, true, UsePropTImes, &t_UsePropTImes, UsePropTimesInIslandDic,
               t_UsePropTimesInIslandDic);
}
void PlayerData::AddDaubBingos(int32_t id, int32_t num) {
    addCounter(id, num, true, DaubBingos, &t_DaubBingos, DaubBingosInIslandDic,
               t_DaubBingosInIslandDic);
}
void PlayerData::AddPlaymatchs(int32_t id, int32_t num) {
    addCounter(id, num, true, PlayMatchs, &t_PlayMatchs, PlayMatchsInIslandDic,
               t_PlayMatchsInIslandDic);
}
// Passes false, so rooms above 100 count here too, and nullptr, because GetGetDoubleBingo sums the
// per-city totals. Handing over a separate total as well would create a second figure to keep in
// step.
void PlayerData::AddGetDoubleBingo(int32_t id, int32_t num) {
    addCounter(id, num, false, GetDoubleBingo, nullptr, GetDoubleBingoInIslandDic,
               t_GetDoubleBingoInIslandDic);
}
void PlayerData::AddGetTrippleBingo(int32_t id, int32_t num) {
    addCounter(id, num, false, GetTrippleBingo, nullptr, GetTrippleBingoInIslandDic,
               t_GetTrippleBingoInIslandDic);
}
void PlayerData::AddGetQuadBingo(int32_t id, int32_t num) {
    addCounter(id, num, false, GetQuadBingo, nullptr, GetQuadBingoInIslandDic,
               t_GetQuadBingoInIslandDic);
}
void PlayerData::AddGetJackporBingo(int32_t id, int32_t num) {
    addCounter(id, num, false, GetJackpotBingo, nullptr, GetJackpotBingoInIslandDic,
               t_GetJackpotBingoInIslandDic);
}
// Differs from the bingo counters in using the room guard, yet like them it stores no overall
// total.
void PlayerData::AddGetCollection(int32_t id, int32_t num) {
    addCounter(id, num, true, GetCollections, nullptr, GetCollectionsInIslandDic,
               t_GetCollectionsInIslandDic);
}

// Counts one watched ad, with no per-city part.
void PlayerData::AddWatchAdsTime() {
    WatchAdsTimes = addClamped(WatchAdsTimes, 1);
    t_WatchAdsTimes = addClamped(t_WatchAdsTimes, 1);
    // Tests for exactly 5, not for at least 5. The total grows by one per call, so the events go
    // out on the call that takes it from 4 to 5 and not on the sixth or later ones.
    if (t_WatchAdsTimes != 5) return;
    player_detail::sendMilestone("video_5");
    player_detail::sendStatsEvent("f_video_5");
    PlayerHooks::afVideoCount();
}

// Clears today's side and leaves the t_ fields and maps untouched. A new daily counter has to be
// added to these lists, or its value carries over into the next day.
void PlayerData::ClearDailyData() {
    for (int32_t* daily :
         {&EarnCoins, &EarnCredits, &UsePropTImes, &DaubBingos, &PlayMatchs, &GetDoubleBingo,
          &GetTrippleBingo, &GetQuadBingo, &GetJackpotBingo, &GetCollections})
        *daily = 0;
    for (CityCounterMap* map :
         {&EarnCoinsInIslandDic, &EarnCreditsInIslandDic, &UsePropTimesInIslandDic,
          &DaubBingosInIslandDic, &PlayMatchsInIslandDic, &GetDoubleBingoInIslandDic,
          &GetTrippleBingoInIslandDic, &GetQuadBingoInIslandDic, &GetJackpotBingoInIslandDic,
          &GetCollectionsInIslandDic})
        Global::resetList(*map);
    // Stands outside the lists above because ads have no per-city map.
    WatchAdsTimes = 0;
    IsLingquFirstDailyPresent = false;
    IsLingquSecendDailyPresent = false;
    // Saved once, after all the resets, so the file does not receive a half-cleared day.
    saveToFile();
}
