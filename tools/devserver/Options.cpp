/*
 * Turns the command line into an Options value, or into nothing with *error set. parseOptions
 * splits each argument into name and value, takesValue decides whether the name is known, and
 * applyValue converts the value and checks its range. The demands on the result as a whole, a
 * folder and a loopback host, are checked after the loop, so the order of options does not matter
 * to them. Gift codes given directly and from files end up in the same map through addGiftCode.
 */
#include "Options.h"

#include <arpa/inet.h>

#include <charconv>
#include <chrono>
#include <fstream>
#include <sstream>

namespace devserver {

namespace {

template <class T>
bool parseNumber(std::string_view text, T& out) {
    // The whole text must be the number, with no blanks or plus sign: "80" passes, "80x" and " 80"
    // fail. On "80x" out has already become 80, so callers must go by the result.
    if (text.empty()) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

std::optional<Date> parseDate(std::string_view text) {
    // YYYY-MM-DD
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    int y = 0;
    // Unsigned, so that from_chars refuses a minus sign in the month or day.
    unsigned m = 0, d = 0;
    if (!parseNumber(text.substr(0, 4), y) || !parseNumber(text.substr(5, 2), m) ||
        !parseNumber(text.substr(8, 2), d))
        return std::nullopt;
    const std::chrono::year_month_day ymd{std::chrono::year{y}, std::chrono::month{m},
                                          std::chrono::day{d}};
    // The digits alone do not make a date: 2023-02-29 parses as numbers but is no day of the
    // calendar, while 2024-02-29 passes.
    if (!ymd.ok()) return std::nullopt;
    return Date{y, m, d};
}

std::string_view trim(std::string_view s) {
    // Carriage return is trimmed too, so files with Windows line ends give the same codes and
    // replies.
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

bool addGiftCode(std::string_view entry, std::map<std::string, std::string, std::less<>>& out,
                 std::string* error) {
    // Codes may hold "=", replies do not.
    const size_t eq = entry.rfind('=');
    // An entry without "=" gets an empty code here, so the one test below refuses both it and
    // "=REPLY".
    const std::string_view code = eq == std::string_view::npos ? "" : trim(entry.substr(0, eq));
    if (code.empty()) {
        *error = "a gift code entry must read CODE=REPLY: \"" + std::string(entry) + "\"";
        return false;
    }
    // The reply may be empty, as in "CODE=". A code given twice keeps the later reply.
    out[std::string(code)] = std::string(trim(entry.substr(eq + 1)));
    return true;
}

bool readFile(const std::filesystem::path& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream all;
    all << in.rdbuf();
    text = all.str();
    return true;
}

// Applies one option that takes a value; false with *error set when the value does not fit.
bool applyValue(Options& o, std::string_view name, const std::string& value, std::string* error) {
    if (name == "--host") {
        o.host = value;
    } else if (name == "--port") {
        // port is an int, so 70000 can be parsed and then refused by the range check.
        if (!parseNumber(value, o.port) || o.port < 0 || o.port > 65535) {
            *error = "--port takes a number from 0 to 65535";
            return false;
        }
    } else if (name == "--dir") {
        o.dir = value;
    } else if (name == "--date") {
        // parseDate returns nothing for a bad date, so the date is stored first and tested
        // afterwards.
        o.date = parseDate(value);
        if (!o.date) {
            *error = "--date takes a date YYYY-MM-DD";
            return false;
        }
    } else if (name == "--fans") {
        if (!parseNumber(value, o.fans) || o.fans < 0 || o.fans > INT32_MAX) {
            *error = "--fans takes a whole number from 0 to 2147483647";
            return false;
        }
    } else if (name == "--gift-code") {
        return addGiftCode(value, o.giftCodes, error);
    } else if (name == "--gift-codes") {
        std::string text;
        if (!readFile(value, text)) {
            *error = "cannot read the gift code file " + value;
            return false;
        }
        // Adds to the codes already there, so several files and single codes can be combined; on
        // the same code the later option wins.
        return parseGiftCodes(text, o.giftCodes, error);
    } else if (name == "--max-upload") {
        if (!parseNumber(value, o.maxUploadBytes) || o.maxUploadBytes == 0) {
            *error = "--max-upload takes a positive number of bytes";
            return false;
        }
    } else if (name == "--request-timeout") {
        if (!parseNumber(value, o.requestTimeoutMs) || o.requestTimeoutMs <= 0 ||
            o.requestTimeoutMs > 3'600'000) {
            *error = "--request-timeout takes milliseconds from 1 to 3600000";
            return false;
        }
    }
    // A name without a branch above also ends here and its value is dropped without an error, so
    // each name in takesValue needs its branch in applyValue.
    return true;
}

bool takesValue(std::string_view name) {
    for (std::string_view known : {"--host", "--port", "--dir", "--date", "--fans", "--gift-code",
                                   "--gift-codes", "--max-upload", "--request-timeout"})
        if (name == known) return true;
    return false;
}

}  // namespace

bool parseGiftCodes(std::string_view text, std::map<std::string, std::string, std::less<>>& out,
                    std::string* error) {
    size_t lineNo = 0;
    while (!text.empty()) {
        // Blank and comment lines are counted too, so the number in an error matches what an
        // editor shows.
        ++lineNo;
        const size_t nl = text.find('\n');
        const std::string_view line = trim(text.substr(0, nl));
        // Without a newline this was the last line, and the empty view ends the loop.
        text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
        if (line.empty() || line.front() == '#') continue;
        // Entries from the lines before a bad one stay in out.
        if (!addGiftCode(line, out, error)) {
            *error = "line " + std::to_string(lineNo) + ": " + *error;
            return false;
        }
    }
    return true;
}

// Other host names are not looked up: apart from "localhost" only a numeric address can pass.
bool isLoopbackHost(std::string_view host) {
    if (host == "localhost") return true;
    // inet_pton needs a terminated string, which a string_view does not promise.
    const std::string h(host);
    in_addr v4{};
    // s_addr is in network byte order, so it is turned round before the top byte is taken:
    // 0x7F000001 >> 24 is 127. The whole 127 block passes, not one address alone.
    if (inet_pton(AF_INET, h.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
    in6_addr v6{};
    if (inet_pton(AF_INET6, h.c_str(), &v6) != 1) return false;
    static const in6_addr loopback = IN6ADDR_LOOPBACK_INIT;
    if (IN6_ARE_ADDR_EQUAL(&v6, &loopback)) return true;
    // An IPv4 address mapped into IPv6 sits in the last four bytes, so byte 12 is its first
    // number.
    return IN6_IS_ADDR_V4MAPPED(&v6) && v6.s6_addr[12] == 127;
}

std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string* error) {
    Options o;
    bool haveDir = false;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::string value;
        bool inlineValue = false;
        // The first "=" ends the name, so "--gift-code=A=B=OK" leaves "A=B=OK" for addGiftCode to
        // split at the last one.
        if (const size_t eq = name.find('='); name.starts_with("--") && eq != std::string::npos) {
            value = name.substr(eq + 1);
            name = name.substr(0, eq);
            // Remembered apart from value, so that "--dir=" counts as an empty value and does not
            // take the next argument instead.
            inlineValue = true;
        }
        if (name == "--help" || name == "-h") {
            o.help = true;
            // Help returns before the checks after the loop, so it works without --dir; an error
            // in an earlier argument still comes first.
            return o;
        }
        if (!takesValue(name)) {
            *error = "unknown option " + name + " (see --help)";
            return std::nullopt;
        }
        if (!inlineValue) {
            if (i + 1 >= args.size()) {
                *error = name + " needs a value (see --help)";
                return std::nullopt;
            }
            // Taken as it stands, even when it looks like an option: "--dir --port" makes the
            // folder "--port". The increment keeps the loop from reading it again as a name.
            value = args[++i];
        }
        if (!applyValue(o, name, value, error)) return std::nullopt;
        haveDir = haveDir || name == "--dir";
    }
    if (!haveDir || o.dir.empty()) {
        *error = "--dir FOLDER is required (see --help)";
        return std::nullopt;
    }
    // Plain HTTP carries the players' saves: it never leaves this machine.
    if (!isLoopbackHost(o.host)) {
        *error = "refusing to listen on " + o.host + ": only loopback addresses";
        return std::nullopt;
    }
    return o;
}

// The defaults and limits are written out by hand here, so a changed option needs its text changed
// as well.
std::string usage() {
    return R"(devserver: the game's web services for local play and tests (plain HTTP).

usage: devserver --dir FOLDER [--host 127.0.0.1] [--port N] [options]

  --host HOST          loopback address to bind (default 127.0.0.1)
  --port N             port to bind; 0 (the default) picks a free one
  --dir FOLDER         where uploaded backups are kept (created when missing)
  --date YYYY-MM-DD    the date the date service answers (default: this machine's clock,
                       shifted by the caller's offset from UTC)
  --fans N             the fan count the fan-count service answers (default 0)
  --gift-code CODE=REPLY
                       a gift code and its reply text, split at the last "=" (repeatable);
                       each code pays once a run, then answers "error"
  --gift-codes FILE    gift codes from a file of CODE=REPLY lines ("#" starts a comment)
  --max-upload BYTES   largest backup accepted (default 8388608)
  --request-timeout MS the time one request may take, from its first byte to the end of
                       its reply (default 10000); a slower client loses its connection
  --help               this text

Once bound it prints "listening on http://HOST:PORT" on standard output. Requests must name
that address and port (or localhost and the port) as their Host.
)";
}

}  // namespace devserver
