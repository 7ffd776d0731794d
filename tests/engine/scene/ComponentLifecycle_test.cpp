/*
 * Pins down when and in which order the engine calls a component's callbacks, from being added to
 * being destroyed. A probe appends "tag:event" to one shared log, and the tests compare that log
 * with the expected sequence after advancing a number of frames with steps(). Destruction and
 * scene switches take effect at a frame's end, so those tests look both before and after a step. A
 * frame lasts 1/64 s.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/EngineTestSupport.h"
#include "engine/scene/Engine.h"

using namespace engine;
using enginetest::EngineTest;

namespace {

// Lives outside the components, so the disable and destroy entries can still be read after their
// probe is gone.
std::vector<std::string> g_log;

class Probe : public Component {
  public:
    std::string tag;
    explicit Probe(std::string t = "p") : tag(std::move(t)) {}

  protected:
    void awake() override { g_log.push_back(tag + ":awake"); }
    void onEnable() override { g_log.push_back(tag + ":enable"); }
    void start() override { g_log.push_back(tag + ":start"); }
    void update(float) override { g_log.push_back(tag + ":update"); }
    void lateUpdate(float) override { g_log.push_back(tag + ":late"); }
    // Counted rather than logged, so the number of fixed steps falling into a frame does not
    // disturb the exact log comparisons.
    void fixedUpdate(float) override { ++fixedCount; }
    void onDisable() override { g_log.push_back(tag + ":disable"); }
    void onDestroy() override { g_log.push_back(tag + ":destroy"); }

  public:
    int fixedCount = 0;
};

class LifecycleTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Cleared after the base set-up, so nothing logged up to then reaches the test.
        g_log.clear();
    }
};

}  // namespace

TEST_F(LifecycleTest, AwakeAtOnceStartBeforeFirstUpdate) {
    Node* n = Node::create("n");
    n->addComponent<Probe>("a");
    // Both calls happen inside addComponent(), before any frame has run; only start waits for the
    // frame.
    EXPECT_EQ(g_log, (std::vector<std::string>{"a:awake", "a:enable"}));
    steps(1);
    EXPECT_EQ(g_log,
              (std::vector<std::string>{"a:awake", "a:enable", "a:start", "a:update", "a:late"}));
}

TEST_F(LifecycleTest, InactiveNodeDefersAwakeUntilActivated) {
    Node* n = Node::create("n");
    n->setActive(false);
    n->addComponent<Probe>("a");
    steps(1);
    EXPECT_TRUE(g_log.empty());
    n->setActive(true);
    EXPECT_EQ(g_log, (std::vector<std::string>{"a:awake", "a:enable"}));
    n->setActive(false);
    EXPECT_EQ(g_log.back(), "a:disable");
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrameChildrenFirst) {
    Node* parent = Node::create("parent");
    parent->addComponent<Probe>("parent");
    Node* child = Node::create("child", parent);
    child->addComponent<Probe>("child");
    steps(1);
    g_log.clear();
    // The raw pointer dangles once the node is destroyed, while the Ref can still be asked whether
    // its node is alive.
    Ref<Node> ref = parent;
    parent->destroy();
    EXPECT_TRUE(ref.alive());  // still there until the frame ends
    steps(1);
    EXPECT_FALSE(ref.alive());
    // The frame still runs for them; the subtree goes at its end, children first.
    EXPECT_EQ(g_log, (std::vector<std::string>{"parent:update", "child:update", "parent:late",
                                               "child:late", "child:disable", "child:destroy",
                                               "parent:disable", "parent:destroy"}));
    EXPECT_EQ(Engine::get().nodeCount(), 0u);
}

TEST_F(LifecycleTest, DelayedDestroyWaitsForGameTime) {
    Node* n = Node::create("n");
    Ref<Node> ref = n;
    // Frame times of 1/64 s are binary fractions, so 32 of them add up to exactly 0.5 and rounding
    // cannot shift the end by a frame.
    n->destroy(0.5f);
    steps(31);  // 31/64 s
    EXPECT_TRUE(ref.alive());
    steps(1);  // 32/64 = 0.5 s
    EXPECT_FALSE(ref.alive());
}

TEST_F(LifecycleTest, FixedUpdateRunsAtTheFixedStep) {
    Node* n = Node::create("n");
    auto* p = n->addComponent<Probe>("a");
    // One fixed step spans two frames of 1/64 s, so 64 frames give 32 calls.
    Engine::get().setFixedStep(1.0 / 32.0);
    steps(64);  // one second
    EXPECT_EQ(p->fixedCount, 32);
    // The step was set on the shared engine, so it is put back for the tests that follow.
    Engine::get().setFixedStep(0.02);
}

TEST_F(LifecycleTest, LookupByTypeInChildren) {
    Node* root = Node::create("root");
    Node* hidden = Node::create("hidden", root);
    hidden->setActive(false);
    auto* p = hidden->addComponent<Probe>("h");
    // The search passes over inactive nodes unless true is given, even though the component is
    // already attached.
    EXPECT_EQ(root->getComponentInChildren<Probe>(), nullptr);
    EXPECT_EQ(root->getComponentInChildren<Probe>(true), p);
    EXPECT_EQ(root->getComponentsInChildren<Probe>(true).size(), 1u);
}

TEST_F(LifecycleTest, SceneSwitchDestroysOldNodesButKeepsSurvivors) {
    SceneManager::registerScene("A", [] { Node::create("fromA")->addComponent<Probe>("a"); });
    SceneManager::registerScene("B", [] { Node::create("fromB"); });
    SceneManager::loadScene("A");
    steps(1);
    // Made while A is the current scene, so only dontDestroyOnLoad() keeps it from going with A's
    // nodes.
    Node* keep = Node::create("keep");
    keep->dontDestroyOnLoad();
    ASSERT_NE(Node::findInScene("fromA"), nullptr);
    SceneManager::loadScene("B");
    EXPECT_NE(Node::findInScene("fromA"), nullptr);  // takes effect at the frame's end
    steps(1);
    EXPECT_EQ(Node::findInScene("fromA"), nullptr);
    EXPECT_NE(Node::findInScene("fromB"), nullptr);
    EXPECT_NE(Node::findInScene("keep"), nullptr);
    EXPECT_EQ(SceneManager::currentScene(), "B");
    // B adds no probe, so the last entry is still the end of A's.
    EXPECT_EQ(g_log.back(), "a:destroy");
}

TEST_F(LifecycleTest, ANewSceneStartsBeforeItsFirstFrameIsDrawn) {
    SceneManager::registerScene("A", [] { Node::create("fromA")->addComponent<Probe>("a"); });
    SceneManager::loadScene("A");
    steps(1);
    // The scene is built at the end of this frame, after the updates, so start is logged but no
    // update yet.
    EXPECT_EQ(g_log, (std::vector<std::string>{"a:awake", "a:enable", "a:start"}))
        << "started in the frame that built it, before the drawing and the next frame's input";
    steps(1);
    EXPECT_EQ(g_log.back(), "a:late");
    // The second frame must not start the component again.
    EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "a:start"), 1);
}

TEST_F(LifecycleTest, ExceptionInUpdateIsContained) {
    struct Thrower : Component {
        void update(float) override { throw std::runtime_error("boom"); }
    };
    std::string seen;
    Engine::get().onUncaughtError = [&](const std::string& s) { seen = s; };
    // Made before the probe, so the exception comes first and the probe's update shows that the
    // rest of the frame still ran.
    Node::create("n")->addComponent<Thrower>();
    Node::create("m")->addComponent<Probe>("after");
    steps(1);
    EXPECT_EQ(seen, "boom");
    EXPECT_NE(std::find(g_log.begin(), g_log.end(), "after:update"), g_log.end());
    // The handler refers to the local string above, so it must be gone before the test returns.
    Engine::get().onUncaughtError = nullptr;
}

TEST_F(LifecycleTest, ComponentDestroyedBeforeItsFirstFrameNeverStarts) {
    // Made and destroyed in one update: it goes at that frame's end, before its start was due.
    struct Spawner : Component {
        void update(float) override {
            // Acts in the first frame only; the two further steps would reveal a start that came
            // late.
            if (done) return;
            done = true;
            Node* n = Node::create("short");
            n->addComponent<Probe>("short");
            n->destroy();
            // Destroys the component alone and leaves its node in place, while the lines above
            // take a whole node with its component.
            node()->addComponent<Probe>("gone")->destroy();
        }
        bool done = false;
    };
    Node::create("spawner")->addComponent<Spawner>();
    steps(3);
    // Awake and enable run at once when each is added, and the tear-down follows at the frame's
    // end in the order of the destroy() calls.
    EXPECT_EQ(g_log, (std::vector<std::string>{"short:awake", "short:enable", "gone:awake",
                                               "gone:enable", "short:disable", "short:destroy",
                                               "gone:disable", "gone:destroy"}));
}
