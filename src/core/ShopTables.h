#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/RewardStruct.h"
#include "engine/base/OrderedMap.h"

// Rows of the shop and reward tables: "shopNew" ("shopNew_ios"), "shop", "rewardItems" and
// "dailyFreeGift".

// One offer (value record), fields in table order.
struct shopItem {
    int id = 0;
    std::string name;
    std::string des;
    int price = 0;  // whole US cents, or coins for offers priced in coins
    int payType = 0;
    int pageIdx = 0;
    std::string icon;
    std::string title;
    std::string giftIcon;  // attribute "gitfIcon"
    int pseudoPrice = 0;
    std::string sku;
    int hotSale = 0;
    std::string offIcon;
    int shopType = 0;  // attribute "rewardTypes"
    std::vector<int> rewardIds;
    std::vector<int> rewardPros;
    std::vector<int> rewardNums;
    int buyLimit = 0;
    int canBuyDouble = 0;
    // Absent (not empty) unless both "rewardIds" and "rewardNums" have a second ";" group.
    std::optional<RewardList> m_dailyBonus;
};

using ShopItemMap = engine::OrderedMap<int, shopItem>;

// A row of the second shop table (value record). The four number properties are kept masked in
// memory so that a memory editor cannot find them; the getters give the plain value.
struct shopData {
    int idx = 0;
    std::string m_name;
    std::string m_describ;
    int m_payType = 0;
    int m_pageIdx = 0;
    std::string m_icon;
    std::string m_priceicon;

    int Price() const { return price_.get(); }
    void setPrice(int v) { price_.set(v); }
    int Xunzhang() const { return xunzhang_.get(); }
    void setXunzhang(int v) { xunzhang_.set(v); }
    int General() const { return general_.get(); }
    void setGeneral(int v) { general_.set(v); }
    int Money() const { return money_.get(); }
    void setMoney(int v) { money_.set(v); }

  private:
    class Masked {
      public:
        Masked() { set(0); }
        int get() const { return static_cast<int>(stored_ ^ mask_); }
        void set(int v);

      private:
        uint32_t mask_ = 0;
        uint32_t stored_ = 0;
    };

    Masked price_;
    Masked xunzhang_;
    Masked general_;
    Masked money_;
};

using ShopDataMap = engine::OrderedMap<int, shopData>;

// Description of one reward id (value record).
struct reward {
    int id = 0;
    std::string name;
    std::string des;
    int rewardType = 0;  // the reward kind, 0 to 7
    std::string icon;
    std::optional<std::vector<int>> sheetIndex;  // absent when "sheetIndexs" is empty
    int canuse = 0;
    int exchange = 0;
};

using RewardTableMap = engine::OrderedMap<int, reward>;

// One weighted gift of the shop's daily free gift (shared record).
struct DailyFreeGift {
    int mId = 0;
    int mRewardType = 0;
    int mRewardNum = 0;
    int mWeight = 0;
    std::string mIcon;
};

using DailyFreeGiftMap = engine::OrderedMap<int, std::shared_ptr<DailyFreeGift>>;
