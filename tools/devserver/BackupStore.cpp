/*
 * Keeps each account's backup as two files in dir_: a .dat with the uploaded bytes and a .info
 * with the play and save times as text. Both names come from the digest fileStem makes of the
 * account. put writes the .info last and blob looks for it first, so a .dat alone counts as no
 * backup. One mutex covers the file work of info, blob and put; open creates the folder they use.
 */
#include "BackupStore.h"

#include <fcntl.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <system_error>

namespace devserver {

namespace {

[[noreturn]] void failRead(const std::filesystem::path& path, int err) {
    throw std::system_error(err, std::generic_category(), "cannot read " + path.string());
}

// The file's bytes; nothing when there is no such file. Anything else there (a link, a folder,
// an unreadable file) is an error, never what a client gets.
std::optional<std::string> readFile(const std::filesystem::path& path) {
    // O_NOFOLLOW makes open fail when the last part of the path is a link, and not with ENOENT, so
    // even a dangling link is an error rather than a missing backup.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT) return std::nullopt;
    if (fd < 0) failRead(path, errno);
    struct stat st {};
    // A folder opens without error under O_RDONLY, so the type has to be checked. Asking the
    // descriptor, not the path, keeps the answer true if the name is replaced meanwhile.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        failRead(path, EINVAL);
    }
    std::string all;
    char buffer[16384];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            // Kept because close may overwrite errno.
            const int err = errno;
            ::close(fd);
            failRead(path, err);
        }
        if (n == 0) break;
        all.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return all;
}

// A name beside path that no one can guess, so nothing can be planted there first.
std::filesystem::path temporaryName(const std::filesystem::path& path) {
    unsigned char random[12];
    if (RAND_bytes(random, sizeof random) != 1) throw std::runtime_error("no random numbers");
    static constexpr char kHex[] = "0123456789abcdef";
    std::string suffix = ".tmp";
    // Each byte gives two digits, high half first: 0xA7 adds "a7", and 12 bytes make 24 digits.
    for (unsigned char b : random) {
        suffix += kHex[b >> 4];
        suffix += kHex[b & 15];
    }
    return path.string() + suffix;
}

// Through a temporary file in the same folder, synced and renamed over the target. The
// temporary is created afresh and never through a link, whoever else writes in the folder.
bool writeAtomic(const std::filesystem::path& path, std::string_view data, std::string* error) {
    std::filesystem::path tmp;
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 4; ++attempt) {
        tmp = temporaryName(path);
        fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        // Only a name already taken is worth another try with new random digits; other errors end
        // the loop at once.
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        *error = "cannot create " + tmp.string() + ": " + std::strerror(errno);
        return false;
    }
    size_t done = 0;
    bool ok = true;
    // write may take fewer bytes than offered. If 4096 of 10000 go out, done becomes 4096 and the
    // next call offers the remaining 5904.
    while (ok && done < data.size()) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) continue;
        ok = n > 0;
        if (ok) done += static_cast<size_t>(n);
    }
    // The bytes must reach the disk before the rename, or a crash could leave the target name on a
    // file with missing contents.
    ok = ok && ::fsync(fd) == 0;
    const int savedErrno = errno;
    ok = (::close(fd) == 0) && ok;
    if (ok && std::rename(tmp.c_str(), path.c_str()) == 0) return true;
    *error = "cannot write " + path.string() + ": " + std::strerror(ok ? errno : savedErrno);
    ::unlink(tmp.c_str());
    return false;
}

std::string formatInfo(const BackupInfo& info) {
    char save[64];
    // Without a format, to_chars writes the shortest text that from_chars reads back as the same
    // double, whatever the locale.
    auto [end, ec] = std::to_chars(save, save + sizeof save, info.saveTime);
    if (ec != std::errc()) end = save;
    return "playTime=" + std::to_string(info.playTime) + "\nsaveTime=" + std::string(save, end) +
           "\n";
}

template <class T>
bool parseField(std::string_view text, std::string_view name, T& out) {
    const std::string prefix = std::string(name) + "=";
    size_t at = text.find(prefix);
    // A name counts only at the start of the text or right after a newline, so the tail of a
    // longer field name is not taken for it.
    if (at != 0 && at != std::string_view::npos) at = text.find("\n" + prefix);
    if (at == std::string_view::npos) return false;
    const size_t begin = text.find('=', at) + 1;
    const size_t end = std::min(text.find('\n', begin), text.size());
    auto [p, ec] = std::from_chars(text.data() + begin, text.data() + end, out);
    // The number must fill its line to the end: "12" is accepted, "12x" is not.
    return ec == std::errc() && p == text.data() + end;
}

}  // namespace

bool BackupStore::open(std::string* error) {
    std::error_code ec;
    std::filesystem::create_directories(dir_, ec);
    if (ec || !std::filesystem::is_directory(dir_, ec)) {
        *error = "cannot use the folder " + dir_.string() + (ec ? ": " + ec.message() : "");
        return false;
    }
    return true;
}

std::string BackupStore::fileStem(const AccountKey& key) {
    // Lengths first, so that no two different accounts make the same text.
    std::string text;
    // Type "a" with id "bc" gives "1:a;2:bc;", type "ab" with id "c" gives "2:ab;1:c;"; joined
    // without lengths both would read "abc". Changing this text renames the files, and stored
    // backups would no longer be found.
    for (const std::string* part : {&key.type, &key.id, &key.game})
        text += std::to_string(part->size()) + ":" + *part + ";";
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    EVP_Digest(text.data(), text.size(), digest, &len, EVP_sha256(), nullptr);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    for (unsigned i = 0; i < len; ++i) {
        hex += kHex[digest[i] >> 4];
        hex += kHex[digest[i] & 15];
    }
    return hex;
}

std::filesystem::path BackupStore::path(const AccountKey& key, std::string_view ext) const {
    return dir_ / (fileStem(key) + std::string(ext));
}

std::optional<BackupInfo> BackupStore::info(const AccountKey& key) const {
    std::lock_guard lock(mutex_);
    const auto text = readFile(path(key, ".info"));
    if (!text) return std::nullopt;
    BackupInfo info;
    // One missing or malformed field makes the whole summary count as none, so a default 0 is not
    // reported as a real time.
    if (!parseField(*text, "playTime", info.playTime) ||
        !parseField(*text, "saveTime", info.saveTime))
        return std::nullopt;
    return info;
}

std::optional<std::string> BackupStore::blob(const AccountKey& key) const {
    std::lock_guard lock(mutex_);
    if (!readFile(path(key, ".info"))) return std::nullopt;
    return readFile(path(key, ".dat"));
}

bool BackupStore::put(const AccountKey& key, std::string_view blob, const BackupInfo& info,
                      std::string* error) {
    std::lock_guard lock(mutex_);
    // The summary last: a backup counts once both files are in place.
    return writeAtomic(path(key, ".dat"), blob, error) &&
           writeAtomic(path(key, ".info"), formatInfo(info), error);
}

}  // namespace devserver
