/*
 * Serves host requests on a desktop through the HostUi hooks, with a log line where a toast,
 * progress or quit hook is not set. Links must pass isOpenableUrl before they reach the stored
 * spawner, by default spawnDetached, which starts a program and leaves a thread to wait for it.
 */
#include "engine/host/DesktopNativeHost.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <thread>

#include "engine/base/Log.h"
#include "engine/host/HostUi.h"

// POSIX leaves this declaration to the program; passing it on gives the child the same
// environment.
extern char** environ;

namespace engine {

DesktopNativeHost::DesktopNativeHost() : DesktopNativeHost(&DesktopNativeHost::spawnDetached) {}

DesktopNativeHost::DesktopNativeHost(Spawner spawner) : spawner_(std::move(spawner)) {}

void DesktopNativeHost::toast(std::string_view text) {
    if (HostUi::toast)
        HostUi::toast(text);
    else
        Log::info("toast: " + std::string(text));
}

void DesktopNativeHost::vibrate(int times) {
    Log::debug("vibrate " + std::to_string(times) + " (no vibration on the desktop)");
}

void DesktopNativeHost::rate() {
    Log::info("rate: there is no store page on the desktop");
}

void DesktopNativeHost::showProgress(std::string_view message) {
    if (HostUi::showProgress)
        HostUi::showProgress(message);
    else
        Log::info("progress: " + std::string(message));
}

void DesktopNativeHost::dismissProgress() {
    if (HostUi::dismissProgress)
        HostUi::dismissProgress();
    else
        Log::info("progress dismissed");
}

void DesktopNativeHost::showQuitDialog() {
    if (HostUi::quitDialog)
        HostUi::quitDialog();
    else
        Log::info("quit dialog (no UI installed)");
}

bool DesktopNativeHost::openUrl(std::string_view url) {
    // Tested first, so a refused address reaches neither the spawner nor showLink.
    if (!isOpenableUrl(url)) {
        Log::warning("refused to open the address \"" + std::string(url) + "\"");
        return false;
    }
    std::string error;
    // An empty spawner counts as a failure too, with no reason text.
    if (!spawner_ || !spawner_({"xdg-open", std::string(url)}, &error)) {
        Log::warning("could not open \"" + std::string(url) + "\": " + error);
        // Without an opener the player still gets the address, to open it elsewhere.
        if (HostUi::showLink) HostUi::showLink(url);
        return false;
    }
    // With the default spawner this means the opener was started, not that it managed to show the
    // page.
    return true;
}

HostValue DesktopNativeHost::call(std::string_view className, std::string_view,
                                  std::string_view method, const std::vector<HostValue>&) {
    throw HostCallError("no host class " + std::string(className) + " for " + std::string(method) +
                        " on the desktop");
}

bool DesktopNativeHost::spawnDetached(const std::vector<std::string>& argv, std::string* error) {
    if (argv.empty()) {
        if (error) *error = "nothing to start";
        return false;
    }
    std::vector<char*> args;
    // The pointers borrow from argv, which outlives the spawn call; the cast only fits the C
    // signature.
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    // The argument array must end with a null pointer.
    args.push_back(nullptr);
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ);
    if (rc != 0) {
        // posix_spawnp returns the error number itself, so errno is not consulted.
        if (error) *error = std::strerror(rc);
        return false;
    }
    // The opener exits soon; reap it without blocking the frame.
    std::thread([pid] {
        int status = 0;
        // A signal can interrupt the wait, so it is repeated; an unreaped child would remain as a
        // zombie.
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

}  // namespace engine
