/*
 * Plays effects and music through sources that the caller passes in or through the shared one,
 * with separate switches and volumes for sound and music. An effect asked for by name goes through
 * the clip cache and ends in playOnce(); music sets up the source itself and loops it. The
 * switches are read when playback is requested, so changing one does not touch a source that is
 * already playing.
 */
#include "core/AudioManager.h"

#include <string>

using engine::AudioClipPtr;
using engine::AudioSource;

namespace {
std::string clipPath(std::string_view name) {
    return "audio/" + std::string(name);
}
}  // namespace

// The source scales one-shots by its own volume; dividing it out keeps effects at the sound
// volume whatever the music on the same source is set to.
void AudioManager::playOnce(AudioSource& source, const AudioClipPtr& clip) {
    // With sound at 0.8 and the source at 0.5 the scale is 1.6, and 1.6 * 0.5 gives 0.8 again. A
    // source at volume 0 cannot be compensated, so the scale is 0.
    float scale = source.volume > 0 ? m_soundVolume / source.volume : 0.f;
    source.playOneShot(clip->path, scale);
}

void AudioManager::playAudio(std::string_view clipName) {
    playAudio(m_commonPlayer, clipName);
}

void AudioManager::playAudio(const Source& source, std::string_view clipName) {
    if (!m_soundEnable || !source) return;
    AudioClipPtr clip = addClip(clipName);
    if (clip) playOnce(*source, clip);
}

void AudioManager::playAudio(const Source& source, const AudioClipPtr& clip) {
    if (!m_soundEnable || !source || !clip) return;
    playOnce(*source, clip);
}

void AudioManager::playAudio(const Source& source) {
    if (!m_soundEnable || !source) return;
    source->setVolume(m_musicVolume);
    source->play();
}

AudioClipPtr AudioManager::addClip(std::string_view audioName) {
    // A cached nullptr is returned as well, so a missing clip is not looked for again until its
    // entry is removed.
    if (auto it = mDicAudio.find(audioName); it != mDicAudio.end()) return it->second;
    AudioClipPtr clip = engine::loadAudioClip(clipPath(audioName));
    mDicAudio.emplace(std::string(audioName), clip);
    return clip;
}

// Clips are file references here, so dropping the cache entry is all an unload needs.
void AudioManager::RemoveClip(std::string_view clipName, bool /*destory*/) {
    if (auto it = mDicAudio.find(clipName); it != mDicAudio.end()) mDicAudio.erase(it);
}

void AudioManager::removeAll(bool /*destory*/) {
    mDicAudio.clear();
}

void AudioManager::playMusic(const Source& source, std::string_view name) {
    // Checked before the load, so no clip is loaded while music is off.
    if (!m_musicEnable || !source) return;
    playMusic(source, engine::loadAudioClip(clipPath(name)));
}

void AudioManager::playMusic(const Source& source, const AudioClipPtr& clip) {
    if (!m_musicEnable || !source) return;
    if (source->isPlaying()) source->stop();
    // A null clip leaves the source with an empty path, not with its previous track.
    source->clip = clip ? clip->path : std::string();
    source->loop = true;
    source->setVolume(m_musicVolume);
    source->play();
}

void AudioManager::playMusic(const Source& source) {
    // A source that is already playing is left alone, so its track does not restart and its volume
    // is not updated here.
    if (!m_musicEnable || !source || source->isPlaying()) return;
    source->loop = true;
    source->setVolume(m_musicVolume);
    source->play();
}

void AudioManager::pauseMusic(const Source& source) {
    // The music switch is not consulted, so music can still be paused after it has been turned
    // off.
    if (source && source->isPlaying()) source->pause();
}

void AudioManager::resumeMusic(const Source& source) {
    if (!source || source->isPlaying()) return;
    source->unPause();
    source->setVolume(m_musicVolume);
}

void AudioManager::stopMusic(const Source& source) {
    if (source) source->stop();
}
