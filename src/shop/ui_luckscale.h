#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/ShopTables.h"
#include "engine/scene/Component.h"
#include "rewards/RewardGrant.h"
#include "shop/OfferPurchase.h"

namespace engine {
class Node;
}
namespace zub {
class DataBundle;
}

// The new player's lucky sale (34: no ads and a pile of coins and chips, granted by the central
// grant) and the three supply packs (134 to 136, granted here through the reward window): a gift
// box, the goods popping in one after another, a sale badge and the price on the buy button.
class ui_luckscale : public engine::Component {
  public:
    static constexpr const char* kTemplate = "Prefabs/uiPrefab/ui_luckscale";

    int32_t m_id = -1;
    std::function<void()> mCloseCallback;  // set by the opener; called when the window closes
    std::string tdEvent_buy;               // logged on the buy tap when not empty

    static ui_luckscale* showDialog(int32_t shopItemId, engine::Node* parent);

    void showGift(int32_t shopItemId, engine::Node* window);
    void showItem(const shopItem& row);
    void keyBuy();
    void BuySucces(const std::string& key, zub::DataBundle* bundle);
    void buyClose();
    void ExitCurUI();

  protected:
    void start() override;
    void onDestroy() override;

  private:
    bool isSupply() const { return m_id >= 134 && m_id <= 136; }
    void showBadge(const std::string& text);

    engine::Node* mRoot = nullptr;
    shopItem row_;
    RewardMap m_rewardDic;
    OfferPurchase purchase_;
    bool sells_ = false;
    bool ended_ = false;
};
