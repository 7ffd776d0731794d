#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/Engine.h"
#include "engine/tween/TweenCore.h"

namespace engine {

// Runs every top-level tween once a frame in the Tween phase. Registers itself with the Engine
// when the first tween is made (again after Engine::reset, which drops every tween). Tweens made
// during the phase start with the next frame. A frame allocates nothing per tween.
class TweenManager : public FrameSystem {
  public:
    static TweenManager& get();
    ~TweenManager() override;

    void add(std::shared_ptr<TweenCore> tween);

    bool isTweening(const Object* target) const;
    int kill(const Object* target, bool complete);
    int killById(std::string_view id, bool complete);
    size_t count() const { return tweens_.size(); }  // top-level tweens held, killed ones included

    void onFrame(float dt) override;
    void onReset() override;

  private:
    TweenManager();
    int killWhere(const TweenCore::Predicate& match, bool complete);
    void compact();

    std::vector<std::shared_ptr<TweenCore>> tweens_;
    std::vector<std::shared_ptr<TweenCore>> dead_;  // reused: released after the frame's loop
    bool registered_ = false;
    bool updating_ = false;
    int64_t lastFrame_ = -1;
    double lastTime_ = 0, lastUnscaledTime_ = 0;
};

}  // namespace engine
