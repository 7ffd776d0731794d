/*
 * Turns UTF-8 text with optional colour tags into code points and runs of one colour.
 * parseRichText decodes first, so that tag lengths and run positions count characters and not
 * bytes, then walks the text once with a stack of open colours. The encoder is the way back from
 * code points to UTF-8.
 */
#include "engine/ui/RichText.h"

#include "engine/template/FieldTraits.h"

namespace engine {

std::u32string decodeUtf8(std::string_view s) {
    std::u32string out;
    // Enough for any input, as each code point pushed uses up at least one byte.
    out.reserve(s.size());
    size_t i = 0, n = s.size();
    while (i < n) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        size_t extra = 0;
        char32_t cp = c;
        if (c >= 0x80) {
            if ((c & 0xE0) == 0xC0)
                extra = 1, cp = c & 0x1F;
            else if ((c & 0xF0) == 0xE0)
                extra = 2, cp = c & 0x0F;
            else if ((c & 0xF8) == 0xF0)
                extra = 3, cp = c & 0x07;
            // extra is still 0 for a continuation byte with no lead before it and for bytes from
            // 0xF8 up, so both count as invalid.
            bool ok = extra > 0;
            for (size_t k = 1; ok && k <= extra; ++k) {
                if (i + k >= n) {
                    ok = false;
                    break;
                }
                unsigned char cc = static_cast<unsigned char>(s[i + k]);
                if ((cc & 0xC0) != 0x80) ok = false;
                cp = (cp << 6) | (cc & 0x3F);
            }
            if (!ok) {
                out.push_back(0xFFFD);
                // Only the lead byte is skipped, so the bytes after it are looked at again and
                // valid text among them is kept: E2 82 41 gives U+FFFD, U+FFFD, "A".
                ++i;
                continue;
            }
        }
        // For C3 A9 the lead leaves 3 and the next byte 0x29, so cp is (3 << 6) | 0x29 = 0xE9.
        out.push_back(cp);
        i += extra + 1;
    }
    return out;
}

std::string encodeUtf8(std::u32string_view text) {
    std::string out;
    // The lead byte carries the top bits and each later byte six more: U+20AC becomes E2 82 AC.
    for (char32_t c : text) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

namespace {

constexpr std::u32string_view kOpen = U"<color=";
constexpr std::u32string_view kClose = U"</color>";

// "<color=#...>" at i: the colour and the tag's length.
bool readOpenTag(const std::u32string& s, size_t i, Color& color, size_t& length) {
    if (s.compare(i, kOpen.size(), kOpen) != 0) return false;
    size_t end = s.find(U'>', i + kOpen.size());
    if (end == std::u32string::npos) return false;
    std::u32string value = s.substr(i + kOpen.size(), end - i - kOpen.size());
    if (value.size() >= 2 && value.front() == U'"' && value.back() == U'"')
        value = value.substr(1, value.size() - 2);
    // Seven or nine characters, counting the "#"; a colour given by name is not taken as a tag.
    if (value.empty() || value[0] != U'#' || (value.size() != 7 && value.size() != 9)) return false;
    std::string ascii;
    for (char32_t c : value) {
        // Checked before the cast, which could otherwise turn a wide character into an unrelated
        // ASCII one.
        if (c > 0x7F) return false;
        ascii += static_cast<char>(c);
    }
    if (!parseFieldColor(ascii, color, nullptr)) return false;
    // Counts both brackets: 15 for "<color=#FF0000>".
    length = end - i + 1;
    return true;
}

}  // namespace

RichText parseRichText(std::string_view utf8, Color base, bool markup) {
    std::u32string s = decodeUtf8(utf8);
    RichText out;
    std::vector<Color> stack;
    auto emit = [&](char32_t c) {
        Color col = stack.empty() ? base : stack.back();
        bool tagged = !stack.empty();
        int idx = static_cast<int>(out.text.size());
        out.text.push_back(c);
        // tagged is compared too, so a tag that names the base colour still starts a run of its
        // own. Neighbouring tags of equal colour share a run.
        if (!out.runs.empty() && out.runs.back().color == col && out.runs.back().tagged == tagged)
            ++out.runs.back().length;
        else
            out.runs.push_back({idx, 1, col, tagged});
    };
    for (size_t i = 0; i < s.size();) {
        if (markup && s[i] == U'<') {
            Color c;
            size_t len = 0;
            if (readOpenTag(s, i, c, len)) {
                stack.push_back(c);
                i += len;
                continue;
            }
            // With an empty stack this falls through, and the closing tag is emitted character by
            // character as plain text.
            if (!stack.empty() && s.compare(i, kClose.size(), kClose) == 0) {
                stack.pop_back();
                i += kClose.size();
                continue;
            }
        }
        emit(s[i]);
        ++i;
    }
    return out;
}

}  // namespace engine
