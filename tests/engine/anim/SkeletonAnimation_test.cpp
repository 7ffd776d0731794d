/*
 * Plays skeleton animations and a particle effect in exact frames and checks when they start,
 * complete and stop. A small descriptor file gives each animation name a duration, and the
 * fixture's listener appends each completed name to one list that the tests compare. A frame is
 * 1/64 s, which binary floating point holds exactly, so step counts map to times without rounding:
 * 32 steps are 0.5 s and 64 steps are 1 s.
 */
#include "engine/anim/SkeletonAnimation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/EngineTestSupport.h"
#include "engine/anim/ParticleEffect.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Resources.h"
#include "engine/template/Registry.h"
#include "engine/template/Templates.h"
#include "support/LogCapture.h"
#include "support/TestDataFolder.h"

using namespace engine;
using enginetest::EngineTest;

namespace {

class SkeletonTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The descriptor supplies the only facts the tests need: "1" lasts 64 steps, "jump" 32,
        // and "flash" has no length at all. The path matches the default of make, which leaves out
        // the .xml ending.
        data_.put("SpintAnimaton/cat/skeleton_SkeletonData.xml", R"xml(<Skeleton>
  <Animation name="1" duration="1"/>
  <Animation name="jump" duration="0.5"/>
  <Animation name="flash" duration="0"/>
</Skeleton>)xml");
    }
    // A skeleton on a fresh node recording its completions.
    SkeletonAnimation* make(const std::string& data = "SpintAnimaton/cat/skeleton_SkeletonData") {
        auto* s = Node::create("cat")->addComponent<SkeletonAnimation>();
        s->setDataPath(data);
        // Skeletons made in the same test write to the same list, so a test that makes a second
        // one clears the list first.
        s->addCompleteListener([this](const std::string& name) { done_.push_back(name); });
        return s;
    }

    testsupport::TestDataFolder data_;
    testsupport::LogCapture logged_{LogLevel::Warning};
    std::vector<std::string> done_;
};

TEST_F(SkeletonTest, OneShotCompletesOnceAtItsDurationAndStaysCurrent) {
    SkeletonAnimation* s = make();
    s->setAnimation(0, "1", false);
    // One step short of the full second, so nothing may have been reported yet.
    steps(63);
    EXPECT_TRUE(done_.empty());
    steps(1);  // 64 * 1/64 = exactly 1 s
    EXPECT_EQ(done_, std::vector<std::string>{"1"});
    steps(100);
    EXPECT_EQ(done_.size(), 1u);
    EXPECT_EQ(s->currentAnimation(0), "1");
}

TEST_F(SkeletonTest, LoopCompletesAtTheEndOfEveryLoop) {
    SkeletonAnimation* s = make();
    s->setAnimation(0, "jump", true);
    steps(32 * 3);
    EXPECT_EQ(done_, (std::vector<std::string>{"jump", "jump", "jump"}));
    EXPECT_TRUE(s->isLooping(0));
}

TEST_F(SkeletonTest, QueuedAnimationsFollowWithoutDrift) {
    SkeletonAnimation* s = make();
    s->setAnimation(0, "jump", false);
    s->addAnimation(0, "1", true);             // after the jump's 0.5 s
    s->addAnimation(1, "jump", false, 0.25f);  // empty track: after 0.25 s
    steps(16);
    EXPECT_EQ(s->currentAnimation(0), "jump");
    EXPECT_EQ(s->currentAnimation(1), "jump");
    // The queued animation starts exactly at 0.25 s, which is 16 steps, with nothing left over to
    // put its own clock ahead.
    EXPECT_FLOAT_EQ(s->trackTime(1), 0);
    steps(16);  // 0.5 s
    EXPECT_EQ(s->currentAnimation(0), "1");
    EXPECT_EQ(done_, std::vector<std::string>{"jump"});
    steps(64);  // 1.5 s: the loop's first end; the second track's jump ended at 0.75 s
    // In order of time: the first track's jump at 0.5 s, the second track's at 0.75 s, and the
    // loop, which started at 0.5 s, at 1.5 s.
    EXPECT_EQ(done_, (std::vector<std::string>{"jump", "jump", "1"}));
}

TEST_F(SkeletonTest, PositiveDelayCountsFromThePreviousStart) {
    SkeletonAnimation* s = make();
    s->setAnimation(0, "1", false);
    s->addAnimation(0, "jump", false, 0.25f);  // cuts the 1 s animation short
    // The delay of 0.25 s is 16 steps, so after 15 the first animation is still current and one
    // more step switches over.
    steps(15);
    EXPECT_EQ(s->currentAnimation(0), "1");
    steps(1);
    EXPECT_EQ(s->currentAnimation(0), "jump");
    steps(32);
    EXPECT_EQ(done_, std::vector<std::string>{"jump"});  // "1" never reached its end
}

TEST_F(SkeletonTest, UnknownNamesAndDataCompleteAtTheNextUpdate) {
    SkeletonAnimation* s = make();
    s->timeScale = 0;  // even a stopped clock does not hold them
    // An unknown name counts as an animation without length. It completes once although looping
    // was asked for, and the queued "flash" follows in the same update.
    s->setAnimation(0, "nope", true);
    s->addAnimation(0, "flash", false);
    EXPECT_TRUE(done_.empty());
    steps(1);
    EXPECT_EQ(done_, (std::vector<std::string>{"nope", "flash"}));
    steps(5);
    EXPECT_EQ(done_.size(), 2u);
    EXPECT_FALSE(logged_.lines().empty());

    // Without a descriptor the data stays null, yet setting an animation still reports its
    // completion, so code that waits for the listener is not left hanging.
    SkeletonAnimation* lost = make("SpintAnimaton/none/skeleton_SkeletonData");
    EXPECT_EQ(lost->data(), nullptr);
    done_.clear();
    lost->setAnimation(0, "1", false);
    steps(1);
    EXPECT_EQ(done_, std::vector<std::string>{"1"});
}

TEST_F(SkeletonTest, TimeScaleClearRestartAndListenerChanges) {
    SkeletonAnimation* s = make();
    s->timeScale = 2;
    s->setAnimation(0, "1", false);
    // At double speed 32 steps cover the whole second of animation time.
    steps(32);
    EXPECT_EQ(done_, std::vector<std::string>{"1"});

    s->timeScale = 1;
    // The current animation runs from its beginning again, so the second completion takes another
    // full 64 steps.
    s->restart();
    steps(63);
    EXPECT_EQ(done_.size(), 1u);
    steps(1);
    EXPECT_EQ(done_.size(), 2u);

    s->setAnimation(0, "jump", false);
    // Clearing drops the animation without reporting it: 64 more steps would have been enough for
    // the jump, but the count stays at 2.
    s->clearTrack(0);
    EXPECT_EQ(s->currentAnimation(0), "");
    steps(64);
    EXPECT_EQ(done_.size(), 2u);

    // A listener may chain the next animation and drop itself.
    done_.clear();
    int chain = 0;
    // The number is captured by reference because it is known only after the call returns, while
    // the listener needs it later to remove itself.
    chain = s->addCompleteListener([&](const std::string& name) {
        if (name == "jump") s->setAnimation(0, "1", false);
        if (name == "1") s->removeCompleteListener(chain);
    });
    s->setAnimation(0, "jump", false);
    // 32 steps for the jump, 64 for the chained "1", and 64 more to show that nothing completes a
    // second time.
    steps(32 + 64 + 64);
    EXPECT_EQ(done_, (std::vector<std::string>{"jump", "1"}));
    EXPECT_EQ(s->currentAnimation(0), "1");
}

TEST_F(SkeletonTest, FieldsFromATemplatePlayAtAwakeAndInitializeStartsOver) {
    data_.put("Prefabs/effect/spine_gold.xml", R"xml(<Template><Node name="spine_gold">
  <SkeletonAnimation dataPath="SpintAnimaton/cat/skeleton_SkeletonData" animationName="jump"
                     loop="1" timeScale="0.5" color="1,1,1,0.25"/>
</Node></Template>)xml");
    // Instantiating wakes the component with its fields already filled, so the animation plays
    // without a call to setAnimation.
    Node* n = Templates::instantiate("Prefabs/effect/spine_gold");
    ASSERT_NE(n, nullptr);
    auto* s = n->getComponent<SkeletonAnimation>();
    EXPECT_EQ(s->currentAnimation(0), "jump");
    EXPECT_TRUE(s->isLooping(0));
    EXPECT_FLOAT_EQ(s->alpha(), 0.25f);
    s->setAlpha(1);
    EXPECT_EQ(s->getColor(), Color::white());
    int seen = 0;
    s->addCompleteListener([&](const std::string&) { ++seen; });
    steps(64);  // 0.5 s of animation time
    EXPECT_EQ(seen, 1);
    s->initialize();  // listeners go with the old state
    // Another 0.5 s of animation time finishes the jump once more, so a listener that had survived
    // would have counted to 2.
    steps(64);
    EXPECT_EQ(seen, 1);
    EXPECT_EQ(s->currentAnimation(0), "jump");

    // Each attribute used in the template above has to be a registered field of the component
    // under the same name.
    for (const char* f : {"dataPath", "animationName", "loop", "timeScale", "color"})
        EXPECT_NE(Registry::find("SkeletonAnimation")->field(f), nullptr) << f;
}

TEST_F(SkeletonTest, DescriptorProblemsAreLoggedWithLines) {
    auto data = SkeletonData::parse("SpintAnimaton/bad", R"xml(<Skeleton>
  <Animation name="a" duration="1"/>
  <Animation name="a" duration="2"/>
  <Animation name="b"/>
  <Animation duration="1"/>
  <Animation name="c" duration="-1"/>
</Skeleton>)xml");
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->durations.size(), 1u);
    EXPECT_FLOAT_EQ(data->durations.at("a"), 1);
    ASSERT_EQ(logged_.lines().size(), 4u);
    EXPECT_NE(logged_.lines()[0].find("SpintAnimaton/bad.xml:3"), std::string::npos)
        << logged_.lines()[0];
    EXPECT_NE(logged_.lines()[3].find("SpintAnimaton/bad.xml:6"), std::string::npos)
        << logged_.lines()[3];
    // A wrong root element and XML that does not parse both give null instead of an empty set of
    // durations.
    EXPECT_EQ(SkeletonData::parse("x", "<Other/>"), nullptr);
    EXPECT_EQ(SkeletonData::parse("x", "<Skeleton>"), nullptr);
}

TEST_F(SkeletonTest, CloneTakesConfigurationNotState) {
    SkeletonAnimation* s = make();
    s->animationName = "1";
    // The original plays "jump" while its field says "1", so the copy shows which of the two was
    // taken over.
    s->setAnimation(0, "jump", false);
    Node* copy = Templates::clone(s->node());
    auto* c = copy->getComponent<SkeletonAnimation>();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->currentAnimation(0), "1");  // started from its fields at awake
    done_.clear();
    // Long enough for the copy's "1" to complete as well, yet only the original's jump is in the
    // list.
    steps(64);
    EXPECT_EQ(done_, std::vector<std::string>{"jump"});  // the copy reports to nobody
}

class ParticleTest : public EngineTest {};

TEST_F(ParticleTest, PlaysForItsDuration) {
    Node* n = Node::create("fx");
    // The node stays inactive while the duration is set, so the effect finds its final value when
    // activation starts it.
    n->setActive(false);
    auto* p = n->addComponent<ParticleEffect>();
    p->duration = 0.5f;
    n->setActive(true);  // playOnAwake
    EXPECT_TRUE(p->isPlaying());
    steps(31);
    EXPECT_TRUE(p->isPlaying());
    steps(1);
    EXPECT_FALSE(p->isPlaying());

    p->loop = true;
    p->play();
    steps(100);
    EXPECT_TRUE(p->isPlaying());
    // 100 steps are 1.5625 s. Three full loops of 0.5 s are taken off, which leaves 0.0625 s in
    // the fourth.
    EXPECT_FLOAT_EQ(p->time(), 100.f / 64 - 1.5f);
    // Deactivating the node stops even a looping effect.
    n->setActive(false);
    EXPECT_FALSE(p->isPlaying());

    auto* quiet = Node::create("quiet");
    quiet->setActive(false);
    auto* q = quiet->addComponent<ParticleEffect>();
    // Set before the first activation, since that is the moment the effect would otherwise start.
    q->playOnAwake = false;
    quiet->setActive(true);
    EXPECT_FALSE(q->isPlaying());
    q->play();
    q->stop();
    EXPECT_FALSE(q->isPlaying());
}

}  // namespace
