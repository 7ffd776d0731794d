/*
 * Turns the player's stored counters into task progress, states and one-time claims. The functions
 * keep no state of their own: what changes lives in PlayerData, while the task rows and chest
 * thresholds come from Global. Progress flows from a row's kind to a counter, then through
 * PlayerData's state lookup, and the lists and claims build on that state. Each claim path checks
 * readiness first, then marks the claim, grants the reward and saves once at the end, so a refused
 * claim neither pays nor saves.
 */
#include "rewards/DailyTaskBook.h"

#include <algorithm>
#include <array>
#include <limits>

#include "core/DailyTables.h"
#include "core/GameData.h"
#include "core/Global.h"
#include "player/PlayerData.h"
#include "rewards/ItemIndex.h"

namespace {

// The position is the city index held in a task's island field, so reordering these would put the
// wrong name in task texts.
constexpr std::array<const char*, 6> kIslands = {"Kyoto", "Stonehengo", "Shanghai",
                                                 "Cairo", "Lasvegas",   "Amaon"};

// The search resumes after the inserted text, so a replacement that contains the pattern is not
// expanded again. The pattern must not be empty, since an empty one matches at every position and
// the loop would never end.
void replaceAll(std::string& text, std::string_view what, const std::string& with) {
    for (size_t at = text.find(what); at != std::string::npos;
         at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

// Works on the enum's numeric values and decides which of the two lookups below is used. A
// per-city kind numbered outside 11 to 20 would go to plainValue and come back with no value, so
// the range and the cases of cityValue have to change together.
bool perCity(TaskType kind) {
    const int k = static_cast<int>(kind);
    return k >= 11 && k <= 20;
}

std::optional<int32_t> cityValue(TaskType kind, int32_t type, int32_t city) {
    switch (kind) {
        case TaskType::UsePropTimesInIsland:
            return PlayerData::GetUseProTimesInIsIalnd(type, city);
        case TaskType::DaubBingosInIsland:
            return PlayerData::GetDaubBingsinIsLand(type, city);
        case TaskType::PlayMatchsInIsland:
            return PlayerData::GetPlayMatchsInIsland(type, city);
        case TaskType::EarnCoinsInIsland:
            return PlayerData::GetEarnCoinsInIsLand(type, city);
        case TaskType::EarnCreditsInIsland:
            return PlayerData::GetEarnCreditsInIsLand(type, city);
        case TaskType::GetDoubleBingoInIsland:
            return PlayerData::GetGetDoubleBingoInIsland(type, city);
        case TaskType::GetTrippleBingoInIsland:
            return PlayerData::GetGetTrippleBingoInisLand(type, city);
        case TaskType::GetQuadBingoInIsland:
            return PlayerData::GetGetQuadBingoInIsland(type, city);
        case TaskType::GetJackpotBingoInIsland:
            return PlayerData::GetGetJackpotBingoInIsland(type, city);
        case TaskType::GetCollectionsInIsland:
            return PlayerData::GetGetCollectionsInIsLand(type, city);
        default:
            return std::nullopt;
    }
}

std::optional<int32_t> plainValue(TaskType kind, int32_t type) {
    switch (kind) {
        case TaskType::EarnCoins:
            return PlayerData::GetEarnCoins(type);
        case TaskType::EarnCredits:
            return PlayerData::GetEarnCredits(type);
        case TaskType::UsePropTImes:
            return PlayerData::GetUsePropTImes(type);
        case TaskType::DaubBingos:
            return PlayerData::GetDaubBingos(type);
        case TaskType::PlayMatchs:
            return PlayerData::GetPlayMatches(type);
        case TaskType::GetDoubleBingo:
            return PlayerData::GetGetDoubleBingo(type);
        case TaskType::GetTrippleBingo:
            return PlayerData::GetGetTrippleBingo(type);
        case TaskType::GetQuadBingo:
            return PlayerData::GetGetQuadBingo(type);
        case TaskType::GetJackpotBingo:
            return PlayerData::GetGetJackpotBingo(type);
        case TaskType::GetCollections:
            return PlayerData::GetGetCOllections(type);
        case TaskType::WatchAdsTime:
            return PlayerData::GetWatchAdsTime(type);
        // The level and the follow flag ignore type: they have a single value each. The flag
        // becomes 1 or 0 so that it can be compared with a numeric target like any counter.
        case TaskType::PlayerLv:
            return PlayerData::mLevel;
        case TaskType::follow_faceBook:
            return PlayerData::mFollowFacebook ? 1 : 0;
        default:
            return std::nullopt;
    }
}

// The gifts and chests pay coins and chips only, whatever the reward table says of them.
void grantCoinsAndChips(const RewardMap& reward) {
    for (const auto& [id, n] : reward) {
        if (id == Money) PlayerData::addMoney(n, true);
        if (id == Chip) PlayerData::addChip(n, true);
    }
}

// Display order, which differs from the enum's own order, where InProgress is lowest. Any state
// other than Ready or InProgress sorts last.
int rank(int32_t state) {
    return state == DailyTaskBook::Ready ? 0 : state == DailyTaskBook::InProgress ? 1 : 2;
}

}  // namespace

std::string DailyTaskBook::islandName(int32_t city) {
    if (city < 0 || static_cast<size_t>(city) >= kIslands.size()) return {};
    return kIslands[static_cast<size_t>(city)];
}

std::string DailyTaskBook::taskText(const TaskData& task) {
    const std::string* key = GameData::mTaskContent.find(task.key);
    if (key == nullptr) return {};
    // A copy, because the replacements below must not alter the shared text table. With number 5
    // and island 2, a text "{0} in {1}" becomes "5 in Shanghai".
    std::string text = *key;
    replaceAll(text, "{0}", std::to_string(task.number));
    // For kinds without a city, a "{1}" in the text is left as it stands.
    if (perCity(task.taskType)) replaceAll(text, "{1}", islandName(task.island));
    return text;
}

std::optional<int32_t> DailyTaskBook::progressValue(const TaskData& task) {
    if (perCity(task.taskType)) return cityValue(task.taskType, task.type, task.island);
    return plainValue(task.taskType, task.type);
}

float DailyTaskBook::progressFill(const TaskData& task) {
    const std::optional<int32_t> value = progressValue(task);
    // Handles a target of zero or less before the division: any positive counter then fills the
    // bar, anything else leaves it empty. Otherwise 3 of 4 gives 0.75, and 9 of 4 is clamped to 1.
    if (!value || task.number <= 0) return value && *value > 0 ? 1.0f : 0.0f;
    return std::clamp(static_cast<float>(*value) / static_cast<float>(task.number), 0.0f, 1.0f);
}

const TaskData* DailyTaskBook::dailyRow(int slot) {
    if (slot < 0 || slot >= kDailySlots) return nullptr;
    const int32_t key = PlayerData::taskList[static_cast<size_t>(slot)];
    // Key 0 marks an empty slot. The lookup below can also find an entry whose row pointer is
    // null, hence its double test. The row returned still belongs to the table.
    if (key == 0) return nullptr;
    const auto* row = Global::getDailyTask().find(key);
    return row && *row ? row->get() : nullptr;
}

int32_t DailyTaskBook::dailyState(int slot) {
    const TaskData* task = dailyRow(slot);
    // An empty slot reports InProgress, so it never looks claimable.
    if (task == nullptr) return InProgress;
    // A task without a progress value can never be reached.
    return PlayerData::GetTaskState(slot, task->number,
                                    progressValue(*task).value_or(std::numeric_limits<int>::min()));
}

int32_t DailyTaskBook::achievementState(const TaskData& task) {
    // As for daily tasks, a kind without a counter passes the lowest int instead of 0, because 0
    // would equal a target of 0.
    return PlayerData::GetAchievement(
        task.id, task.number, progressValue(task).value_or(std::numeric_limits<int>::min()));
}

std::vector<int> DailyTaskBook::sortedSlots() {
    std::vector<std::pair<int, int>> ranked;
    for (int slot = 0; slot < kDailySlots; ++slot)
        if (dailyRow(slot)) ranked.emplace_back(rank(dailyState(slot)), slot);
    // Stability keeps slots of equal rank in slot order. If slots 0 to 3 are claimed, in progress,
    // ready and in progress, the result is 2, 1, 3, 0.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<int> out;
    for (const auto& [r, slot] : ranked) out.push_back(slot);
    return out;
}

std::vector<const TaskData*> DailyTaskBook::openAchievements() {
    // Two lists filled in one pass keep table order within each group. The pointers refer to rows
    // owned by the achievement table, so they must not outlive it.
    std::vector<const TaskData*> ready, rest;
    for (const auto& [key, row] : Global::getAchievementTask()) {
        if (!row) continue;
        const int32_t state = achievementState(*row);
        if (state == Claimed) continue;
        (state == Ready ? ready : rest).push_back(row.get());
    }
    ready.insert(ready.end(), rest.begin(), rest.end());
    return ready;
}

int DailyTaskBook::readyAchievements() {
    int n = 0;
    for (const TaskData* task : openAchievements()) n += achievementState(*task) == Ready;
    return n;
}

// Both task claims test this before marking anything, so a row with an unsupported reward stays
// unclaimed instead of being used up for nothing.
bool DailyTaskBook::payable(int32_t rewardId) {
    return (rewardId >= 0 && rewardId <= 5) || rewardId == 8 || rewardId == 9 || rewardId == Daub ||
           rewardId == Money || rewardId == Chip || rewardId == Ticket;
}

void DailyTaskBook::grantTaskReward(const TaskData& task) {
    const int32_t n = task.rewardNum;
    switch (task.rewardType) {
        case Daub:
            PlayerData::addTipTimes(n, true);
            break;
        case Money:
            PlayerData::addMoney(n, true);
            break;
        case Chip:
            PlayerData::addChip(n, true);
            break;
        case Ticket:
            PlayerData::addTicket(n, true);
            break;
        default:
            // Takes the payable ids not named above. This function does no check of its own, so
            // callers must have passed payable first.
            PlayerData::addItem(task.rewardType, n, true);
            break;
    }
}

bool DailyTaskBook::claim(int32_t slotOrId) {
    // Slots and achievement ids share one number range, split at 2000: 3 is a slot, 2000 an
    // achievement. Numbers from 4 to 1999 go to claimDaily, which refuses them because dailyRow
    // finds no slot.
    return slotOrId >= kFirstAchievementId ? claimAchievement(slotOrId) : claimDaily(slotOrId);
}

bool DailyTaskBook::claimDaily(int slot) {
    const TaskData* task = dailyRow(slot);
    if (task == nullptr || !payable(task->rewardType) || dailyState(slot) != Ready) return false;
    PlayerData::CompleteTask(slot);
    // The sum is made in 64 bits and capped, so it cannot wrap to a negative total: 2147483640
    // plus 20 stays at 2147483647. Negative points in a row count as 0.
    PlayerData::weeklyPoint = static_cast<int32_t>(
        std::min<int64_t>(int64_t{PlayerData::weeklyPoint} + std::max(0, task->weeklyPoint),
                          std::numeric_limits<int32_t>::max()));
    grantTaskReward(*task);
    PlayerData::saveToFile();
    return true;
}

bool DailyTaskBook::claimAchievement(int32_t id) {
    for (const auto& [key, row] : Global::getAchievementTask()) {
        // Matches on the row's own id, not the table key. The first match settles the outcome, and
        // unlike a daily task it adds no weekly points.
        if (!row || row->id != id) continue;
        if (!payable(row->rewardType) || achievementState(*row) != Ready) return false;
        PlayerData::CompleteAchievement(id);
        grantTaskReward(*row);
        PlayerData::saveToFile();
        return true;
    }
    return false;
}

// Counts the stored states as they are, without refreshing them through dailyState.
int DailyTaskBook::claimedDailyTasks() {
    int n = 0;
    for (int slot = 0; slot < kDailySlots; ++slot)
        n += PlayerData::taskListState[static_cast<size_t>(slot)] == Claimed;
    return n;
}

bool DailyTaskBook::giftReady() {
    return claimedDailyTasks() >= kDailySlots && !PlayerData::IsLingquFirstDailyPresent;
}

// claimGift pays from this same map, so amounts displayed from it agree with what is granted.
RewardMap DailyTaskBook::giftReward() {
    return {{Money, 1000}, {Chip, 900}};
}

bool DailyTaskBook::claimGift() {
    if (!giftReady()) return false;
    // Set before the grant and the save, so the saved data holds the flag together with the
    // reward.
    PlayerData::IsLingquFirstDailyPresent = true;
    grantCoinsAndChips(giftReward());
    PlayerData::saveToFile();
    return true;
}

int32_t DailyTaskBook::chestThreshold(int which) {
    // Any index other than 0 means the second chest, here as in chestFlag and chestReward. The
    // three must agree, or one chest's points would unlock the other's reward.
    return which == 0 ? Global::FirstWeeklyGearsNum : Global::SecondWeeklyGearsNum;
}

namespace {

// Returns a reference so that chestState can read the flag and claimChest can set it through the
// same choice.
bool& chestFlag(int which) {
    return which == 0 ? PlayerData::IsLingquFirstWeeklyPresent
                      : PlayerData::IsLingquSecondWeeklyPresent;
}

}  // namespace

DailyTaskBook::Chest DailyTaskBook::chestState(int which) {
    // Tested before the points, so an opened chest stays Claimed whatever the total is.
    if (chestFlag(which)) return Chest::Claimed;
    return PlayerData::weeklyPoint >= chestThreshold(which) ? Chest::Ready : Chest::Locked;
}

RewardMap DailyTaskBook::chestReward(int which) {
    if (which == 0) return {{Money, 1000}, {Chip, 1500}};
    return {{Money, 1500}, {Chip, 3000}};
}

bool DailyTaskBook::claimChest(int which) {
    if (chestState(which) != Chest::Ready) return false;
    // Only the flag records the opening. No points are deducted, so one weekly total counts
    // towards both chests: with thresholds of 50 and 100, a total of 120 would make both ready.
    chestFlag(which) = true;
    grantCoinsAndChips(chestReward(which));
    PlayerData::saveToFile();
    return true;
}
