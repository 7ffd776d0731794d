#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// MD5 (not for security: it names files) and Base64 (standard alphabet, with padding).
std::array<uint8_t, 16> md5(std::span<const uint8_t> data);
std::array<uint8_t, 16> md5(std::string_view text);  // of the text's bytes
std::string md5Hex(std::span<const uint8_t> data);   // 32 lower-case hex digits
std::string md5Hex(std::string_view text);

std::string base64Encode(std::span<const uint8_t> data);
std::string base64Encode(std::string_view text);
// Strict: only the standard alphabet, length a multiple of 4, at most two "=" at the end.
// Anything else (whitespace included) gives nullopt.
std::optional<std::vector<uint8_t>> base64Decode(std::string_view text);

}  // namespace engine
