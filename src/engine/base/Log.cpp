/*
 * Sends each message to stderr, an optional file and the listeners, in that order. All state sits
 * in one LogState behind one mutex: write does its output under the lock, then calls the listeners
 * from a copied list without it. The mutex is not recursive, so nothing called with it held may
 * log; setFile therefore reports a failure only after releasing it.
 */
#include "engine/base/Log.h"

#include <cstdio>
#include <ctime>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Files.h"

namespace engine {

namespace {

struct LogState {
    std::mutex mutex;
    LogLevel minLevel = LogLevel::Info;
    std::ofstream file;
    std::filesystem::path path;
    uintmax_t maxBytes = Log::kMaxFileBytes;
    // Kept as a running count, so that the file system need not be asked for the size at every
    // message.
    uintmax_t fileBytes = 0;
    int nextId = 1;
    // Shared ownership keeps a listener alive while write calls it, even if it is removed
    // meanwhile.
    std::vector<std::pair<int, std::shared_ptr<Log::Listener>>> listeners;
};

// Never destroyed, so that logging from static destructors stays safe.
LogState& state() {
    static LogState* s = new LogState;
    return *s;
}

std::string fileTimestamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buf[32];
    size_t n = std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &local);
    return std::string(buf, n);
}

bool openFile(LogState& s) {
    s.file.clear();
    s.file.open(s.path, std::ios::out | std::ios::app | std::ios::binary);
    std::error_code ec;
    // Appending continues an existing file, so the count starts from its size, not from 0.
    s.fileBytes = std::filesystem::file_size(s.path, ec);
    if (ec) s.fileBytes = 0;
    return s.file.is_open();
}

void writeFile(LogState& s, const std::string& text) {
    // A line longer than maxBytes still goes into an empty file. Otherwise the stream is closed
    // first, or it would go on writing to the renamed file; if the rename fails, the same file is
    // reopened and grows on.
    if (s.fileBytes > 0 && s.fileBytes + text.size() > s.maxBytes) {
        s.file.close();
        Files::rotateWhenFull(s.path, s.maxBytes, text.size());
        if (!openFile(s)) return;
    }
    s.file << text;
    s.file.flush();
    s.fileBytes += text.size();
}

void writeSinks(LogState& s, LogLevel level, std::string_view message) {
    const std::string_view name = Log::levelName(level);
    std::string line;
    // The 4 covers the two brackets, the space and the newline.
    line.reserve(name.size() + message.size() + 4);
    line.append("[").append(name).append("] ").append(message);
    line.push_back('\n');
    if (level >= s.minLevel) std::fwrite(line.data(), 1, line.size(), stderr);
    if (s.file.is_open()) writeFile(s, fileTimestamp() + ' ' + line);
}

}  // namespace

std::string_view Log::levelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

void Log::write(LogLevel level, std::string_view message) {
    LogState& s = state();
    std::vector<std::shared_ptr<Listener>> toCall;
    {
        std::lock_guard lock(s.mutex);
        writeSinks(s, level, message);
        toCall.reserve(s.listeners.size());
        for (auto& entry : s.listeners) toCall.push_back(entry.second);
    }
    // Called unlocked so that a listener may log or remove itself.
    for (auto& listener : toCall) (*listener)(level, message);
}

void Log::setFile(const std::filesystem::path& file, uintmax_t maxBytes) {
    LogState& s = state();
    std::string failure;
    {
        std::lock_guard lock(s.mutex);
        if (s.file.is_open()) s.file.close();
        s.path = file;
        s.maxBytes = maxBytes;
        if (file.empty()) return;
        // Adding 0 rotates only a file that is already past the limit.
        Files::rotateWhenFull(file, maxBytes, 0);
        if (!openFile(s)) failure = "cannot open log file " + file.string();
    }
    if (!failure.empty()) warning(failure);
}

void Log::setMinLevel(LogLevel level) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    s.minLevel = level;
}

LogLevel Log::minLevel() {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    return s.minLevel;
}

int Log::addListener(Listener listener) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    int id = s.nextId++;
    s.listeners.emplace_back(id, std::make_shared<Listener>(std::move(listener)));
    return id;
}

// An unknown id changes nothing. Another thread may still be calling the listener when this
// returns, so what it captures must outlive that call.
void Log::removeListener(int id) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    std::erase_if(s.listeners, [id](const auto& entry) { return entry.first == id; });
}

}  // namespace engine
