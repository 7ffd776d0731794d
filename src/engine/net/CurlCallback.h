#pragma once

#include <cstddef>
#include <exception>
#include <string>
#include <string_view>

namespace engine {

namespace detail {
inline void noteCallbackFailure(std::string& failure, std::string_view why) noexcept {
    try {
        failure = why;
    } catch (...) {
        // Out of memory: the transfer fails all the same, only without its reason.
    }
}
}  // namespace detail

// libcurl is C code: an exception must never unwind through it. Runs the body of a callback
// libcurl calls; when the body throws, notes why in `failure` and returns 0, a count that fails
// the transfer (the write and header callbacks fail on any count but the one passed in).
template <class Body>
size_t guardedCurlCallback(std::string& failure, Body&& body) noexcept {
    try {
        return body();
    } catch (const std::exception& e) {
        detail::noteCallbackFailure(failure, e.what());
    } catch (...) {
        detail::noteCallbackFailure(failure, "unknown error");
    }
    return 0;
}

}  // namespace engine
