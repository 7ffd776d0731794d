#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace devserver {

// Whose backup: the account and the game it belongs to.
struct AccountKey {
    std::string type;
    std::string id;
    std::string game;
};

// What the backup query reports of a stored backup.
struct BackupInfo {
    int64_t playTime = 0;  // whole seconds
    double saveTime = 0;   // seconds since 1970-01-01 UTC of the upload
};

// One backup per account in a folder. File names are a SHA-256 of the account, never the
// account's own texts, so no request can name a path. Thread-safe.
class BackupStore {
  public:
    explicit BackupStore(std::filesystem::path dir) : dir_(std::move(dir)) {}

    // Creates the folder; false with *error set when it cannot.
    bool open(std::string* error);

    // Nothing when the account has no backup; std::system_error when the folder cannot be read
    // or holds something other than a plain file under the account's name (a link, say).
    std::optional<BackupInfo> info(const AccountKey& key) const;
    std::optional<std::string> blob(const AccountKey& key) const;
    // Replaces the account's backup; the old one stays when writing fails.
    bool put(const AccountKey& key, std::string_view blob, const BackupInfo& info,
             std::string* error);

    // 64 lower-case hex digits naming the account's files.
    static std::string fileStem(const AccountKey& key);

  private:
    std::filesystem::path path(const AccountKey& key, std::string_view ext) const;

    std::filesystem::path dir_;
    mutable std::mutex mutex_;
};

}  // namespace devserver
