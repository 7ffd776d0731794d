#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/scene/Backend.h"
#include "engine/sdl/Letterbox.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace engine {

class Renderer;
class OffscreenTarget;

// The desktop platform: an SDL window (or, with --headless, an offscreen surface) drawn by the
// software or accelerated renderer, mouse, touch and keyboard into Input, and SDL2_mixer sound.
class SdlBackend : public Backend {
  public:
    static constexpr int kDefaultWidth = 960;
    static constexpr int kDefaultHeight = 540;
    static constexpr const char* kNoDisplay =
        "no display found; use --headless for a run without a window";

    SdlBackend();
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    bool open(const CommandLine& cl, std::string* error) override;
    void close() override;
    void pumpEvents() override;
    void present() override;
    bool screenshot(const std::string& path, std::string* error) override;
    void waitForNextFrame(double frameSeconds) override;

    // Whether SDL's video driver shows a window: its offscreen and dummy drivers do not, and
    // count only when requested names them (SDL_VIDEODRIVER, a comma-separated list).
    static bool showsAWindow(const char* driver, const char* requested);

    // Feeds one SDL event into Input (or quits on a closed window). Public for tests.
    void handleEvent(const SDL_Event& e);
    const Letterbox& letterbox() const { return letterbox_; }
    Renderer* renderer() const { return renderer_; }

  private:
    bool openWindow(std::string* error);
    bool openOffscreen(std::string* error);
    void updateLayout();
    Vec2 toScreen(float windowX, float windowY) const;
    Vec2 fingerToScreen(float nx, float ny) const;

    bool headless_ = false;
    bool videoInitialised_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdlRenderer_ = nullptr;
    std::unique_ptr<OffscreenTarget> offscreen_;
    std::unique_ptr<Renderer> windowRenderer_;
    Renderer* renderer_ = nullptr;  // the window's or the offscreen target's
    Letterbox letterbox_;
    float pointsToPixels_ = 1;  // window points (mouse) to output pixels (high-dpi screens)
    std::optional<int64_t> primaryFinger_;
    double nextFrameAt_ = 0;
    bool keepsItsPicture_ = false;  // the output holds its picture after a present
};

// The factory the game installs with Application::setBackendFactory.
std::unique_ptr<Backend> makeSdlBackend(const CommandLine& cl);

}  // namespace engine
