#include "engine/net/Url.h"

#include <curl/curl.h>

#include <climits>
#include <memory>
#include <stdexcept>

namespace engine {

std::string percentEncode(std::string_view text) {
    if (text.empty()) return {};
    if (text.size() > INT_MAX) throw std::length_error("text too long to percent-encode");
    // curl escapes exactly the RFC 3986 reserved and non-ASCII bytes, with upper-case digits.
    std::unique_ptr<char, decltype(&curl_free)> escaped(
        curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), &curl_free);
    if (!escaped) throw std::bad_alloc();
    return escaped.get();
}

std::string buildQuery(const QueryFields& fields) {
    std::string out;
    for (const auto& [key, value] : fields) {
        if (!out.empty()) out += '&';
        out += percentEncode(key);
        out += '=';
        out += percentEncode(value);
    }
    return out;
}

}  // namespace engine
