/*
 * Tests the sound backends against real files in a temporary data folder. The fixture writes the
 * same generated tone under an effect name and a music name. One test drives the null backend and
 * reads its record of plays and missing clips; the other drives the SDL mixer and can only ask it
 * about its state. Both expect an absent clip to be harmless and an absent track to leave silence.
 */
#include "engine/audio/Audio.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/base/Files.h"
#include "engine/base/Resources.h"
#include "engine/sdl/SdlSound.h"
#include "support/TestDataFolder.h"

using namespace engine;

namespace {

// A short mono 16-bit PCM tone as a WAV file.
std::vector<uint8_t> wav(int samples) {
    std::vector<uint8_t> out;
    // WAV fields are little-endian, so the low byte goes out first whatever the byte order of the
    // host.
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    auto u16 = [&](uint16_t v) {
        out.push_back(static_cast<uint8_t>(v));
        out.push_back(static_cast<uint8_t>(v >> 8));
    };
    auto tag = [&](const char* t) { out.insert(out.end(), t, t + 4); };
    // Each mono sample takes two bytes, so 22050 samples give 44100 bytes of data.
    uint32_t data = static_cast<uint32_t>(samples) * 2;
    // The RIFF size leaves out its own tag and size field: 36 bytes of remaining header plus the
    // samples.
    tag("RIFF"), u32(36 + data), tag("WAVE");
    // In order: 16 bytes of format data, PCM, one channel, 22050 samples a second, 44100 bytes a
    // second, 2 bytes per frame, 16 bits per sample.
    tag("fmt "), u32(16), u16(1), u16(1), u32(22050), u32(44100), u16(2), u16(16);
    tag("data"), u32(data);
    // The sign flips every 20 samples, giving a square wave with a period of 40 samples, about 551
    // Hz.
    for (int i = 0; i < samples; ++i) u16(static_cast<uint16_t>((i / 20) % 2 ? 8000 : -8000));
    return out;
}

class AudioTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::filesystem::create_directories(data_.path() / "audio");
        auto bytes = wav(22050);
        ASSERT_TRUE(Files::writeAtomic(data_.path() / "audio" / "click.wav", bytes));
        ASSERT_TRUE(Files::writeAtomic(data_.path() / "audio" / "bgm_lobby.wav", bytes));
    }
    // The backend is global, so a mixer installed by one test must not stay for the next.
    void TearDown() override { Audio::setBackend(nullptr); }
    testsupport::TestDataFolder data_;
};

}  // namespace

TEST_F(AudioTest, NullBackendRecordsPlaysAndSkipsMissingClips) {
    Audio::setBackend(nullptr);
    NullSoundBackend* null = Audio::nullBackend();
    ASSERT_NE(null, nullptr);
    SoundBackend& sound = Audio::backend();
    sound.setSoundVolume(0.5f);
    sound.playOneShot("audio/click", 0.8f);
    sound.playOneShot("audio/no_such_clip");
    sound.playOneShot("../audio/click");  // outside the data folder: absent too
    ASSERT_EQ(null->oneShots().size(), 1u);
    EXPECT_EQ(null->oneShots()[0].clip, "audio/click");
    // The recorded volume is already scaled: 0.5 for all sounds times 0.8 for this call.
    EXPECT_FLOAT_EQ(null->oneShots()[0].volume, 0.4f);
    EXPECT_EQ(null->missing(), (std::vector<std::string>{"audio/no_such_clip", "../audio/click"}));

    sound.playMusic("audio/bgm_lobby", true);
    EXPECT_TRUE(sound.isMusicPlaying());
    EXPECT_EQ(null->music(), "audio/bgm_lobby");
    EXPECT_TRUE(null->musicLoops());
    sound.playMusic("audio/no_such_music");
    EXPECT_FALSE(sound.isMusicPlaying()) << "an absent track stops the old one and plays nothing";
    EXPECT_EQ(null->music(), "");
    // Volumes above 1 are clamped, so 3 reads back as 1.
    sound.setMusicVolume(3);
    EXPECT_EQ(sound.musicVolume(), 1.f);
}

TEST_F(AudioTest, MixerPlaysClipsAndLoopsMusic) {
    // The last argument, 0, keeps a driver already chosen in the environment; the dummy one is
    // only a default.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    auto backend = SdlSoundBackend::create();
    // The cast gives null when create() returned no mixer, and the test is then skipped instead of
    // failing on a machine without sound.
    auto* mixer = dynamic_cast<SdlSoundBackend*>(backend.get());
    if (!mixer) GTEST_SKIP() << "no audio device here";
    for (int i = 0; i < SdlSoundBackend::kChannels + 4; ++i)
        mixer->playOneShot("audio/click");  // more than the pool
    mixer->playOneShot("audio/no_such_clip");
    mixer->playMusic("audio/bgm_lobby", true);
    EXPECT_TRUE(mixer->isMusicPlaying());
    mixer->setMusicVolume(0.25f);
    EXPECT_FLOAT_EQ(mixer->musicVolume(), 0.25f);
    mixer->stopMusic();
    EXPECT_FALSE(mixer->isMusicPlaying());
    mixer->playMusic("audio/no_such_music");
    EXPECT_FALSE(mixer->isMusicPlaying());
    // Ownership moves to Audio here. With a mixer installed there is no null backend to hand out,
    // so nullBackend() returns null.
    Audio::setBackend(std::move(backend));
    EXPECT_EQ(Audio::nullBackend(), nullptr);
}
