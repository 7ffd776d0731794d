/*
 * Backs the player's save and settings up to a server under the signed-in account and brings them
 * back. A sign-in stores the account in PlayerData and asks the server for a record, whose outcome
 * goes to mGetRecordInfoCallback. downLoadRecord fetches the backup, retries failed transfers and
 * reports the restore through mDownLoadRecordCallback; upLoadRecord sends the save file with the
 * settings. The requests run as routines of the one object kept in Insatnce, so init has to come
 * before them.
 */
#include "player/services/AccountUtils.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "core/Global.h"
#include "engine/base/Clock.h"
#include "engine/base/Culture.h"
#include "engine/base/Digest.h"
#include "engine/base/Excerpt.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Settings.h"
#include "engine/host/Host.h"
#include "engine/scene/Node.h"
#include "player/FileUtils.h"
#include "player/NativeMethd.h"
#include "player/PlayerData.h"
#include "player/services/BackupBlob.h"
#include "player/services/ServiceHosts.h"

namespace {

constexpr int32_t kMaxDownloadAttempts = 4;

// Keeps the local save file beside itself, so a restore never destroys the only copy of the
// player's progress. True when there was nothing to keep.
bool keepLocalSave() {
    const std::string path = PlayerData::savePath();
    if (!engine::Files::exists(path)) return true;
    std::string error;
    const std::optional<std::string> aside =
        FileUtils::copyAside(path, "beforeRestore", true, &error);
    if (!aside) {
        engine::Log::error("the player file could not be copied aside before a restore (" + error +
                           "); nothing restored");
        return false;
    }
    engine::Log::info("player file kept as " + *aside + " before the restore");
    return true;
}

// The settings restored with a backup, taken into the player's state.
void takeRestoredSettings() {
    // Must follow storeSettings, or the values read would be the device's own; a key that is not
    // set gives 0, or 10 for VideoCount.
    PlayerData::m_completeGameNum = engine::Settings::getInt("completeGameNum", 0);
    PlayerData::m_popVipToday = engine::Settings::getInt("popVipToday", 0) != 0;
    PlayerData::loadLastVideoTime();
    PlayerData::mVideoCount = engine::Settings::getInt("VideoCount", 10);
}

// 12.7 gives "12"; zero, a negative, infinity or not-a-number gives "0". From 9.0e18 up the
// largest int64_t is used, because converting a double beyond that type's range is undefined.
std::string wholeSeconds(double seconds) {
    if (!std::isfinite(seconds) || seconds <= 0) return "0";
    if (seconds >= 9.0e18) return engine::culture::formatInt(std::numeric_limits<int64_t>::max());
    return engine::culture::formatInt(static_cast<int64_t>(seconds));
}

// Empty pieces are kept and the result has at least one piece: "a,,b" gives three, an empty text
// gives one empty piece. The pieces are views into the text, which must outlive them.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (size_t at; (at = text.find(separator)) != std::string_view::npos;
         text.remove_prefix(at + 1))
        parts.push_back(text.substr(0, at));
    parts.push_back(text);
    return parts;
}

bool isBlank(char c) {
    return c == '\n' || c == ' ' || c == '\t' || c == '\r';
}

}  // namespace

std::string AccountUtils::GetFileUrl() {
    return ServiceHosts::backup() + "/zubWeb/servlet/GameBackUpData";
}

std::string AccountUtils::UploadUrl() {
    return ServiceHosts::backup() + "/zubWeb/servlet/UploadFile";
}

std::string AccountUtils::DownloadUrl() {
    return ServiceHosts::backup() + "/zubWeb/servlet/DownLoadUpFile";
}

void AccountUtils::init() {
    engine::Node* node = engine::Node::create("AccountUtils");
    node->addComponent<AccountUtils>();
    // Without this a scene change would take away the object and the requests running on it.
    node->dontDestroyOnLoad();
}

void AccountUtils::awake() {
    if (Insatnce && Insatnce.get() != this) {
        node()->destroy();
        return;
    }
    Insatnce = this;
}

bool AccountUtils::isSignedIn() {
    return !PlayerData::mAccountType.empty() && !PlayerData::mAccountId.empty() &&
           !PlayerData::mAccountName.empty();
}

// The result also names the uploaded file, so slashes are taken out: base64 text "ab/cd==" becomes
// "abcd==". The app id is hashed with the account id, so that one account gets a different hash in
// each game.
std::string AccountUtils::accountHash(std::string_view accountId, std::string_view appId) {
    const std::string text = std::string(accountId) + std::string(appId);
    const auto digest = engine::md5(text);
    std::string hash = engine::base64Encode(digest);
    std::erase_if(hash, [](char c) { return c == '/' || c == '\\'; });
    return hash;
}

// Query, download and upload all start from these fields, so they speak of the same account.
HttpUtils::QueryMap AccountUtils::accountFields() {
    HttpUtils::QueryMap fields;
    fields.add("platom", ServiceHosts::platformTag());
    fields.add("accountType", PlayerData::mAccountType);
    fields.add("accountid", PlayerData::mAccountId);
    fields.add("game", ServiceHosts::appId());
    return fields;
}

void AccountUtils::onSdkLoginSuccess(const std::string& accountType, const std::string& accountId,
                                     const std::string& accountName) {
    PlayerData::mAccountType = accountType;
    PlayerData::mAccountId = accountId;
    PlayerData::mAccountName = accountName;
    // Saved before the query, so the sign-in holds even if the server does not answer.
    PlayerData::saveToFile();
    if (!Insatnce) {
        engine::Log::error("backup query without the AccountUtils object");
        if (mGetRecordInfoCallback) mGetRecordInfoCallback(false, std::nullopt);
        return;
    }
    Insatnce->getRecordFromServer();
}

void AccountUtils::loginSucessApple(const std::string& successParam) {
    if (successParam.empty()) return;
    // "a,b,c" signs in id b with name c; the first field is not used.
    const std::vector<std::string_view> fields = split(successParam, ',');
    // Without an id there is no account to back up to: not a sign-in.
    if (fields.size() < 3 || fields[1].empty()) {
        engine::Log::warning("platform sign-in result without an id and a name: \"" +
                             engine::excerpt(successParam) + "\"");
        return;
    }
    onSdkLoginSuccess("Apple", std::string(fields[1]), std::string(fields[2]));
}

// Blanks are dropped first, so a line end after "null" does not hide it. "p=3600|s=45000.5" gives
// a record with play time 3600 and save time 45000.5; "p=3600" alone has too few pieces and gives
// the default reply.
AccountUtils::QueryReply AccountUtils::parseRecordReply(std::string_view reply) {
    std::string text(reply);
    std::erase_if(text, isBlank);
    if (text == "null" || text == "error0" || text == "error1")
        return {QueryReply::Kind::NoBackup, {}};
    // name=playTime|name=saveTime; the names are not looked at.
    const std::vector<std::string_view> pieces = split(text, '|');
    if (pieces.size() < 2) return {};
    const std::vector<std::string_view> play = split(pieces[0], '=');
    const std::vector<std::string_view> save = split(pieces[1], '=');
    int32_t playTime = 0;
    double saveTime = 0;
    if (play.size() < 2 || save.size() < 2 || !engine::culture::parseInt(play[1], playTime) ||
        !engine::culture::parseDouble(save[1], saveTime))
        return {};
    return {QueryReply::Kind::Record, RecordInfo(static_cast<float>(playTime), saveTime)};
}

void AccountUtils::getRecordFromServer() {
    const HttpUtils::QueryMap fields = accountFields();
    NativeMethd::showProgress("loading...");
    engine::Ref<AccountUtils> self(this);
    startRoutine(
        HttpUtils::GET(GetFileUrl(), fields, [self](int32_t state, const std::string& data) {
            if (self) self->onRecordReply(state, data);
        }));
}

// The callback tells three outcomes apart: true with a record, true without one when the server
// holds no backup, and false when the request failed or the reply could not be read. Only the
// second sets needBackUpRecord.
void AccountUtils::onRecordReply(int32_t state, const std::string& data) {
    NativeMethd::DisProgress();
    if (state != 1) {
        engine::Log::warning("backup query failed: " + engine::excerpt(data));
        if (mGetRecordInfoCallback) mGetRecordInfoCallback(false, std::nullopt);
        return;
    }
    const QueryReply reply = parseRecordReply(data);
    switch (reply.kind) {
        case QueryReply::Kind::NoBackup:
            Global::needBackUpRecord = true;
            if (mGetRecordInfoCallback) mGetRecordInfoCallback(true, std::nullopt);
            return;
        case QueryReply::Kind::Record:
            if (mGetRecordInfoCallback) mGetRecordInfoCallback(true, reply.record);
            return;
        case QueryReply::Kind::Malformed:
            engine::Log::warning("backup query reply not understood: \"" + engine::excerpt(data) +
                                 "\"");
            if (mGetRecordInfoCallback) mGetRecordInfoCallback(false, std::nullopt);
            return;
    }
}

void AccountUtils::downLoadRecord() {
    // Counts every attempt, the first included. Counted from 0, failures 1 to 3 each start another
    // download and the fourth reports false.
    ++mRetryCount;
    const HttpUtils::QueryMap fields = accountFields();
    if (!Insatnce) {
        engine::Log::error("backup download without the AccountUtils object");
        if (mDownLoadRecordCallback) mDownLoadRecordCallback(false);
        return;
    }
    NativeMethd::showProgress("loading...");
    Insatnce->startRoutine(HttpUtils::DownLoadFile(DownloadUrl(), fields, &onDownloadReply));
}

void AccountUtils::onDownloadReply(int32_t state, const std::vector<uint8_t>& data,
                                   const std::string& msg) {
    NativeMethd::DisProgress();
    if (state != 1) {
        engine::Log::warning("backup download failed: " + engine::excerpt(msg));
        if (mRetryCount < kMaxDownloadAttempts) {
            downLoadRecord();
        } else if (mDownLoadRecordCallback) {
            mDownLoadRecordCallback(false);
        }
        return;
    }
    // A damaged backup comes back the same on every attempt: it ends the restore.
    const bool restored = restore(data);
    if (mDownLoadRecordCallback) mDownLoadRecordCallback(restored);
}

// The backup is checked before anything changes: the blob is decoded, its settings parsed and its
// save read into a probe. Then the local file is kept, the save loaded, the settings stored and
// the result written, in that order.
bool AccountUtils::restore(std::span<const uint8_t> bytes) {
    if (!PlayerData::isSaveEnabled()) {
        // The restored state could not be written: it would be gone at the next start.
        engine::Log::error("saving is off for this run; the backup is not restored");
        return false;
    }
    std::string error;
    const std::optional<BackupBlob> blob = BackupBlob::decode(bytes, &error);
    std::optional<BackupBlob::Pairs> settings;
    if (blob) settings = BackupBlob::parseSettingsText(blob->settings, &error);
    SaveImage probe;
    if (!blob || !settings || !PlayerData::parseSave(blob->save, probe, &error)) {
        engine::Log::error("the downloaded backup is damaged (" + error + "); nothing restored");
        return false;
    }
    // The copy comes first: if it fails, the short circuit leaves the player's state as it was,
    // and a failed load leaves the settings unwritten.
    if (!keepLocalSave() || !PlayerData::loadFromBackup(blob->save)) return false;
    BackupBlob::storeSettings(*settings);
    // The backup's video times, not the device's, are the ones the save below writes back.
    PlayerData::loadLastVideoTime();
    PlayerData::saveToFile();
    takeRestoredSettings();
    return true;
}

void AccountUtils::upLoadRecord() {
    if (!isSignedIn()) return;
    HttpUtils::QueryMap fields = accountFields();
    // Written only when the key is absent, and before settingsText() is called below. The request
    // is not affected: its accountType was already taken from PlayerData.
    if (!engine::Settings::hasKey("accountType")) {
        engine::Settings::setString("accountType", "weixin");
        engine::Settings::save();
    }
    const std::string hash = accountHash(PlayerData::mAccountId, ServiceHosts::appId());
    fields.add("md5", hash);
    fields.add("playerName", PlayerData::mAccountName);
    fields.add("playTime", wholeSeconds(PlayerData::mCreateTime));
    fields.add("appversion", engine::Host::native().appVersion());

    // Sends the file as last saved, so progress made since the last saveToFile is not in the
    // backup; with no readable file nothing is sent.
    const auto save = FileUtils::getFileBinaryData(PlayerData::savePath());
    if (!save) {
        engine::Log::debug("fstream null");
        return;
    }
    if (!Insatnce) {
        engine::Log::error("backup upload without the AccountUtils object");
        return;
    }
    // The hash goes out twice, as the md5 field and as the file name. No callback is passed, so
    // the outcome is not reported here.
    Insatnce->startRoutine(HttpUtils::uploadFile(
        UploadUrl(), fields, BackupBlob::encode(*save, BackupBlob::settingsText()), hash + ".dat"));
}
