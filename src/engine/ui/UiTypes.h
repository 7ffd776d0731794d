#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/Math.h"
#include "engine/template/FieldTraits.h"

namespace engine {

// Enum fields read from templates by name ("Radial360") or by index ("4").
bool parseNamedEnum(std::string_view text, std::span<const std::string_view> names, int& out,
                    std::string* error);

template <class E>
struct NamedEnumTraits {
    static constexpr bool isReference = false;
    static bool set(E& v, std::string_view t, FieldResolver&, std::string* e) {
        int index = 0;
        if (!parseNamedEnum(t, enumNames(E{}), index, e)) return false;
        v = static_cast<E>(index);
        return true;
    }
    static void remap(E&, RemapFnRef) {}
};

// Where content sits in a rectangle (text alignment, a layout group's child alignment).
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
std::span<const std::string_view> enumNames(TextAnchor);
template <>
struct FieldTraits<TextAnchor> : NamedEnumTraits<TextAnchor> {};
// 0, 0.5 or 1 along each axis (y: 0 bottom, 1 top).
Vec2 anchorFraction(TextAnchor a);

// Inner margins of a layout group, "left,right,top,bottom" in templates.
struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
    constexpr bool operator==(const Padding&) const = default;
    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }
};
template <>
struct FieldTraits<Padding> {
    static constexpr bool isReference = false;
    static bool set(Padding& v, std::string_view t, FieldResolver&, std::string* e) {
        float f[4] = {0, 0, 0, 0};
        if (!parseFieldFloats(t, f, 4, 4, e)) return false;
        v = {f[0], f[1], f[2], f[3]};
        return true;
    }
    static void remap(Padding&, RemapFnRef) {}
};

// Listeners of a widget event. add() returns an id for remove(); listeners may add or remove
// listeners while the event runs (changes apply to the next invocation). A copy (a cloned widget)
// starts without listeners: they belong to whoever added them.
template <class... Args>
class UiEvent {
  public:
    using Fn = std::function<void(Args...)>;
    UiEvent() = default;
    UiEvent(const UiEvent&) {}
    UiEvent& operator=(const UiEvent&) { return *this; }

    int add(Fn fn) {
        int id = nextId_++;
        listeners_.push_back({id, std::move(fn)});
        return id;
    }
    bool remove(int id) {
        for (size_t i = 0; i < listeners_.size(); ++i)
            if (listeners_[i].first == id) {
                listeners_.erase(listeners_.begin() + static_cast<long>(i));
                return true;
            }
        return false;
    }
    void clear() { listeners_.clear(); }
    size_t size() const { return listeners_.size(); }
    bool empty() const { return listeners_.empty(); }

    void invoke(Args... args) const {
        auto copy = listeners_;  // listeners may change the list
        for (auto& [id, fn] : copy)
            if (fn) fn(args...);
    }

  private:
    std::vector<std::pair<int, Fn>> listeners_;
    int nextId_ = 1;
};

}  // namespace engine
