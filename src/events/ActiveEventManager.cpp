#include "events/ActiveEventManager.h"

const ActiveEvent* ActiveEventManager::getActiveEvent(int kind) {
    auto it = open_.find(kind);
    return it == open_.end() ? nullptr : &it->second;
}

void ActiveEventManager::registerEvent(const ActiveEvent& event) {
    open_[event.dataid] = event;
}

void ActiveEventManager::clear() {
    open_.clear();
    curActive = -1;
}
