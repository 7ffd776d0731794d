/*
 * Orders scene nodes by name in two passes, ignoring case first and using it only to settle ties,
 * with null nodes ahead of real ones.
 */
#include "lobby/NameCompare.h"

#include <cctype>
#include <string>

#include "engine/scene/Node.h"

namespace {

int compareText(const std::string& a, const std::string& b) {
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        // tolower is undefined for negative values, hence the cast for bytes above 127.
        const int ca = std::tolower(static_cast<unsigned char>(a[i]));
        const int cb = std::tolower(static_cast<unsigned char>(b[i]));
        if (ca != cb) return ca < cb ? -1 : 1;
    }
    // A prefix comes first whatever its case: "Item" before "item2".
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    // Same letters: lower case sorts first.
    for (size_t i = 0; i < n; ++i) {
        const bool la = std::islower(static_cast<unsigned char>(a[i])) != 0;
        const bool lb = std::islower(static_cast<unsigned char>(b[i])) != 0;
        if (la != lb) return la ? -1 : 1;
    }
    return 0;
}

}  // namespace

int NameCompare::Compare(const engine::Node* x, const engine::Node* y) {
    if (x == y) return 0;
    if (!x) return -1;
    if (!y) return 1;
    return compareText(x->name(), y->name());
}
