/*
 * Checks the static AudioManager against a recording backend, so results are read from logged
 * one-shots and the current music track rather than heard. Effects go through a name-keyed clip
 * cache and a shared or given source, while music is played on a source without entering the
 * cache. Because the manager's switches, cache and shared source are static, the fixture resets
 * them before and after each test, together with the engine, the backend and the data folder.
 */
#include "core/AudioManager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Resources.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"

namespace fs = std::filesystem;
using engine::AudioSource;
using engine::NullSoundBackend;

namespace {

// A data folder with a few clips, a fresh recording backend and the manager's defaults.
class AudioManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "audio_test_XXXXXX").string();
        // mkdtemp overwrites the XXXXXX in place, so the folder's name can be taken from pattern
        // only after this call.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        fs::create_directories(dir_ / "audio");
        addClip("se_click");
        addClip("bgm_lobby");
        addClip("bgm_game");
        previous_ = engine::Resources::dataDir();
        engine::Resources::setDataDir(dir_);
        engine::Audio::setBackend(nullptr);
        engine::Engine::reset();
        AudioManager::removeAll(false);
        AudioManager::m_soundEnable = true;
        AudioManager::m_musicEnable = true;
        // The source is created after Engine::reset(), which would otherwise take it away with the
        // old scene.
        source = engine::Node::create("MianCamera")->addComponent<AudioSource>();
        AudioManager::m_commonPlayer = source;
    }
    void TearDown() override {
        engine::Engine::reset();
        AudioManager::removeAll(false);
        AudioManager::m_commonPlayer.reset();
        AudioManager::m_soundEnable = true;
        AudioManager::m_musicEnable = true;
        engine::Audio::setBackend(nullptr);
        // The earlier data folder is restored before the temporary one is deleted, so Resources is
        // not left pointing at a removed path.
        engine::Resources::setDataDir(previous_);
        fs::remove_all(dir_);
    }
    void addClip(const std::string& name) {
        // Four bytes are enough because the tests need the file to be found, not decoded.
        std::ofstream(dir_ / "audio" / (name + ".wav")) << "RIFF";
    }
    NullSoundBackend& sound() { return *engine::Audio::nullBackend(); }

    // Belongs to the scene, so it must not be dereferenced after Engine::reset().
    AudioSource* source = nullptr;
    fs::path dir_, previous_;
};

// Two plays give two one-shots but one cache entry, keyed by the bare name while the clip's path
// carries the audio/ prefix.
TEST_F(AudioManagerTest, PlaysOnceOnTheSharedSourceAndCachesTheClip) {
    AudioManager::playAudio("se_click");
    AudioManager::playAudio("se_click");
    ASSERT_EQ(sound().oneShots().size(), 2u);
    EXPECT_EQ(sound().oneShots()[0].clip, "audio/se_click");
    ASSERT_EQ(AudioManager::mDicAudio.size(), 1u);
    ASSERT_TRUE(AudioManager::mDicAudio.at("se_click"));
    EXPECT_EQ(AudioManager::mDicAudio.at("se_click")->path, "audio/se_click");
}

TEST_F(AudioManagerTest, SoundOffLoadsAndPlaysNothing) {
    AudioManager::m_soundEnable = false;
    AudioManager::playAudio("se_click");
    AudioManager::playAudio(source, "se_click");
    // The argument is evaluated first, so addClip caches the clip even though playAudio then drops
    // it.
    AudioManager::playAudio(source, AudioManager::addClip("se_click"));
    EXPECT_TRUE(sound().oneShots().empty());
    EXPECT_EQ(AudioManager::mDicAudio.size(), 1u);  // only the explicit addClip
}

// Covers both an empty handle and one whose source was destroyed. The empty cache at the end shows
// that no clip is loaded when there is nothing to play it on.
TEST_F(AudioManagerTest, WithoutALiveSourceEffectsAreDropped) {
    AudioManager::m_commonPlayer.reset();
    AudioManager::playAudio("se_click");
    AudioManager::m_commonPlayer = source;
    engine::Engine::reset();  // the scene went: the registered source is gone
    AudioManager::playAudio("se_click");
    EXPECT_TRUE(sound().oneShots().empty());
    EXPECT_TRUE(AudioManager::mDicAudio.empty());
}

// A failed load is stored as a null entry, which stops later lookups until RemoveClip erases it.
TEST_F(AudioManagerTest, MissingClipIsRememberedAsAbsent) {
    AudioManager::playAudio("leftbingo1");
    ASSERT_EQ(AudioManager::mDicAudio.count("leftbingo1"), 1u);
    EXPECT_EQ(AudioManager::mDicAudio.at("leftbingo1"), nullptr);
    // The file turns up later: the cache still says absent until the entry is dropped.
    addClip("leftbingo1");
    // Setting the data folder again does not clear the manager's own cache, so the null entry
    // still wins.
    engine::Resources::setDataDir(dir_);
    AudioManager::playAudio("leftbingo1");
    EXPECT_TRUE(sound().oneShots().empty());
    EXPECT_TRUE(sound().missing().empty());  // nothing absent reached the backend

    AudioManager::RemoveClip("leftbingo1", true);
    AudioManager::playAudio("leftbingo1");
    ASSERT_EQ(sound().oneShots().size(), 1u);
    EXPECT_EQ(sound().oneShots()[0].clip, "audio/leftbingo1");
}

// With the source at 0.25 the one-shot is still recorded at 1.0, so the source's volume does not
// scale effects.
TEST_F(AudioManagerTest, EffectsPlayAtTheSoundVolumeWhateverTheSourceVolume) {
    source->setVolume(0.25f);
    AudioManager::playAudio("se_click");
    ASSERT_EQ(sound().oneShots().size(), 1u);
    EXPECT_FLOAT_EQ(sound().oneShots()[0].volume, 1.0f);
}

TEST_F(AudioManagerTest, MusicLoopsOnTheSourceAndSwitchesTracks) {
    AudioManager::playMusic(source, "bgm_lobby");
    EXPECT_EQ(sound().music(), "audio/bgm_lobby");
    EXPECT_TRUE(sound().musicLoops());
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(sound().musicVolume(), AudioManager::m_musicVolume);
    EXPECT_TRUE(AudioManager::mDicAudio.empty());  // music is not cached

    // No stopMusic is needed between tracks, as the second call replaces the first.
    AudioManager::playMusic(source, "bgm_game");
    EXPECT_EQ(sound().music(), "audio/bgm_game");

    AudioManager::stopMusic(source);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(sound().music(), "");
}

// The music switch is consulted when a track is requested. Clearing it neither stops the current
// track nor lets a new one replace it, so silence needs a separate stopMusic.
TEST_F(AudioManagerTest, MusicOffLeavesAPlayingTrackAlone) {
    AudioManager::playMusic(source, "bgm_lobby");
    AudioManager::m_musicEnable = false;
    AudioManager::playMusic(source, "bgm_game");
    EXPECT_EQ(sound().music(), "audio/bgm_lobby");
    EXPECT_TRUE(source->isPlaying());
}

// Unlike a request made with music off, a request for an absent track ends the one already
// playing.
TEST_F(AudioManagerTest, MissingMusicStopsTheTrackAndPlaysNothing) {
    AudioManager::playMusic(source, "bgm_lobby");
    AudioManager::playMusic(source, "bgm_nowhere");
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(sound().music(), "");
}

TEST_F(AudioManagerTest, PauseAndResumeTheSourceMusic) {
    AudioManager::playMusic(source, "bgm_lobby");
    AudioManager::pauseMusic(source);
    EXPECT_FALSE(source->isPlaying());
    // Resuming needs no clip name, since the paused source keeps its track.
    AudioManager::resumeMusic(source);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(sound().music(), "audio/bgm_lobby");
}

TEST_F(AudioManagerTest, NullSourcesAreIgnored) {
    AudioManager::playMusic(nullptr, "bgm_lobby");
    AudioManager::playAudio(nullptr, "se_click");
    AudioManager::stopMusic(nullptr);
    EXPECT_EQ(sound().music(), "");
    EXPECT_TRUE(sound().oneShots().empty());
}

}  // namespace
