#include "engine/scene/QuitSignals.h"

#include <atomic>

namespace engine {

namespace {

std::atomic<int> gReceived{0};
static_assert(std::atomic<int>::is_always_lock_free, "set from a signal handler");

extern "C" void onQuitSignal(int sig) {
    gReceived.store(sig);
}

void install(int sig, struct sigaction* previous) {
    struct sigaction action {};
    action.sa_handler = &onQuitSignal;
    sigemptyset(&action.sa_mask);
    // The handler is gone once it ran: a second signal takes the default way out.
    action.sa_flags = SA_RESETHAND | SA_RESTART;
    sigaction(sig, &action, previous);
}

}  // namespace

QuitSignals::QuitSignals() {
    gReceived = 0;
    install(SIGINT, &previousInt_);
    install(SIGTERM, &previousTerm_);
}

QuitSignals::~QuitSignals() {
    sigaction(SIGINT, &previousInt_, nullptr);
    sigaction(SIGTERM, &previousTerm_, nullptr);
}

int QuitSignals::received() {
    return gReceived.load();
}

}  // namespace engine
