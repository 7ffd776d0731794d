#include "shop/ShopUtils.h"

#include <algorithm>
#include <limits>
#include <string>

#include "core/AudioManager.h"
#include "core/BroadcastCenter.h"
#include "core/DataBundle.h"
#include "core/GameData.h"
#include "core/Global.h"
#include "engine/base/Log.h"
#include "lobby/MianCamera.h"
#include "player/PlayerData.h"
#include "player/services/AccountUtils.h"

namespace {

constexpr int32_t kDaubAlert = 27;
constexpr int32_t kBingoPass = 32;
constexpr int32_t kNewVip = 33;
constexpr int32_t kNewPlayer = 34;

void addSpending(int price) {
    const int64_t spent = int64_t{PlayerData::m_payCount} + std::max(price, 0);
    PlayerData::m_payCount =
        static_cast<int32_t>(std::min<int64_t>(spent, std::numeric_limits<int32_t>::max()));
}

}  // namespace

void ShopUtils::takeOffer(int32_t shopId) {
    Global::m_curRequestBuyIdx = shopId;
    if (shopId == kBingoPass) {
        PlayerData::mBuyPassBundle = true;
        PlayerData::saveToFile();
    }
    const shopItem* found = GameData::mShopList.find(shopId);
    if (!found) {
        engine::Log::error("takeOffer: no shop row " + std::to_string(shopId));
        return;
    }
    // The grant and the listeners may open windows that outlive a table reload: keep a copy.
    const shopItem row = *found;
    addSpending(row.price);
    PlayerData::setBuyShopItem(shopId);
    if (shopId == kBingoPass || shopId == kNewVip || shopId == kNewPlayer)
        PlayerData::RemoveAds();
    else if (shopId == kDaubAlert)
        PlayerData::buyTipsToday = true;
    MianCamera::showShopRewardDialog(row, true);
    auto bundle = zub::DataBundle::getDefaultBundle();
    bundle->setValue("payidx", shopId);
    zub::BroadcastCenter::BoradCast(Global::BUY_SUCCESS_NEW, bundle);
    // Rows the grant passes over reach the disk only here: the backup must carry the purchase.
    PlayerData::saveToFile();
    AccountUtils::upLoadRecord();
}

bool ShopUtils::buyWithCoins(const shopItem& row) {
    if (row.price < 0) {
        engine::Log::error("buyWithCoins: shop row " + std::to_string(row.id) + " has no price");
        return false;
    }
    if (PlayerData::Money() < row.price) return false;
    // A pack's grant saves once it has added everything: the coins go in the same save, so the
    // file never holds the payment without the goods. Other grants pay in a save of their own.
    const bool grantSaves = row.shopType == 4 || row.shopType == 6;
    PlayerData::addMoney(-row.price, !grantSaves);
    MianCamera::showShopRewardDialog(row, false);
    AudioManager::playAudio("se_buy");
    return true;
}
