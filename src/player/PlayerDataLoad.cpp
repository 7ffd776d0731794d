// The start-up load, the new player, the restore of a downloaded backup.

#include <cstdio>
#include <string>

#include "core/GameData.h"
#include "core/Global.h"
#include "engine/base/Clock.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Settings.h"
#include "player/FileUtils.h"
#include "player/PlayerData.h"
#include "player/PlayerDataDetail.h"
#include "player/SaveFailureNotice.h"
#include "player/SaveFields.h"

namespace {

// Off until loadFromFile has decided whether writing could destroy an existing file.
bool gSaveEnabled = false;
// Once set, it overrides later requests to enable saving. Only resetState clears it.
bool gSavingBlocked = false;
// Text for the player, filled by setAsideDamaged and empty when there is nothing to tell.
std::string gDamagedNotice;

constexpr double kDefenLifetimeSeconds = 259'200;  // three days
constexpr double kVideoRestoreSeconds = 86'400;
constexpr int32_t kDailyVideos = 15;

// Six slots per city, all zero: an mMaxLevel of 4 gives 24 slots. The max with 0 matters because a
// negative count cast to size_t would ask for an enormous vector.
std::vector<int32_t> itemTimeSlots() {
    return std::vector<int32_t>(static_cast<size_t>(std::max(0, Global::mMaxLevel)) * 6, 0);
}

void setPortraitDefaults(PlayerState& s) {
    s.mHeadIcon = "head_0";
    s.mHeadBg = "box_back00";
    s.mHeadFrame = "box_top01";
}

// Every city whose unlock level the player has reached gets its record.
void addUnlockedCities() {
    for (int32_t k = 0; k < Global::mMaxLevel; ++k) {
        const levelData* room = GameData::mLevelData.find(k);
        // Skips a missing or locked city instead of stopping, so a later one can still be added.
        // With cities 0 and 2 unlocked and 1 missing, mCityCount ends at 3, the last unlocked
        // index plus one.
        if (room == nullptr || PlayerData::mLevel < room->mLevel) continue;
        LevelManager::addLevel(k);
        PlayerData::mCityCount = k + 1;
    }
}

// Keeps a copy of a file that could not be read, so that the player's progress is not lost
// when the game goes on as a new player. False when the copy could not be made.
bool setAsideDamaged(const std::string& path, const std::string& reason) {
    std::string error;
    const std::optional<std::string> aside = FileUtils::copyAside(path, "damaged", false, &error);
    if (!aside) {
        engine::Log::error("player file " + path + " is damaged (" + reason +
                           ") and could not be copied aside (" + error +
                           "); saving stays off for this run");
        gDamagedNotice =
            "Your saved game could not be read or copied. This game starts fresh "
            "and saves nothing, so the old file stays as it was.";
        return false;
    }
    engine::Log::error("player file " + path + " is damaged (" + reason + "); kept as " + *aside +
                       ", starting as a new player");
    gDamagedNotice =
        "Your saved game could not be read, so a new game begins. The old file "
        "is kept beside it, marked \"damaged\".";
    return true;
}

// The caller settles the save switch first, because these steps end in saveToFile and would
// otherwise write over a file that has to stay.
void runNewPlayerSteps() {
    using namespace player_detail;
    PlayerData::mCollect.assign(collectRowCount(), 0);
    PlayerData::setChip(1000);
    PlayerData::setMoney(500);
    PlayerData::setExp(0);
    PlayerData::mLevel = 1;
    // Slots 6, 7, 10 and 11 start empty and the others hold five.
    PlayerData::mItemNum = {5, 5, 5, 5, 5, 5, 0, 0, 5, 5, 0, 0};
    PlayerData::mBingoCount = 0;
    PlayerData::mCardCount = 0;
    PlayerData::mCityCount = 1;
    PlayerData::mFinishCollect = 0;
    setPortraitDefaults(PlayerData::sState);

    const double now = unixSecondsNow();
    PlayerData::mLastDay = now;
    PlayerData::mLastRecoveTime = now;
    PlayerData::mVideoCount = kDailyVideos;
    firstOnlineTime(PlayerData::OnlineTIme);

    const engine::DateTime local = engine::Clock::now();
    PlayerData::mCollectBuildItem.fill(false);
    PlayerData::spinBonusDailyVideo = 3;
    // Two days back puts the last spin before today, whatever the time of the first start.
    PlayerData::mLastSpinBounsTime = local.addDays(-2);
    PlayerData::noMoreRateToday = false;
    PlayerData::noMoreRateForever = false;
    PlayerData::maybeLaterCounter = 0;
    PlayerData::lastKeyNoThx = local;
    PlayerData::playAfterTeach2Count = 0;
    PlayerData::mShopVideoCount = 3;
    PlayerData::mLastShopVideoTime = local.addDays(-2);
    PlayerData::mGift = 0;

    PlayerData::ResetDailyTask();
    PlayerData::mIsGiftOver = true;
    LevelManager::addLevel(0);

    // Only grows the list: one that is already longer keeps its length.
    if (PlayerData::playNewModePassCount.size() < roomRowCount())
        PlayerData::playNewModePassCount.resize(roomRowCount());
    PlayerData::mOverFlowCollect.assign(collectRowCount(), 0);

    PlayerData::mRatio = 1;
    PlayerData::mCardNum = 2;
    PlayerData::rollWeekGift(local);
    PlayerData::saveToFile();
    // Also kept in the settings, because startUpImage takes its starting value from there before
    // the file is parsed.
    engine::Settings::setInt("VideoCount", PlayerData::mVideoCount);
    engine::Settings::save();
}

// Runs after commit and after saving is switched on, since it works on the live state and the gift
// grant below saves.
void runExistingPlayerSteps() {
    const double now = player_detail::unixSecondsNow();
    if (now - PlayerData::mDefenTime > kDefenLifetimeSeconds) PlayerData::mDefenTime = 0;
    // Measures elapsed seconds, not calendar days. With mLastDay at 1,000,000, a load at 1,086,400
    // refills nothing and one at 1,086,401 does, after which the next day counts from that load.
    if (now - PlayerData::mLastDay > kVideoRestoreSeconds) {
        PlayerData::mLastDay = now;
        PlayerData::mVideoCount = kDailyVideos;
        PlayerData::freeChiptime = 0;
        engine::Settings::setInt("VideoCount", kDailyVideos);
        engine::Settings::save();
    }
    PlayerData::loadOldplayerBuildCollection();
    if (!PlayerData::mIsGiftOver) {
        // Marked before the grant so that the save paying it also records it as given.
        PlayerData::mIsGiftOver = true;
        PlayerData::addChip(PlayerData::mOldPlayerGift, true);
    }
    if ((PlayerData::mGift & (int64_t{1} << 31)) != 0) PlayerData::mGift |= int64_t{1} << 33;
    addUnlockedCities();
    player_detail::padPerCityLists(PlayerData::sState);
    // Stores the level before the pending level-up, so level 7 gives 6.
    if (PlayerData::m_isLevelUp)
        Global::m_preLv = player_detail::addClamped(PlayerData::mLevel, -1);

    const engine::DateTime local = engine::Clock::now();
    if (PlayerData::m_month != local.month()) {
        // A month of -1 means none was recorded yet, so the count is kept and only the month is
        // filled in. A change from 3 to 4 starts the count again at 0.
        if (PlayerData::m_month != -1) PlayerData::m_monthDailyCount = 0;
        PlayerData::m_month = local.month();
    }
    PlayerData::rollWeekGift(local);
}

// The start-up reads into the state as it stands before any file, with the containers that
// the reader appends to or adds to empty, so that a second load cannot grow them.
SaveImage startUpImage() {
    SaveImage image = PlayerData::liveImage();
    PlayerState& s = image.player;
    s.mCollect.clear();
    s.mOverFlowCollect.clear();
    s.playNewModePassCount.clear();
    s.m_activeTime.clear();
    s.mReceivedInviteReward.clear();
    image.levels.clear();
    s.mTeachLastStep = true;
    // Falls back to 10 when the setting is absent, unlike the 15 a new player or a daily refill
    // receives.
    s.mVideoCount = engine::Settings::getInt("VideoCount", 10);
    setPortraitDefaults(s);
    return image;
}

// What a restore resets before it reads a backup over the current state.
void resetForRestore(SaveImage& image) {
    PlayerState& s = image.player;
    s.mItemNum.fill(0);
    s.mCollect.clear();
    s.mItemGetTime = itemTimeSlots();
    s.playCustomsPassCount.fill(0);
    s.taskList.fill(0);
    s.taskListState.fill(0);
    s.achievementListState.fill(0);
    s.UsePropTimesInIslandList.fill(0);
    s.mCollectBuildItem.fill(false);
    s.mGiftCountTime.fill(0);
    image.levels.clear();
    s.newachievementListState.clear();
    s.playNewModePassCount.clear();
    s.m_canMakeBeerItem.clear();
    s.mOverFlowCollect.clear();
    s.m_activeTime.clear();
    s.mReceivedInviteReward.clear();
    image.album.ClearData();
}

}  // namespace

std::string PlayerData::savePath() {
    // The configuration load sets the prefix; a run without it still saves in the user folder.
    const std::string prefix = Global::mWritePath.empty()
                                   ? engine::Files::persistentDataPath() + "/playerData"
                                   : Global::mWritePath;
    // The name is joined to the prefix without a separator, so the fallback path ends in
    // "playerDatagamedata.assets". Adding a slash would make existing saves unfindable.
    return prefix + "gamedata.assets";
}

// A request to enable is ignored while the run is blocked; a request to disable takes effect
// either way.
void PlayerData::setSaveEnabled(bool enabled) {
    gSaveEnabled = enabled && !gSavingBlocked;
}

void PlayerData::blockSavingForRun() {
    gSavingBlocked = true;
    gSaveEnabled = false;
}

bool PlayerData::isSaveEnabled() {
    return gSaveEnabled;
}

// Gathers the three parts of a save into one image. Loading parses into such an image, and the
// live state changes only in commit, so a failed parse does not leave a half-read player.
SaveImage PlayerData::liveImage() {
    return SaveImage{sState, LevelManager::m_playerLevelData, Collection::Instance()};
}

// Replaces player, levels and album together so that they come from the same save. Both loading
// paths clamp the player's values before calling it.
void PlayerData::commit(SaveImage image) {
    sState = std::move(image.player);
    LevelManager::m_playerLevelData = std::move(image.levels);
    Collection::Instance() = std::move(image.album);
}

const std::string& PlayerData::damagedFileNotice() {
    return gDamagedNotice;
}

void PlayerData::clearDamagedFileNotice() {
    gDamagedNotice.clear();
}

// Returns to the state before any load, with saving off and the block lifted. loadFromFile has to
// run again before saving comes back on.
void PlayerData::resetState() {
    sState = PlayerState{};
    LevelManager::clearLevelData();
    Collection::Instance() = Collection{};
    gSaveEnabled = false;
    gSavingBlocked = false;
    gDamagedNotice.clear();
    SaveFailureNotice::reset();
}

void PlayerData::loadFromFile() {
    loadLastVideoTime();
    loadAudioSetting();
    // Set before startUpImage, which builds on the live state and does not fill these slots
    // itself.
    mItemGetTime = itemTimeSlots();
    m_completeGameNum = engine::Settings::getInt("completeGameNum", 0);
    m_popVipToday = engine::Settings::getInt("popVipToday", 0) != 0;

    if (GameData::mLevelData.empty()) {
        // Without the configuration the file cannot be read right (its lists follow the
        // tables): it is neither read nor set aside, and nothing is saved over it.
        engine::Log::error("player file not read without the configuration; saving stays off");
        blockSavingForRun();
        runNewPlayerSteps();
        return;
    }
    const std::string path = savePath();
    if (!engine::Files::exists(path)) {
        // There is no file to lose, so saving goes on before the new-player steps write the first
        // one.
        setSaveEnabled(true);
        runNewPlayerSteps();
        return;
    }
    // This text stands when no bytes could be read, since parseSave is then not called.
    std::string error = "the file cannot be read";
    SaveImage image = startUpImage();
    const auto bytes = FileUtils::getFileBinaryData(path);
    if (bytes && parseSave(*bytes, image, &error)) {
        save_fields::clampAll(image.player, engine::Clock::now());
        commit(std::move(image));
        setSaveEnabled(true);
        runExistingPlayerSteps();
        return;
    }
    // Saving follows the result of the copy: the new player may overwrite the damaged file only
    // once a copy of it exists.
    setSaveEnabled(setAsideDamaged(path, error));
    runNewPlayerSteps();
}

// Returns false with the live state unchanged when the backup does not parse. It neither changes
// the save switch nor calls saveToFile itself.
bool PlayerData::loadFromBackup(std::span<const uint8_t> bytes) {
    SaveImage image = liveImage();
    resetForRestore(image);
    std::string error;
    if (!parseSave(bytes, image, &error)) {
        engine::Log::error("the downloaded backup is damaged (" + error + "); nothing restored");
        return false;
    }
    save_fields::clampAll(image.player, engine::Clock::now());
    // Committed first because the calls below read the live level and fill the live lists.
    commit(std::move(image));
    // As after a start-up load, every list indexed by city or item is at its full length.
    addUnlockedCities();
    player_detail::padPerCityLists(sState);
    return true;
}

void PlayerData::loadOldplayerBuildCollection() {
    // Stops at the shorter of the two lists, as their lengths can differ.
    for (size_t i = 0; i < mCollect.size() && i < mCollectBuildItem.size(); ++i) {
        // Six items belong to each city, so index 14 is item 2 of city 2.
        const auto city = static_cast<int32_t>(i / 6);
        const auto* rows = GameData::mCollectReward.find(city);
        const auto star = static_cast<size_t>(LevelManager::getCollectLevel(city));
        // The city's collect level picks the reward row. A city without rows, a level past the
        // last row or an empty row leaves the flag as it was.
        if (rows == nullptr || star >= rows->size() || !(*rows)[star]) continue;
        // Only ever sets the flag. With a condition of 10, a count of 10 marks the item as built,
        // and a count of 9 does not unmark one built earlier.
        if (mCollect[i] >= (*rows)[star]->m_condition[i % 6]) mCollectBuildItem[i] = true;
    }
}
