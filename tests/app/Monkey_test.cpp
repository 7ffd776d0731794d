// A monkey plays the whole game from the logo: for several seeds it taps random controls a finger
// can reach and random points, presses back and drags, frame after frame. It fails on any error
// logged and on a stuck screen: a long stretch in which taps on the controls on screen change
// nothing. The test run keeps it short (600 frames a seed); BINGO_MONKEY_FRAMES=6000 plays longer.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <iostream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "app/GameHooks.h"
#include "engine/host/Host.h"
#include "engine/host/RecordingHost.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Input.h"
#include "engine/scene/Node.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "lobby/LobbyTestSupport.h"
#include "support/LogCapture.h"
#include "support/PointerTap.h"

namespace {

constexpr double kDt = 1.0 / 60.0;
// Frames without any change of the screen, while the monkey kept tapping its controls, that make
// a stuck screen.
constexpr int kStuckFrames = 600;

int framesPerSeed() {
    if (const char* v = std::getenv("BINGO_MONKEY_FRAMES")) {
        const int n = std::atoi(v);
        if (n > 0) return n;
    }
    return 600;
}

void collect(engine::Node* n, std::vector<engine::Node*>& out) {
    if (!n->activeInHierarchy()) return;
    out.push_back(n);
    for (engine::Node* c : n->children()) collect(c, out);
}

class MonkeyTest : public lobbytest::LobbyTest, public ::testing::WithParamInterface<unsigned> {
  protected:
    void SetUp() override {
        LobbyTest::SetUp();
        installGameHooks();
        GameApp::registerScenes();
        store = std::make_shared<engine::RecordingStore>();
        engine::Host::setStore(store);
    }

    // Every active node of the scene.
    static std::vector<engine::Node*> activeNodes() {
        std::vector<engine::Node*> out;
        for (engine::Node* root : engine::Engine::get().roots()) collect(root, out);
        return out;
    }

    // The buttons on screen, whether or not a finger reaches them.
    static std::vector<engine::Node*> buttonsOn(const std::vector<engine::Node*>& nodes) {
        std::vector<engine::Node*> out;
        for (engine::Node* n : nodes) {
            auto* b = n->getComponent<engine::Button>();
            if (b && b->interactable) out.push_back(n);
        }
        return out;
    }

    // The buttons a finger reaches now.
    static std::vector<engine::Node*> reachableButtons(const std::vector<engine::Node*>& nodes) {
        std::vector<engine::Node*> out;
        for (engine::Node* n : buttonsOn(nodes))
            if (pointertest::reachable(n)) out.push_back(n);
        return out;
    }

    // A random button a finger reaches, from a few tries; null when none was found.
    template <class Rng>
    static engine::Node* someReachableButton(const std::vector<engine::Node*>& nodes, Rng& rng) {
        const std::vector<engine::Node*> buttons = buttonsOn(nodes);
        if (buttons.empty()) return nullptr;
        std::uniform_int_distribution<size_t> pick(0, buttons.size() - 1);
        for (int tries = 0; tries < 12; ++tries)
            if (engine::Node* b = buttons[pick(rng)]; pointertest::reachable(b)) return b;
        return nullptr;
    }

    // What the player sees, roughly: the scene and every active node's name.
    static size_t signature(const std::vector<engine::Node*>& nodes) {
        size_t h = std::hash<std::string>{}(engine::SceneManager::currentScene());
        for (engine::Node* n : nodes) h = h * 1000003u ^ std::hash<std::string>{}(n->name());
        return h;
    }

    // What takes a tap at a few points of the screen, and the windows open, for a failure.
    static std::string onTop() {
        std::string out;
        const float w = static_cast<float>(engine::Screen::width());
        const float h = static_cast<float>(engine::Screen::height());
        for (engine::Vec2 p : {engine::Vec2{w / 2, h / 2}, engine::Vec2{w / 4, h / 4},
                               engine::Vec2{3 * w / 4, 3 * h / 4}}) {
            engine::Graphic* g = engine::EventSystem::raycast(p);
            out += "\n  at " + std::to_string(static_cast<int>(p.x)) + "," +
                   std::to_string(static_cast<int>(p.y)) + ": " +
                   (g ? pointertest::pathOf(g->node()) : std::string("nothing"));
        }
        for (engine::Node* root : engine::Engine::get().roots()) {
            if (!root->activeInHierarchy()) continue;
            out += "\n  root " + root->name() + ":";
            for (engine::Node* c : root->children())
                if (c->activeInHierarchy()) out += " " + c->name();
        }
        return out;
    }

    // The host services answer what the game asked of them, as a device would.
    void answerHost() {
        while (social->completeInit(true)) {
        }
        engine::SocialLoginResult cancelled;
        cancelled.cancelled = true;
        while (social->completeLogin(cancelled)) {
        }
        engine::SocialShareResult shared;
        while (social->completeShare(shared)) {
        }
        if (ads->calls.size() > adsSeen_) {
            for (size_t i = adsSeen_; i < ads->calls.size(); ++i) {
                if (ads->calls[i] == "showRewardedVideo") {
                    ads->fireVideoRewarded();
                    ads->fireVideoClosed();
                } else if (ads->calls[i] == "showInterstitial") {
                    ads->fireInterstitialClosed();
                }
            }
            adsSeen_ = ads->calls.size();
        }
    }

    std::shared_ptr<engine::RecordingStore> store;
    size_t adsSeen_ = 0;
};

TEST_P(MonkeyTest, RandomFingersNeverMeetAnErrorOrAStuckScreen) {
    std::mt19937 rng(GetParam());
    auto chance = [&](int percent) {
        return std::uniform_int_distribution<int>(0, 99)(rng) < percent;
    };
    testsupport::LogCapture errors(engine::LogLevel::Error);
    engine::SceneManager::loadScene("Logo");
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());

    size_t lastSignature = 0;
    std::vector<engine::Node*> nodes;
    std::set<std::string> scenes;
    int sinceChange = 0, tapsSinceChange = 0, taps = 0;
    std::vector<engine::Vec2> drag;
    const int frames = framesPerSeed();
    for (int frame = 0; frame < frames; ++frame) {
        if (!drag.empty()) {
            engine::Input::feedPointerMove(drag.back());
            drag.pop_back();
            if (drag.empty()) engine::Input::feedPointerRelease(engine::Input::mousePosition());
        } else if (chance(12)) {
            const std::vector<engine::Node*> buttons = reachableButtons(nodes);
            const int roll = std::uniform_int_distribution<int>(0, 99)(rng);
            if (roll < 70 && !buttons.empty()) {
                engine::Node* b =
                    buttons[std::uniform_int_distribution<size_t>(0, buttons.size() - 1)(rng)];
                pointertest::tapOn(b);
                ++tapsSinceChange;
                ++taps;
            } else if (roll < 85) {
                std::uniform_real_distribution<float> x(0, width), y(0, height);
                pointertest::tapAt({x(rng), y(rng)});
            } else if (roll < 92) {
                engine::Input::feedBackKey();
            } else {
                std::uniform_real_distribution<float> x(0, width), y(0, height);
                const engine::Vec2 from{x(rng), y(rng)}, to{x(rng), y(rng)};
                engine::EventSystem::install();
                engine::Input::feedPointerPress(from);
                for (int k = 8; k >= 1; --k)
                    drag.push_back(
                        {from.x + (to.x - from.x) * k / 8.0f, from.y + (to.y - from.y) * k / 8.0f});
            }
        }
        engine::Engine::get().step(kDt);
        answerHost();

        scenes.insert(engine::SceneManager::currentScene());
        nodes = activeNodes();
        const size_t now = signature(nodes);
        if (now != lastSignature) {
            lastSignature = now;
            sinceChange = tapsSinceChange = 0;
        } else if (++sinceChange >= kStuckFrames && tapsSinceChange > 0) {
            std::string controls;
            for (engine::Node* b : reachableButtons(nodes))
                controls += "\n  " + pointertest::pathOf(b);
            FAIL() << "seed " << GetParam() << ", frame " << frame << ": the screen in scene "
                   << engine::SceneManager::currentScene() << " stayed the same for " << sinceChange
                   << " frames and " << tapsSinceChange
                   << " taps on its controls; reachable:" << controls << "\non top:" << onTop();
        }
        if (!errors.entries().empty())
            FAIL() << "seed " << GetParam() << ", frame " << frame << " in scene "
                   << engine::SceneManager::currentScene() << ": " << errors.joined();
    }
    std::string visited;
    for (const std::string& s : scenes) visited += " " + s;
    std::cout << "seed " << GetParam() << ": " << frames << " frames, " << taps
              << " taps on controls, scenes" << visited << "\n";
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest, ::testing::Values(1u, 2u, 3u, 4u));

}  // namespace
