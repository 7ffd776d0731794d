/*
 * Plays short clips and one music stream through SDL_mixer. create() hands out this backend only
 * once the device is open, so the other methods can count on a running mixer. A one-shot goes from
 * path to cached chunk to channel, and its own volume is kept per channel so that a later change
 * of the master volume can be applied to it. Music is not cached: each play loads it and
 * stopMusic() frees it.
 */
#include "engine/sdl/SdlSound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Resources.h"
#include "engine/sdl/QuietStderr.h"

namespace engine {

namespace {
// Rounds to the nearest mixer step: with a maximum of 128, 0.3 gives 38.4 + 0.5, cut to 38.
int mixerVolume(float v) {
    return static_cast<int>(std::clamp(v, 0.f, 1.f) * MIX_MAX_VOLUME + 0.5f);
}
}  // namespace

std::unique_ptr<SoundBackend> SdlSoundBackend::create() {
    std::string failure;
    {
        const QuietStderr quiet;  // the drivers' own complaints while they probe
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            failure = SDL_GetError();
        } else {
            Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
            if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
                // The text is copied before the two calls below, which may replace the mixer's
                // error.
                failure = Mix_GetError();
                Mix_Quit();
                SDL_QuitSubSystem(SDL_INIT_AUDIO);
            }
        }
    }
    // Logging waits until quiet has left its scope, so that it is not in force for the warning.
    if (!failure.empty()) {
        Log::warning(kNoAudio);
        Log::debug("sound: " + failure);
        return std::make_unique<NullSoundBackend>();
    }
    Mix_AllocateChannels(kChannels);
    return std::unique_ptr<SoundBackend>(new SdlSoundBackend());
}

// Playback stops before the data it reads is freed, and the device closes last.
SdlSoundBackend::~SdlSoundBackend() {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    for (auto& [path, c] : chunks_)
        if (c) Mix_FreeChunk(c);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlSoundBackend::chunk(std::string_view clipPath) {
    // A stored nullptr counts as found, so a clip that failed is neither loaded nor warned about
    // again.
    if (auto it = chunks_.find(clipPath); it != chunks_.end()) return it->second;
    Mix_Chunk* c = nullptr;
    if (auto file = Resources::audioClip(clipPath)) {
        c = Mix_LoadWAV(file->string().c_str());
        if (!c) Log::warning("cannot load sound " + file->string() + ": " + Mix_GetError());
    }
    chunks_.emplace(std::string(clipPath), c);
    return c;
}

int SdlSoundBackend::freeChannel() const {
    int ch = Mix_GroupAvailable(-1);
    if (ch >= 0) return ch;
    // Every channel busy: the oldest sound makes way.
    ch = Mix_GroupOldest(-1);
    if (ch >= 0) Mix_HaltChannel(ch);
    return ch;
}

void SdlSoundBackend::applyChannelVolume(int channel) const {
    Mix_Volume(channel, mixerVolume(channelVolume_[static_cast<size_t>(channel)] * soundVolume_));
}

void SdlSoundBackend::playOneShot(std::string_view clipPath, float volume) {
    Mix_Chunk* c = chunk(clipPath);
    if (!c) return;
    int ch = freeChannel();
    // Guards the index into channelVolume_.
    if (ch < 0 || ch >= kChannels) return;
    channelVolume_[static_cast<size_t>(ch)] = std::clamp(volume, 0.f, 1.f);
    // A channel keeps the level of its previous sound, so the new one is set before playing
    // starts.
    applyChannelVolume(ch);
    Mix_PlayChannel(ch, c, 0);
}

void SdlSoundBackend::playMusic(std::string_view clipPath, bool loop) {
    // The old piece ends even when the new one cannot be found.
    stopMusic();
    auto file = Resources::audioClip(clipPath);
    if (!file) return;
    music_ = Mix_LoadMUS(file->string().c_str());
    if (!music_) {
        Log::warning("cannot load music " + file->string() + ": " + Mix_GetError());
        return;
    }
    Mix_VolumeMusic(mixerVolume(musicVolume_));
    Mix_PlayMusic(music_, loop ? -1 : 1);
}

void SdlSoundBackend::stopMusic() {
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    music_ = nullptr;
}

void SdlSoundBackend::setMusicVolume(float volume) {
    musicVolume_ = std::clamp(volume, 0.f, 1.f);
    Mix_VolumeMusic(mixerVolume(musicVolume_));
}

void SdlSoundBackend::setSoundVolume(float volume) {
    soundVolume_ = std::clamp(volume, 0.f, 1.f);
    for (int ch = 0; ch < kChannels; ++ch) applyChannelVolume(ch);
}

bool SdlSoundBackend::isMusicPlaying() const {
    // music_ stays set after an unlooped piece has run out, so the mixer is asked too.
    return music_ && Mix_PlayingMusic() != 0;
}

}  // namespace engine
