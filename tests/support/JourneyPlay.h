#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/DesktopHostUi.h"
#include "app/GameApp.h"
#include "core/GuidView.h"
#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Input.h"
#include "engine/scene/Node.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "lobby/LobbyTestSupport.h"
#include "round/GameManager.h"
#include "support/JourneyMeter.h"
#include "support/LogCapture.h"
#include "support/PointerTap.h"

// A player's way through the game as a finger plays it: every step a tap at a control's place on
// the screen through the event system, on the game's own scenes, frames stepped by hand on a
// fixed clock. Every frame is metered for the journey's report; any error logged fails it.
namespace journeytest {

class JourneyTest : public lobbytest::LobbyTest {
  protected:
    void SetUp() override {
        LobbyTest::SetUp();
        GameApp::registerScenes();
        engine::EventSystem::install();
        DesktopHostUi::install();
    }
    void TearDown() override {
        if (meter) meter->report();
        DesktopHostUi::uninstall();
        LobbyTest::TearDown();
    }

    // Starts the journey's meter; its line is printed when the test ends.
    void meterAs(const std::string& name) { meter.emplace(name); }

    // Frames at the fixture's step, each through the meter once it runs.
    void steps(int n) {
        for (int i = 0; i < n; ++i)
            if (meter)
                meter->step(kDt);
            else
                engine::Engine::get().step(kDt);
    }
    void run(double seconds) { steps(static_cast<int>(seconds / kDt + 0.5)); }

    static std::string scene() { return engine::SceneManager::currentScene(); }

    // The windows open over the scene, for failure messages.
    static std::string screen() { return testsupport::JourneyMeter::screenName(); }

    // The control at path in the scene, on screen and tapped where it stands.
    static ::testing::AssertionResult tapOn(const std::string& path) {
        engine::Node* n = engine::Node::findInScene(path);
        if (!n) return ::testing::AssertionFailure() << "no " << path << " on " << screen();
        return pointertest::tap(n);
    }

    // Frames until the control at path can take a tap, at most the given seconds; then the tap.
    ::testing::AssertionResult tapWhenReady(const std::string& path, double seconds) {
        for (double t = 0; t < seconds; t += kDt) {
            engine::Node* n = engine::Node::findInScene(path);
            if (n && pointertest::reachable(n)) return pointertest::tap(n);
            steps(1);
        }
        engine::Node* n = engine::Node::findInScene(path);
        if (!n) return ::testing::AssertionFailure() << "no " << path << " on " << screen();
        return pointertest::reachable(n);
    }

    // The first active node of that name anywhere on screen, the topmost root first.
    static engine::Node* named(const std::string& name) {
        std::function<engine::Node*(engine::Node*)> walk = [&](engine::Node* n) -> engine::Node* {
            if (!n->activeInHierarchy() || n->destroyRequested()) return nullptr;
            if (n->name() == name) return n;
            for (engine::Node* c : n->children())
                if (engine::Node* hit = walk(c)) return hit;
            return nullptr;
        };
        const auto& roots = engine::Engine::get().roots();
        for (auto it = roots.rbegin(); it != roots.rend(); ++it)
            if (engine::Node* hit = walk(*it)) return hit;
        return nullptr;
    }

    // Frames until a control of that name shows and can take a tap, at most the given seconds;
    // then the tap.
    ::testing::AssertionResult tapNamed(const std::string& name, double seconds) {
        for (double t = 0; t < seconds; t += kDt) {
            engine::Node* n = named(name);
            if (n && pointertest::reachable(n)) return pointertest::tap(n);
            steps(1);
        }
        engine::Node* n = named(name);
        if (!n) return ::testing::AssertionFailure() << "no " << name << " on " << screen();
        return pointertest::reachable(n);
    }

    // A finger pressed at from, drawn by delta over a third of a second, and lifted.
    void drag(engine::Vec2 from, engine::Vec2 delta) {
        constexpr int kMoves = 20;
        engine::Input::feedPointerPress(from);
        steps(1);
        for (int i = 1; i <= kMoves; ++i) {
            engine::Input::feedPointerMove(from + delta * (static_cast<float>(i) / kMoves));
            steps(1);
        }
        engine::Input::feedPointerRelease(from + delta);
        steps(1);
        run(0.5);  // the drag's glide settles
    }

    // The lobby's map dragged until the control at path stands near the middle of the screen,
    // as a player scrolls to a city; whether it can take a tap then.
    ::testing::AssertionResult scrollMapTo(const std::string& path) {
        for (int tries = 0; tries < 16; ++tries) {
            engine::Node* n = engine::Node::findInScene(path);
            if (!n) return ::testing::AssertionFailure() << "no " << path << " on " << screen();
            const float dy = engine::Screen::height() * 0.5f - pointertest::screenCentre(n).y;
            if (std::abs(dy) < engine::Screen::height() * 0.2f && pointertest::reachable(n))
                return ::testing::AssertionSuccess();
            const float step =
                std::clamp(dy, -engine::Screen::height() * 0.35f, engine::Screen::height() * 0.35f);
            drag({engine::Screen::width() * 0.5f, engine::Screen::height() * 0.5f - step / 2},
                 {0, step});
        }
        return pointertest::reachable(engine::Node::findInScene(path));
    }

    // Frames until the scene is the one named, at most the given seconds.
    bool waitForScene(const std::string& name, double seconds) {
        for (double t = 0; t < seconds && scene() != name; t += kDt) steps(1);
        return scene() == name;
    }

    // From the logo through the notice to the title, where lastTap (the account panel's guest
    // or sign-in button, or the title itself for a signed-in player) takes the last tap.
    ::testing::AssertionResult throughTheTitle(const std::string& lastTap) {
        engine::SceneManager::loadScene("Logo");
        steps(1);
        if (!waitForScene("Conver", 3.0))
            return ::testing::AssertionFailure() << "the logo leads to " << screen();
        run(0.2);
        if (::testing::AssertionResult accepted = tapOn("Canvas/UI_Notice(Clone)/bg/btn_accept");
            !accepted)
            return accepted << " (the notice)";
        run(2.7);
        return tapOn(lastTap);
    }

    // Frames until a window of that name is open under the canvas, at most the given seconds.
    engine::Node* waitForWindow(const std::string& name, double seconds) {
        const std::string path = "Canvas/" + name + "(Clone)";
        for (double t = 0; t < seconds; t += kDt) {
            if (engine::Node* n = engine::Node::findInScene(path)) return n;
            steps(1);
        }
        return engine::Node::findInScene(path);
    }

    // The lesson mask over the scene, wherever it hangs.
    static GuidView* guide() {
        for (engine::Node* root : engine::Engine::get().roots())
            for (GuidView* g : root->getComponentsInChildren<GuidView>())
                if (g->node()->activeInHierarchy() && !g->node()->destroyRequested()) return g;
        return nullptr;
    }
    // The host's speech bubble over the lobby.
    static engine::Node* bubble() {
        engine::Node* n = engine::Node::findInScene("Canvas/UI_welcome(Clone)/Panel");
        return n && n->activeInHierarchy() ? n : nullptr;
    }

    // Follows the lobby's guide as a player does for at most the given seconds: reads each
    // bubble (a tap on it), presses what each mask points at once its hole is open, and stops
    // when the guide has pointed at the last of these targets and it was pressed. The targets
    // met are kept in order.
    std::vector<std::string> followGuide(const std::string& last, double seconds) {
        std::vector<std::string> met;
        for (double t = 0; t < seconds; t += 0.25) {
            run(0.25);
            if (GuidView* g = guide(); g && g->mTarget && !g->mUpdateclip) {
                const std::string name = g->mTarget->name();
                if (met.empty() || met.back() != name) met.push_back(name);
                pointertest::tapAt(pressableIn(g->mTarget.get()));
                if (name == last) {
                    run(0.5);
                    return met;
                }
            } else if (engine::Node* b = bubble()) {
                pointertest::tapOn(b);
            }
        }
        return met;
    }

    // Where a finger presses inside a lesson's hole: the target when it is a button, else the
    // first button whose centre lies in the hole.
    static engine::Vec2 pressableIn(engine::Node* target) {
        if (target->getComponent<engine::Button>()) return pointertest::screenCentre(target);
        auto hole = engine::RectTransform::of(target)->worldCorners();
        for (engine::Node* root : engine::Engine::get().roots())
            for (engine::Button* b : root->getComponentsInChildren<engine::Button>()) {
                if (!b->node()->activeInHierarchy() || !engine::RectTransform::of(b->node()))
                    continue;
                auto c = engine::RectTransform::of(b->node())->worldCorners();
                const float x = (c[0].x + c[2].x) / 2, y = (c[0].y + c[2].y) / 2;
                if (x >= hole[0].x && x <= hole[2].x && y >= hole[0].y && y <= hole[2].y)
                    return pointertest::screenCentre(b->node());
            }
        return pointertest::screenCentre(target);
    }

    // The control at path from the scene's roots when a finger can reach it now.
    static engine::Node* ready(const std::string& path) {
        engine::Node* n = engine::Node::findInScene(path);
        return n && pointertest::reachable(n) ? n : nullptr;
    }

    // What the lobby opens by itself, taken as a player takes it, until nothing more comes for
    // quiet seconds (at most the given seconds in all): a host's bubble is read, a level-up
    // collected, a reward window taken, a new city greeted, an
    // offer passed by, a lesson's target pressed. The windows
    // and targets met are kept in order; the wheel stops the settling, for the journey to spin it
    // itself.
    // A window named in stopAt (its template's name) stops the settling when it opens, for the
    // journey to take it itself.
    std::vector<std::string> settleLobby(double seconds, double quiet = 2.0,
                                         const std::string& stopAt = "") {
        std::vector<std::string> met;
        auto meet = [&](const std::string& what) {
            if (met.empty() || met.back() != what) met.push_back(what);
        };
        double still = 0;
        for (double t = 0; t < seconds && still < quiet; t += 0.25) {
            run(0.25);
            still += 0.25;
            if (engine::Node::findInScene("UI_SpinBonus(Clone)") ||
                engine::Node::findInScene("Canvas/UI_SpinBonus(Clone)")) {
                meet("UI_SpinBonus");
                break;
            }
            if (!stopAt.empty() && (engine::Node::findInScene(stopAt + "(Clone)") ||
                                    engine::Node::findInScene("Canvas/" + stopAt + "(Clone)"))) {
                meet(stopAt);
                break;
            }
            engine::Node* hit = nullptr;
            std::string what;
            if (GuidView* g = guide(); g && g->mTarget && !g->mUpdateclip) {
                pointertest::tapAt(pressableIn(g->mTarget.get()));
                meet(g->mTarget->name());
                still = 0;
                continue;
            }
            if ((hit = ready("UI_LevelUpWnd(Clone)/Canvas/Panel/Bg/panel_under/btn_single")))
                what = "UI_LevelUpWnd";
            else if ((hit = ready("UI_GeneralRewardWindow(Clone)/Canvas/Panel/Button")))
                what = "UI_GeneralRewardWindow";
            else if ((hit = ready("Canvas/UI_Window(Clone)/Button")))
                what = "UI_Window";
            else if ((hit = ready("Canvas/UI_lockLevel(Clone)/Panel/bg/Button")))
                what = "UI_lockLevel";
            else if ((hit = ready("UI_summer2023(Clone)/Canvas/Panel/bg/btn_exit")))
                what = "UI_summer2023";  // the summer offer, not taken this time
            else if ((hit = ready("UI_activeEventPopUp(Clone)/Canvas/Panel/bg/btnExit")))
                what = "UI_activeEventPopUp";  // the event's news, read
            else if ((hit = ready("UI_facebook(Clone)/Canvas/Panel/bg/btnExit")))
                what = "UI_facebook";  // the page to follow, not followed
            else if ((hit = ready("Canvas/UI_WeekendGift(Clone)/Panel/bg/btn_exit")))
                what = "UI_WeekendGift";  // the weekend's packs, not bought
            else if ((hit = ready("Canvas/ui_luckscale(Clone)/Bg/btnExit")))
                what = "ui_luckscale";  // a supply pack, not bought
            else if ((hit = bubble()))
                what = "UI_welcome";
            if (!hit) {
                // A window still opening is not quiet yet.
                if (engine::Node::findInScene("UI_LevelUpWnd(Clone)") ||
                    engine::Node::findInScene("UI_GeneralRewardWindow(Clone)") ||
                    engine::Node::findInScene("Canvas/UI_lockLevel(Clone)") ||
                    engine::Node::findInScene("UI_summer2023(Clone)") ||
                    engine::Node::findInScene("UI_facebook(Clone)") ||
                    engine::Node::findInScene("Canvas/UI_WeekendGift(Clone)") ||
                    engine::Node::findInScene("Canvas/ui_luckscale(Clone)") ||
                    engine::Node::findInScene("UI_activeEventPopUp(Clone)"))
                    still = 0;
                continue;
            }
            pointertest::tapOn(hit);
            meet(what);
            still = 0;
        }
        return met;
    }

    // One look at the round as a player takes it: a called number not yet daubed is tapped where
    // its cell is, a lit bingo button is pressed, a lesson's button is pressed. One tap at a time.
    static bool playOneTap(GameManager* gm) {
        // A lesson darkens the round but its target: the finger goes there, once the hole has
        // closed on it.
        if (engine::Node* lesson = engine::Node::findInScene("Canvas/TeachPanel2(Clone)")) {
            auto* guide = lesson->getComponent<GuidView>();
            if (guide && guide->mTarget && !guide->mUpdateclip) {
                pointertest::tapAt(pressableIn(guide->mTarget.get()));
                return true;
            }
        }
        for (size_t k = 0; k < gm->mCards.size(); ++k) {
            if (gm->mCanBingo[k] > gm->mCards[k].manualClaims) {
                pointertest::tapOn(gm->cardNode(static_cast<int>(k))->find("btnBingo"));
                return true;
            }
            const auto& cells = gm->mBoard[static_cast<int>(k)];
            for (int col = 0; col < 5; ++col)
                for (int row = 0; row < 5; ++row) {
                    const int n = gm->mCards[k].card.number(col, row);
                    if (gm->mCards[k].card.isDaubed(col, row) ||
                        std::find(gm->mAllNum.begin(), gm->mAllNum.end(), n) == gm->mAllNum.end())
                        continue;
                    engine::Node* cell =
                        cells[static_cast<size_t>(col)][static_cast<size_t>(row)].get();
                    if (!cell) continue;
                    pointertest::tapOn(cell);
                    return true;
                }
        }
        if (gm->mTeach)
            for (engine::Button* b : gm->mTeach->getComponentsInChildren<engine::Button>())
                if (b->node()->activeInHierarchy() && b->interactable) {
                    pointertest::tapOn(b->node());
                    return true;
                }
        return false;
    }

    // The round on screen played by taps at a finger's pace until its results come, at most the
    // given seconds; the results window, or null with a message of where it stuck.
    engine::Node* playRound(double seconds, std::string* stuck) {
        engine::Node* canvas = engine::Node::findInScene("Canvas");
        engine::Ref<GameManager> gm(canvas ? canvas->getComponent<GameManager>() : nullptr);
        if (!gm) {
            if (stuck) *stuck = "no round on " + screen();
            return nullptr;
        }
        for (double t = 0; t < seconds; t += 0.25) {
            run(0.25);  // a finger's pace, past the cells' click gate
            if (engine::Node* results = engine::Node::findInScene("Canvas/UI_SettleMent(Clone)"))
                return results;
            // The offer of the daub alert before the results, declined.
            // Looked up again after the wait: the panel may be gone by then.
            const char* decline = "Canvas/UI_GiftPanel(Clone)/Panel/Bg/btnExit";
            if (ready(decline)) {
                run(0.5);
                if (engine::Node* no = ready(decline)) pointertest::tap(no);
                continue;
            }
            if (gm) playOneTap(gm.get());
        }
        if (stuck)
            *stuck = "the round did not end: " + screen() + (gm ? ", the round runs" : "") +
                     ", balls " + std::to_string(gm ? gm->mAllNum.size() : 0);
        return nullptr;
    }

    // The results' NEXT, once it can be pressed, and the way back to the lobby; a video offer
    // to double the winnings, a pack offer or a request to rate the game (asked outright or
    // after a like) on the way is declined.
    ::testing::AssertionResult leaveResults(engine::Node* results) {
        engine::Node* next = results ? results->find("Panel/rightPanel/next_btn") : nullptr;
        if (!next) return ::testing::AssertionFailure() << "no NEXT on the results";
        for (int i = 0; i < 64 * 15 && !pointertest::reachable(next); ++i) steps(1);
        ::testing::AssertionResult tapped = pointertest::tap(next);
        if (!tapped) return tapped;
        // What may come over the results on the way: the video offer, and the request to rate
        // the game, both declined.
        const char* declines[] = {
            "Canvas/UI_SettleMent(Clone)/UI_AdsTipPanel(Clone)/BG/btn_exit",
            "Canvas/UI_SettleMent(Clone)/UI_Rate(Clone)/Panel/root/panel_choose/closeBtn",
            "Canvas/UI_SettleMent(Clone)/UI_Rate(Clone)/Panel/root/panel_rate/btn_late",
            "UI_CommonGiftWnd(Clone)/Canvas/Panel/bg/btnExit"};
        for (double t = 0; t < 10.0 && scene() != "Mission"; t += kDt) {
            for (const char* decline : declines)
                if (engine::Node::findInScene(decline)) {
                    run(1.0);  // it slides in before it takes a tap
                    if (engine::Node* no = ready(decline)) pointertest::tap(no);
                }
            steps(1);
        }
        if (scene() != "Mission")
            return ::testing::AssertionFailure() << "the results lead to " << screen();
        return ::testing::AssertionSuccess();
    }

    // The first error logged, or "" when none was.
    std::string firstError() const {
        const auto lines = errors.lines();
        return lines.empty() ? "" : lines.front();
    }

    testsupport::LogCapture errors{engine::LogLevel::Error};
    std::optional<testsupport::JourneyMeter> meter;
};

}  // namespace journeytest
