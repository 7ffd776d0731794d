#pragma once

#include "engine/scene/Component.h"

namespace engine {

// A particle effect reduced to its timing: it plays for its duration (again and again when it
// loops) and then stops. With playOnAwake it starts whenever its node becomes active, and
// deactivating the node stops it.
class ParticleEffect : public Component {
  public:
    float duration = 1;  // seconds
    bool loop = false;
    bool playOnAwake = true;

    static constexpr uint32_t kKind = kKindParticles;
    using KindType = ParticleEffect;
    ParticleEffect() { addKinds(kKind); }
    // A copy takes the configuration only; it plays when it becomes active (playOnAwake).
    ParticleEffect(const ParticleEffect& other)
        : Component(other),
          duration(other.duration),
          loop(other.loop),
          playOnAwake(other.playOnAwake) {}

    void play();  // from the start
    void stop();
    bool isPlaying() const { return playing_; }
    float time() const { return time_; }  // seconds into the current play

  protected:
    void onEnable() override;
    void onDisable() override;
    void update(float dt) override;

  private:
    bool playing_ = false;
    float time_ = 0;
};

}  // namespace engine
