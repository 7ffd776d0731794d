/*
 * Supplies the program's local time, UTC and zone offset from one process-wide state with three
 * modes: the real clock, a frozen time, or a chosen start that runs on. The setters switch the
 * mode and the readers branch on it, all under one mutex, so a reader never sees a half-changed
 * setting.
 */
#include "engine/base/Clock.h"

#include <chrono>
#include <ctime>
#include <mutex>

namespace engine {

namespace {

enum class Mode { System, Fixed, Started };

struct ClockState {
    // Held for the whole of each method below. It is not recursive, so they call readSystem and
    // steadyElapsed rather than one another.
    std::mutex mutex;
    Mode mode = Mode::System;
    DateTime fixedLocal;
    TimeSpan fixedOffset;
    // Started: local time = startLocal + (steady now - startSteady).
    DateTime startLocal;
    std::chrono::steady_clock::time_point startSteady;
};

ClockState& state() {
    static ClockState s;
    return s;
}

struct SystemReading {
    DateTime utc;
    TimeSpan offset;
};

// One reading of the real clock with the system zone's offset at that instant.
SystemReading readSystem() {
    using namespace std::chrono;
    // UTC and offset both derive from this one reading, so they cannot straddle a zone change.
    const auto sinceEpoch = system_clock::now().time_since_epoch();
    const auto ticks = duration_cast<duration<int64_t, std::ratio<1, 10'000'000>>>(sinceEpoch);
    // floor rounds down before the epoch as well: -0.5 s becomes -1, where a plain cast would give
    // 0.
    const std::time_t seconds =
        static_cast<std::time_t>(floor<std::chrono::seconds>(sinceEpoch).count());
    std::tm local{};
    localtime_r(&seconds, &local);
    // timegm reads the local fields as if they were UTC, so the difference is the offset: 14:00
    // local at 12:00 UTC gives 7200 seconds.
    const int64_t offsetSeconds = static_cast<int64_t>(timegm(&local)) - seconds;
    return {DateTime::unixEpoch().add(TimeSpan(ticks.count())),
            TimeSpan(offsetSeconds * DateTime::TicksPerSecond)};
}

TimeSpan steadyElapsed(std::chrono::steady_clock::time_point since) {
    using namespace std::chrono;
    // The steady clock ignores adjustments of the system time, so a started clock does not jump
    // with them.
    const auto elapsed = steady_clock::now() - since;
    return TimeSpan(duration_cast<duration<int64_t, std::ratio<1, 10'000'000>>>(elapsed).count());
}

}  // namespace

DateTime Clock::now() {
    ClockState& s = state();
    std::lock_guard lock(s.mutex);
    switch (s.mode) {
        case Mode::Fixed:
            return s.fixedLocal;
        case Mode::Started:
            return s.startLocal + steadyElapsed(s.startSteady);
        case Mode::System:
            break;
    }
    const SystemReading r = readSystem();
    return r.utc + r.offset;
}

DateTime Clock::utcNow() {
    ClockState& s = state();
    std::lock_guard lock(s.mutex);
    switch (s.mode) {
        case Mode::Fixed:
            return s.fixedLocal - s.fixedOffset;
        case Mode::Started:
            // A started clock stores only local time, so UTC is worked out with the system zone's
            // present offset.
            return s.startLocal + steadyElapsed(s.startSteady) - readSystem().offset;
        case Mode::System:
            break;
    }
    return readSystem().utc;
}

TimeSpan Clock::utcOffset() {
    ClockState& s = state();
    std::lock_guard lock(s.mutex);
    if (s.mode == Mode::Fixed) return s.fixedOffset;
    return readSystem().offset;
}

void Clock::useSystem() {
    ClockState& s = state();
    std::lock_guard lock(s.mutex);
    s.mode = Mode::System;
}

void Clock::setFixed(DateTime localNow, TimeSpan utcOffset) {
    ClockState& s = state();
    std::lock_guard lock(s.mutex);
    s.mode = Mode::Fixed;
    s.fixedLocal = localNow;
    s.fixedOffset = utcOffset;
}

void Clock::advance(TimeSpan span) {
    ClockState& s = state();
    std::lock_guard lock(s.mutex);
    // A fixed clock moves only through this call. A started one has its base shifted and keeps
    // running, and in system mode nothing happens.
    if (s.mode == Mode::Fixed) s.fixedLocal += span;
    if (s.mode == Mode::Started) s.startLocal += span;
}

void Clock::setStart(DateTime localNow) {
    ClockState& s = state();
    std::lock_guard lock(s.mutex);
    s.mode = Mode::Started;
    s.startLocal = localNow;
    // Taken together with startLocal, so the elapsed time counts from zero at this call.
    s.startSteady = std::chrono::steady_clock::now();
}

}  // namespace engine
