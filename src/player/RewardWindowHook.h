#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "engine/base/OrderedMap.h"

// The shared reward window belongs to the reward screens; the social windows reach it through
// this hook, which that module installs at start-up. It stands for
// UI_GeneralRewardWindow::showBeerDialog(rewards, onClosed, isShowEffect = false, addVal = true):
// it grants every entry (reward id -> amount) and shows them, and runs onClosed (when set) once
// the player has closed it.
struct RewardWindowHook {
    using RewardMap = engine::OrderedMap<int32_t, int32_t>;
    using Show = std::function<void(const RewardMap& rewards, std::function<void()> onClosed)>;

    static inline Show showBeerDialog;

    // False (and nothing granted) while no reward window is installed: a caller then leaves its
    // reward unpaid, to be paid once the window exists.
    static bool show(const RewardMap& rewards, std::function<void()> onClosed) {
        if (!showBeerDialog) return false;
        showBeerDialog(rewards, std::move(onClosed));
        return true;
    }
};
