#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <typeinfo>

namespace zub {

class DataBundle;

// A listener of the bus: called with the key and the payload (which may be null). Two listeners
// are equal when they were bound to the same object and method, or when one is a copy of the
// other, so a window can remove exactly what it added.
class BroadcastListener {
  public:
    using Callback = std::function<void(const std::string& key, DataBundle* bundle)>;

    BroadcastListener() = default;

    // A listener with an identity of its own; keep the object to remove it later.
    explicit BroadcastListener(Callback callback);

    // A listener bound to owner->method, equal to every other binding of the same pair.
    template <class T>
    BroadcastListener(T* owner, void (T::*method)(const std::string&, DataBundle*))
        : callback_([owner, method](const std::string& key, DataBundle* bundle) {
              (owner->*method)(key, bundle);
          }),
          owner_(owner),
          ownerType_(&typeid(T)) {
        static_assert(sizeof(method) <= sizeof(method_), "member pointer too large");
        std::memcpy(method_.data(), &method, sizeof(method));
    }

    void operator()(const std::string& key, DataBundle* bundle) const;
    explicit operator bool() const { return static_cast<bool>(callback_); }
    bool operator==(const BroadcastListener& other) const;

  private:
    Callback callback_;
    const void* owner_ = nullptr;
    const std::type_info* ownerType_ = nullptr;
    std::array<unsigned char, 2 * sizeof(void*)> method_{};
    uint64_t id_ = 0;  // identity of an unbound listener
};

}  // namespace zub
