#include "engine/scene/Application.h"

#include <chrono>
#include <filesystem>
#include <iostream>
#include <thread>

#include "engine/base/Clock.h"
#include "engine/base/DateTime.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Resources.h"
#include "engine/base/Settings.h"
#include "engine/host/DesktopStore.h"
#include "engine/host/Host.h"
#include "engine/scene/Engine.h"
#include "engine/scene/QuitSignals.h"

namespace engine {

namespace {

BackendFactory& backendFactory() {
    static BackendFactory f;
    return f;
}

std::filesystem::path exeDir() {
    std::error_code ec;
    auto p = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::current_path() : p.parent_path();
}

bool setUpFolders(const CommandLine& cl, const Application::Hooks& hooks) {
    if (cl.dataDir) {
        std::error_code dirEc;  // an overlong or looping path is as missing
        if (!std::filesystem::is_directory(*cl.dataDir, dirEc)) {
            std::cerr << "bingo: data folder not found: " << *cl.dataDir << "\n";
            return false;
        }
        Resources::setDataDir(*cl.dataDir);
    } else if (auto found = Resources::findDefaultDataDir(exeDir())) {
        Resources::setDataDir(*found);
    } else {
        std::cerr << "bingo: no data folder found beside the program; use --data-dir\n";
        return false;
    }
    if (cl.userDir) Files::setUserDir(*cl.userDir);
    // Each failure is one whole message: nothing may log while it is being written.
    std::string error;
    if (!Files::prepareUserDir(&error) || (hooks.checkFolders && !hooks.checkFolders(&error))) {
        std::cerr << "bingo: " << error << "\n";
        return false;
    }
    Log::setFile(Files::userDir() / "bingo.log");
    Files::removeStaleTemporaries(Files::userDir());
    return true;
}

bool setUpClock(const CommandLine& cl) {
    if (cl.seed)
        Random::seed(*cl.seed);
    else
        Random::seed(
            static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    if (!cl.now) return true;
    auto when = DateTime::parse(*cl.now);
    if (!when) {
        std::cerr << "bingo: --now: not a date: \"" << *cl.now << "\"\n";
        return false;
    }
    // A fixed frame time makes the whole run reproducible, the clock included: it then moves
    // by the frame time each frame (see run).
    if (cl.dt)
        Clock::setFixed(*when, Clock::utcOffset());
    else
        Clock::setStart(*when);
    return true;
}

}  // namespace

double Backend::realSeconds() const {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void Application::setBackendFactory(BackendFactory factory) {
    backendFactory() = std::move(factory);
}

int Application::run(const std::vector<std::string>& args, const Hooks& hooks) {
    std::string error;
    auto parsed = CommandLine::parse(args, &error);
    if (!parsed) {
        std::cerr << "bingo: " << error << "\n" << CommandLine::usage();
        return 2;
    }
    const CommandLine& cl = *parsed;
    if (cl.help) {
        std::cout << CommandLine::usage();
        return 0;
    }
    if (!setUpFolders(cl, hooks) || !setUpClock(cl)) return 2;
    Settings::load();
    if (cl.store)
        Host::setStore(std::make_shared<DesktopStore>(*DesktopStore::parseOutcome(*cl.store)));

    // Before the backend, so that a window's platform keeps them too.
    QuitSignals quitSignals;
    std::unique_ptr<Backend> backend;
    bool wantsRenderer = !cl.headless || cl.screenshot;
    if (wantsRenderer && backendFactory()) backend = backendFactory()(cl);
    if (!backend) {
        if (cl.screenshot) {
            std::cerr << "bingo: --screenshot needs the renderer, which this build lacks\n";
            return 2;
        }
        backend = std::make_unique<NullBackend>();
    }
    if (!backend->open(cl, &error)) {
        std::cerr << "bingo: " << error << "\n";
        return 1;
    }

    if (hooks.registerScenes) hooks.registerScenes();
    std::string first = cl.scene.value_or(hooks.firstScene);
    if (!SceneManager::hasScene(first)) {
        std::cerr << "bingo: no scene named \"" << first << "\"\n";
        return 2;
    }
    Engine& engine = Engine::get();
    SceneManager::loadScene(first);
    SceneManager::applyPending();

    const bool realClock = !cl.dt;
    const bool steppedDeviceClock = cl.dt && cl.now;
    double last = backend->realSeconds();
    int64_t frame = 0;
    while (!engine.quitRequested() && !QuitSignals::received() &&
           (!cl.frames || frame < *cl.frames)) {
        backend->pumpEvents();
        double dt = cl.dt.value_or(0);
        if (realClock) {
            double now = backend->realSeconds();
            // A stall (breakpoint, suspended window) must not become one giant step.
            dt = std::min(now - last, 0.25);
            last = now;
        }
        engine.step(dt);
        if (steppedDeviceClock) Clock::advance(TimeSpan::fromSeconds(dt));
        backend->present();
        ++frame;
        if (realClock && !cl.headless) {
            int fps = engine.targetFrameRate() > 0 ? engine.targetFrameRate() : 60;
            backend->waitForNextFrame(1.0 / fps);
        }
    }
    int code = engine.exitCode();
    if (cl.screenshot && !backend->screenshot(*cl.screenshot, &error)) {
        std::cerr << "bingo: screenshot failed: " << error << "\n";
        if (code == 0) code = 1;
    }
    if (hooks.onQuit) hooks.onQuit();
    Settings::save();
    Engine::reset();
    backend->close();
    return code;
}

}  // namespace engine
