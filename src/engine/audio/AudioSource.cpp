/*
 * Lets many sources share the backend's single music channel by remembering which one played last.
 * The methods that stop music or change its volume check that ownership first, so a source cannot
 * disturb another's music, while one-shots bypass it.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/base/Resources.h"
#include "engine/template/Registry.h"

namespace engine {

static Registrar<AudioSource> reg("AudioSource", [](auto& t) {
    t.field("clip", &AudioSource::clip);
    t.field("volume", &AudioSource::volume);
    t.field("loop", &AudioSource::loop);
});

namespace {
// The source whose clip is on the music channel.
Ref<AudioSource>& musicOwner() {
    static Ref<AudioSource> owner;
    return owner;
}
}  // namespace

AudioClipPtr loadAudioClip(std::string_view path) {
    if (!Resources::audioClip(path)) return nullptr;
    return std::make_shared<const AudioClip>(AudioClip{std::string(path)});
}

bool AudioSource::ownsMusic() const {
    return musicOwner().get() == this;
}

void AudioSource::play() {
    paused_ = false;
    // Done before the empty-clip check, so playing with an emptied clip silences this source's old
    // music but leaves another source's running.
    if (ownsMusic()) Audio::backend().stopMusic();
    if (clip.empty()) return;
    musicOwner() = this;
    Audio::backend().setMusicVolume(std::clamp(volume, 0.f, 1.f));
    Audio::backend().playMusic(clip, loop);
}

void AudioSource::stop() {
    paused_ = false;
    // Ownership is kept after a stop; it passes on when another source plays or this one is
    // destroyed.
    if (ownsMusic()) Audio::backend().stopMusic();
}

void AudioSource::pause() {
    // A source that is already paused, stopped or not the owner is left unchanged, so unPause
    // cannot start music that was not playing.
    if (!isPlaying()) return;
    Audio::backend().stopMusic();
    paused_ = true;
}

void AudioSource::unPause() {
    // If another source took the channel during the pause, this one stays silent.
    if (!paused_ || !ownsMusic()) return;
    play();
}

bool AudioSource::isPlaying() const {
    return ownsMusic() && !paused_ && Audio::backend().isMusicPlaying();
}

void AudioSource::setVolume(float v) {
    volume = v;
    if (ownsMusic()) Audio::backend().setMusicVolume(std::clamp(volume, 0.f, 1.f));
}

void AudioSource::playOneShot(std::string_view clipPath, float volumeScale) {
    if (clipPath.empty()) return;
    Audio::backend().playOneShot(clipPath, std::clamp(volume * volumeScale, 0.f, 1.f));
}

void AudioSource::onDestroy() {
    if (!ownsMusic()) return;
    Audio::backend().stopMusic();
    musicOwner().reset();
}

}  // namespace engine
