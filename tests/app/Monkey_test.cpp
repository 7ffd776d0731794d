// A monkey plays the whole game from the logo: for several seeds it taps random controls a finger
// can reach and random points, presses back and drags, frame after frame. Its taps lean towards
// what leads on (a city, PLAY, the cards' called numbers, BINGO, continue) and towards closing
// windows, so it gets through the lobby into rounds and their results. It fails on any error
// logged and on a stuck screen: a long stretch in which taps on the controls on screen change
// nothing. The test run keeps it short (600 frames a seed, and one seed played into a round and
// one to its results); BINGO_MONKEY_FRAMES=6000 plays longer.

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
#include "core/Global.h"
#include "core/GuidView.h"
#include "engine/host/Host.h"
#include "engine/host/RecordingHost.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Input.h"
#include "engine/scene/Node.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "lobby/LobbyTestSupport.h"
#include "player/PlayerData.h"
#include "round/GameManager.h"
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

// How much more often the monkey taps a control than a plain one: what leads on to a round and
// its results, and what closes a window.
int weightOf(const engine::Node* n, bool determined) {
    const std::string& name = n->name();
    // A player set on finishing the round leaves it by no way but its results.
    if (determined)
        for (const char* quit : {"buttonQuit", "btnBack", "btn_ok"})
            if (name == quit) return 0;
    for (const char* lead : {"btn_enter", "Play", "btnBingo", "next_btn", "btn_accept"})
        if (name == lead) return 12;
    if (name.rfind("mission_", 0) == 0) return 12;
    for (const char* close : {"btnExit", "btn_exit", "Btn_exit", "close", "btnClose", "btn_cancel",
                              "buttonContinue", "btn_Collect"})
        if (name == close) return 4;
    return 1;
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

    // One of the buttons, drawn by weightOf.
    template <class Rng>
    static engine::Node* weighted(const std::vector<engine::Node*>& buttons, bool determined,
                                  Rng& rng) {
        std::vector<int> weights;
        int total = 0;
        for (engine::Node* b : buttons) total += weights.emplace_back(weightOf(b, determined));
        if (total == 0) return nullptr;
        std::discrete_distribution<size_t> pick(weights.begin(), weights.end());
        return buttons[pick(rng)];
    }

    // In a round that is on: a cell of a called number not yet daubed, on screen, if any.
    template <class Rng>
    static engine::Node* calledCell(Rng& rng) {
        if (engine::SceneManager::currentScene() != "Game") return nullptr;
        engine::Node* canvas = engine::Node::findInScene("Canvas");
        GameManager* gm = canvas ? canvas->getComponent<GameManager>() : nullptr;
        if (!gm || gm->mGameOver) return nullptr;
        std::vector<engine::Node*> cells;
        for (int b = 0; b < static_cast<int>(gm->mCards.size()); ++b)
            for (int col = 0; col < 5; ++col)
                for (int row = 0; row < 5; ++row) {
                    const BingoCard& card = gm->mCards[static_cast<size_t>(b)].card;
                    if (card.isDaubed(col, row) || !gm->isCalled(card.number(col, row))) continue;
                    engine::Node* cell = gm->cellNode(b, col, row);
                    if (cell && cell->activeInHierarchy()) cells.push_back(cell);
                }
        if (cells.empty()) return nullptr;
        return cells[std::uniform_int_distribution<size_t>(0, cells.size() - 1)(rng)];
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

    // The round's lesson on screen, what it aims at and whether a finger reaches it.
    static std::string lessonInfo() {
        std::string out;
        engine::Node* canvas = engine::Node::findInScene("Canvas");
        engine::Node* lesson = canvas ? canvas->find("TeachPanel2(Clone)") : nullptr;
        if (!lesson) return out;
        if (auto* t = lesson->find("txtbg/Text"))
            if (auto* tx = t->getComponent<engine::Text>()) out += "\n  lesson: " + tx->text;
        if (auto* g = lesson->getComponent<GuidView>())
            out += "\n  target: " +
                   (g->mTarget ? pointertest::pathOf(g->mTarget.get()) +
                                     (pointertest::reachable(g->mTarget.get())
                                          ? " reachable"
                                          : std::string(" not reachable: ") +
                                                pointertest::reachable(g->mTarget.get()).message())
                               : std::string("none"));
        GameManager* gm = canvas->getComponent<GameManager>();
        if (gm)
            out += "\n  pause " + std::to_string(gm->mPause) + " balls " +
                   std::to_string(gm->mAllNum.size());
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

    // What a monkey's run saw.
    struct Run {
        std::set<std::string> scenes;
        int taps = 0;
        bool results = false;  // the results screen of a round was up
    };

    // How far a run goes: all its frames, until a round is on, or until a round's results (a
    // player set on finishing it, who never quits).
    enum class Goal { Frames, Round, Results };

    // Plays frames frames from the logo with the seed, or less when the goal is met. Fails on an
    // error logged or a stuck screen.
    Run play(unsigned seed, int frames, Goal goal) {
        Run out;
        std::mt19937 rng(seed);
        auto chance = [&](int percent) {
            return std::uniform_int_distribution<int>(0, 99)(rng) < percent;
        };
        testsupport::LogCapture errors(engine::LogLevel::Error);
        engine::SceneManager::loadScene("Logo");
        const float width = static_cast<float>(engine::Screen::width());
        const float height = static_cast<float>(engine::Screen::height());

        size_t lastSignature = 0;
        std::vector<engine::Node*> nodes;
        int sinceChange = 0, tapsSinceChange = 0;
        // A finger reacts to a new screen a moment after it appears, not in its first frame.
        constexpr int kReaction = 12;
        int reactAt = 0;
        std::string lastScene;
        std::vector<engine::Vec2> drag;
        for (int frame = 0; frame < frames; ++frame) {
            if (!drag.empty()) {
                engine::Input::feedPointerMove(drag.back());
                drag.pop_back();
                if (drag.empty()) engine::Input::feedPointerRelease(engine::Input::mousePosition());
            } else if (frame >= reactAt && chance(12)) {
                const int roll = std::uniform_int_distribution<int>(0, 99)(rng);
                engine::Node* cell = roll < 50 ? calledCell(rng) : nullptr;
                const std::vector<engine::Node*> buttons = cell ? nodes : reachableButtons(nodes);
                if (cell) {
                    pointertest::tapOn(cell);
                } else if (engine::Node* b = roll < 70 && !buttons.empty()
                                                 ? weighted(buttons, goal == Goal::Results, rng)
                                                 : nullptr) {
                    pointertest::tapOn(b);
                    ++tapsSinceChange;
                    ++out.taps;
                } else if (roll < 85) {
                    std::uniform_real_distribution<float> x(0, width), y(0, height);
                    pointertest::tapAt({x(rng), y(rng)});
                } else if (roll < 92) {
                    if (goal != Goal::Results) engine::Input::feedBackKey();
                } else {
                    std::uniform_real_distribution<float> x(0, width), y(0, height);
                    const engine::Vec2 from{x(rng), y(rng)}, to{x(rng), y(rng)};
                    engine::EventSystem::install();
                    engine::Input::feedPointerPress(from);
                    for (int k = 8; k >= 1; --k)
                        drag.push_back({from.x + (to.x - from.x) * k / 8.0f,
                                        from.y + (to.y - from.y) * k / 8.0f});
                }
            }
            engine::Engine::get().step(kDt);
            answerHost();

            const std::string& scene = engine::SceneManager::currentScene();
            out.scenes.insert(scene);
            if (scene != lastScene) {
                lastScene = scene;
                reactAt = frame + kReaction;
            }
            if (scene == "Game" && engine::Node::findInScene("Canvas/UI_SettleMent(Clone)"))
                out.results = true;
            nodes = activeNodes();
            const size_t now = signature(nodes);
            if (now != lastSignature) {
                lastSignature = now;
                sinceChange = tapsSinceChange = 0;
            } else if (++sinceChange >= kStuckFrames && tapsSinceChange > 0) {
                std::string controls;
                for (engine::Node* b : reachableButtons(nodes))
                    controls += "\n  " + pointertest::pathOf(b);
                ADD_FAILURE() << "seed " << seed << ", frame " << frame << ": the screen in scene "
                              << scene << " stayed the same for " << sinceChange << " frames and "
                              << tapsSinceChange << " taps on its controls; reachable:" << controls
                              << "\non top:" << onTop() << lessonInfo();
                return out;
            }
            if (!errors.entries().empty()) {
                ADD_FAILURE() << "seed " << seed << ", frame " << frame << " in scene " << scene
                              << ": " << errors.joined();
                return out;
            }
            if (goal == Goal::Round && scene == "Game") break;
            if (goal == Goal::Results && out.results) break;
        }
        std::string visited;
        for (const std::string& sc : out.scenes) visited += " " + sc;
        std::cout << "seed " << seed << ": " << out.taps << " taps on controls, scenes" << visited
                  << (out.results ? ", a round's results" : "") << "\n";
        return out;
    }

    std::shared_ptr<engine::RecordingStore> store;
    size_t adsSeen_ = 0;
};

TEST_P(MonkeyTest, RandomFingersNeverMeetAnErrorOrAStuckScreen) {
    play(GetParam(), framesPerSeed(), Goal::Frames);
}

// A finger that keeps tapping gets from the logo through the title and the lobby's first run
// into a round.
TEST_F(MonkeyTest, AFingerThatKeepsTappingGetsIntoARound) {
    const Run run = play(5, 6000, Goal::Round);
    EXPECT_TRUE(run.scenes.count("Game")) << "a round was played";
}

// A finger set on finishing the round plays it to its results.
TEST_F(MonkeyTest, AFingerThatNeverQuitsPlaysTheRoundToItsResults) {
    const Run run = play(5, 40000, Goal::Results);
    EXPECT_TRUE(run.results) << "the round's results came up";
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest, ::testing::Values(1u, 2u, 3u, 4u));

}  // namespace
