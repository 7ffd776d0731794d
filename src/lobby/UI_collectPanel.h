#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "core/BaseUI.h"
#include "engine/base/OrderedMap.h"
#include "engine/scene/Object.h"

namespace engine {
class Node;
}

// One city's collection: its six collectibles against the caps of its star level, their
// building bonuses, the island picture with the overall progress, the bonus of each star and
// the reward of the current star. It only shows; it grants nothing.
class UI_collectPanel : public zub::UI::BaseUI {
  public:
    static constexpr const char* kTemplate = "Prefabs/UI_collectPanel";

    int32_t levelId = 0;
    engine::Ref<engine::Node> m_root;
    engine::Ref<engine::Node> m_collectPanel;
    engine::Ref<engine::Node> m_islandPanel;
    engine::Ref<engine::Node> m_collect;
    engine::Ref<engine::Node> m_island;
    engine::Ref<engine::Node> mCollectDetail;
    std::array<int32_t, 6> m_maxArray{};
    engine::OrderedMap<int32_t, int32_t> m_rewardDic;
    std::function<void()> mCloseCallback;

    static UI_collectPanel* showDialog(int32_t city, engine::Node* parent);
    void init();
    void showDetail(int32_t index, const std::string& picture);
    void keyCollectTab();
    void keyIslandTab();
    void keyExit();

    // The building bonus text of collectible k of the city ("+50", "-5").
    static std::string bonusText(int32_t city, int32_t k);
    // A stored completion date (the digits of month/day/year) as "GET:yyyy/m/d"; empty when the
    // number cannot be one.
    static std::string completionText(int32_t stored);

  private:
    void fillCollectPage();
    void fillIslandPage();
    void selectTab(bool collect);
    bool closing_ = false;
};
