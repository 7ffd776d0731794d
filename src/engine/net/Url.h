#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// Query fields in the order they are sent.
using QueryFields = std::vector<std::pair<std::string, std::string>>;

// RFC 3986 percent-encoding of the text's bytes (UTF-8): A-Z a-z 0-9 - . _ ~ stay, every other
// byte becomes %XX with upper-case hex digits.
std::string percentEncode(std::string_view text);

// "k1=v1&k2=v2", keys and values percent-encoded; "" for no fields.
std::string buildQuery(const QueryFields& fields);

}  // namespace engine
