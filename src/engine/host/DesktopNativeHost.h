#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/host/NativeHost.h"

namespace engine {

// The desktop stands in for the phone: toasts, the progress indicator and the quit dialog go to
// the HostUi hooks, links open with xdg-open, vibration and rating only log, and calls by class
// name fail (there is no Android host).
class DesktopNativeHost : public NativeHost {
  public:
    // Starts argv[0] (found on PATH) with argv, without a shell; false with a reason on failure.
    using Spawner = std::function<bool(const std::vector<std::string>& argv, std::string* error)>;

    static constexpr const char* kVersion = "1.0.0";
    static constexpr const char* kPackageId = "com.quorvo.cardhall";

    DesktopNativeHost();
    explicit DesktopNativeHost(Spawner spawner);

    void toast(std::string_view text) override;
    void vibrate(int times) override;
    void rate() override;
    void showProgress(std::string_view message) override;
    void dismissProgress() override;
    void showQuitDialog() override;
    bool openUrl(std::string_view url) override;

    HostPlatform platform() const override { return HostPlatform::Desktop; }
    std::string appVersion() const override { return kVersion; }
    std::string packageId() const override { return kPackageId; }

    HostValue call(std::string_view className, std::string_view field, std::string_view method,
                   const std::vector<HostValue>& args) override;

    // posix_spawnp; the child is reaped in the background.
    static bool spawnDetached(const std::vector<std::string>& argv, std::string* error);

  private:
    Spawner spawner_;
};

}  // namespace engine
