#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>

#include "engine/base/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/Tweener.h"

namespace engine {

// A handle to a tween held by the TweenManager. Copies refer to the same tween; once the tween
// is killed (or completed with auto-kill on) every call is a no-op. A tween runs from the frame
// it is made in; settings that change its timing (delay, loops, time source) count only before
// it first runs and before it is placed in a sequence, which then drives it.
class Tween {
  public:
    using Callback = std::function<void()>;

    Tween() = default;
    explicit Tween(std::shared_ptr<TweenCore> core) : core_(core) {}

    bool isActive() const;  // not killed
    explicit operator bool() const { return isActive(); }
    bool isPlaying() const;
    bool isComplete() const;
    double elapsed() const;                           // loops included, delay not
    double duration(bool includeLoops = true) const;  // infinity for endless loops

    Tween& setEase(Ease ease);
    Tween& setEase(std::string_view name);  // an unknown name is logged and ignored
    Tween& setDelay(float seconds);
    Tween& setLoops(int loops, LoopType type = LoopType::Restart);  // -1: without end
    Tween& setAutoKill(bool autoKill = true);
    Tween& setRelative(bool relative = true);  // the end value is an offset from the start
    Tween& from();  // jumps to the given value now and tweens back to the present one
    Tween& setId(std::string_view id);
    Tween& setUpdate(bool ignoreTimeScale);  // true: runs on unscaled time
    Tween& setOwner(Component* owner);       // stops when the owner or its node goes

    Tween& onStart(Callback fn);         // first run, after the delay
    Tween& onUpdate(Callback fn);        // every frame it moves
    Tween& onStepComplete(Callback fn);  // end of every loop
    Tween& onComplete(Callback fn);      // end of the last loop
    Tween& onRewind(Callback fn);        // back at the start when playing backwards

    void play();
    void pause();
    void playForward();
    void playBackwards();
    void restart();
    void complete();  // to the end of the last loop (of the current one when endless)
    void kill(bool complete = false);

    std::shared_ptr<TweenCore> core() const;  // null once killed

  protected:
    std::weak_ptr<TweenCore> core_;
};

namespace Tweens {

template <class T>
using Getter = std::function<T()>;
template <class T>
using Setter = std::function<void(T)>;

// A tween of any property reached through a getter and a setter (anchored positions, sizes,
// colours). target may be null; when given, the tween dies with it and is found by
// isTweening / kill.
template <Tweenable T>
Tween to(Object* target, std::type_identity_t<Getter<T>> get, std::type_identity_t<Setter<T>> set,
         T end, float duration);

// A tween of a plain value from `from` to `to`, reported through onValue every frame.
template <Tweenable T>
Tween value(Object* target, T from, T to, float duration,
            std::type_identity_t<std::function<void(T)>> onValue);

// The alpha of a colour property; the other channels keep what the setter gets.
Tween fade(Object* target, Getter<Color> get, Setter<Color> set, float endAlpha, float duration);

// Whether a playing tween (or a sequence holding one) animates target.
bool isTweening(const Object* target);
// Kills the tweens on target (inside sequences too), completing them first when asked.
int kill(const Object* target, bool complete = false);
int killById(std::string_view id, bool complete = false);

// Internal: registers a new tween with the manager.
Tween adopt(std::shared_ptr<TweenCore> core, Object* target);

}  // namespace Tweens

}  // namespace engine
