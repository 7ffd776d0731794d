/*
 * Puts the engine on SDL: it opens a window or an offscreen target, registers a Renderer as the
 * engine's render system, and turns SDL events into calls on Input, AppLifecycle and Engine. A
 * successful open leaves sdlRenderer_ and renderer_ set for both modes, so layout, screenshots and
 * shutdown share one path. updateLayout keeps the letterbox and the point-to-pixel factor that the
 * pointer conversions rely on, so it runs before input is handled and again on each size change.
 * close undoes whatever part of opening succeeded, in reverse order of dependence.
 */
#include "engine/sdl/SdlBackend.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string_view>
#include <thread>

#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/scene/AppLifecycle.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Input.h"
#include "engine/scene/Screen.h"
#include "engine/sdl/OffscreenTarget.h"
#include "engine/sdl/QuietStderr.h"
#include "engine/sdl/Renderer.h"
#include "engine/sdl/SdlSound.h"

namespace engine {

namespace {
// Buttons without a number here give -1, which handleEvent drops before it feeds Input.
int pointerButton(uint8_t sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return -1;
    }
}
}  // namespace

bool SdlBackend::showsAWindow(const char* driver, const char* requested) {
    if (driver == nullptr) return false;
    const std::string_view name = driver;
    if (name != "offscreen" && name != "dummy") return true;
    // Asked for by name (tests, a developer's own set-up): the run knows what it gets.
    std::string_view list = requested ? requested : "";
    // Compares whole names between commas, so part of a name does not match. With "x11,dummy" and
    // driver "dummy", the first pass compares "x11", drops four characters and then matches
    // "dummy". The last name has no comma: substr up to npos takes all of it, and the list then
    // becomes empty, which ends the loop.
    while (!list.empty()) {
        const size_t comma = list.find(',');
        if (list.substr(0, comma) == name) return true;
        list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
    }
    return false;
}

SdlBackend::SdlBackend() = default;
SdlBackend::~SdlBackend() {
    close();
}

bool SdlBackend::open(const CommandLine& cl, std::string* error) {
    headless_ = cl.headless;
    bool ok = headless_ ? openOffscreen(error) : openWindow(error);
    // A failed step may leave SDL initialised or a window open. close releases just what was set,
    // and it leaves the engine and audio alone because renderer_ is still null here.
    if (!ok) {
        close();
        return false;
    }
    if (!offscreen_) {
        windowRenderer_ = std::make_unique<Renderer>(sdlRenderer_);
        renderer_ = windowRenderer_.get();
    }
    // The renderer gets its viewport before the engine can run it as a system.
    updateLayout();
    Engine::get().addSystem(Phase::Render, renderer_);
    // A run without a window makes no sound either.
    if (!headless_) Audio::setBackend(SdlSoundBackend::create());
    return true;
}

bool SdlBackend::openWindow(std::string* error) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // touches arrive as themselves
    int videoStatus = 0;
    {
        const QuietStderr quiet;  // the display libraries' own complaints while SDL probes
        videoStatus = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
    if (videoStatus != 0) {
        if (error) *error = std::string(kNoDisplay) + " (" + SDL_GetError() + ")";
        return false;
    }
    // Set before the driver check, so that its early return still leads close to balance the
    // successful initialisation.
    videoInitialised_ = true;
    // Without a display SDL falls back to a driver that shows nothing: a window nobody sees.
    if (!showsAWindow(SDL_GetCurrentVideoDriver(), std::getenv("SDL_VIDEODRIVER"))) {
        if (error) *error = kNoDisplay;
        return false;
    }
    window_ =
        SDL_CreateWindow("Bingo", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kDefaultWidth,
                         kDefaultHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        if (error) *error = std::string("cannot open a window: ") + SDL_GetError();
        return false;
    }
    sdlRenderer_ =
        SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // Falls back to drawing in software when no accelerated renderer with vsync can be made.
    if (!sdlRenderer_) sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!sdlRenderer_) {
        if (error) *error = std::string("cannot create a renderer: ") + SDL_GetError();
        return false;
    }
    SDL_RendererInfo info{};
    // Asks the renderer actually created, since either call above may have made it. If the query
    // fails the answer is false, and present then shows newly drawn frames only.
    keepsItsPicture_ =
        SDL_GetRendererInfo(sdlRenderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    return true;
}

// The target owns both renderers; the two pointers taken here are borrowed and last as long as
// offscreen_.
bool SdlBackend::openOffscreen(std::string* error) {
    offscreen_ = std::make_unique<OffscreenTarget>(kDefaultWidth, kDefaultHeight, error);
    if (!offscreen_->ok()) return false;
    sdlRenderer_ = offscreen_->sdlRenderer();
    renderer_ = &offscreen_->renderer();
    return true;
}

// Can be called repeatedly, as the destructor does after an explicit close: each handle is cleared
// once released. The engine lets go of the renderer before it is destroyed, and the Renderer goes
// before the SDL renderer it draws with, which goes before its window. A borrowed SDL renderer is
// set to null first so that it is not destroyed twice.
void SdlBackend::close() {
    if (renderer_) {
        Engine::get().removeSystem(renderer_);
        Audio::setBackend(nullptr);
    }
    renderer_ = nullptr;
    windowRenderer_.reset();
    if (offscreen_) sdlRenderer_ = nullptr;  // the target owns it
    offscreen_.reset();
    if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
    sdlRenderer_ = nullptr;
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
    if (videoInitialised_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    videoInitialised_ = false;
}

void SdlBackend::updateLayout() {
    int w = kDefaultWidth, h = kDefaultHeight;
    if (sdlRenderer_) SDL_GetRendererOutputSize(sdlRenderer_, &w, &h);
    pointsToPixels_ = 1;
    if (window_) {
        int ww = 0, wh = 0;
        SDL_GetWindowSize(window_, &ww, &wh);
        // A window 960 points wide with a 1920 pixel output gives 2, so a mouse x of 100 becomes
        // pixel 200. The width's ratio serves both axes, and a zero width keeps the factor at 1.
        if (ww > 0) pointsToPixels_ = static_cast<float>(w) / static_cast<float>(ww);
    }
    Letterbox lb = Letterbox::fit(w, h, Screen::referenceResolution());
    if (lb.w <= 0 || lb.h <= 0) return;  // minimised: keep the last layout
    letterbox_ = lb;
    Screen::setSize(letterbox_.w, letterbox_.h);
    if (renderer_) renderer_->setViewport(letterbox_, w, h);
}

Vec2 SdlBackend::toScreen(float windowX, float windowY) const {
    return letterbox_.windowToScreen({windowX * pointsToPixels_, windowY * pointsToPixels_});
}

// SDL gives finger positions as fractions of the window, so they scale by the output size
// directly, without pointsToPixels_: 0.5 across 1920 pixels is 960.
Vec2 SdlBackend::fingerToScreen(float nx, float ny) const {
    int w = 0, h = 0;
    if (sdlRenderer_) SDL_GetRendererOutputSize(sdlRenderer_, &w, &h);
    return letterbox_.windowToScreen({nx * static_cast<float>(w), ny * static_cast<float>(h)});
}

void SdlBackend::handleEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            Engine::get().quit();
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    updateLayout();
                    break;
                case SDL_WINDOWEVENT_EXPOSED:
                    if (renderer_) renderer_->invalidate();  // the window lost its picture
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    AppLifecycle::notifyPause(true);
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                    AppLifecycle::notifyPause(false);
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    AppLifecycle::notifyFocus(false);
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    AppLifecycle::notifyFocus(true);
                    break;
                default:
                    break;
            }
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            AppLifecycle::notifyPause(true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            AppLifecycle::notifyPause(false);
            break;
        case SDL_MOUSEMOTION:
            // Mouse events that SDL makes up from touches are skipped here and for buttons; the
            // finger cases below feed those, and a touch must not count twice.
            if (e.motion.which != SDL_TOUCH_MOUSEID)
                Input::feedPointerMove(
                    toScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            int button = pointerButton(e.button.button);
            if (e.button.which == SDL_TOUCH_MOUSEID || button < 0) break;
            Vec2 p = toScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            if (e.type == SDL_MOUSEBUTTONDOWN)
                Input::feedPointerPress(p, button);
            else
                Input::feedPointerRelease(p, button);
            break;
        }
        case SDL_FINGERDOWN:
            // The first finger down is the pointer until it lifts; others are ignored.
            if (primaryFinger_) break;
            primaryFinger_ = e.tfinger.fingerId;
            Input::feedPointerPress(fingerToScreen(e.tfinger.x, e.tfinger.y), 0);
            break;
        case SDL_FINGERMOTION:
            // An empty primaryFinger_ equals no id, so motion without a tracked finger is ignored.
            // If finger 7 is down and 9 joins, 9 stays ignored even after 7 lifts, until a new
            // finger press arrives.
            if (primaryFinger_ == e.tfinger.fingerId)
                Input::feedPointerMove(fingerToScreen(e.tfinger.x, e.tfinger.y));
            break;
        case SDL_FINGERUP:
            if (primaryFinger_ != e.tfinger.fingerId) break;
            primaryFinger_.reset();
            Input::feedPointerRelease(fingerToScreen(e.tfinger.x, e.tfinger.y), 0);
            break;
        case SDL_KEYDOWN:
            if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) {
                // Holding the key counts as one back press, whereas the editing keys below do
                // repeat.
                if (!e.key.repeat) Input::feedBackKey();
            } else if (e.key.keysym.sym == SDLK_BACKSPACE) {
                Input::feedEditKey(EditKey::Backspace);
            } else if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) {
                Input::feedEditKey(EditKey::Enter);
            }
            break;
        case SDL_TEXTINPUT:
            Input::feedText(e.text.text);
            break;
        default:
            break;
    }
}

void SdlBackend::pumpEvents() {
    if (!videoInitialised_) return;
    SDL_Event e;
    while (SDL_PollEvent(&e)) handleEvent(e);
}

void SdlBackend::present() {
    if (!window_ || !sdlRenderer_) return;
    // A frame the renderer kept is shown again where the output still holds it (the software
    // renderer draws on the window's own surface); elsewhere the back buffer is undefined after
    // a present, and the window goes on showing the last frame presented.
    if ((renderer_ && renderer_->drewLastFrame()) || keepsItsPicture_)
        SDL_RenderPresent(sdlRenderer_);
}

bool SdlBackend::screenshot(const std::string& path, std::string* error) {
    if (!renderer_) {
        if (error) *error = "nothing is open";
        return false;
    }
    // The back buffer is undefined after a present: draw the frame again, then read it.
    renderer_->render();
    return renderer_->savePng(path, error);
}

void SdlBackend::waitForNextFrame(double frameSeconds) {
    double now = realSeconds();
    if (nextFrameAt_ <= 0 || now - nextFrameAt_ > frameSeconds) nextFrameAt_ = now;
    nextFrameAt_ += frameSeconds;
    if (nextFrameAt_ > now)
        std::this_thread::sleep_for(std::chrono::duration<double>(nextFrameAt_ - now));
}

// The command line is not needed yet: open receives it and chooses between window and offscreen.
std::unique_ptr<Backend> makeSdlBackend(const CommandLine&) {
    return std::make_unique<SdlBackend>();
}

}  // namespace engine
