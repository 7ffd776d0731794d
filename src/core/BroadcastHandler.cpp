/*
 * Keeps listeners in order of addition as shared entries. The list and a running invoke() hold the
 * same entries, so a removal marked on an entry is seen by a delivery already under way.
 */
#include "core/BroadcastHandler.h"

namespace zub {

BroadcastHandler::BroadcastHandler() = default;

void BroadcastHandler::add(const BroadcastListener& listener) {
    entries_.push_back(std::make_shared<Entry>(Entry{listener, false}));
}

bool BroadcastHandler::remove(const BroadcastListener& listener) {
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
        if ((*it)->listener == listener) {
            (*it)->removed = true;
            // base() of a reverse iterator points one element further on, so stepping first lands
            // on the entry just matched.
            entries_.erase(std::next(it).base());
            return true;
        }
    }
    return false;
}

void BroadcastHandler::clear() {
    for (auto& entry : entries_) entry->removed = true;
    entries_.clear();
}

void BroadcastHandler::invoke(const std::string& key, DataBundle* bundle) const {
    // Listeners may add or remove listeners (a window closing itself): work on a snapshot.
    const std::vector<std::shared_ptr<Entry>> snapshot = entries_;
    for (const auto& entry : snapshot) {
        if (!entry->removed) entry->listener(key, bundle);
    }
}

}  // namespace zub
