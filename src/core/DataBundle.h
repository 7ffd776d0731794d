#pragma once

#include <any>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace zub {

class DataBundle;
using DataBundlePtr = std::shared_ptr<DataBundle>;

namespace detail {

// Payload values are kept in a few canonical types so that a value stored as 1.5 (a double
// literal) reads back as a float, an int stored from a short reads back as an int, and text given
// as a literal is stored as std::string (never as a pointer into the caller's memory).
template <class T, class D = std::decay_t<T>>
using BundleType = std::conditional_t<
    std::is_same_v<D, bool>, bool,
    std::conditional_t<
        std::is_integral_v<D> && sizeof(D) <= sizeof(int), int,
        std::conditional_t<
            std::is_floating_point_v<D>, float,
            std::conditional_t<std::is_convertible_v<D, std::string_view>, std::string, D>>>>;

// Types a stored null object reads back as: pointers and pointer-like objects.
template <class S>
inline constexpr bool holdsNull = std::is_constructible_v<S, std::nullptr_t> &&
                                  !std::is_arithmetic_v<S> && !std::is_same_v<S, std::string>;

}  // namespace detail

// The payload of one bus message: named values of any type. Bundles come from a pool and go
// back to it when their broadcast ends, so a listener must not keep one or read it afterwards.
class DataBundle : public std::enable_shared_from_this<DataBundle> {
  public:
    DataBundle();

    // An idle bundle from the pool, or a new one when the pool is empty.
    static DataBundlePtr getDefaultBundle();

    // Stores the value unless the key is present already: the first value stays.
    template <class T>
    DataBundle& setValue(const std::string& key, T&& value) {
        if (m_dicParams.count(key) != 0) {
            logDuplicateKey();
            return *this;
        }
        if constexpr (std::is_null_pointer_v<std::decay_t<T>>) {
            m_dicParams.emplace(key, std::any(nullptr));
        } else {
            m_dicParams.emplace(key, std::any(detail::BundleType<T>(std::forward<T>(value))));
        }
        return *this;
    }

    // The value of the key, or the default (with a log line) when the key is absent. A value
    // stored with another type throws std::bad_any_cast: that is a caller error.
    template <class T>
    detail::BundleType<T> getValue(const std::string& key, T defaultValue) const {
        using Stored = detail::BundleType<T>;
        auto it = m_dicParams.find(key);
        if (it == m_dicParams.end()) {
            logMissingKey(key);
            return Stored(std::move(defaultValue));
        }
        if constexpr (detail::holdsNull<Stored>) {
            if (it->second.type() == typeid(std::nullptr_t)) return Stored(nullptr);
        }
        return std::any_cast<const Stored&>(it->second);
    }

    bool haskey(const std::string& key) const;
    void clearData();

    // Clears the bundle and returns it to the pool. A bundle already idle in the pool is not
    // pushed again, or two senders would later be handed the same bundle.
    void recovery();

    // Number of idle bundles in the pool.
    static size_t poolSize();

    std::unordered_map<std::string, std::any> m_dicParams;

  private:
    friend class BroadcastCenter;

    static void logDuplicateKey();
    static void logMissingKey(const std::string& key);

    static std::vector<DataBundlePtr> m_defaultBundle;
    bool m_inPool = false;
    int m_deliveries = 0;  // broadcasts currently delivering this bundle
};

}  // namespace zub
