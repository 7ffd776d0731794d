#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "player/services/HttpUtils.h"
#include "player/services/RecordInfo.h"

// The cloud backup of a signed-in player's save file and of a few stored settings. The one
// instance lives on the scene object "AccountUtils", which survives scene changes, and every
// request runs on it.
class AccountUtils : public engine::Component {
  public:
    static inline engine::Ref<AccountUtils> Insatnce;
    // The backup query's answer: connected, and the record when the account has a backup.
    static inline std::function<void(bool connected, std::optional<RecordInfo> record)>
        mGetRecordInfoCallback;
    // The end of a restore.
    static inline std::function<void(bool success)> mDownLoadRecordCallback;
    // Download attempts since the process started; never reset.
    static inline int32_t mRetryCount = 0;

    static std::string GetFileUrl();
    static std::string UploadUrl();
    static std::string DownloadUrl();

    // Creates the scene object with the component (once per run).
    static void init();
    // Stores the account, saves the player file and asks whether the account has a backup.
    static void onSdkLoginSuccess(const std::string& accountType, const std::string& accountId,
                                  const std::string& accountName);
    // "x,id,name" from the platform sign-in; an empty text, or one without an id, does nothing.
    static void loginSucessApple(const std::string& successParam);

    // The backup query, run on this component.
    void getRecordFromServer();
    // Download and restore, retried at once while fewer than four attempts were made.
    static void downLoadRecord();
    // Uploads the save file and settings; nothing when the player is not signed in.
    static void upLoadRecord();

    static bool isSignedIn();
    // Base64 of the MD5 of accountId followed by appId, every "/" and "\" removed.
    static std::string accountHash(std::string_view accountId, std::string_view appId);
    // "platom", "accountType", "accountid", "game", in this order.
    static HttpUtils::QueryMap accountFields();

    // A query reply: no backup, a record, or a reply that fits neither (a failure).
    struct QueryReply {
        enum class Kind { NoBackup, Record, Malformed } kind = Kind::Malformed;
        RecordInfo record;
    };
    static QueryReply parseRecordReply(std::string_view reply);

    // Replaces the player's state and backed-up settings with a downloaded backup. The whole
    // backup is checked first; the local save file is copied aside before it is replaced.
    // False, with nothing replaced, when the backup is damaged, the copy cannot be made or saving
    // is off for the run (the restored state could not be written).
    static bool restore(std::span<const uint8_t> blob);

  protected:
    void awake() override;

  private:
    void onRecordReply(int32_t state, const std::string& data);
    static void onDownloadReply(int32_t state, const std::vector<uint8_t>& data,
                                const std::string& msg);
};
