#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/ShopTables.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "shop/OfferPurchase.h"
#include "shop/ShopGifts.h"
#include "shop/ShopPowerUps.h"
#include "shop/ShopShelves.h"

class PartList;

namespace zub {
class DataBundle;
}

// The lobby shop: every offer of the shop table that has a cell kind, in one horizontally
// scrolling strip in table order (gift sales and special offers, coins with the free video and
// the daily gift, chips, the power-up panel and the power-up packs). Four tabs scroll the strip
// to a page; a cell's button takes its offer through the store or buys it for coins.
class ui_shopAllItem : public engine::Component {
  public:
    using ShopItemType = shop_shelves::ShopItemType;
    using LobbyCell = shop_shelves::LobbyCell;

    static constexpr const char* kTemplate = "Prefabs/UI_Shop";
    // The power-up panel's line; its parts are listed from kLineTemplate.
    static constexpr const char* kLineTemplate = "Prefabs/itemInfos";
    std::string itemInfoPath = kLineTemplate;

    std::function<void()> mOpenCallback;                // once the cells have come in
    std::vector<std::function<void()>> mCloseCallback;  // when the closing move ends

    static ui_shopAllItem* showDialog(engine::Node* parent);

    // Scrolls to page idx (0 offers, 1 coins, 2 chips, 3 power-ups; -1 nothing). reOpen false is
    // the opener's slow scroll under the input blocker, with its analytics.
    void keyChange(int idx, bool reOpen);
    // The buy step of every cell: money rows through the store, others for coins.
    void keyBuy(const shopItem& spd);
    void buySuccess(const std::string& key, zub::DataBundle* bundle);
    void exit();
    void keyExit() { exit(); }
    void flushTitle();
    void flushCoinNum();
    void flushChipNum();

    // The free coins for a video and the daily free gift.
    void keyAds();
    void adsCallBack(bool success, const std::string& paltom);
    void RefreshDailyFreeGift(engine::Node* topObj);
    void KeyGetDailyFreeGift();

    // The power-up panel and its effect when a pack adds to the stock.
    void initItemPanel();
    void itemPanelEffect(const std::string& key, zub::DataBundle* bundle);
    void flushItemPanelDelay();

    void initInfoPanel();
    void keyOpenInfo();
    void keyCloseInfo();

    // The tutorial: the strip scrolls to the power-ups on the first visit; closing the shop then
    // leads on to the task button.
    void teachMoveContent();
    void showCloseShopTeach();

    const std::vector<LobbyCell>& strip() const { return strip_; }
    // The node of strip cell i (the power-up panel for its cell).
    engine::Node* cellNode(size_t i) const;
    engine::Node* cellOf(int32_t shopId) const;
    bool closing() const { return closing_; }
    // The page whose tab is lit.
    int litTab() const { return litTab_; }
    // The strip's x for page idx.
    float pageX(int idx) const;

  protected:
    void awake() override;
    void start() override;
    void update(float dt) override;
    void onDestroy() override;

  private:
    // The shop's part at path, from its top node, through its list.
    engine::Node* part(std::string_view path) const;
    void buildStrip();
    engine::Node* makeCell(const LobbyCell& cell);
    // part: a cell's part of its kind, or a half of a coin or chip cell; parts: its list.
    void fillGift(engine::Node* part, const shopItem& row);
    void fillPriced(const PartList& parts, engine::Node* part, const shopItem& row, bool badge);
    void fillSpecial(const PartList& parts, engine::Node* part, const shopItem& row);
    void fillPack(engine::Node* part, const shopItem& row);
    void bindBuy(const PartList& parts, engine::Node* part, int32_t id, std::string event);
    void showBadge(const PartList& parts, engine::Node* part, const shopItem& row);
    void layoutStrip();
    void reveal();
    void removeTakenSpecials();
    void updateFreeVideo();
    void updateTabs();
    void moveStrip(float x, float seconds);
    void message(const std::string& text, bool growFirst);
    void playAnimTxt(engine::Node* txt, int numStart, int numEnd);
    void finishClose();
    void exitOffer();

    engine::Node* mRoot = nullptr;
    engine::Node* mCell = nullptr;
    engine::Node* mContent = nullptr;
    engine::Node* mTitle = nullptr;
    engine::Node* itemPanel = nullptr;
    engine::Node* mDailyTopObj = nullptr;
    engine::Node* mFreeTopObj = nullptr;
    std::vector<LobbyCell> strip_;
    std::vector<engine::Ref<engine::Node>> cells_;
    // The part that shows a row's corner badge, to show it again once bought.
    struct Badge {
        const PartList* parts = nullptr;
        engine::Ref<engine::Node> part;
    };
    std::map<int32_t, Badge> mOffIconDic;
    ShopPowerUps powerUps_;
    shop_gifts::FreeVideo video_;
    OfferPurchase purchase_;
    int litTab_ = -1;
    bool closing_ = false;
};
