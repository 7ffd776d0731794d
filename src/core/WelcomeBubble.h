#pragma once

#include "core/Parts.h"

// The host's message bubble that every screen copies for a word to the player: the shade "Panel"
// that takes the tap that dismisses it, the bubble "bg" with its title, text and tap hint, and
// the host "catRightAnim" beside it.
namespace welcome_bubble {

inline constexpr const char* kTemplate = "Prefabs/UI_welcome";

// The bubble's parts as one user's list, from the copy's top node: a missing part is logged
// with the user's name.
inline PartList parts(const char* owner) {
    return PartList(owner, kTemplate, "",
                    {"Panel", "bg", "bg/title", "bg/Text", "bg/tapHint", "catRightAnim"});
}

}  // namespace welcome_bubble
