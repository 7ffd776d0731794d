#include "engine/base/Excerpt.h"

namespace engine {

namespace {

constexpr char kHex[] = "0123456789abcdef";

std::string hexEscape(char prefix, uint32_t value, int digits) {
    std::string out = {'\\', prefix};
    for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4) out += kHex[(value >> shift) & 15];
    return out;
}

// Length of the well-formed UTF-8 sequence at the start of s, with its code point; 0 when the
// bytes there are not one (overlong forms and surrogates included).
size_t utf8Sequence(std::string_view s, uint32_t& cp) {
    const auto b0 = static_cast<uint8_t>(s[0]);
    size_t len = 0;
    uint32_t min = 0;
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        len = 2, cp = b0 & 0x1Fu, min = 0x80;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        len = 3, cp = b0 & 0x0Fu, min = 0x800;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        len = 4, cp = b0 & 0x07u, min = 0x10000;
    } else {
        return 0;
    }
    if (s.size() < len) return 0;
    for (size_t i = 1; i < len; ++i) {
        const auto b = static_cast<uint8_t>(s[i]);
        if ((b & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (b & 0x3Fu);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return len;
}

// Characters that move the cursor, end a line or reorder text on a terminal.
bool invisibleControl(uint32_t cp) {
    return (cp >= 0x80 && cp <= 0x9F) || cp == 0x2028 || cp == 0x2029 ||
           (cp >= 0x202A && cp <= 0x202E) || (cp >= 0x2066 && cp <= 0x2069);
}

// The next character of s as it is logged; consumed gets the bytes it took.
std::string escapedChar(std::string_view s, size_t& consumed) {
    const char c = s[0];
    consumed = 1;
    switch (c) {
        case '\n':
            return "\\n";
        case '\r':
            return "\\r";
        case '\t':
            return "\\t";
        case '\\':
            return "\\\\";
        default:
            break;
    }
    const auto byte = static_cast<uint8_t>(c);
    if (byte < 0x20 || byte == 0x7F) return hexEscape('x', byte, 2);
    if (byte < 0x80) return std::string(1, c);
    uint32_t cp = 0;
    const size_t len = utf8Sequence(s, cp);
    if (len == 0) return hexEscape('x', byte, 2);
    consumed = len;
    if (invisibleControl(cp)) return hexEscape('u', cp, 4);
    return std::string(s.substr(0, len));
}

}  // namespace

std::string excerpt(std::string_view text, size_t maxBytes) {
    std::string out;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t consumed = 0;
        std::string piece = escapedChar(text.substr(pos), consumed);
        if (out.size() + piece.size() > maxBytes) break;
        out += piece;
        pos += consumed;
    }
    if (pos < text.size()) out += "... (" + std::to_string(text.size()) + " bytes)";
    return out;
}

std::string excerpt(std::span<const uint8_t> bytes, size_t maxBytes) {
    return excerpt(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                   maxBytes);
}

}  // namespace engine
