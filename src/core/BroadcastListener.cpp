/*
 * Gives a listener an identity that its copies share, so that equality recognises it by bound
 * object and method or, for a plain callback, by a number.
 */
#include "core/BroadcastListener.h"

#include <utility>

namespace zub {

namespace {
uint64_t nextListenerId() {
    static uint64_t next = 0;
    return ++next;
}
}  // namespace

BroadcastListener::BroadcastListener(Callback callback)
    : callback_(std::move(callback)), id_(nextListenerId()) {}

void BroadcastListener::operator()(const std::string& key, DataBundle* bundle) const {
    if (callback_) callback_(key, bundle);
}

bool BroadcastListener::operator==(const BroadcastListener& other) const {
    if (owner_ != nullptr || other.owner_ != nullptr) {
        return owner_ == other.owner_ && *ownerType_ == *other.ownerType_ &&
               method_ == other.method_;
    }
    // Id 0 means no id was drawn, so default-made listeners never compare equal.
    return id_ != 0 && id_ == other.id_;
}

}  // namespace zub
