#pragma once

namespace engine {

// A cache member that a copy of its owner does not take: the copy starts empty and works its
// own value out, since the original's speaks of other objects.
template <class T>
struct NotCopied {
    T value{};

    NotCopied() = default;
    NotCopied(const NotCopied&) {}
    NotCopied& operator=(const NotCopied&) {
        value = T{};
        return *this;
    }
};

}  // namespace engine
