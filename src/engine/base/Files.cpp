/*
 * Finds the folder for the player's data and reads, replaces, copies and rotates files. Whole-file
 * writes go through writeAtomic: a temporary beside the target is filled, synced and renamed over
 * it, so a reader finds the old content or the new, not a mixture. copy and copyAside build on
 * that path, and removeStaleTemporaries later recognises by name and process id what an
 * interrupted write left. The user folder, its ready flag, the confinement root and the write
 * fault are statics without a lock, so set them before other threads use this code.
 */
#include "engine/base/Files.h"

#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <utility>

#include "engine/base/Clock.h"
#include "engine/base/DateTime.h"
#include "engine/base/Log.h"

namespace fs = std::filesystem;

namespace engine {

namespace {

fs::path& configuredUserDir() {
    static fs::path dir;
    return dir;
}

// True once the folder in configuredUserDir exists. setUserDir clears it, so that the next use
// creates the new folder.
bool& userDirReady() {
    static bool ready = false;
    return ready;
}

Files::WriteFault& writeFault() {
    static Files::WriteFault fault;
    return fault;
}

fs::path& confinedRoot() {
    static fs::path root;
    return root;
}

// Compares whole path components, not text: /tmp/test2 is not inside /tmp/test. Links and dots are
// resolved as far as the path exists, so a folder not created yet can be tested too.
bool isInside(const fs::path& path, const fs::path& root) {
    std::error_code ec;
    const fs::path p = fs::weakly_canonical(fs::absolute(path, ec), ec);
    const fs::path r = fs::weakly_canonical(fs::absolute(root, ec), ec);
    if (ec) return false;
    auto rootEnd = std::mismatch(r.begin(), r.end(), p.begin(), p.end()).first;
    // A root with a trailing slash can end in an empty component that p lacks; a mismatch at just
    // that last part still counts as inside.
    return rootEnd == r.end() || (rootEnd->empty() && std::next(rootEnd) == r.end());
}

// Tries XDG_DATA_HOME, HOME, the password database and last the temporary folder. A relative
// XDG_DATA_HOME is passed over, as it would change meaning with the working directory.
fs::path lookUpDefaultUserDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg != nullptr && xdg[0] == '/') return fs::path(xdg) / "bingo";
    const char* home = std::getenv("HOME");
    if (home == nullptr || home[0] == '\0') {
        if (const passwd* pw = getpwuid(getuid())) home = pw->pw_dir;
    }
    if (home == nullptr || home[0] == '\0') return fs::temp_directory_path() / "bingo";
    return fs::path(home) / ".local" / "share" / "bingo";
}

// Only the looked-up default is checked against the root; a folder given to setUserDir does not
// come through here.
fs::path defaultUserDir() {
    fs::path dir = lookUpDefaultUserDir();
    const fs::path& root = confinedRoot();
    if (!root.empty() && !isInside(dir, root)) {
        // A test that got here would read or overwrite a real player's settings and save.
        std::fprintf(stderr, "bingo: the default user folder %s is outside the test folder %s\n",
                     dir.c_str(), root.c_str());
        std::abort();
    }
    return dir;
}

std::string errnoText(const std::string& what, const fs::path& p, int err) {
    return what + " " + p.string() + ": " + std::strerror(err);
}

// Returns false so that a caller can report and leave in one statement; a null error drops the
// text.
bool fail(std::string* error, std::string text) {
    if (error) *error = std::move(text);
    return false;
}

// The same folder means the same file system, which rename needs. For save.dat in process 412 the
// names run save.dat.tmp412-0, save.dat.tmp412-1 and so on: the id separates processes, the atomic
// counter separates calls and threads. temporaryOwner parses this form, so change both together.
fs::path temporaryBeside(const fs::path& file) {
    static std::atomic<unsigned> counter{0};
    fs::path name = file.filename();
    name += ".tmp" + std::to_string(getpid()) + "-" + std::to_string(counter++);
    return file.parent_path() / name;
}

// The process id in a name temporaryBeside made ("<file>.tmp<pid>-<n>"); 0 for any other name.
pid_t temporaryOwner(const std::string& name) {
    // The last ".tmp" counts, so a target whose own name contains one still parses.
    const size_t at = name.rfind(".tmp");
    const size_t dash = name.find('-', at + 1);
    if (at == 0 || at == std::string::npos || dash == std::string::npos) return 0;
    // The digits must fill the whole range: "a.tmp12x-3" and "a.tmp12-" are both refused.
    auto number = [&](size_t begin, size_t end, auto& out) {
        auto [p, ec] = std::from_chars(name.data() + begin, name.data() + end, out);
        return begin < end && ec == std::errc() && p == name.data() + end;
    };
    pid_t pid = 0;
    unsigned long long n = 0;
    if (!number(at + 4, dash, pid) || !number(dash + 1, name.size(), n) || pid <= 0) return 0;
    return pid;
}

// Signal 0 delivers nothing and only tests that the process exists; EPERM means it does, under
// another user. An id since reused by another program also counts as running, which errs towards
// keeping the file.
bool processRuns(pid_t pid) {
    return ::kill(pid, 0) == 0 || errno == EPERM;
}

bool writeAll(int fd, std::span<const uint8_t> data) {
    size_t done = 0;
    // write may take fewer bytes than offered, so each round continues after those taken. On
    // failure errno is left for the caller to read.
    while (done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

// The rename is only durable once the folder entry is on disk too.
bool syncFolder(const fs::path& folder, std::string* error) {
    // A bare file name has an empty parent path, which open cannot take; "." names the same
    // folder.
    fs::path dir = folder.empty() ? fs::path(".") : folder;
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return fail(error, errnoText("open folder", dir, errno));
    int rc = ::fsync(fd);
    // Saved now because close may overwrite errno.
    int err = errno;
    ::close(fd);
    // Some file systems cannot sync a folder; the data itself is already synced.
    if (rc != 0 && err != EINVAL && err != ENOTSUP)
        return fail(error, errnoText("fsync folder", dir, err));
    return true;
}

}  // namespace

// The path is returned even when the folder could not be created; each such call tries again and
// logs a warning.
fs::path Files::userDir() {
    std::string error;
    if (!prepareUserDir(&error)) Log::warning(error);
    return configuredUserDir();
}

bool Files::prepareUserDir(std::string* error) {
    fs::path& dir = configuredUserDir();
    // Settled once and kept, even if creating the folder then fails, so confineDefaultUserDir has
    // no effect after this point.
    if (dir.empty()) dir = defaultUserDir();
    if (userDirReady()) return true;
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec)
        return fail(error, "cannot create the user folder " + dir.string() + ": " + ec.message());
    userDirReady() = true;
    return true;
}

void Files::confineDefaultUserDir(fs::path root) {
    confinedRoot() = std::move(root);
}

void Files::setUserDir(fs::path dir) {
    configuredUserDir() = std::move(dir);
    userDirReady() = false;
}

std::string Files::persistentDataPath() {
    std::string s = userDir().string();
    while (s.size() > 1 && s.back() == '/') s.pop_back();
    return s;
}

namespace {

// Reads the whole file into out in one go where its size is known up front (a file that grows
// meanwhile is read on to its end).
template <class Bytes>
bool readWhole(const fs::path& file, Bytes& out) {
    // Not blocking, so that a pipe or a device is refused below instead of waited on.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return false;
    struct stat info {};
    // Asked of the open descriptor, not the name, so the file checked is the file read.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return false;
    }
    const size_t size = info.st_size > 0 ? static_cast<size_t>(info.st_size) : 0;
    out.resize(size + 1);  // one spare byte shows whether the file ended where it said
    size_t have = 0;
    bool bad = false;
    // For a 100-byte file the buffer holds 101: the first read normally brings 100 and the next,
    // offered one byte, returns 0 for the end. If the spare byte fills, the file has grown and the
    // buffer doubles.
    for (;;) {
        if (have == out.size()) out.resize(out.size() * 2);
        const ssize_t n = ::read(fd, out.data() + have, out.size() - have);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) bad = true;
        if (n <= 0) break;
        have += static_cast<size_t>(n);
    }
    ::close(fd);
    out.resize(have);
    return !bad;
}

}  // namespace

// An empty file gives an empty vector; nullopt means it could not be opened or read, or is not a
// regular file.
std::optional<std::vector<uint8_t>> Files::readAll(const fs::path& file) {
    std::vector<uint8_t> out;
    if (!readWhole(file, out)) return std::nullopt;
    return out;
}

std::optional<std::string> Files::readText(const fs::path& file) {
    std::string out;
    if (!readWhole(file, out)) return std::nullopt;
    return out;
}

// The folder must exist already. The target becomes a new file with mode 0644 less the umask,
// whatever its mode was, and a symbolic link at that name is replaced rather than followed.
bool Files::writeAtomic(const fs::path& file, std::span<const uint8_t> data, std::string* error) {
    if (file.filename().empty()) return fail(error, "no file name in " + file.string());
    const fs::path tmp = temporaryBeside(file);
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0 && errno == EEXIST) {
        // Names are unique within this process, so it is the leftover of a crashed run that
        // had the same process id: it may go.
        ::unlink(tmp.c_str());
        fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    }
    if (fd < 0) return fail(error, errnoText("create", tmp, errno));

    // Holds the first failure; once it is set the later steps are skipped, but the descriptor is
    // still closed and the temporary removed.
    std::string problem;
    if (const int fault = writeFault() ? writeFault()(file) : 0) {
        problem = errnoText("write", tmp, fault);
    } else if (!writeAll(fd, data)) {
        problem = errnoText("write", tmp, errno);
    } else if (::fsync(fd) != 0) {
        problem = errnoText("fsync", tmp, errno);
    }
    if (::close(fd) != 0 && problem.empty()) problem = errnoText("close", tmp, errno);
    // The rename comes after fsync and close. The other way round, a power cut could leave the
    // target's name on data that never reached the disk.
    if (problem.empty() && std::rename(tmp.c_str(), file.c_str()) != 0)
        problem = errnoText("rename to " + file.string() + " from", tmp, errno);
    if (!problem.empty()) {
        ::unlink(tmp.c_str());
        return fail(error, problem);
    }
    return syncFolder(file.parent_path(), error);
}

bool Files::writeAtomic(const fs::path& file, std::string_view text, std::string* error) {
    return writeAtomic(
        file, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()),
        error);
}

void Files::setWriteFault(WriteFault fault) {
    writeFault() = std::move(fault);
}

bool Files::exists(const fs::path& file) {
    std::error_code ec;
    return fs::exists(file, ec);
}

bool Files::copy(const fs::path& from, const fs::path& to, std::string* error) {
    // The source is read completely into memory before the target is touched.
    std::optional<std::vector<uint8_t>> data = readAll(from);
    if (!data) return fail(error, "cannot read " + from.string());
    return writeAtomic(to, *data, error);
}

bool Files::remove(const fs::path& file) {
    std::error_code ec;
    return fs::remove(file, ec);
}

bool Files::isWritableFolder(const fs::path& folder, std::string* error) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return fail(error, folder.string() + " is not a folder");
    // The probe's name has the temporaryBeside form, so one left by a crash is picked up by
    // removeStaleTemporaries as well.
    const fs::path probe = temporaryBeside(folder / ".write-check");
    int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return fail(error, errnoText("cannot write in", folder, errno));
    ::close(fd);
    ::unlink(probe.c_str());
    return true;
}

std::optional<std::string> Files::copyAside(const std::string& file, std::string_view tag,
                                            bool numberIfTaken, std::string* error) {
    const DateTime now = Clock::now();
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", now.year(), now.month(),
                  now.day(), now.hour(), now.minute(), now.second());
    const std::string base = file + "." + std::string(tag) + "-" + stamp;
    std::string aside = base;
    // Tries base, then base-1, base-2 and so on until a name is free, as when two copies fall in
    // the same second. Without numberIfTaken the loop does not turn and the check below refuses.
    for (int n = 1; numberIfTaken && exists(aside); ++n) aside = base + "-" + std::to_string(n);
    if (exists(aside)) {
        fail(error, aside + " exists already");
        return std::nullopt;
    }
    if (!copy(file, aside, error)) return std::nullopt;
    return aside;
}

bool Files::rotateWhenFull(const fs::path& file, uintmax_t maxBytes, uintmax_t adding) {
    std::error_code ec;
    const uintmax_t size = fs::file_size(file, ec);
    // With maxBytes 100 and a size of 90, adding 10 stays and adding 11 rotates. An empty file is
    // left alone, since moving it would replace the older one with nothing.
    if (ec || size == 0 || size + adding <= maxBytes) return false;
    fs::path older = file;
    older += ".1";
    return std::rename(file.c_str(), older.c_str()) == 0;
}

size_t Files::removeStaleTemporaries(const fs::path& folder) {
    size_t removed = 0;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const pid_t owner = temporaryOwner(it->path().filename().string());
        std::error_code typeEc;
        // Looks at a link itself, not at what it points to; unlink below likewise removes only the
        // link. Folders with a matching name are skipped.
        const fs::file_type type = it->symlink_status(typeEc).type();
        if (owner == 0 || typeEc || processRuns(owner) ||
            (type != fs::file_type::regular && type != fs::file_type::symlink))
            continue;
        if (::unlink(it->path().c_str()) == 0) {
            ++removed;
        } else {
            Log::warning(errnoText("cannot remove the stale temporary", it->path(), errno));
        }
    }
    return removed;
}

}  // namespace engine
