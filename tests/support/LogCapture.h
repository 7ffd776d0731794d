#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Log.h"

namespace testsupport {

// The log lines of a level and above written while it lives. Network workers log from their own
// threads, so the lines are kept under a lock.
class LogCapture {
  public:
    struct Line {
        engine::LogLevel level;
        std::string text;
    };

    explicit LogCapture(engine::LogLevel least = engine::LogLevel::Debug) {
        id_ =
            engine::Log::addListener([this, least](engine::LogLevel level, std::string_view text) {
                if (level < least) return;
                std::lock_guard<std::mutex> lock(mutex_);
                entries_.push_back({level, std::string(text)});
            });
    }
    ~LogCapture() { engine::Log::removeListener(id_); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<Line> entries() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return entries_;
    }
    std::vector<std::string> lines() const {
        std::vector<std::string> out;
        for (Line& line : entries()) out.push_back(std::move(line.text));
        return out;
    }
    // The lines that hold part, in the order they were written.
    std::vector<std::string> linesWith(std::string_view part) const {
        std::vector<std::string> out;
        for (Line& line : entries())
            if (line.text.find(part) != std::string::npos) out.push_back(std::move(line.text));
        return out;
    }
    bool contains(std::string_view part) const {
        for (const Line& line : entries())
            if (line.text.find(part) != std::string::npos) return true;
        return false;
    }
    // Every line, one a row, for a failure message.
    std::string joined() const {
        std::string out;
        for (const Line& line : entries()) out += line.text + "\n";
        return out;
    }
    void clear() {
        std::lock_guard<std::mutex> lock(mutex_);
        entries_.clear();
    }

  private:
    int id_ = 0;
    mutable std::mutex mutex_;
    std::vector<Line> entries_;
};

}  // namespace testsupport
