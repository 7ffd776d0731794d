/*
 * Owns the one sound backend the process plays through and implements the silent one, which
 * records requests instead of sounding them. The backend is created on first use and is never
 * null, so callers can use the reference from Audio::backend() directly, though only until
 * setBackend replaces and destroys it.
 */
#include "engine/audio/Audio.h"

#include <algorithm>

#include "engine/base/Resources.h"

namespace engine {

namespace {
std::unique_ptr<SoundBackend>& current() {
    static std::unique_ptr<SoundBackend> b = std::make_unique<NullSoundBackend>();
    return b;
}
float unit(float v) {
    return std::clamp(v, 0.f, 1.f);
}
}  // namespace

void NullSoundBackend::playOneShot(std::string_view clipPath, float volume) {
    if (!Resources::audioClip(clipPath)) {
        missing_.emplace_back(clipPath);
        return;
    }
    // The sound volume is applied at request time: 0.5 at sound volume 0.5 is recorded as 0.25,
    // and later volume changes leave it alone.
    oneShots_.push_back({std::string(clipPath), unit(volume) * soundVolume_});
}

void NullSoundBackend::playMusic(std::string_view clipPath, bool loop) {
    // Comes before the lookup so that an absent clip still silences the previous music.
    stopMusic();
    if (!Resources::audioClip(clipPath)) {
        missing_.emplace_back(clipPath);
        return;
    }
    music_ = clipPath;
    musicLoop_ = loop;
    musicPlaying_ = true;
}

void NullSoundBackend::stopMusic() {
    music_.clear();
    musicPlaying_ = false;
}

void NullSoundBackend::setMusicVolume(float volume) {
    musicVolume_ = unit(volume);
}
void NullSoundBackend::setSoundVolume(float volume) {
    soundVolume_ = unit(volume);
}

void NullSoundBackend::clearRecord() {
    oneShots_.clear();
    missing_.clear();
}

SoundBackend& Audio::backend() {
    return *current();
}

void Audio::setBackend(std::unique_ptr<SoundBackend> backend) {
    current() = backend ? std::move(backend) : std::make_unique<NullSoundBackend>();
}

NullSoundBackend* Audio::nullBackend() {
    return dynamic_cast<NullSoundBackend*>(current().get());
}

}  // namespace engine
