/*
 * Works out the base address of each web service and builds the values their requests carry. A
 * lookup tries the environment override first, then the stored setting, then the default; a
 * refused value is logged and passed over. hostOf parses the address for both checks, so HTTPS and
 * loopback addresses are held to the same form. Nothing is cached, so a changed setting counts
 * from the next lookup.
 */
#include "player/services/ServiceHosts.h"

#include <arpa/inet.h>

#include <cctype>
#include <cmath>
#include <cstdlib>

#include "engine/base/Culture.h"
#include "engine/base/Excerpt.h"
#include "engine/base/Log.h"
#include "engine/base/Settings.h"
#include "engine/host/Host.h"

namespace {

// Lowers the text but not the prefix, so the prefix must be given in lower case. The cast is
// needed because tolower is undefined for negative char values.
bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

// The host of scheme://host[:port][/path]; nothing when the address has no proper host, or has
// a user part, a query, a fragment, blanks or control characters.
std::optional<std::string_view> hostOf(std::string_view url, std::string_view scheme) {
    if (!startsWithNoCase(url, scheme)) return std::nullopt;
    // A user part has to be refused before the split at ":" below: "localhost:1@other" would
    // otherwise give the host "localhost", though the request would go to "other".
    for (char c : url)
        if (static_cast<unsigned char>(c) <= ' ' || c == '\x7f' || c == '?' || c == '#' ||
            c == '@' || c == '\\')
            return std::nullopt;
    std::string_view authority = url.substr(scheme.size());
    authority = authority.substr(0, authority.find('/'));
    std::string_view host = authority;
    // An IPv6 host has colons of its own, so its brackets mark the end: "[::1]:8080" gives "::1".
    // After the bracket nothing but a port may follow.
    if (host.starts_with('[')) {
        const size_t close = host.find(']');
        if (close == std::string_view::npos) return std::nullopt;
        const std::string_view rest = host.substr(close + 1);
        if (!rest.empty() && !rest.starts_with(':')) return std::nullopt;
        host = host.substr(1, close - 1);
    } else {
        host = host.substr(0, host.find(':'));
    }
    // Catches forms such as ":8080" and "[]", which have no host.
    if (host.empty()) return std::nullopt;
    return host;
}

bool isLoopbackName(std::string_view host) {
    if (host == "localhost") return true;
    // inet_pton needs a terminated string, which a view into the address is not.
    const std::string h(host);
    in_addr v4{};
    if (inet_pton(AF_INET, h.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
    in6_addr v6{};
    static const in6_addr loopback = IN6ADDR_LOOPBACK_INIT;
    return inet_pton(AF_INET6, h.c_str(), &v6) == 1 && IN6_ARE_ADDR_EQUAL(&v6, &loopback);
}

// Paths are appended with their own leading "/", so a slash kept here would be doubled.
std::string withoutTrailingSlash(std::string_view url) {
    while (url.ends_with('/')) url.remove_suffix(1);
    return std::string(url);
}

}  // namespace

bool ServiceHosts::isLoopbackHttp(std::string_view url) {
    const auto host = hostOf(url, "http://");
    return host && isLoopbackName(*host);
}

bool ServiceHosts::isAllowedHost(std::string_view url) {
    return hostOf(url, "https://").has_value() || isLoopbackHttp(url);
}

std::optional<std::string> ServiceHosts::environmentHost() {
    const char* value = std::getenv(kEnvironment);
    if (value == nullptr || *value == '\0') return std::nullopt;
    const std::string_view text(value);
    // The variable is for the local services; a remote address here is a mistake.
    if (!isLoopbackHttp(text)) {
        engine::Log::warning(std::string(kEnvironment) + " ignored: \"" + engine::excerpt(text) +
                             "\" is not a loopback address");
        return std::nullopt;
    }
    return withoutTrailingSlash(text);
}

std::string ServiceHosts::host(std::string_view settingKey) {
    if (auto local = environmentHost()) return *local;
    if (!engine::Settings::hasKey(settingKey)) return std::string(kDefaultHost);
    const std::string value = engine::Settings::getString(settingKey);
    if (!isAllowedHost(value)) {
        engine::Log::warning("setting " + std::string(settingKey) + " ignored: \"" +
                             engine::excerpt(value) +
                             "\" is neither HTTPS nor plain HTTP on loopback");
        return std::string(kDefaultHost);
    }
    return withoutTrailingSlash(value);
}

std::string ServiceHosts::serverTime() {
    return host("serverTimeHost");
}

std::string ServiceHosts::backup() {
    return host("backupHost");
}

std::string ServiceHosts::fans() {
    return host("fansHost");
}

std::string ServiceHosts::giftCode() {
    return host("giftCodeHost");
}

std::string ServiceHosts::serverTimeUrl(engine::TimeSpan utcOffset) {
    // An offset of +5:30 gives 19800000 and one of -3:00 gives -10800000.
    const auto ms = static_cast<int64_t>(std::trunc(utcOffset.totalMilliseconds()));
    return serverTime() +
           "/FileServerTest/servlet/getServerTime?offsetMill=" + engine::culture::formatInt(ms) +
           "&retFormet=YMD";
}

std::string ServiceHosts::platformTag() {
    const engine::NativeHost& host = engine::Host::native();
    if (host.isAndroid()) return "android";
    if (host.isIPhone()) return "IOS";
    // Any platform that is neither of the two ends up here, not just an editor.
    return "Editor";
}

std::string ServiceHosts::appId() {
    return engine::Host::native().packageId();
}
