// A monkey plays the whole game from the logo: for several seeds it taps random controls a finger
// can reach and random points, presses back and drags, frame after frame. Its taps lean towards
// what leads on (a city, PLAY, the cards' called numbers, BINGO, continue), towards closing
// windows and towards controls it has not tapped yet, so it gets through the lobby into rounds
// and their results and into the lobby's windows. A returning player's monkey starts from a save
// past the tutorials, where every part of the lobby is open. It fails on any error logged and on
// a stuck screen: a long stretch in which taps on the controls on screen change nothing. The
// test run keeps it short; the long form plays many seeds for many frames each:
//   BINGO_MONKEY_SEEDS=1-40 BINGO_MONKEY_FRAMES=20000 game_tests --gtest_filter='MonkeyLong*'
// (scripts/monkey runs it on the sanitizer build, with --jobs in seed ranges side by side).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "app/GameHooks.h"
#include "core/GameData.h"
#include "core/Global.h"
#include "core/GuidView.h"
#include "engine/base/Clock.h"
#include "engine/host/Host.h"
#include "engine/host/RecordingHost.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Input.h"
#include "engine/scene/Node.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDraw.h"
#include "events/ActiveEventManager.h"
#include "lobby/LobbyTestSupport.h"
#include "player/LevelManager.h"
#include "player/PlayerData.h"
#include "round/GameManager.h"
#include "support/LogCapture.h"
#include "support/PointerTap.h"
#include "support/ReturningPlayer.h"

namespace {

constexpr double kDt = 1.0 / 60.0;
// Frames without any change of the screen, while the monkey kept tapping its controls, that make
// a stuck screen.
constexpr int kStuckFrames = 600;
// How much more a control not tapped yet weighs.
constexpr int kUnvisitedWeight = 4;
// Frames of the returning player's run in the test run, and how many of the later parts'
// windows it opens at the least.
constexpr int kReturningFrames = 3000;
constexpr size_t kWindowsInAShortRun = 6;
// The pieces of the current event a returning player has found: a few of its album's boxes.
constexpr int kEventPieces = 30;

int framesPerSeed(int fallback = 600) {
    if (const char* v = std::getenv("BINGO_MONKEY_FRAMES")) {
        const int n = std::atoi(v);
        if (n > 0) return n;
    }
    return fallback;
}

// BINGO_MONKEY_SEEDS: "FIRST-LAST" or one seed; none when unset or unreadable.
std::vector<unsigned> longRunSeeds() {
    std::vector<unsigned> out;
    const char* v = std::getenv("BINGO_MONKEY_SEEDS");
    if (!v) return out;
    const std::string text = v;
    const size_t dash = text.find('-');
    const long first = std::strtol(text.c_str(), nullptr, 10);
    const long last =
        dash == std::string::npos ? first : std::strtol(text.c_str() + dash + 1, nullptr, 10);
    for (long seed = std::max(first, 0L); seed <= last && out.size() < 100000; ++seed)
        out.push_back(static_cast<unsigned>(seed));
    return out;
}

// The window templates by the name their copies carry on screen ("UI_Shop(Clone)"), each with
// its path below Prefabs/.
const std::map<std::string, std::string>& windowTemplates() {
    static const std::map<std::string, std::string> names = [] {
        namespace fs = std::filesystem;
        std::map<std::string, std::string> out;
        const fs::path root = fs::path(BINGO_DATA_DIR) / "Prefabs";
        for (const auto& e : fs::recursive_directory_iterator(root))
            if (e.is_regular_file() && e.path().extension() == ".xml")
                out[e.path().stem().string() + "(Clone)"] =
                    fs::relative(e.path(), root).replace_extension().generic_string();
        return out;
    }();
    return names;
}

// The windows of the game's later parts a player reaches from the lobby, each with its part,
// that the long form's players must open over its seeds.
const std::vector<std::pair<std::string, std::string>>& laterWindows() {
    static const std::vector<std::pair<std::string, std::string>> windows = {
        {"sign-in calendar", "UI_DailyReward"},
        {"daily tasks", "UI_Daily"},
        {"free bonus hub", "uiPrefab/ui_dailyfreebonus"},
        {"wheel", "UI_SpinBonus"},
        {"slot machine", "UI_SlotMachine"},
        {"shop", "UI_Shop"},
        {"tabbed shop", "UI_ShopView"},
        {"VIP jackpot", "uiPrefab/UI_JackPotVip"},
        {"monthly bonus", "uiPrefab/UI_MonthBonus"},
        {"month fund", "uiPrefab/UI_MonthFund"},
        {"lucky sale", "uiPrefab/UI_CommonGiftWnd"},
        {"St Patrick's offer", "uiPrefab/UI_stpatricksdaygift"},
        {"summer ladder", "uiPrefab/UI_summer2023"},
        {"weekend gift", "uiPrefab/UI_WeekendGift"},
        {"journey gift", "uiPrefab/UI_JourneyGift"},
        {"event announcement", "uiPrefab/UI_activeEventPopUp"},
        {"trade board", "uiPrefab/UI_tradePanel"},
        {"album", "uiPrefab/ui_collectionActivityCh"},
        {"pet album", "uiPrefab/ui_collectionActivity"},
        {"pass", "uiPrefab/UI_PassBundle"},
        {"festival", "uiPrefab/UI_LimitHoliday"},
    };
    return windows;
}

// The later windows not among reached, each as "part (template)".
std::vector<std::string> windowsMissed(const std::set<std::string>& reached) {
    std::vector<std::string> out;
    for (const auto& [part, window] : laterWindows())
        if (!reached.count(window)) out.push_back(part + " (" + window + ")");
    return out;
}

// The days a returning player's odd seeds come back on, in turn: a day of each dated event of
// the schedule (the day before it ends, so the one before it is over) and of each holiday's
// season (Easter, Flag Day, Independence Day, Labor Day, Black Friday, Christmas).
const std::vector<engine::DateTime>& daysWorthComingBack() {
    static const std::vector<engine::DateTime> days = {
        engine::DateTime::ymd(2025, 5, 11, 10, 0, 0),
        engine::DateTime::ymd(2026, 3, 23, 10, 0, 0),
        engine::DateTime::ymd(2026, 4, 3, 10, 0, 0),
        engine::DateTime::ymd(2026, 6, 12, 10, 0, 0),
        engine::DateTime::ymd(2026, 7, 2, 10, 0, 0),
        engine::DateTime::ymd(2026, 9, 5, 10, 0, 0),
        engine::DateTime::ymd(2026, 11, 2, 10, 0, 0),
        engine::DateTime::ymd(2026, 11, 12, 10, 0, 0),
        engine::DateTime::ymd(2026, 11, 25, 10, 0, 0),
        engine::DateTime::ymd(2026, 12, 20, 10, 0, 0),
    };
    return days;
}

// BINGO_MONKEY_REACHED: a folder where each long run leaves the windows it reached, so that runs
// of seed ranges side by side are judged together; unset, a run judges its own seeds.
std::string reachedFolder() {
    const char* v = std::getenv("BINGO_MONKEY_REACHED");
    return v && *v ? v : "";
}

std::string listed(const std::set<std::string>& names) {
    std::string out;
    for (const std::string& n : names) out += " " + n;
    return out;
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

    // The buttons a finger reaches now: the screen's raycast targets are gathered once and every
    // button's centre is tried against them, as a tap there would be.
    static std::vector<engine::Node*> reachableButtons(const std::vector<engine::Node*>& nodes) {
        const std::vector<engine::DrawItem> items = engine::UiDraw::collect();
        std::vector<engine::Node*> out;
        for (engine::Node* n : buttonsOn(nodes)) {
            if (!engine::RectTransform::of(n)) continue;
            engine::Graphic* hit =
                engine::EventSystem::raycast(items, pointertest::screenCentre(n));
            for (engine::Node* up = hit ? hit->node() : nullptr; up; up = up->parent())
                if (up == n) {
                    out.push_back(n);
                    break;
                }
        }
        return out;
    }

    // One of the buttons, drawn by weightOf; one not tapped yet (tapped holds the paths of
    // those that were) weighs more, so that the monkey gets round the whole lobby.
    template <class Rng>
    static engine::Node* weighted(const std::vector<engine::Node*>& buttons, bool determined,
                                  const std::set<std::string>& tapped, Rng& rng) {
        std::vector<int> weights;
        int total = 0;
        for (engine::Node* b : buttons) {
            const int w = weightOf(b, determined);
            total += weights.emplace_back(
                w > 0 && !tapped.count(pointertest::pathOf(b)) ? w * kUnvisitedWeight : w);
        }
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
        engine::Node* lesson = nullptr;
        for (engine::Node* n : activeNodes())
            if (n->name() == "TeachPanel2(Clone)") lesson = n;
        if (!lesson || !canvas) return out;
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

    // A finger with a goal goes for it rather than round the lobby: to it every control is new.
    static inline const std::set<std::string> kNoneTapped;

    // What a monkey's run saw.
    struct Run {
        std::set<std::string> scenes;
        std::set<std::string> windows;  // templates below Prefabs/ whose copies were on screen
        int taps = 0;
        bool results = false;  // the results screen of a round was up
        bool failed = false;
    };

    // Who plays: a new player from the first run, or a returning one whose save is past the
    // tutorials at level 12 with coins to spend.
    enum class Player { New, Returning };

    static void becomeReturningPlayer() {
        constexpr int kLevel = 12;
        testsupport::returningPlayer(kLevel, /*modesAnnounced=*/false);
        testsupport::piecesOfTheCurrentEvent(kEventPieces);
        PlayerData::setMoney(250000);
        PlayerData::saveToFile();
    }

    static void noteWindows(const std::vector<engine::Node*>& nodes, Run& out) {
        const auto& templates = windowTemplates();
        for (engine::Node* n : nodes) {
            // Some windows take their template's own name on the scene's canvas.
            const bool onCanvas = n->parent() && n->parent()->name() == "Canvas";
            auto it = templates.find(n->name());
            if (it == templates.end() && onCanvas) it = templates.find(n->name() + "(Clone)");
            // A window built unseen, to open quickly later, is not reached yet.
            if (it != templates.end() && n->lossyScale().x != 0) out.windows.insert(it->second);
        }
    }

    // How far a run goes: all its frames, until a round is on, or until a round's results (a
    // player set on finishing it, who never quits).
    enum class Goal { Frames, Round, Results };

    // Plays frames frames from the logo with the seed, or less when the goal is met. Fails on an
    // error logged or a stuck screen.
    Run play(unsigned seed, int frames, Goal goal, Player player = Player::New) {
        Run out;
        std::set<std::string> tapped;
        bool returned = player == Player::New;
        std::mt19937 rng(seed);
        auto chance = [&](int percent) {
            return std::uniform_int_distribution<int>(0, 99)(rng) < percent;
        };
        testsupport::LogCapture errors(engine::LogLevel::Error);
        // A returning player's odd seed comes back on a day of a dated event or a holiday, in
        // turn; an even one on a day of its own over the year: over many seeds the seasons'
        // events, albums, offers and tracks all come round.
        if (player == Player::Returning) {
            const auto& days = daysWorthComingBack();
            engine::Clock::setFixed(seed % 2
                                        ? days[(seed / 2) % days.size()]
                                        : kNow + engine::TimeSpan::fromDays((seed * 37) % 365));
        }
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
                // Finding the reachable buttons walks the screen: only when one is to be tapped.
                const std::vector<engine::Node*> buttons =
                    !cell && roll < 70 ? reachableButtons(nodes) : std::vector<engine::Node*>{};
                if (cell) {
                    pointertest::tapOn(cell);
                } else if (engine::Node* b =
                               roll < 70 && !buttons.empty()
                                   ? weighted(buttons, goal == Goal::Results,
                                              goal == Goal::Frames ? tapped : kNoneTapped, rng)
                                   : nullptr) {
                    tapped.insert(pointertest::pathOf(b));
                    pointertest::tapOn(b);
                    ++tapsSinceChange;
                    ++out.taps;
                } else if (roll < 85) {
                    std::uniform_real_distribution<float> x(0, width), y(0, height);
                    pointertest::tapAt({x(rng), y(rng)});
                    ++tapsSinceChange;  // a screen with nothing a finger reaches is stuck too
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
            // The save is read in the start-up's first frame; the player it holds comes back.
            if (!returned && Global::m_initRes) {
                becomeReturningPlayer();
                returned = true;
            }

            const std::string& scene = engine::SceneManager::currentScene();
            out.scenes.insert(scene);
            if (scene != lastScene) {
                lastScene = scene;
                reactAt = frame + kReaction;
            }
            if (scene == "Game" && engine::Node::findInScene("Canvas/UI_SettleMent(Clone)"))
                out.results = true;
            nodes = activeNodes();
            noteWindows(nodes, out);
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
                              << tapsSinceChange << " taps; reachable:" << controls
                              << "\non top:" << onTop() << lessonInfo();
                out.failed = true;
                return out;
            }
            if (!errors.entries().empty()) {
                ADD_FAILURE() << "seed " << seed << ", frame " << frame << " in scene " << scene
                              << ": " << errors.joined();
                out.failed = true;
                return out;
            }
            if (goal == Goal::Round && scene == "Game") break;
            if (goal == Goal::Results && out.results) break;
        }
        std::string visited;
        for (const std::string& sc : out.scenes) visited += " " + sc;
        const std::string windows = listed(out.windows);
        std::cout << "seed " << seed << (player == Player::Returning ? " (returning)" : "") << ": "
                  << out.taps << " taps on controls, scenes" << visited
                  << (out.results ? ", a round's results" : "") << "; event kind "
                  << ActiveEventManager::getActiveEventType() << "; windows" << windows
                  << std::endl;  // a long run stopped early still shows the seeds it finished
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

// A returning player's finger gets round the lobby's later parts and opens their windows; the
// long form checks that every one of them comes up over its seeds.
TEST_F(MonkeyTest, AReturningPlayersFingerGetsIntoTheWindowsOfTheLobbysParts) {
    const Run run = play(21, framesPerSeed(kReturningFrames), Goal::Frames, Player::Returning);
    if (run.failed) return;
    EXPECT_LE(windowsMissed(run.windows).size() + kWindowsInAShortRun, laterWindows().size())
        << "windows reached:" << listed(run.windows);
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest, ::testing::Values(1u, 2u, 3u, 4u));

// The long form: BINGO_MONKEY_SEEDS seeds, each played by a new and by a returning player for
// BINGO_MONKEY_FRAMES frames (20000 unless set). Skipped when no seeds are given.
class MonkeyLong : public MonkeyTest {
  protected:
    static void failOnWindowsMissed(const std::set<std::string>& reached, const std::string& over) {
        std::cout << "windows reached over " << over << ":" << listed(reached) << "\n";
        for (const std::string& window : windowsMissed(reached))
            ADD_FAILURE() << "the " << window << " never came up";
    }
};

TEST_F(MonkeyLong, ManySeedsForManyFrames) {
    const std::vector<unsigned> seeds = longRunSeeds();
    if (seeds.empty()) GTEST_SKIP() << "BINGO_MONKEY_SEEDS is not set";
    std::set<std::string> reached;
    std::vector<unsigned> failed;
    const std::string folder = reachedFolder();
    for (unsigned seed : seeds)
        for (Player player : {Player::New, Player::Returning}) {
            TearDown();
            SetUp();
            const Run run = play(seed, framesPerSeed(20000), Goal::Frames, player);
            if (run.failed) failed.push_back(seed);
            reached.insert(run.windows.begin(), run.windows.end());
            // Left after every seed, so that a range stopped early still counts what it saw.
            if (!folder.empty()) {
                std::ofstream out(std::filesystem::path(folder) /
                                  ("seeds-" + std::to_string(seeds.front()) + "-" +
                                   std::to_string(seeds.back()) + ".txt"));
                for (const std::string& w : reached) out << w << "\n";
                ASSERT_TRUE(out.good()) << "the windows reached could not be written to " << folder;
            }
        }
    for (unsigned seed : failed) std::cout << "failed: seed " << seed << "\n";
    if (!folder.empty()) return;  // judged with the other ranges' windows
    failOnWindowsMissed(reached, std::to_string(seeds.size()) + " seeds");
}

// The windows reached by the long runs of seed ranges played side by side, judged together.
TEST_F(MonkeyLong, EveryLaterWindowCameUpOverTheSeedRanges) {
    const std::string folder = reachedFolder();
    if (folder.empty()) GTEST_SKIP() << "BINGO_MONKEY_REACHED is not set";
    std::set<std::string> reached;
    size_t ranges = 0;
    for (const auto& e : std::filesystem::directory_iterator(folder)) {
        if (e.path().extension() != ".txt") continue;
        ++ranges;
        std::ifstream in(e.path());
        for (std::string line; std::getline(in, line);)
            if (!line.empty()) reached.insert(line);
    }
    ASSERT_GT(ranges, 0u) << "no long run left its windows in " << folder;
    failOnWindowsMissed(reached, std::to_string(ranges) + " seed ranges");
}

}  // namespace
