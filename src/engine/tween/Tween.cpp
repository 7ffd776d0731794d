/*
 * Turns calls on a light handle into changes of the shared TweenCore, and creates the tweens that
 * those handles refer to. Each call first resolves the weak reference through core(), so handles
 * may outlive their tween. Settings that a running tween or a parent sequence depends on are
 * refused with a warning, and playback calls leave nested tweens alone. The factories wrap getters
 * and setters in a Tweener and hand it to the manager through adopt.
 */
#include "engine/tween/Tween.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/tween/TweenManager.h"

namespace engine {

namespace {

// The settings that decide a tween's timing are fixed once it ran or joined a sequence.
bool timingOpen(const TweenCore& c, const char* what) {
    // A sequence has worked out the child's start and end from its delay and loops at placement,
    // so a later change would no longer match them.
    if (!c.started() && !c.nested) return true;
    Log::warning(std::string("tween: ") + what + " ignored on a tween that already runs");
    return false;
}

}  // namespace

// A killed tween counts as gone even while something still holds its core. The returned pointer
// keeps the core alive for the caller's whole call.
std::shared_ptr<TweenCore> Tween::core() const {
    auto c = core_.lock();
    return c && !c->isKilled() ? c : nullptr;
}

bool Tween::isActive() const {
    return core() != nullptr;
}

bool Tween::isPlaying() const {
    auto c = core();
    // A nested tween reports false even while its sequence moves it.
    return c && !c->nested && c->playing && !c->isComplete();
}

bool Tween::isComplete() const {
    // Locks directly instead of through core(), so a tween that completed and was then auto-killed
    // still reports true for as long as its core exists.
    auto c = core_.lock();
    return c && c->isComplete();
}

double Tween::elapsed() const {
    auto c = core();
    return c ? c->position() : 0;
}

double Tween::duration(bool includeLoops) const {
    auto c = core();
    if (!c) return 0;
    return includeLoops ? c->fullDuration() : c->duration;
}

Tween& Tween::setEase(Ease ease) {
    // Open at any time, since the ease changes neither delay nor length.
    if (auto c = core()) c->ease = ease;
    return *this;
}

Tween& Tween::setEase(std::string_view name) {
    auto c = core();
    if (!c) return *this;
    if (auto e = easeFromName(name))
        c->ease = *e;
    else
        Log::warning("tween: unknown ease \"" + std::string(name) + "\"");
    return *this;
}

Tween& Tween::setDelay(float seconds) {
    if (auto c = core(); c && timingOpen(*c, "delay")) c->delay = seconds > 0 ? seconds : 0;
    return *this;
}

Tween& Tween::setLoops(int loops, LoopType type) {
    if (auto c = core(); c && timingOpen(*c, "loops")) {
        // Any negative count becomes -1 and 0 becomes 1, so -5 is endless and 3 stays 3.
        c->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
        c->loopType = type;
    }
    return *this;
}

Tween& Tween::setAutoKill(bool autoKill) {
    if (auto c = core()) c->autoKill = autoKill;
    return *this;
}

Tween& Tween::setRelative(bool relative) {
    // The base hook returns false, so a sequence ends up in this warning too.
    if (auto c = core(); c && !c->setRelative(relative))
        Log::warning("tween: relative applies to value tweens before they run");
    return *this;
}

Tween& Tween::from() {
    if (auto c = core(); c && !c->makeFrom())
        Log::warning("tween: from applies to value tweens before they run");
    return *this;
}

Tween& Tween::setId(std::string_view id) {
    if (auto c = core()) c->id = id;
    return *this;
}

Tween& Tween::setUpdate(bool ignoreTimeScale) {
    if (auto c = core(); c && timingOpen(*c, "time source")) c->ignoreTimeScale = ignoreTimeScale;
    return *this;
}

Tween& Tween::setOwner(Component* owner) {
    if (auto c = core()) c->setOwner(owner);
    return *this;
}

Tween& Tween::onStart(Callback fn) {
    if (auto c = core()) c->onStart = std::move(fn);
    return *this;
}

Tween& Tween::onUpdate(Callback fn) {
    if (auto c = core()) c->onUpdate = std::move(fn);
    return *this;
}

Tween& Tween::onStepComplete(Callback fn) {
    if (auto c = core()) c->onStepComplete = std::move(fn);
    return *this;
}

Tween& Tween::onComplete(Callback fn) {
    if (auto c = core()) c->onComplete = std::move(fn);
    return *this;
}

Tween& Tween::onRewind(Callback fn) {
    if (auto c = core()) c->onRewind = std::move(fn);
    return *this;
}

void Tween::play() {
    // A sequence seeks its children without reading their playing flag, so setting it there would
    // have no effect.
    if (auto c = core(); c && !c->nested) c->playing = true;
}

void Tween::pause() {
    if (auto c = core(); c && !c->nested) c->playing = false;
}

void Tween::playForward() {
    if (auto c = core(); c && !c->nested) {
        c->backwards = false;
        c->playing = true;
    }
}

void Tween::playBackwards() {
    if (auto c = core(); c && !c->nested) {
        // From the end this works only with auto-kill off; otherwise completion has killed the
        // tween and core() is null.
        c->backwards = true;
        c->playing = true;
    }
}

void Tween::restart() {
    if (auto c = core()) c->restart();
}

void Tween::complete() {
    if (auto c = core(); c && !c->nested) c->completeNow();
}

void Tween::kill(bool complete) {
    auto c = core();
    if (!c) return;
    // Completing may already auto-kill the tween, and the second kill then does nothing. Unlike
    // complete(), this reaches nested tweens as well.
    if (complete) c->completeNow();
    c->kill();
}

namespace Tweens {

Tween adopt(std::shared_ptr<TweenCore> core, Object* target) {
    core->setTarget(target);
    // Made before the core is moved away. It holds only a weak reference, so the manager has to
    // keep the tween alive.
    Tween handle(core);
    TweenManager::get().add(std::move(core));
    return handle;
}

// type_identity_t keeps get and set out of deduction: T comes from end alone, and lambdas convert
// to the std::function types.
template <Tweenable T>
Tween to(Object* target, std::type_identity_t<Getter<T>> get, std::type_identity_t<Setter<T>> set,
         T end, float duration) {
    return adopt(std::make_shared<Tweener<T>>(std::move(get), std::move(set), end, duration),
                 target);
}

template <Tweenable T>
Tween value(Object* target, T from, T to, float duration,
            std::type_identity_t<std::function<void(T)>> onValue) {
    return adopt(
        std::make_shared<Tweener<T>>([from] { return from; }, std::move(onValue), to, duration),
        target);
}

// The templates are defined in this source file, so other files can link only to the types
// instantiated here; a new type needs its own line below.
#define ENGINE_TWEEN_TYPE(T)                                         \
    template Tween to<T>(Object*, std::type_identity_t<Getter<T>>,   \
                         std::type_identity_t<Setter<T>>, T, float); \
    template Tween value<T>(Object*, T, T, float, std::type_identity_t<std::function<void(T)>>);
ENGINE_TWEEN_TYPE(float)
ENGINE_TWEEN_TYPE(int)
ENGINE_TWEEN_TYPE(Vec2)
ENGINE_TWEEN_TYPE(Vec3)
ENGINE_TWEEN_TYPE(Color)
#undef ENGINE_TWEEN_TYPE

Tween fade(Object* target, Getter<Color> get, Setter<Color> set, float endAlpha, float duration) {
    // Only the alpha is tweened: the colour is read back each frame so a tint set meanwhile stays.
    auto alphaGet = [get] { return get().a; };
    // With a colour of 1, 0, 0, 1 and a = 0.25, the setter gets 1, 0, 0, 0.25.
    auto alphaSet = [get, set](float a) {
        Color c = get();
        c.a = a;
        set(c);
    };
    return to<float>(target, alphaGet, alphaSet, endAlpha, duration);
}

bool isTweening(const Object* target) {
    return TweenManager::get().isTweening(target);
}

int kill(const Object* target, bool complete) {
    return TweenManager::get().kill(target, complete);
}

int killById(std::string_view id, bool complete) {
    return TweenManager::get().killById(id, complete);
}

}  // namespace Tweens

}  // namespace engine
