#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/ShopTables.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "shop/OfferPurchase.h"
#include "shop/ShopGifts.h"
#include "shop/ShopPowerUps.h"

class PartList;

namespace zub {
class DataBundle;
}

// The tabbed shop that the slot machine and the round open: coins, chips, power-ups and packs,
// each tab a strip of at most 11 pooled cells. Money rows are taken through the store, the others
// bought for coins at once; the coins tab holds the free video, the power-ups tab the daub-alert
// offer and the power-up panel. Closing hands back to the round, which may use the power-up the
// player asked for.
class shopView : public engine::Component {
  public:
    static constexpr const char* kTemplate = "Prefabs/UI_ShopView";
    static constexpr int kCells = 11;

    engine::Ref<engine::Node> mCell;
    engine::Ref<engine::Node> mContent;
    std::vector<shopItem> mMoneyData, mChipData, mItemData, mGiftData;
    // Called once after the window has closed, then cleared.
    std::vector<std::function<void()>> UseItem;
    std::function<void()> mCloseCallback;  // when the closing move ends
    float cellSize = 180;
    int currentPage = 0;
    bool mIsIn = false;
    float buttonAnimeRefreshTime = 5;
    float currentButtonAnimeTime = 0;
    engine::Color enableButtonColor{1, 1, 1, 0};
    engine::Color disableButtonColor{1, 1, 1, 1};
    // The power-up panel's line; its parts are listed from kLineTemplate.
    static constexpr const char* kLineTemplate = "Prefabs/itemInfo";
    std::string itemInfoPath = kLineTemplate;

    // Shows tab idx (0 coins, 1 chips, 2 power-ups, any other packs); reOpen true logs nothing.
    void keyChange(int idx, bool reOpen);
    void keyBuy(const shopItem& spd);
    void keyAds();
    void adsCallBack(bool success, const std::string& paltom);
    void keyExit();
    void buysuccess(const std::string& key, zub::DataBundle* bundle);
    void refreshShop(const std::string& key, zub::DataBundle* bundle);
    void itemPanelEffect(const std::string& key, zub::DataBundle* bundle);
    void getTipTimes();
    void checkTipOpen();

    // The row a cell's (or a half's) buy button buys, -1 for none.
    int32_t boughtBy(engine::Node* button) const;
    engine::Node* cell(int i) const;

    // The cell state switches of the template's parts.
    static void vipState(bool isOpen, engine::Node* cell);
    void smallCellsState(bool isOpen, engine::Node* cell);
    static void offIconState(bool isOpen, engine::Node* cell, const std::string& txt);
    static void desState(bool isOpen, engine::Node* cell, const std::string& txt);
    static void saleIconState(bool isOpen, engine::Node* cell, const std::string& iconPath);

  protected:
    void awake() override;
    void start() override;
    void update(float dt) override;
    void onDestroy() override;

  private:
    void changeScrollWidth(int idx);
    void suitContent(int shown);
    void fillCoins(engine::Node* c, int i, const std::vector<shopItem>& rows);
    void fillChips(engine::Node* c, int i, const std::vector<shopItem>& rows);
    void fillPowerUps(engine::Node* c, int i, const std::vector<shopItem>& rows);
    void fillPacks(engine::Node* c, int i, const std::vector<shopItem>& rows);
    void priceStep(engine::Node* c, const shopItem& r, const shopItem& target);
    // A seller is a cell or a half of a double cell; parts is its list, with its buy button.
    void bind(const PartList& parts, engine::Node* seller, const shopItem& row);
    void setAvailable(const PartList& parts, engine::Node* seller, bool available);
    void setTrsButtonColor(const PartList& parts, engine::Node* seller, engine::Color colour);
    void setButtonAnime(const PartList& parts, engine::Node* seller);
    static void stopSingleButtonAnime(const PartList& parts, engine::Node* seller);
    void playButtonAnimation();
    void stopButtonAnime();
    void updateVideoLock();
    void finishExit();

    engine::Node* bg_ = nullptr;
    engine::Node* itemPanel = nullptr;
    ShopPowerUps powerUps_;
    shop_gifts::FreeVideo video_;
    OfferPurchase purchase_;
    std::map<const engine::Node*, int32_t> bought_;
    int litTab_ = -1;
    bool closing_ = false;
};
