#pragma once

#include <functional>
#include <memory>

#include "engine/tween/SequenceCore.h"
#include "engine/tween/Tween.h"

namespace engine {

// A handle to a sequence: tweens and callbacks placed on one timeline, itself a tween (delay,
// loops, callbacks, playing backwards; its ease is Linear unless set). Tweens placed in it are
// driven by it from then on; a sequence that has started, or is nested, takes nothing more.
class Sequence : public Tween {
  public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<SequenceCore> core) : Tween(std::move(core)) {}

    Sequence& append(const Tween& tween);  // after everything placed so far
    Sequence& join(const Tween& tween);    // alongside the last placed tween
    Sequence& insert(float atTime, const Tween& tween);
    Sequence& appendInterval(float seconds);
    Sequence& appendCallback(std::function<void()> fn);
    Sequence& insertCallback(float atTime, std::function<void()> fn);

  private:
    std::shared_ptr<SequenceCore> open() const;
    void place(double at, const Tween& tween, bool setLast);
};

namespace Tweens {
Sequence sequence();
}  // namespace Tweens

}  // namespace engine
