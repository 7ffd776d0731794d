#pragma once

#include <functional>
#include <string>

#include "core/ShopTables.h"
#include "engine/scene/Component.h"
#include "shop/OfferPurchase.h"

namespace engine {
class Node;
}
namespace zub {
class DataBundle;
}

// The month fund offer (45): an instant gift granted here once the offer is taken, and a daily
// bonus claimed every day after in the daily bonus window.
class UI_MonthFund : public engine::Component {
  public:
    static constexpr const char* kTemplate = "Prefabs/uiPrefab/UI_MonthFund";
    static constexpr int32_t kShopId = 45;

    bool isMapEnter = false;              // opened from its lobby button
    std::function<void()> closeCallBack;  // once, when the window closes

    static UI_MonthFund* showDialog(engine::Node* parent);

    void keyBuy();
    void buySuccess(const std::string& key, zub::DataBundle* bundle);
    void close();

  protected:
    void start() override;
    void onDestroy() override;

  private:
    void fillSlots(const std::string& path, const RewardList& rewards);

    engine::Node* m_root = nullptr;
    shopItem row_;
    OfferPurchase purchase_;
    bool isExit = false;
    bool granted_ = false;
};
