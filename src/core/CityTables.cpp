/*
 * Sums a star level's six piece counts and pairs its reward ids with their counts by index.
 */
#include "core/CityTables.h"

#include <numeric>

int CollectReward::getCollectTotal() const {
    return std::accumulate(m_condition.begin(), m_condition.end(), 0);
}

engine::OrderedMap<int, int> CollectReward::getReward() const {
    engine::OrderedMap<int, int> out;
    for (size_t i = 0; i < m_rewardType.size() && i < m_rewardNum.size(); ++i)
        out.add(m_rewardType[i], m_rewardNum[i]);
    return out;
}
