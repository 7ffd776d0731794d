#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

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

// The pop-up that sells one money-priced row outside the shops: the album and trade-board gifts
// (40, 41, 54), the wheel's spin packs (123 to 125, with a countdown for 124 and 125) and the
// results' coupon offers (129 to 133, an opening gift box). Once the offer is taken the window
// grants the row itself through the reward window and closes.
class UI_CommonGiftWnd : public engine::Component {
  public:
    static constexpr const char* kTemplate = "Prefabs/uiPrefab/UI_CommonGiftWnd";
    static constexpr const char* m_priceStr = "For ONLY   $";
    static constexpr const char* m_spaceStr = "    ";
    static constexpr const char* m_iWantIt = "I Want It!";

    std::vector<std::function<void()>> mCloseCallBack;  // after the closing move; callers add
    std::function<void()> mRewardCallBack;              // after a coupon's reward window opened
    int32_t m_id = -1;
    std::string iconPath;  // a spin pack's picture, price and former price
    int32_t price = 0;
    int32_t offPrice = 0;

    static UI_CommonGiftWnd* showDialog(int32_t shopItemId);

    void setRenderMode(int mode);
    void showAnimatedGift(int32_t shopItemId, engine::Node* window);
    void keyBuy();
    void buySuccess(const std::string& key, zub::DataBundle* bundle);
    void showReward(int32_t shopItemId);
    void HideBuyBtn();
    void closePanel();

    // The pack's countdown now: its start plus half a day, from the device's clock.
    static std::string flushTime(int32_t shopItemId);
    bool buyReady() const { return buyReady_; }

  protected:
    void start() override;
    void update(float dt) override;
    void onDestroy() override;

  private:
    // The panel's part at path (from "Canvas/Panel/bg"), through the window's list.
    engine::Node* part(std::string_view path) const;
    bool isSpinPack() const { return m_id >= 123 && m_id <= 125; }
    bool isCoupon() const { return m_id >= 129 && m_id <= 133; }
    void layOut();
    void openGiftBox();
    void popInRewards();
    void grantAndClose();

    engine::Node* mRoot = nullptr;
    engine::Node* m_timeText = nullptr;
    engine::Node* rewardTrs = nullptr;
    engine::Node* m_supperGift = nullptr;
    engine::Node* buyBtn_ = nullptr;
    shopItem row_;
    RewardMap spinGiftDic;
    RewardMap m_rewardDic;
    OfferPurchase purchase_;
    bool buyReady_ = false;
    bool closing_ = false;
    bool granted_ = false;
};
