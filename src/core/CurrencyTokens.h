#pragma once

#include <string_view>

#include "engine/scene/Node.h"

// The spinning coin and chip tokens of the reward bursts and flights.
namespace currency_tokens {

inline constexpr const char* kTemplate = "Prefabs/effect/spine_gold";
inline constexpr const char* kCoinSprite = "Sprite/UI/Common/money";
inline constexpr const char* kChipSprite = "Sprite/UI/Common/icon_chip";

// A shown token under parent playing animation ("gold_1".."gold_7", "stake_1".."stake_7") with
// the coin's or the chip's picture; null (logged) when the template cannot be built.
engine::Node* spawn(engine::Node* parent, bool coin, std::string_view animation);

// Throws the token up and out from where it stands; it falls to the floor without a bounce.
void throwOut(engine::Node* token);

}  // namespace currency_tokens
