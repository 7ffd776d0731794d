/*
 * Turns each analytics call into one line of JSON appended to a log file. The public calls build
 * only their own fields, starting with a comma, and writeLine puts time and kind in front, closes
 * the object and does the file work under the lock. Texts from callers pass through jsonString,
 * which escapes them and replaces broken UTF-8, so a stray quote or line break cannot split a
 * record.
 */
#include "engine/host/DesktopAnalytics.h"

#include <charconv>
#include <cmath>
#include <fstream>

#include "engine/base/Clock.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"

namespace engine {

namespace {

// Length of the well-formed UTF-8 sequence at s[i], 0 when it is not one.
size_t utf8Length(std::string_view s, size_t i) {
    auto at = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char b = at(i);
    size_t n = 0;
    unsigned char lo = 0x80, hi = 0xBF;  // allowed range of the second byte
    // 0xC0 and 0xC1 are left out because they could only begin overlong forms of ASCII characters.
    if (b >= 0xC2 && b <= 0xDF) {
        n = 2;
    } else if (b >= 0xE0 && b <= 0xEF) {
        n = 3;
        if (b == 0xE0) lo = 0xA0;  // overlong
        if (b == 0xED) hi = 0x9F;  // surrogates
    } else if (b >= 0xF0 && b <= 0xF4) {
        n = 4;
        if (b == 0xF0) lo = 0x90;  // overlong
        if (b == 0xF4) hi = 0x8F;  // above U+10FFFF
    } else {
        // A continuation byte in first place ends here. So would ASCII, but jsonString asks only
        // about bytes from 0x80 up.
        return 0;
    }
    // A sequence cut off by the end of the text: E2 82 as the last two bytes needs a third, so the
    // result is 0.
    if (i + n > s.size()) return 0;
    if (at(i + 1) < lo || at(i + 1) > hi) return 0;
    for (size_t k = 2; k < n; ++k)
        if (at(i + k) < 0x80 || at(i + k) > 0xBF) return 0;
    return n;
}

std::string jsonNumber(double v) {
    // JSON has no notation for NaN or infinity.
    if (!std::isfinite(v)) return "null";
    char buf[64];
    // Without a format or precision, to_chars gives the shortest text that reads back as the same
    // double, and it ignores the locale, so the decimal separator is a point.
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return ec == std::errc() ? std::string(buf, end) : "null";
}

std::string jsonObject(const TextPairs& pairs) {
    std::string out = "{";
    for (const auto& [k, v] : pairs) {
        // More than the opening brace means a pair is already written. Repeated keys are all kept,
        // in the order given.
        if (out.size() > 1) out += ',';
        out += DesktopAnalytics::jsonString(k);
        out += ':';
        out += DesktopAnalytics::jsonString(v);
    }
    return out + "}";
}

}  // namespace

std::string DesktopAnalytics::jsonString(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out = "\"";
    for (size_t i = 0; i < text.size();) {
        auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            size_t n = utf8Length(text, i);
            if (n == 0) {
                // One replacement per bad byte, then decoding resumes at the next one: E2 82 41
                // becomes two U+FFFD and "A".
                out += "\xEF\xBF\xBD";
                ++i;
            } else {
                out.append(text.substr(i, n));
                i += n;
            }
            continue;
        }
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20) {
                    out += "\\u00";
                    out += kHex[c >> 4];
                    out += kHex[c & 15];
                } else {
                    out += static_cast<char>(c);
                }
        }
        ++i;
    }
    return out + "\"";
}

std::filesystem::path DesktopAnalytics::file() const {
    return file_.empty() ? Files::userDir() / kFileName : file_;
}

void DesktopAnalytics::init(std::string_view appId, std::string_view channel) {
    writeLine("init", ",\"appId\":" + jsonString(appId) + ",\"channel\":" + jsonString(channel));
}

void DesktopAnalytics::event(std::string_view name, double value, const TextPairs& params) {
    writeLine("event", ",\"name\":" + jsonString(name) + ",\"value\":" + jsonNumber(value) +
                           ",\"params\":" + jsonObject(params));
}

void DesktopAnalytics::pauseSession() {
    writeLine("pause", "");
}

void DesktopAnalytics::attributionEvent(std::string_view name, const TextPairs& values) {
    writeLine("attribution", ",\"name\":" + jsonString(name) + ",\"values\":" + jsonObject(values));
}

void DesktopAnalytics::attributionToken(std::string_view token) {
    writeLine("token", ",\"token\":" + jsonString(token));
}

void DesktopAnalytics::writeLine(std::string_view kind, const std::string& fields) {
    std::string line = "{\"time\":" + jsonNumber(Clock::utcNow().toUnixSeconds()) +
                       ",\"kind\":" + jsonString(kind) + fields + "}\n";
    std::filesystem::path path = file();
    bool warn = false;
    {
        std::lock_guard lock(mutex_);
        // Must come before the open, so that the stream appends to the file now at this path, and
        // under the lock, so that no other thread writes between the size check and the append.
        Files::rotateWhenFull(path, maxBytes_, line.size());
        std::ofstream out(path, std::ios::binary | std::ios::app);
        out << line;
        // Closing flushes the buffer, so a write that fails only then still shows in the stream
        // state tested below.
        out.close();
        // Compares with the previous write: fail, fail, success, fail warns on the first and the
        // last.
        warn = !out && !failed_;
        failed_ = !out;
    }
    // Outside the lock: a log listener may send an event itself.
    if (warn) Log::warning("analytics: cannot write " + path.string());
}

}  // namespace engine
