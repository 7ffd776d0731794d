/*
 * Answers the two buttons of the quit window: both destroy its node, and confirming first asks the
 * engine to quit.
 */
#include "app/HostQuitConfirm.h"

#include "engine/scene/Engine.h"
#include "engine/template/Registry.h"

namespace {
engine::Registrar<HostQuitConfirm> reg("HostQuitConfirm", [](auto& t) {
    t.handler("keyQuit", &HostQuitConfirm::keyQuit)
        .handler("keyCancel", &HostQuitConfirm::keyCancel);
});
}  // namespace

void HostQuitConfirm::keyQuit() {
    engine::Engine::get().quit();
    node()->destroy();
}

void HostQuitConfirm::keyCancel() {
    node()->destroy();
}
