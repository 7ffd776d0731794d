#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Object.h"

// Every sound of the game goes through here: one-shot effects by name on the shared source
// (the scene root puts its own source in m_commonPlayer when its scene starts) and looping
// music on a given source. Clip names are data paths below "audio/".
class AudioManager {
  public:
    using Source = engine::Ref<engine::AudioSource>;

    // Effect clips by name, kept for the whole run; a missing clip stays cached as nullptr.
    static inline std::map<std::string, engine::AudioClipPtr, std::less<>> mDicAudio;
    static inline Source m_commonPlayer;
    static inline bool m_soundEnable = true;
    static inline bool m_musicEnable = true;
    static inline float m_soundVolume = 1.0f;
    static inline float m_musicVolume = 1.0f;

    // Once on the shared source, when sound is on and a live source is set.
    static void playAudio(std::string_view clipName);
    static void playAudio(const Source& source, std::string_view clipName);
    static void playAudio(const Source& source, const engine::AudioClipPtr& clip);
    // The source's own clip, at the music volume.
    static void playAudio(const Source& source);

    // The cached clip of "audio/" + audioName, loading and caching it first.
    static engine::AudioClipPtr addClip(std::string_view audioName);
    static void RemoveClip(std::string_view clipName, bool destory);
    static void removeAll(bool destory);

    // Loops "audio/" + name on the source when music is on (music clips are not cached).
    static void playMusic(const Source& source, std::string_view name);
    static void playMusic(const Source& source, const engine::AudioClipPtr& clip);
    // Starts the source's own clip looping unless it already plays.
    static void playMusic(const Source& source);
    static void pauseMusic(const Source& source);
    static void resumeMusic(const Source& source);
    static void stopMusic(const Source& source);

  private:
    static void playOnce(engine::AudioSource& source, const engine::AudioClipPtr& clip);
};
