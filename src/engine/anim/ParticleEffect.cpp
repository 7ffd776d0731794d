/*
 * Runs a play clock that update advances by frame time while playing; a finished single play keeps
 * its time at duration, whereas stop resets it to zero.
 */
#include "engine/anim/ParticleEffect.h"

#include <cmath>

#include "engine/template/Registry.h"

namespace engine {

namespace {
Registrar<ParticleEffect> registration("ParticleEffect", [](auto& t) {
    t.field("duration", &ParticleEffect::duration)
        .field("loop", &ParticleEffect::loop)
        .field("playOnAwake", &ParticleEffect::playOnAwake);
});
}  // namespace

void ParticleEffect::play() {
    playing_ = true;
    time_ = 0;
}

void ParticleEffect::stop() {
    playing_ = false;
    time_ = 0;
}

void ParticleEffect::onEnable() {
    if (playOnAwake) play();
}

void ParticleEffect::onDisable() {
    stop();
}

void ParticleEffect::update(float dt) {
    if (!playing_) return;
    time_ += dt;
    if (time_ < duration) return;
    if (!loop) {
        playing_ = false;
        time_ = duration;
    } else if (duration > 0) {
        // Keeps the overshoot so loops don't drift: duration 2 and time 2.5 continue at 0.5.
        time_ = std::fmod(time_, duration);
    } else {
        // A loop without a positive duration stays at zero, since fmod by zero would give NaN.
        time_ = 0;
    }
}

}  // namespace engine
