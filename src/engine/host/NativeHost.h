#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

enum class HostPlatform { Android, IPhone, Desktop };

// An argument or result of a call into the host by name.
using HostValue = std::variant<std::monostate, int32_t, std::string>;

// A host call that failed: no such class, field or method, or the host threw.
class HostCallError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The application around the game: the phone's activity, or the desktop. Main thread only.
class NativeHost {
  public:
    virtual ~NativeHost() = default;

    virtual void toast(std::string_view text) = 0;
    virtual void vibrate(int times) = 0;
    virtual void rate() = 0;  // the store's rating page
    virtual void showProgress(std::string_view message) = 0;
    virtual void dismissProgress() = 0;
    virtual void showQuitDialog() = 0;
    // Opens an http, https or mailto address in the system's handler; false when refused or
    // the handler could not be started.
    virtual bool openUrl(std::string_view url) = 0;

    virtual HostPlatform platform() const = 0;
    bool isAndroid() const { return platform() == HostPlatform::Android; }
    bool isIPhone() const { return platform() == HostPlatform::IPhone; }
    bool isDesktop() const { return platform() == HostPlatform::Desktop; }
    virtual std::string appVersion() const = 0;
    virtual std::string packageId() const = 0;

    // Calls `method` of the host class `className`, on the object in its static field `field`
    // when one is named, else as a static method. Throws HostCallError on any failure.
    virtual HostValue call(std::string_view className, std::string_view field,
                           std::string_view method, const std::vector<HostValue>& args) = 0;
};

// http://..., https://... (with something after "//") or mailto:..., scheme in any case, and no
// spaces or control characters anywhere.
bool isOpenableUrl(std::string_view url);

}  // namespace engine
