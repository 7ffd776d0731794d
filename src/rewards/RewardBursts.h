#pragma once

// The scene root's coin and chip bursts, as the reward windows start them.
namespace RewardBursts {
inline void coins() {}
inline void chips() {}
}  // namespace RewardBursts
