/*
 * Writes one warning for an empty hook and sets the caller's flag, so repeats stay silent.
 */
#include "core/Hooks.h"

#include <string>

#include "engine/base/Log.h"

namespace hooks {

void reportEmpty(std::string_view name, bool& reported) {
    if (reported) return;
    reported = true;
    engine::Log::warning(std::string(name) + " was called but nothing fills it");
}

}  // namespace hooks
