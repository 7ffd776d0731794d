#include "engine/scene/AppLifecycle.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {

struct Entry {
    int id;
    bool pause;  // false: a focus listener
    AppLifecycle::Listener listener;
};

std::vector<Entry>& entries() {
    static std::vector<Entry> e;
    return e;
}

int nextId = 1;

int add(bool pause, AppLifecycle::Listener listener) {
    if (!listener) return 0;
    entries().push_back({nextId, pause, std::move(listener)});
    return nextId++;
}

void notify(bool pause, bool value) {
    // A listener may add or remove listeners: run over a copy of the ids.
    std::vector<int> ids;
    for (const Entry& e : entries())
        if (e.pause == pause) ids.push_back(e.id);
    for (int id : ids) {
        auto it = std::find_if(entries().begin(), entries().end(),
                               [id](const Entry& e) { return e.id == id; });
        if (it == entries().end()) continue;
        AppLifecycle::Listener call = it->listener;
        call(value);
    }
}

}  // namespace

int AppLifecycle::addPauseListener(Listener listener) {
    return add(true, std::move(listener));
}

int AppLifecycle::addFocusListener(Listener listener) {
    return add(false, std::move(listener));
}

void AppLifecycle::removeListener(int id) {
    std::erase_if(entries(), [id](const Entry& e) { return e.id == id; });
}

void AppLifecycle::notifyPause(bool paused) {
    notify(true, paused);
}

void AppLifecycle::notifyFocus(bool hasFocus) {
    notify(false, hasFocus);
}

void AppLifecycle::clearForTests() {
    entries().clear();
}

}  // namespace engine
