/*
 * Changes the live player state: currencies, level, stock, tasks, offers and timed gifts. The
 * fields are references into the one PlayerState, so each method edits it in place; adders with a
 * save flag then rewrite the save file on request, while many other methods leave saving to the
 * caller. Experience drives the level, and each level reached sends events and may open the next
 * city. The player_detail helpers for tasks, achievements and list sizes take the state as an
 * argument, so they also work on one that is not live.
 */
#include "player/PlayerData.h"

#include <algorithm>
#include <numeric>
#include <string>

#include "core/GameData.h"
#include "core/Global.h"
#include "core/Hooks.h"
#include "engine/base/Clock.h"
#include "engine/base/Culture.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Settings.h"
#include "player/PlayerDataDetail.h"

using player_detail::addClamped;
using player_detail::addFloored;

namespace player_detail {

double unixSecondsNow() {
    return engine::Clock::utcNow().toUnixSeconds();
}

size_t collectRowCount() {
    return GameData::mCollectData.size();
}
size_t roomRowCount() {
    return GameData::mLevelData.size();
}

bool firstOnlineTime(engine::TimeSpan& out) {
    const auto* row = GameData::mOnlineTimeData.find(0);
    // The key may be absent or hold an empty pointer; in both cases out keeps its old value.
    if (row == nullptr || !*row) return false;
    out = engine::TimeSpan::fromMinutes((*row)->time);
    return true;
}

void drawDailyTasks(PlayerState& s) {
    s.taskList.fill(0);
    // States are cleared together with the tasks, because judge never lowers a claimed 2 and an
    // old claim would carry over to the new draw.
    s.taskListState.fill(0);
    // Index 0 marks an empty slot, so it is never offered. Drawing from the tasks not yet
    // taken keeps every draw uniform and ends even when the table has fewer than five tasks.
    const int n = static_cast<int>(Global::getDailyTask().size());
    std::vector<int32_t> pool;
    for (int i = 1; i < n; ++i) pool.push_back(i);
    for (size_t slot = 0; slot < 4 && !pool.empty(); ++slot) {
        // Relies on range excluding its upper bound: with three tasks left, pick is 0, 1 or 2.
        const int pick = engine::Random::range(0, static_cast<int>(pool.size()));
        s.taskList[slot] = pool[static_cast<size_t>(pick)];
        pool.erase(pool.begin() + pick);
    }
}

// Copies the older positional states into the map keyed by achievement id. Position 0 belongs to
// table row 16 and position 119 to row 135; a position whose row is missing is skipped. An id
// already in the map is overwritten.
void migrateAchievements(PlayerState& s) {
    constexpr int kPositions = 120;
    constexpr int kFirstAchievementRow = 16;
    for (int p = 0; p < kPositions; ++p) {
        const auto* row = GameData::mTaskDataDic.find(p + kFirstAchievementRow);
        if (row == nullptr || !*row) continue;
        s.newachievementListState.set((*row)->id, s.achievementListState[static_cast<size_t>(p)]);
    }
}

// Only ever lengthens the lists, so a save made with smaller tables gets zeros for the new entries
// and keeps its values at their indices.
void padPerCityLists(PlayerState& s) {
    if (s.mCollect.size() < collectRowCount()) s.mCollect.resize(collectRowCount(), 0);
    if (s.mOverFlowCollect.size() < collectRowCount())
        s.mOverFlowCollect.resize(collectRowCount(), 0);
    if (s.playNewModePassCount.size() < roomRowCount())
        s.playNewModePassCount.resize(roomRowCount());
    // The floor at 0 matters: a negative level count cast to size_t would ask for an enormous
    // list. Ten cities give 60 slots, six for each.
    const size_t itemSlots = static_cast<size_t>(std::max(0, Global::mMaxLevel)) * 6;
    if (s.mItemGetTime.size() < itemSlots) s.mItemGetTime.resize(itemSlots, 0);
    // canMakeBeerNum takes the minimum over the list, so a shorter list would let a beer be made
    // without some ingredients.
    constexpr size_t kBeerIngredients = 5;
    if (s.m_canMakeBeerItem.size() < kBeerIngredients)
        s.m_canMakeBeerItem.resize(kBeerIngredients, 0);
}

void sendEvent(std::string_view key, std::string_view param) {
    PlayerHooks::onEvent(key, param);
}

void sendMilestone(std::string_view milestone) {
    PlayerHooks::attributionMilestone(milestone);
}

void sendStatsEvent(std::string_view name) {
    if (Global::statsEnable) PlayerHooks::statsEvent(name);
}

}  // namespace player_detail

namespace {

// The UTC date as the digits of its "en-US" short form: 12/26/2026 gives 12262026.
int32_t completionStamp() {
    std::string text = engine::Clock::utcNow().toShortDateString();
    std::erase(text, '/');
    // 0 is what addCollect reads as not yet stamped.
    int32_t value = 0;
    engine::culture::parseInt(text, value);
    return value;
}

bool isAttributedLevel(int level) {
    constexpr int kLevels[] = {2, 4, 5, 7, 10, 12, 15, 20, 25};
    return std::find(std::begin(kLevels), std::end(kLevels), level) != std::end(kLevels);
}

// Opens at most one city for each level reached.
void unlockNextCity(int level) {
    if (PlayerData::mCityCount >= Global::mMaxLevel) return;
    const levelData* room = GameData::mLevelData.find(PlayerData::mCityCount);
    if (room == nullptr || level < room->mLevel) return;
    // mCityCount is both the number of open cities and the index of the next one, so addLevel must
    // run before the increment. With one city open, row 1 sets the level needed, and the event
    // then names unlock_landmark2.
    LevelManager::addLevel(PlayerData::mCityCount);
    PlayerData::mCityCount += 1;
    if (PlayerData::mCityCount == 2) player_detail::sendMilestone("second_city");
    player_detail::sendEvent("unlock_landmark" + std::to_string(PlayerData::mCityCount), "param,1");
}

// Runs once for every level gained, even when one addExp call crosses several. Level 5 sends all
// four kinds of level event; level 11 sends only the statistics event and level_num.
void onLevelReached(int level) {
    const std::string n = std::to_string(level);
    if (level >= 2 && level <= 10) PlayerHooks::afLevelUp("af_levelup_" + n, n);
    if (isAttributedLevel(level)) player_detail::sendMilestone("level_" + n);
    player_detail::sendStatsEvent("f_level_" + n);
    unlockNextCity(level);
    player_detail::sendEvent("level_num", "param,level_" + n);
}

}  // namespace

// ---- Currencies, level and stock ----

void PlayerData::addMoney(int32_t num, bool save) {
    // A spend above the balance is not refused: with 30 coins, adding -50 leaves 0. Callers must
    // check the balance first.
    setMoney(addFloored(Money(), num));
    if (save) saveToFile();
}

void PlayerData::addChip(int32_t num, bool save) {
    setChip(addFloored(Chip(), num));
    if (save) saveToFile();
}

void PlayerData::addTicket(int32_t num, bool save) {
    setTicket(addFloored(Ticket(), num));
    if (save) saveToFile();
}

void PlayerData::addTipTimes(int32_t num, bool save) {
    mTipTimes = addFloored(mTipTimes, num);
    if (save) saveToFile();
}

void PlayerData::addItem(int32_t idx, int32_t num, bool save) {
    if (idx < 0 || static_cast<size_t>(idx) >= mItemNum.size()) {
        engine::Log::warning("PlayerData::addItem: no power-up " + std::to_string(idx));
        // Leaves before the save as well, so a bad index writes nothing.
        return;
    }
    int32_t& stock = mItemNum[static_cast<size_t>(idx)];
    stock = addFloored(stock, num);
    if (save) saveToFile();
}

int32_t PlayerData::getItemNum() {
    // The 64-bit start value sets the type of the running sum, which several full slots would
    // overflow in 32 bits.
    return player_detail::clampInt32(std::accumulate(mItemNum.begin(), mItemNum.end(), int64_t{0}));
}

int32_t PlayerData::getNextExp() {
    return getNextExp(mLevel);
}

int32_t PlayerData::getNextExp(int32_t lv) {
    return player_detail::clampInt32(int64_t{lv} * 50);
}

// Spends experience level by level, each level costing 50 times its number. At level 1 with 40
// experience, adding 120 gives 160: 50 go to reach level 2, 100 to reach level 3, and 10 remain.
void PlayerData::addExp(int32_t num, bool save) {
    int64_t exp = int64_t{Exp()} + num;
    // A level below 1 (only in a damaged file) needs nothing and would never stop rising.
    for (int64_t need = int64_t{mLevel} * 50; need > 0 && exp >= need;
         need = int64_t{mLevel} * 50) {
        exp -= need;
        mLevel += 1;
        // Called with mLevel already raised but the new experience not yet stored, so code reached
        // from here still reads the old Exp().
        onLevelReached(mLevel);
    }
    setExp(player_detail::clampInt32(exp));
    if (save) saveToFile();
}

void PlayerData::addCollect(int32_t levelIdx, int32_t puzzleIdx, bool save, int32_t num) {
    const auto* rows = GameData::mCollectReward.find(levelIdx);
    // A negative value becomes a huge index in this cast and fails the size check below.
    const auto star = static_cast<size_t>(LevelManager::getCollectLevel(levelIdx));
    if (rows == nullptr || star >= rows->size() || puzzleIdx < 0 ||
        static_cast<size_t>(puzzleIdx) >= mCollect.size()) {
        engine::Log::warning("PlayerData::addCollect: no piece " + std::to_string(puzzleIdx) +
                             " in city " + std::to_string(levelIdx));
        return;
    }
    // puzzleIdx counts through all cities, six pieces each, so piece 14 uses condition 2. The
    // caller must pass the levelIdx of the city that holds the piece.
    const int32_t target = (*rows)[star]->m_condition[static_cast<size_t>(puzzleIdx % 6)];
    int32_t& held = mCollect[static_cast<size_t>(puzzleIdx)];
    // With a target of 6, holding 5 and adding 3 gives 6, while the default num of 0 turns 6 into
    // 7.
    held = num != 0 ? std::min(addClamped(held, num), target) : addClamped(held, 1);
    const auto slot = static_cast<size_t>(puzzleIdx);
    // An existing stamp is kept, so further pieces do not move the completion date.
    if (held >= target && slot < mItemGetTime.size() && mItemGetTime[slot] < 1)
        mItemGetTime[slot] = completionStamp();
    if (save) saveToFile();
}

void PlayerData::addCardNum(int32_t num, bool save) {
    mCardCount = addClamped(mCardCount, num);
    if (save) saveToFile();
}

void PlayerData::addBingoNum(int32_t num, bool save) {
    mBingoCount = addClamped(mBingoCount, num);
    if (save) saveToFile();
}

void PlayerData::RemoveAds() {
    isRemoveAds = true;
}

bool PlayerData::IsRemoveAds() {
    return isRemoveAds;
}

// ---- Tasks and achievements ----

std::array<int32_t, 8>& PlayerData::getDailyTask() {
    return taskList;
}

std::array<int32_t, 8>& PlayerData::GetTaskListState() {
    return taskListState;
}

engine::OrderedMap<int32_t, int32_t>& PlayerData::GetAchievementStataList() {
    return newachievementListState;
}

namespace {

// Only the claimed state 2 is final. With a target of 10, progress 12 gives 1, and a later
// progress of 3 puts it back to 0.
int32_t judge(int32_t& state, int32_t target, int32_t progress) {
    if (state != 2) state = progress >= target ? 1 : 0;
    return state;
}

}  // namespace

// Not a plain getter: it stores the state judged from target num and progress num1. An id outside
// the list reads as open.
int32_t PlayerData::GetTaskState(int32_t id, int32_t num, int32_t num1) {
    if (id < 0 || static_cast<size_t>(id) >= taskListState.size()) return 0;
    return judge(taskListState[static_cast<size_t>(id)], num, num1);
}

int32_t PlayerData::GetAchievement(int32_t id, int32_t num, int32_t num1) {
    int32_t* state = newachievementListState.find(id);
    // The first query of an id only registers it as open; progress is judged from the next query
    // on.
    if (state == nullptr) {
        newachievementListState.add(id, 0);
        return 0;
    }
    return judge(*state, num, num1);
}

// Marks the task claimed without checking that it was done, so the caller must have checked.
void PlayerData::CompleteTask(int32_t id) {
    if (id >= 0 && static_cast<size_t>(id) < taskListState.size())
        taskListState[static_cast<size_t>(id)] = 2;
    statsTaskEvent();
}

void PlayerData::CompleteAchievement(int32_t id) {
    newachievementListState.set(id, 2);
    statsTaskEvent();
}

// Numbers the first eight claims, tasks and achievements together, as get_1_rewards to
// get_8_rewards. The count lives in the settings, not the save file, and advances even while
// statistics are switched off.
void PlayerData::statsTaskEvent() {
    constexpr int kCountedClaims = 8;
    const int claims = engine::Settings::getInt("Fbase_task", 0);
    if (claims >= kCountedClaims) return;
    engine::Settings::setInt("Fbase_task", claims + 1);
    engine::Settings::save();
    player_detail::sendStatsEvent("get_" + std::to_string(claims + 1) + "_rewards");
}

int32_t PlayerData::GetPlayerLv() {
    return mLevel;
}

// ---- Daily state ----

void PlayerData::initDailySign(int32_t /*isNewPlayer*/) {
    isGetDailySignRew = false;
    continuousSignInDay = 0;
    // Dated one day back so that the last sign-in does not fall on today.
    mLastSignInTime = engine::Clock::now().addDays(-1);
}

void PlayerData::ResetDailyTask() {
    player_detail::drawDailyTasks(sState);
}

// ---- Events, offers and the bonus wheel ----

bool PlayerData::setPreActiveEvent(int32_t type, int32_t datatype) {
    if (type == m_preActiveEventType && datatype == m_preActiveEventDataType) return false;
    // Stored before clearTradeData because that call already saves; otherwise the file could
    // briefly pair the old event with cleared progress.
    m_preActiveEventType = type;
    m_preActiveEventDataType = datatype;
    clearTradeData();
    saveToFile();
    return true;
}

// The bits cleared below are offer ids under 64, so isBuyShopItem reports those packs as not taken
// afterwards.
void PlayerData::clearTradeData() {
    m_tradePuzzle = 0;
    m_round = 0;
    m_receiveState = 0;
    m_increaseItem = 0;
    Collection::Instance().ClearData();
    m_increaseReceiveState = {};
    // The event packs can be bought again.
    for (int bit : {42, 40, 60, 61}) mGift &= ~(int64_t{1} << bit);
    saveToFile();
}

engine::DateTime PlayerData::getActiveTime(int32_t id) {
    return m_activeTime.get(id, engine::DateTime::minValue());
}

void PlayerData::setActiveTime(int32_t id) {
    // Leaves one entry at most, so getActiveTime returns the minimum date for every other id.
    m_activeTime.clear();
    m_activeTime.set(id, engine::Clock::now());
}

int32_t PlayerData::canMakeBeerNum() {
    if (m_canMakeBeerItem.empty()) return 0;
    // Each beer takes one of every ingredient, so the scarcest decides: 3, 1, 2, 4, 2 makes one
    // beer.
    return *std::min_element(m_canMakeBeerItem.begin(), m_canMakeBeerItem.end());
}

int32_t PlayerData::makeBeerItemState() {
    // Counts the kinds in stock, not the pieces.
    return static_cast<int32_t>(std::count_if(m_canMakeBeerItem.begin(), m_canMakeBeerItem.end(),
                                              [](int32_t v) { return v > 0; }));
}

void PlayerData::mergeBeer() {
    const int32_t beers = canMakeBeerNum();
    if (beers <= 0) return;
    // Subtracting the minimum cannot make a count negative: 3, 1, 2, 4, 2 becomes 2, 0, 1, 3, 1.
    for (int32_t& count : m_canMakeBeerItem) count -= beers;
    m_beerMakeNum = addClamped(m_beerMakeNum, beers);
}

void PlayerData::setSpinReceiveState() {
    m_spinReceiveState.fill(false);
}

void PlayerData::setUseTicket(int32_t ratio) {
    for (size_t k = 0; k < m_giftDatetime.size(); ++k) {
        // The minimum date marks a slot without a date; only such slots collect used tickets.
        if (m_giftDatetime[k] == engine::DateTime::minValue())
            m_usedTicketList[k] = addClamped(m_usedTicketList[k], ratio);
    }
}

void PlayerData::setCountTime() {
    const engine::DateTime now = engine::Clock::now();
    for (size_t k = 0; k < m_giftDatetime.size(); ++k) {
        if (m_giftDatetime[k].addHours(12) < now) {
            // Back at the minimum date, the slot collects tickets again. A slot dated 08:00 gets
            // here once 20:00 has passed.
            m_giftDatetime[k] = engine::DateTime::minValue();
            m_usedTicketList[k] = 0;
        }
    }
}

namespace {

// The mask keeps the shift within 0 to 63, as a shift by 64 or more is undefined.
int64_t offerBit(int32_t shopId) {
    return int64_t{1} << (static_cast<uint32_t>(shopId) & 63u);
}

}  // namespace

bool PlayerData::isBuyShopItem(int32_t shopId) {
    if (shopId < 0) return false;
    if (shopId < 64) return (mGift & offerBit(shopId)) != 0;
    // Id 70 is word 0, bit 6, and id 130 is word 1, bit 2. Two words reach up to id 191.
    const auto word = static_cast<size_t>(shopId - 64) / 64;
    if (word >= mGiftHigh.size()) return false;
    return ((mGiftHigh[word] >> ((shopId - 64) % 64)) & 1u) != 0;
}

void PlayerData::setBuyShopItem(int32_t shopId) {
    if (shopId < 0) return;
    if (shopId < 64) {
        mGift |= offerBit(shopId);
        return;
    }
    const auto word = static_cast<size_t>(shopId - 64) / 64;
    if (word >= mGiftHigh.size()) {
        engine::Log::error("no one-time bit for shop id " + std::to_string(shopId));
        return;
    }
    mGiftHigh[word] |= uint64_t{1} << ((shopId - 64) % 64);
}

bool PlayerData::HadDoubleBuy(int32_t shopId) {
    return (mHadDoubleBuy & offerBit(shopId)) != 0;
}

void PlayerData::SetDoubleBuy(int32_t shopId) {
    mHadDoubleBuy |= offerBit(shopId);
}

void PlayerData::resetWeekGift() {
    m_weekendCount = 0;
    m_weekendItem = 0;
    // Clears the five lowest bits and keeps the higher ones.
    m_weekReceiveState &= ~0x1F;
    m_freeTime = engine::DateTime::minValue();
}

void PlayerData::rollWeekGift(engine::DateTime now) {
    const int weekday = now.dayOfWeek();
    const bool weekend = weekday == 0 || weekday == 6;
    // A player who comes only at weekends never starts on a weekday: the weekend the state was
    // earned in must be over by the date, not only by the day of the week.
    const bool later = m_weekGiftEnd != engine::DateTime::minValue() && now >= m_weekGiftEnd;
    // A state without a stored end date is kept on a weekend, since nothing shows that it belongs
    // to an earlier one.
    if (!weekend || later) resetWeekGift();
    // Days to the coming Monday, with Sunday as 0: Wednesday gives 5, Saturday 2, Sunday 1 and
    // Monday itself 7. The end is therefore midnight at the start of that Monday.
    const int days = weekday == 0 ? 1 : 8 - weekday;
    m_weekGiftEnd = now.date().addDays(days);
}

void PlayerData::saveLastVideoTime() {
    const std::string video = lastVideoTime.toString();
    const std::string shopVideo = lastShopVideoTime.toString();
    // Every save passes here; an unchanged pair is not flushed again, which keeps a save to one
    // synced write of the disk.
    if (engine::Settings::getString("lastVideoTime") == video &&
        engine::Settings::getString("lastShopVideoTime") == shopVideo)
        return;
    engine::Settings::setString("lastVideoTime", video);
    engine::Settings::setString("lastShopVideoTime", shopVideo);
    engine::Settings::save();
}

namespace {

engine::DateTime storedVideoTime(std::string_view key) {
    // A missing or unreadable date counts as one minute ago.
    const engine::DateTime fallback = engine::Clock::now().addMinutes(-1);
    if (!engine::Settings::hasKey(key)) return fallback;
    const std::string text = engine::Settings::getString(key);
    if (auto parsed = engine::DateTime::parse(text)) return *parsed;
    engine::Log::warning("stored setting " + std::string(key) + " is not a date: \"" + text + "\"");
    return fallback;
}

}  // namespace

void PlayerData::loadLastVideoTime() {
    lastVideoTime = storedVideoTime("lastVideoTime");
    lastShopVideoTime = storedVideoTime("lastShopVideoTime");
}
