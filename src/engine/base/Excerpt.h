#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace engine {

// How much of a text from outside the game (a server's reply, a platform's result) a log line
// may carry.
inline constexpr size_t kExcerptBytes = 160;

// A short, printable form of outside text, safe for a log line and a terminal: control
// characters, backslashes and bytes that are not UTF-8 are written as escapes ("\n", "\\",
// "\x1b", "\u0085"), and a longer text is cut after about maxBytes bytes with the count of the
// whole ("... (31457280 bytes)").
std::string excerpt(std::string_view text, size_t maxBytes = kExcerptBytes);
std::string excerpt(std::span<const uint8_t> bytes, size_t maxBytes = kExcerptBytes);

}  // namespace engine
