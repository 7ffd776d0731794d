#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Where the game's sounds go. Clips are named by their data path ("audio/click"); a clip the
// data folder does not have is absent and plays nothing.
class SoundBackend {
  public:
    virtual ~SoundBackend() = default;
    // Plays a clip once on the shared pool of sound channels, at volume (0..1) times the sound
    // volume.
    virtual void playOneShot(std::string_view clipPath, float volume = 1) = 0;
    // Replaces the music; an absent clip just stops what was playing.
    virtual void playMusic(std::string_view clipPath, bool loop = true) = 0;
    virtual void stopMusic() = 0;
    virtual void setMusicVolume(float volume) = 0;  // 0..1
    virtual void setSoundVolume(float volume) = 0;  // 0..1
    virtual bool isMusicPlaying() const = 0;
    virtual float musicVolume() const = 0;
    virtual float soundVolume() const = 0;
};

// Plays nothing and remembers what it was asked to play (tests, --headless).
class NullSoundBackend : public SoundBackend {
  public:
    struct Play {
        std::string clip;  // the data path
        float volume = 1;  // the requested volume times the sound volume
    };

    void playOneShot(std::string_view clipPath, float volume = 1) override;
    void playMusic(std::string_view clipPath, bool loop = true) override;
    void stopMusic() override;
    void setMusicVolume(float volume) override;
    void setSoundVolume(float volume) override;
    bool isMusicPlaying() const override { return musicPlaying_; }
    float musicVolume() const override { return musicVolume_; }
    float soundVolume() const override { return soundVolume_; }

    const std::vector<Play>& oneShots() const { return oneShots_; }
    const std::string& music() const { return music_; }  // empty when stopped
    bool musicLoops() const { return musicLoop_; }
    // Clips asked for that the data folder lacks, in order.
    const std::vector<std::string>& missing() const { return missing_; }
    void clearRecord();

  private:
    std::vector<Play> oneShots_;
    std::vector<std::string> missing_;
    std::string music_;
    bool musicLoop_ = false;
    bool musicPlaying_ = false;
    float musicVolume_ = 1, soundVolume_ = 1;
};

// The sound backend in use: a null one until the application installs a real one.
class Audio {
  public:
    static SoundBackend& backend();
    // nullptr goes back to a fresh null backend.
    static void setBackend(std::unique_ptr<SoundBackend> backend);
    // The current backend when it is the null one (tests inspect it), else nullptr.
    static NullSoundBackend* nullBackend();
};

}  // namespace engine
