#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace engine {

// A sound clip found in the data folder, named by its data path.
struct AudioClip {
    std::string path;
};
using AudioClipPtr = std::shared_ptr<const AudioClip>;
// nullptr when the data folder has no clip at path.
AudioClipPtr loadAudioClip(std::string_view path);

// A sound emitter on a node: its own clip as music (one music channel for the whole game, so
// the source that played last owns it) and one-shot effects on top. Clips are data paths
// ("audio/bgm_lobby"); an empty clip plays nothing. Destroying the owning source stops the music.
class AudioSource : public Component {
  public:
    std::string clip;
    float volume = 1;  // 0..1, applied to the music while this source owns it
    bool loop = false;

    void play();
    void stop();
    // The backend cannot hold a track: a pause stops it and unPause starts it again.
    void pause();
    void unPause();
    bool isPlaying() const;
    void setVolume(float v);
    // Plays clipPath once at volume * volumeScale.
    void playOneShot(std::string_view clipPath, float volumeScale = 1);

  protected:
    void onDestroy() override;

  private:
    bool ownsMusic() const;
    bool paused_ = false;
};

}  // namespace engine
