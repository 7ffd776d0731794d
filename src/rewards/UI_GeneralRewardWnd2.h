#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "rewards/RewardGrant.h"

namespace engine {
class Node;
}
class PartList;

// The reward window of the trade board and the albums: boxes by level are left out and event
// items become event pieces; its close has no bursts.
class UI_GeneralRewardWnd2 : public engine::Component {
  public:
    static constexpr const char* kTemplate = "Prefabs/uiPrefab/UI_GeneralRewardWnd2";

    RewardMap m_rewardDic;
    std::function<void()> closeCallBack;
    bool addPlayerVal = true;

    static UI_GeneralRewardWnd2* showDialog(const RewardMap& dic, std::function<void()> ua,
                                            bool isShowEffect, bool addVal);
    void init();
    void keyClose();

  private:
    // A slot by its list, which names where the slot is.
    engine::Node* showSlot(const PartList& kind, int32_t n, bool repeat);
    bool closing_ = false;
};
