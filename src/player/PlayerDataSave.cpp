// The save file: the player state, the city records and the album, field by field as the
// table in SaveFields lays them out.

#include <span>
#include <string>
#include <utility>

#include "engine/base/BinaryIO.h"
#include "engine/base/Log.h"
#include "player/FileUtils.h"
#include "player/PlayerData.h"
#include "player/SaveFailureNotice.h"
#include "player/SaveFields.h"

using engine::BinaryReader;
using engine::BinaryWriter;
using engine::ReadError;

namespace {

// Both numbers must match the row column of kFields; renumbering there without a change here would
// write another block.
constexpr int kTaskBlockRow = 51;
constexpr int kCounterMapRow = 85;

// The blocks below carry player fields only: no city records, no album.
save_fields::SaveSource playerOnly(const PlayerState& s) {
    // Static, so a source that refers to these two empties stays usable after the return.
    static const LevelMap levels;
    static const Collection album;
    return {s, levels, album};
}

}  // namespace

// ---- blocks ----

void PlayerData::SaveTaskAndAchievementData(BinaryWriter& w, const PlayerState& s) {
    save_fields::writeRow(w, playerOnly(s), kTaskBlockRow);
}

void PlayerData::ReadTaskAndAchievement(BinaryReader& r, PlayerState& s) {
    LevelMap levels;
    Collection album;
    save_fields::readRow(r, {s, levels, album}, kTaskBlockRow);
}

void PlayerData::SaveTaskAchievementDicData(BinaryWriter& w, const PlayerState& s) {
    save_fields::writeRow(w, playerOnly(s), kCounterMapRow);
}

void PlayerData::ReadAchievementDicData(BinaryReader& r, PlayerState& s) {
    LevelMap levels;
    Collection album;
    save_fields::readRow(r, {s, levels, album}, kCounterMapRow);
}

// ---- whole file ----

std::vector<uint8_t> PlayerData::encodeSave(const SaveImage& image) {
    // Worked on as a copy, because prepareForSave changes the state and the caller's image is
    // const.
    PlayerState s = image.player;
    save_fields::prepareForSave(s);
    BinaryWriter w;
    save_fields::writeAll(w, {s, image.levels, image.album});
    return w.take();
}

void PlayerData::setPlayerdataWithReader(BinaryReader& r, SaveImage& image) {
    save_fields::readAll(r, {image.player, image.levels, image.album});
}

// Fields read before the damage stay changed in image, so pass one that can be thrown away on
// false. Only ReadError is turned into false, and error may be null.
bool PlayerData::parseSave(std::span<const uint8_t> bytes, SaveImage& image, std::string* error) {
    try {
        BinaryReader reader(bytes);
        setPlayerdataWithReader(reader, image);
        return true;
    } catch (const ReadError& e) {
        if (error) *error = e.what();
        return false;
    }
}

namespace {
// Depth of live SaveTogether scopes. With two nested and three saveToFile calls inside, the inner
// destructor takes the depth from 2 to 1 and leaves the request standing; the outer one reaches 0,
// clears it and writes once.
int sSavesHeld = 0;
bool sSaveAsked = false;
int savesWritten = 0;
}  // namespace

int PlayerData::saveCount() {
    return savesWritten;
}

PlayerData::SaveTogether::SaveTogether() {
    ++sSavesHeld;
}

PlayerData::SaveTogether::~SaveTogether() {
    if (--sSavesHeld > 0 || !std::exchange(sSaveAsked, false)) return;
    saveToFile();
}

void PlayerData::saveToFile() {
    if (sSavesHeld > 0) {
        sSaveAsked = true;
        return;
    }
    if (!isSaveEnabled()) return;
    // Counted before the write, so a save that then fails counts too.
    ++savesWritten;
    saveLastVideoTime();
    save_fields::prepareForSave(sState);
    FileUtils::BinaryFile file = FileUtils::CreateFileWithBinary(savePath());
    save_fields::writeAll(file.writer(),
                          {sState, LevelManager::m_playerLevelData, Collection::Instance()});
    std::string error;
    // Success is reported as well as failure, since the notice needs it to tell the player that
    // saving works again.
    const bool saved = file.close(&error);
    if (!saved) engine::Log::error("saving the player file failed: " + error);
    SaveFailureNotice::report(saved, error);
}
