/*
 * Checks how audio sources share the single music channel and how one-shots pass it by. The
 * fixture builds a throwaway data folder with two stub clips, points resource lookup at it and
 * resets the backend, so the tests can read back what the null backend recorded. Each source sits
 * on a new node; playing one takes the channel from the source that held it, and a source that
 * lost it can no longer stop it.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/EngineTestSupport.h"
#include "engine/audio/Audio.h"
#include "engine/base/Resources.h"

namespace fs = std::filesystem;
using engine::AudioSource;
using engine::Node;

namespace {

class AudioSourceTest : public enginetest::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        std::string pattern = (fs::temp_directory_path() / "audio_source_XXXXXX").string();
        // mkdtemp replaces the six X characters in the string itself, so the real folder name is
        // known only after this call.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        fs::create_directories(dir_ / "audio");
        // Four bytes per clip are enough, because the null backend plays nothing and these tests
        // never decode a clip.
        for (const char* clip : {"a", "b"})
            std::ofstream(dir_ / "audio" / (std::string(clip) + ".ogg")) << "OggS";
        previous_ = engine::Resources::dataDir();
        engine::Resources::setDataDir(dir_);
        engine::Audio::setBackend(nullptr);
    }
    void TearDown() override {
        EngineTest::TearDown();
        engine::Audio::setBackend(nullptr);
        // The old data folder is restored before the temporary one is deleted, so lookup never
        // points at a removed path.
        engine::Resources::setDataDir(previous_);
        fs::remove_all(dir_);
    }
    AudioSource* source(const char* clip) {
        auto* s = Node::create("src")->addComponent<AudioSource>();
        s->clip = clip;
        s->loop = true;
        return s;
    }
    engine::NullSoundBackend& sound() { return *engine::Audio::nullBackend(); }

    fs::path dir_, previous_;
};

TEST_F(AudioSourceTest, LastSourceToPlayOwnsTheMusic) {
    AudioSource* a = source("audio/a");
    AudioSource* b = source("audio/b");
    a->setVolume(0.4f);
    a->play();
    EXPECT_TRUE(a->isPlaying());
    EXPECT_FLOAT_EQ(sound().musicVolume(), 0.4f);
    b->play();
    EXPECT_FALSE(a->isPlaying());
    EXPECT_TRUE(b->isPlaying());
    EXPECT_EQ(sound().music(), "audio/b");
    a->stop();  // not its track any more
    EXPECT_EQ(sound().music(), "audio/b");
}

TEST_F(AudioSourceTest, DestroyingTheOwnerStopsTheMusic) {
    AudioSource* a = source("audio/a");
    a->play();
    a->node()->destroy();
    // The result is read after one step, so the test does not require the music to stop inside
    // destroy() itself.
    steps(1);
    EXPECT_EQ(sound().music(), "");
    EXPECT_FALSE(sound().isMusicPlaying());
}

TEST_F(AudioSourceTest, OneShotsScaleByTheSourceVolume) {
    AudioSource* a = source("audio/a");
    a->setVolume(0.5f);
    a->playOneShot("audio/b", 0.5f);
    ASSERT_EQ(sound().oneShots().size(), 1u);
    // The two volumes multiply: 0.5 for the source times 0.5 for the call gives 0.25.
    EXPECT_FLOAT_EQ(sound().oneShots()[0].volume, 0.25f);
    EXPECT_EQ(sound().music(), "");  // a one-shot leaves the music channel alone
}

}  // namespace
