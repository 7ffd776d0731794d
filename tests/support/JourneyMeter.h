#pragma once

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/sdl/OffscreenTarget.h"
#include "player/PlayerData.h"

// What a journey costs, measured while it plays: the process's peak memory, the wall time, the
// saves written, and per screen (the scene and its topmost window) the time of a frame's step
// and of drawing it offscreen. Reported as one line on stdout; nothing here ever fails a test.
namespace testsupport {

class JourneyMeter {
  public:
    // Every this many frames one is also drawn, so that drawing costs the journey little.
    static constexpr int kDrawEvery = 256;

    explicit JourneyMeter(std::string name)
        : name_(std::move(name)), start_(Clock::now()), savesAtStart_(PlayerData::saveCount()) {}

    // One frame of dt stepped, and now and then drawn, each timed under the screen it shows. A
    // screen newly come is drawn at once: that first draw loads its pictures and counts only
    // as its worst; a second one counts as a steady frame.
    void step(double dt) {
        const std::string screen = screenName();
        const auto t0 = Clock::now();
        engine::Engine::get().step(static_cast<float>(dt));
        const auto t1 = Clock::now();
        Times& times = screens_[screen];
        times.add(times.step, ms(t1 - t0));
        const bool fresh = screen != lastScreen_;
        lastScreen_ = screen;
        if (++frames_ % kDrawEvery != 0 && !fresh) return;
        if (fresh) times.draw.worst = std::max(times.draw.worst, draw());
        times.add(times.draw, draw());
    }

    // The journey's line: name, peak memory, wall time, saves, frames, and the slowest screen's
    // step and draw times (median and worst, milliseconds).
    void report() const {
        // The slowest screen among those drawn a few times, so that one stray draw does not
        // stand for a screen; any screen when none was.
        const Times* slowest = nullptr;
        std::string which = "-";
        for (size_t least : {size_t{3}, size_t{1}}) {
            for (const auto& [screen, t] : screens_)
                if (t.draw.count() >= least &&
                    (!slowest || t.draw.median() > slowest->draw.median())) {
                    slowest = &t;
                    which = screen;
                }
            if (slowest) break;
        }
        const Times none;
        const Times& s = slowest ? *slowest : none;
        std::printf(
            "JOURNEY name=%s peak_kib=%ld seconds=%.2f saves=%d frames=%d screen=%s "
            "step_ms=%.3f step_max_ms=%.3f draw_ms=%.3f draw_max_ms=%.3f\n",
            name_.c_str(), peakKib(), ms(Clock::now() - start_) / 1000.0,
            PlayerData::saveCount() - savesAtStart_, frames_, which.c_str(), s.step.median(),
            s.step.worst, s.draw.median(), s.draw.worst);
        std::fflush(stdout);
    }

    // The process's peak resident memory so far, in KiB.
    static long peakKib() {
        std::ifstream status("/proc/self/status");
        for (std::string line; std::getline(status, line);)
            if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        return usage.ru_maxrss;
    }

    // The scene and its topmost open window, "Game" or "Mission/UI_Shop": a window of its own
    // canvas over the scene's canvas.
    static std::string screenName() {
        const std::string clone = "(Clone)";
        auto windowName = [&](const engine::Node* n) -> std::string {
            const std::string& s = n->name();
            if (!n->activeSelf() || n->destroyRequested() || s.size() <= clone.size() ||
                s.compare(s.size() - clone.size(), clone.size(), clone) != 0)
                return "";
            return s.substr(0, s.size() - clone.size());
        };
        std::string top;
        for (engine::Node* root : engine::Engine::get().roots()) {
            if (std::string w = windowName(root); !w.empty() && root->find("Canvas")) top = w;
            if (root->name() == "Canvas" && top.empty())
                for (engine::Node* child : root->children())
                    if (std::string w = windowName(child); !w.empty()) top = w;
        }
        const std::string scene = engine::SceneManager::currentScene();
        return top.empty() ? scene : scene + "/" + top;
    }

  private:
    // One frame drawn offscreen; its milliseconds.
    double draw() {
        if (!target_) target_ = std::make_unique<engine::OffscreenTarget>(960, 540);
        if (!target_->ok()) return 0;
        const auto r0 = Clock::now();
        target_->renderer().render();
        return ms(Clock::now() - r0);
    }

    using Clock = std::chrono::steady_clock;
    // The samples of one figure; the median stands for a steady frame, the worst for a hitch
    // (a picture loaded the first time it shows, say).
    struct Figure {
        std::vector<double> samples;
        double worst = 0;
        size_t count() const { return samples.size(); }
        double median() const {
            if (samples.empty()) return 0;
            std::vector<double> s = samples;
            std::nth_element(s.begin(), s.begin() + static_cast<long>(s.size() / 2), s.end());
            return s[s.size() / 2];
        }
    };
    struct Times {
        Figure step, draw;
        static void add(Figure& f, double value) {
            f.samples.push_back(value);
            f.worst = std::max(f.worst, value);
        }
    };
    static double ms(Clock::duration d) {
        return std::chrono::duration<double, std::milli>(d).count();
    }

    std::string name_;
    Clock::time_point start_;
    int savesAtStart_ = 0;
    int frames_ = 0;
    std::string lastScreen_;
    std::map<std::string, Times> screens_;
    std::unique_ptr<engine::OffscreenTarget> target_;
};

}  // namespace testsupport
