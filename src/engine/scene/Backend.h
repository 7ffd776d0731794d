#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/CommandLine.h"

namespace engine {

// What the application needs of a platform: a window (or none), events, presenting a frame,
// screenshots and a real-time clock. The SDL backend lives behind this seam; tests and
// --headless use the null one.
class Backend {
  public:
    virtual ~Backend() = default;
    virtual bool open(const CommandLine& cl, std::string* error) = 0;
    virtual void close() {}
    // Reads the platform's events into Input; a closed window asks the Engine to quit.
    virtual void pumpEvents() {}
    virtual void present() {}
    virtual bool screenshot(const std::string& /*path*/, std::string* error) {
        if (error) *error = "this backend cannot take screenshots";
        return false;
    }
    // Waits until the next frame is due (the real-clock loop); the null backend does not wait.
    virtual void waitForNextFrame(double /*frameSeconds*/) {}
    virtual double realSeconds() const;
};

// A backend with no window, no sound and no real waiting.
class NullBackend : public Backend {
  public:
    bool open(const CommandLine&, std::string*) override { return true; }
};

using BackendFactory = std::function<std::unique_ptr<Backend>(const CommandLine&)>;

}  // namespace engine
