#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "core/BroadcastListener.h"

namespace zub {

class DataBundle;

// The listeners of one bus key, called in the order they were added.
class BroadcastHandler {
  public:
    BroadcastHandler();

    // The same listener may be added more than once; it is then called once per addition.
    void add(const BroadcastListener& listener);
    // Removes the most recent addition of the listener; false when it is not attached.
    bool remove(const BroadcastListener& listener);
    void clear();
    size_t size() const { return entries_.size(); }

    // Calls the listeners attached when the call starts. A listener removed by an earlier one
    // during the call is skipped; one added during the call waits for the next message.
    void invoke(const std::string& key, DataBundle* bundle) const;

  private:
    struct Entry {
        BroadcastListener listener;
        bool removed = false;
    };
    std::vector<std::shared_ptr<Entry>> entries_;
};

}  // namespace zub
