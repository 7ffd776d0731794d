#pragma once

#include <vector>

// A reward as a pair of reward id and count, used by several configuration rows.
struct RewardStruct {
    int m_id = 0;
    int m_num = 0;

    bool operator==(const RewardStruct&) const = default;
};

using RewardList = std::vector<RewardStruct>;
