/*
 * Checks the SDL backend from plain letterbox arithmetic up to whole application runs. The fixture
 * opens a backend, hands it SDL events built by hand, advances the engine with steps() and reads
 * the outcome through the static Input and Screen calls. Later tests go through Application::run
 * with the backend factory installed, one expecting a failure without a display and one comparing
 * a headless screenshot with the expected colour. Factory, log file and user directory belong to
 * the process, so those tests put them back.
 */
#include "engine/sdl/SdlBackend.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "../EngineTestSupport.h"
#include "engine/audio/Audio.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Resources.h"
#include "engine/scene/Application.h"
#include "engine/scene/Input.h"
#include "engine/scene/Screen.h"
#include "engine/sdl/Letterbox.h"
#include "engine/sdl/PlaceholderColor.h"
#include "engine/sdl/SdlSound.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "support/TempDir.h"

using namespace engine;

TEST(Letterbox, FitsTheReferenceAspectAndMapsWindowPixelsToScreenPoints) {
    struct Case {
        int w, h;
        Letterbox box;
        Vec2 window, screen;  // a window pixel and the screen point it maps to
    };
    // Screen points are window pixels counted from the box's lower left corner, y growing upwards,
    // and are not scaled back to the reference. For 1000x1000 the height is 1000 * 540 / 960 =
    // 562.5, rounded to 563, and the top bar is (1000 - 563) / 2 = 218 in whole pixels. Window y
    // 500 is then 282 below the box's top, which gives 563 - 282 = 281.
    const Case cases[] = {
        {960, 540, {0, 0, 960, 540}, {0, 0}, {0, 540}},
        {1920, 1080, {0, 0, 1920, 1080}, {960, 540}, {960, 540}},
        {1200, 540, {120, 0, 960, 540}, {120, 540}, {0, 0}},   // bars left and right
        {960, 720, {0, 90, 960, 540}, {480, 90}, {480, 540}},  // bars above and below
        {1000, 1000, {0, 218, 1000, 563}, {10, 500}, {10, 281}},
        {100, 20, {32, 0, 36, 20}, {0, 10}, {-32, 10}},  // on a bar: outside
    };
    const Vec2 ref = Screen::referenceResolution();
    for (const Case& c : cases) {
        Letterbox lb = Letterbox::fit(c.w, c.h, ref);
        EXPECT_EQ(lb.x, c.box.x) << c.w << "x" << c.h;
        EXPECT_EQ(lb.y, c.box.y) << c.w << "x" << c.h;
        EXPECT_EQ(lb.w, c.box.w) << c.w << "x" << c.h;
        EXPECT_EQ(lb.h, c.box.h) << c.w << "x" << c.h;
        EXPECT_EQ(lb.windowToScreen(c.window), c.screen) << c.w << "x" << c.h;
        EXPECT_EQ(lb.screenToWindow(c.screen), c.window) << c.w << "x" << c.h;
    }
    Letterbox none = Letterbox::fit(0, 0, ref);  // a minimised window
    EXPECT_EQ(none.w, 0);
}

namespace {

// A real SDL window on the dummy video driver (no display needed).
class SdlBackendTest : public enginetest::EngineTest {
  protected:
    // The zero passed to setenv keeps a driver the caller has already chosen; dummy is only the
    // default. The variables must be set before open(), because SDL reads them when a subsystem
    // starts. A skip here leaves out the test body, but TearDown still runs, so close() is also
    // reached after a failed open().
    void SetUp() override {
        EngineTest::SetUp();
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        Screen::reset();
        Input::clear();
        CommandLine cl;
        std::string error;
        if (!backend_.open(cl, &error)) GTEST_SKIP() << "no SDL video: " << error;
    }
    void TearDown() override {
        backend_.close();
        Input::clear();
        Screen::reset();
        EngineTest::TearDown();
    }
    // SDL_Event is a union, so the member written has to match the type: motion for
    // SDL_MOUSEMOTION, a left button event for whatever else is passed. Positions are window
    // pixels, y growing downwards.
    void mouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x, e.motion.y = y;
        } else {
            e.button.x = x, e.button.y = y;
            e.button.button = SDL_BUTTON_LEFT;
        }
        backend_.handleEvent(e);
    }

    SdlBackend backend_;
};

}  // namespace

TEST_F(SdlBackendTest, MouseTouchAndKeysReachInput) {
    EXPECT_EQ(Screen::width(), 960);
    EXPECT_EQ(Screen::height(), 540);
    // The event is only fed in here; the button edge and the position are read after one step.
    // Window y 40 becomes 540 - 40 = 500.
    mouse(SDL_MOUSEBUTTONDOWN, 100, 40);
    steps(1);
    EXPECT_TRUE(Input::getMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), Vec2(100, 500)) << "y flips: screen points grow upwards";
    mouse(SDL_MOUSEMOTION, 300, 270);
    mouse(SDL_MOUSEBUTTONUP, 300, 270);
    steps(1);
    EXPECT_TRUE(Input::getMouseButtonUp(0));
    EXPECT_EQ(Input::mousePosition(), Vec2(300, 270));

    // Touch positions are fractions of the window, so (0.25, 0.5) is pixel (240, 270) in a 960x540
    // window. Had finger 8 taken over the pointer, x would read 0.9 * 960 = 864. The release is
    // sent for finger 7, the one that went down first.
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 7;
    finger.tfinger.x = 0.25f, finger.tfinger.y = 0.5f;
    backend_.handleEvent(finger);
    SDL_Event second = finger;
    second.tfinger.fingerId = 8;
    second.tfinger.x = 0.9f;
    backend_.handleEvent(second);  // a second finger is not the pointer
    steps(1);
    EXPECT_TRUE(Input::getMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), Vec2(240, 270));
    finger.type = SDL_FINGERUP;
    backend_.handleEvent(finger);
    steps(1);
    EXPECT_TRUE(Input::getMouseButtonUp(0));

    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    backend_.handleEvent(key);
    steps(1);
    EXPECT_TRUE(Input::getBackKeyDown());

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    backend_.handleEvent(quit);
    EXPECT_TRUE(Engine::get().quitRequested());
    Engine::get().clearQuit();
}

TEST_F(SdlBackendTest, ResizedWindowLetterboxesTheCanvasAndThePointer) {
    SDL_Window* w = SDL_GetWindowFromID(1);
    if (!w) GTEST_SKIP() << "no window handle";
    SDL_SetWindowSize(w, 1200, 540);
    SDL_Event e{};
    // The event is handed over directly and its size fields stay zero, so the backend has to take
    // the new size from SDL rather than from the event.
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    backend_.handleEvent(e);
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(SDL_GetRenderer(w), &ow, &oh);
    if (ow != 1200) GTEST_SKIP() << "the dummy driver kept its size";
    EXPECT_EQ(backend_.letterbox().x, 120);
    EXPECT_EQ(Screen::width(), 960);
    mouse(SDL_MOUSEMOTION, 120 + 480, 270);
    steps(1);
    EXPECT_EQ(Input::mousePosition(), Vec2(480, 270));
}

TEST_F(SdlBackendTest, WindowedRunInstallsTheMixerSound) {
    // On a machine without audio the null backend stands in; with the dummy driver it opens.
    EXPECT_NE(dynamic_cast<SdlSoundBackend*>(&Audio::backend()), nullptr);
    // TearDown closes the backend again, so close() has to accept a second call.
    backend_.close();
    EXPECT_NE(Audio::nullBackend(), nullptr) << "closing goes back to silence";
}

TEST(SdlDisplay, OnlyARealDisplayOrARequestedDriverShowsAWindow) {
    struct Case {
        const char* driver;
        const char* requested;
        bool shows;
    };
    // A driver that draws to a screen counts whatever was requested. The offscreen and dummy
    // drivers count only when their full name is an entry of the comma-separated request:
    // "x11,offscreen" names offscreen, while "dummyish" does not name dummy.
    const Case cases[] = {
        {"x11", nullptr, true},
        {"wayland", nullptr, true},
        {"kmsdrm", "x11", true},
        {"offscreen", nullptr, false},
        {"dummy", nullptr, false},
        {"dummy", "", false},
        {"offscreen", "x11", false},
        {"dummy", "dummy", true},
        {"offscreen", "x11,offscreen", true},
        {"dummy", "dummyish", false},
        {nullptr, nullptr, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SdlBackend::showsAWindow(c.driver, c.requested), c.shows)
            << (c.driver ? c.driver : "none") << " / " << (c.requested ? c.requested : "none");
}

namespace {

// Sets or clears environment variables for one scope.
class ScopedEnv {
  public:
    void set(const char* name, const char* value) {
        const char* old = std::getenv(name);
        // The old value is copied into a string before the variable changes, since the pointer
        // from getenv may not survive setenv. An unset variable is kept as nullopt, which differs
        // from one set to an empty text.
        saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~ScopedEnv() {
        // Restores in reverse order, so when one name was set twice its first saved value, the one
        // from before this object, is written last.
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it)
            it->second ? setenv(it->first.c_str(), it->second->c_str(), 1)
                       : unsetenv(it->first.c_str());
    }

  private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

}  // namespace

TEST(SdlDisplay, AWindowedRunWithoutADisplaySaysSoAndFails) {
    ScopedEnv env;
    for (const char* name : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"})
        env.set(name, nullptr);
    SdlBackend backend;
    std::string error;
    if (backend.open(CommandLine{}, &error)) {
        const char* driver = SDL_GetCurrentVideoDriver();
        const std::string name = driver ? driver : "?";
        backend.close();
        GTEST_SKIP() << "this machine has a display (" << name << ")";
    }
    EXPECT_EQ(error.rfind(SdlBackend::kNoDisplay, 0), 0u) << error;

    // Through the application: a message and a failing exit code, not an invisible game.
    TempDir tmp;
    const std::filesystem::path userDir = Files::userDir();
    Application::setBackendFactory(makeSdlBackend);
    Application::Hooks hooks;
    hooks.firstScene = "Never";
    testing::internal::CaptureStderr();
    int code = Application::run({"--frames", "3", "--user-dir", (tmp.path() / "user").string(),
                                 "--data-dir", BINGO_DATA_DIR},
                                hooks);
    const std::string said = testing::internal::GetCapturedStderr();
    Application::setBackendFactory(nullptr);
    Log::setFile({});
    Files::setUserDir(userDir);
    EXPECT_NE(code, 0);
    EXPECT_NE(said.find(std::string("bingo: ") + SdlBackend::kNoDisplay), std::string::npos)
        << said;
}

TEST(SdlApplication, HeadlessScreenshotWritesTheSceneWithoutADisplay) {
    TempDir tmp;
    const std::filesystem::path userDir = Files::userDir();
    std::string shot = (tmp.path() / "shot.png").string();
    Application::setBackendFactory(makeSdlBackend);
    Application::Hooks hooks;
    hooks.firstScene = "ShotTest";
    hooks.registerScenes = [] {
        SceneManager::registerScene("ShotTest", [] {
            Node* root = Node::create("Canvas");
            root->addComponent<RectTransform>();
            root->addComponent<Canvas>();
            Node* n = Node::create("Tile", root);
            n->addComponent<RectTransform>()->sizeDelta = {200, 200};
            n->addComponent<Image>()->sprite = "Sprite/shot_test_tile";
        });
    };
    int code = Application::run(
        {"--headless", "--frames", "3", "--dt", "0.015625", "--screenshot", shot, "--user-dir",
         (tmp.path() / "user").string(), "--data-dir", BINGO_DATA_DIR},
        hooks);
    // Restored before the first ASSERT, which returns from the test at once and would leave the
    // factory, the scene and the folders in place for later tests.
    Application::setBackendFactory(nullptr);
    SceneManager::clearForTests();
    Log::setFile({});
    Files::setUserDir(userDir);
    Resources::setDataDir(BINGO_DATA_DIR);
    ASSERT_EQ(code, 0);
    SDL_Surface* s = IMG_Load(shot.c_str());
    ASSERT_NE(s, nullptr) << IMG_GetError();
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    auto pixel = [&](int x, int y) {
        uint32_t p = static_cast<uint32_t*>(argb->pixels)[y * argb->w + x];
        return Color::rgb8(static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 8),
                           static_cast<uint8_t>(p));
    };
    Color want = placeholderColor("Sprite/shot_test_tile");
    // The tile is 200 units square about the centre, covering x 380 to 580 and y 170 to 370, so
    // (480, 270) is inside it and (10, 10) outside. The tolerance of 0.02 allows about 5 of 255
    // colour steps.
    Color centre = pixel(480, 270);
    EXPECT_NEAR(centre.r, want.r, 0.02f);
    EXPECT_NEAR(centre.g, want.g, 0.02f);
    EXPECT_NEAR(centre.b, want.b, 0.02f);
    EXPECT_NE(pixel(10, 10), centre);
    SDL_FreeSurface(argb);
    SDL_FreeSurface(s);
}
