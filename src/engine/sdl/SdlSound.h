#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>

#include "engine/audio/Audio.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine {

// Sounds through SDL2_mixer: one-shot clips on a shared pool of channels, one music stream.
// Clips are loaded on first use and kept.
class SdlSoundBackend : public SoundBackend {
  public:
    static constexpr int kChannels = 16;
    static constexpr const char* kNoAudio = "no audio device; sound is off";

    // Opens the audio device; on a machine without one logs a warning once and returns the null
    // backend instead.
    static std::unique_ptr<SoundBackend> create();
    ~SdlSoundBackend() override;
    SdlSoundBackend(const SdlSoundBackend&) = delete;
    SdlSoundBackend& operator=(const SdlSoundBackend&) = delete;

    void playOneShot(std::string_view clipPath, float volume = 1) override;
    void playMusic(std::string_view clipPath, bool loop = true) override;
    void stopMusic() override;
    void setMusicVolume(float volume) override;
    void setSoundVolume(float volume) override;
    bool isMusicPlaying() const override;
    float musicVolume() const override { return musicVolume_; }
    float soundVolume() const override { return soundVolume_; }

  private:
    SdlSoundBackend() = default;
    Mix_Chunk* chunk(std::string_view clipPath);
    int freeChannel() const;
    void applyChannelVolume(int channel) const;

    std::map<std::string, Mix_Chunk*, std::less<>> chunks_;  // nullptr: could not be loaded
    Mix_Music* music_ = nullptr;
    std::array<float, kChannels> channelVolume_{};
    float musicVolume_ = 1, soundVolume_ = 1;
};

}  // namespace engine
