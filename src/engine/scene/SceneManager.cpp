/*
 * Keeps scene builders by name and changes scene in two steps. loadScene() only notes the request;
 * applyPending() later destroys the old roots and runs the builder, so the caller's own node is
 * not torn down under it.
 */
#include <map>

#include "engine/base/Log.h"
#include "engine/scene/Engine.h"

namespace engine {

namespace {
struct SceneState {
    std::map<std::string, SceneManager::Builder, std::less<>> builders;
    std::string current;
    std::string pending;
    bool hasPending = false;
};
SceneState& state() {
    static SceneState s;
    return s;
}
}  // namespace

void SceneManager::registerScene(std::string_view name, Builder builder) {
    state().builders[std::string(name)] = std::move(builder);
}

bool SceneManager::hasScene(std::string_view name) {
    return state().builders.find(name) != state().builders.end();
}

void SceneManager::loadScene(std::string_view name) {
    if (!hasScene(name)) {
        Log::error("SceneManager: no scene named \"" + std::string(name) + "\"");
        return;
    }
    // A second request before applyPending() replaces the first.
    state().pending = name;
    state().hasPending = true;
}

const std::string& SceneManager::currentScene() {
    return state().current;
}

std::string_view SceneManager::pendingScene() {
    return state().hasPending ? std::string_view(state().pending) : std::string_view();
}

void SceneManager::applyPending() {
    SceneState& s = state();
    if (!s.hasPending) return;
    // Cleared first, so a loadScene() made during teardown or by the builder stays pending for the
    // next call.
    s.hasPending = false;
    std::string name = s.pending;
    Engine& e = Engine::get();
    // A snapshot of weak handles: destroying nodes can change the engine's list, and a root that
    // went with an earlier one reads as null.
    std::vector<Ref<Node>> roots(e.roots().begin(), e.roots().end());
    for (auto it = roots.rbegin(); it != roots.rend(); ++it)
        if (Node* n = it->get(); n && !n->survivesSceneLoad()) e.destroyNow(n);
    s.current = name;
    auto found = s.builders.find(name);
    if (found != s.builders.end() && found->second) found->second();
}

void SceneManager::clearForTests() {
    state().current.clear();
    state().pending.clear();
    state().hasPending = false;
}

}  // namespace engine
