/*
 * Decides from the text alone whether an address may be opened, by its characters, its scheme and
 * what follows the colon.
 */
#include "engine/host/NativeHost.h"

#include <algorithm>
#include <cctype>

namespace engine {

bool isOpenableUrl(std::string_view url) {
    if (std::any_of(url.begin(), url.end(), [](char c) {
            // Where char is signed, a UTF-8 byte such as 0xC3 would be negative and count as a
            // control character without this cast.
            auto u = static_cast<unsigned char>(c);
            return u <= 0x20 || u == 0x7F;
        }))
        return false;
    size_t colon = url.find(':');
    if (colon == std::string_view::npos) return false;
    std::string scheme(url.substr(0, colon));
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    std::string_view rest = url.substr(colon + 1);
    if (scheme == "http" || scheme == "https")
        return rest.starts_with("//") && rest.size() > 2 && rest[2] != '/';
    if (scheme == "mailto") return !rest.empty();
    return false;
}

}  // namespace engine
