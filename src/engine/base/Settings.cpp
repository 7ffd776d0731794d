/*
 * Holds typed settings in one sorted in-memory map and converts them to and from a line-based text
 * file. Setters touch the map alone; the disk changes when save writes the text made by serialize.
 * In the other direction load reads the file and passes it to deserialize, which builds a new map
 * and puts it in place of the old one. The two are linked by saveBlocked: load sets it when the
 * stored file could be lost by overwriting, and save then refuses, so load belongs before the
 * first save.
 */
#include "engine/base/Settings.h"

#include <charconv>
#include <map>
#include <optional>
#include <variant>

#include "engine/base/Files.h"
#include "engine/base/Log.h"

namespace engine {

namespace {

// One line per entry: kind <TAB> key <TAB> value <LF>, kind being 'i', 'f' or 's'.
// Backslash, tab, newline and every other control byte are escaped, so a raw control
// byte in the file means damage.
using Value = std::variant<int, float, std::string>;
using Store = std::map<std::string, Value, std::less<>>;

Store& store() {
    static Store s;
    return s;
}

const char* const kFileName = "settings.dat";

// Gives nullptr both for a missing key and for a value of another kind, which is how the getters
// reach their fallback. The pointer looks into the map, so it must be used before that entry is
// changed or erased.
template <typename T>
const T* find(std::string_view key) {
    auto it = store().find(key);
    if (it == store().end()) return nullptr;
    return std::get_if<T>(&it->second);
}

void put(std::string_view key, Value v) {
    auto it = store().find(key);
    if (it == store().end()) {
        store().emplace(std::string(key), std::move(v));
    } else {
        // Assigning the variant replaces the kind as well: setInt on a text key turns it into an
        // int key.
        it->second = std::move(v);
    }
}

void escapeInto(std::string& out, std::string_view s) {
    static const char hex[] = "0123456789ABCDEF";
    for (char ch : s) {
        // Where char is signed, bytes from 0x80 up would be negative and pass the control test
        // below; as unsigned they are copied unchanged, which keeps UTF-8 text intact.
        auto c = static_cast<unsigned char>(ch);
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            default:
                if (c < 0x20 || c == 0x7F) {
                    out += "\\x";
                    // High digit first: byte 0x1B gives 1 and 11, written as \x1B.
                    out += hex[c >> 4];
                    out += hex[c & 0xF];
                } else {
                    out += ch;
                }
        }
    }
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// The inverse of escapeInto, all or nothing: one bad escape or raw control byte rejects the whole
// field.
std::optional<std::string> unescape(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x20 || c == 0x7F) return std::nullopt;
        if (c != '\\') {
            out += s[i];
            continue;
        }
        // Steps to the character after the backslash; a backslash ending the field has none and is
        // refused.
        if (++i >= s.size()) return std::nullopt;
        switch (s[i]) {
            case '\\':
                out += '\\';
                break;
            case 't':
                out += '\t';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 'x': {
                // Here i is at the 'x', and both digits must exist. "\x1B" has size 4 with i at 1,
                // so index 3 is valid; "\x1" has size 3 and is refused.
                if (i + 2 >= s.size()) return std::nullopt;
                int hi = hexDigit(s[i + 1]);
                int lo = hexDigit(s[i + 2]);
                if (hi < 0 || lo < 0) return std::nullopt;
                out += static_cast<char>(hi * 16 + lo);
                // Moves to the second digit; the loop's own increment then passes it.
                i += 2;
                break;
            }
            default:
                return std::nullopt;
        }
    }
    return out;
}

template <typename T>
std::optional<T> parseNumber(std::string_view s) {
    T v{};
    // from_chars ignores the locale, so a decimal point reads the same on every system. Requiring
    // the end to match refuses trailing characters such as "12a", and a value out of range sets
    // ec.
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size() || s.empty()) return std::nullopt;
    return v;
}

template <typename T>
std::string formatNumber(T v) {
    char buf[64];
    // With no format given, a float gets the shortest text that parses back to the same value, so
    // saving and loading doesn't shift it. The buffer has room for either type.
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, ec == std::errc() ? end : buf);
}

std::optional<Value> parseValue(char kind, std::string_view raw) {
    switch (kind) {
        case 'i':
            if (auto v = parseNumber<int>(raw)) return Value(*v);
            return std::nullopt;
        case 'f':
            if (auto v = parseNumber<float>(raw)) return Value(*v);
            return std::nullopt;
        case 's':
            if (auto v = unescape(raw)) return Value(std::move(*v));
            return std::nullopt;
        default:
            return std::nullopt;
    }
}

// Parses one line (without its LF) into the store; false if it is damaged.
bool parseLine(std::string_view line, Store& into) {
    // The kind must be exactly one character, so the first tab sits at index 1; an empty line has
    // no tab and fails too. Tabs inside keys are escaped, which makes the second raw tab the
    // separator: "i", "volume" and "7" for a volume of 7.
    size_t tab1 = line.find('\t');
    if (tab1 != 1) return false;
    size_t tab2 = line.find('\t', tab1 + 1);
    if (tab2 == std::string_view::npos) return false;
    std::optional<std::string> key = unescape(line.substr(tab1 + 1, tab2 - tab1 - 1));
    std::optional<Value> value = parseValue(line[0], line.substr(tab2 + 1));
    // Both halves are checked before the map is touched, so a damaged line leaves no partial
    // entry.
    if (!key || !value) return false;
    // When a key appears twice, the later line wins.
    into[std::move(*key)] = std::move(*value);
    return true;
}

std::filesystem::path settingsFile() {
    return Files::userDir() / kFileName;
}

}  // namespace

int Settings::getInt(std::string_view key, int fallback) {
    const int* v = find<int>(key);
    return v ? *v : fallback;
}

void Settings::setInt(std::string_view key, int value) {
    put(key, value);
}

std::string Settings::getString(std::string_view key, std::string_view fallback) {
    const std::string* v = find<std::string>(key);
    return v ? *v : std::string(fallback);
}

void Settings::setString(std::string_view key, std::string_view value) {
    put(key, std::string(value));
}

float Settings::getFloat(std::string_view key, float fallback) {
    const float* v = find<float>(key);
    return v ? *v : fallback;
}

void Settings::setFloat(std::string_view key, float value) {
    put(key, value);
}

bool Settings::hasKey(std::string_view key) {
    return store().find(key) != store().end();
}

void Settings::deleteKey(std::string_view key) {
    auto it = store().find(key);
    if (it != store().end()) store().erase(it);
}

void Settings::deleteAll() {
    store().clear();
}

void Settings::resetForTests() {
    store().clear();
    // This is the difference from deleteAll, which leaves a block on saving in force.
    saveBlocked = false;
}

std::vector<std::string> Settings::keys() {
    std::vector<std::string> out;
    out.reserve(store().size());
    for (const auto& [key, value] : store()) out.push_back(key);
    return out;
}

std::string Settings::serialize() {
    std::string out;
    // The map's order makes equal contents give identical text.
    for (const auto& [key, value] : store()) {
        std::string text;
        char kind = 's';
        if (const int* i = std::get_if<int>(&value)) {
            kind = 'i';
            text = formatNumber(*i);
        } else if (const float* f = std::get_if<float>(&value)) {
            kind = 'f';
            text = formatNumber(*f);
        } else {
            escapeInto(text, std::get<std::string>(value));
        }
        out += kind;
        out += '\t';
        // Keys are escaped like text values, since a raw tab or newline in one would split the
        // line wrongly.
        escapeInto(out, key);
        out += '\t';
        out += text;
        out += '\n';
    }
    return out;
}

bool Settings::deserialize(std::string_view text, std::string* error) {
    // Parsing into a separate map means entries missing from the text vanish from the store
    // instead of surviving from before.
    Store parsed;
    std::string damaged;
    size_t start = 0;
    int lineNo = 1;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        // Every line we write ends with LF; a missing one means a cut file, whose last line
        // is still read when it parses.
        const bool cut = end == std::string_view::npos;
        std::string_view line = text.substr(start, cut ? std::string_view::npos : end - start);
        // A carriage return belonging to a value is written as an escape, so a raw one here can
        // only be part of the line end.
        if (!cut && !line.empty() && line.back() == '\r') line.remove_suffix(1);  // CRLF
        if (!parseLine(line, parsed)) {
            damaged += (damaged.empty() ? "bad line " : ", ") + std::to_string(lineNo);
        } else if (cut) {
            // The entry is kept but still reported, because a value cut short can parse: 120 cut
            // after two digits reads as 12.
            damaged += (damaged.empty() ? "" : ", ") + std::string("the last line has no line end");
        }
        if (cut) break;
        start = end + 1;
        ++lineNo;
    }
    // The store is replaced even when false is returned. Empty text is valid and leaves it empty.
    store() = std::move(parsed);
    if (error) *error = damaged;
    return damaged.empty();
}

void Settings::save() {
    if (saveBlocked) {
        Log::warning("settings not saved: the stored file could not be read or kept aside");
        return;
    }
    std::string error;
    if (!Files::writeAtomic(settingsFile(), serialize(), &error))
        Log::error("settings not saved: " + error);
}

void Settings::load() {
    store().clear();
    saveBlocked = false;
    const std::filesystem::path file = settingsFile();
    // No file counts as a normal start: the store stays empty, getters use their fallbacks, and
    // saving stays on.
    if (!Files::exists(file)) return;
    std::optional<std::vector<uint8_t>> bytes = Files::readAll(file);
    if (!bytes) {
        // Writing the defaults over a file we could not read could lose it.
        saveBlocked = true;
        Log::error("settings file " + file.string() + " cannot be read; using defaults and " +
                   "leaving it as it is");
        return;
    }
    std::string damage;
    std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    if (deserialize(text, &damage)) return;
    // The damaged original stays beside the store, which keeps every line that parsed.
    std::string error;
    std::optional<std::string> aside = Files::copyAside(file.string(), "damaged", false, &error);
    // deserialize has already filled the store, so this counts the entries that survived the
    // damage.
    const std::string kept = std::to_string(store().size()) + " settings read";
    if (aside) {
        Log::warning("settings file " + file.string() + " is damaged (" + damage + "); " + kept +
                     ", the file is kept as " + *aside);
    } else {
        // With no copy made, the damaged file is the sole record of the lines that failed, and a
        // save would replace it.
        saveBlocked = true;
        Log::error("settings file " + file.string() + " is damaged (" + damage + "); " + kept +
                   ", and it cannot be kept aside (" + error + "): settings are not saved");
    }
}

}  // namespace engine
