/*
 * Grants a money-priced shop row and prints cent prices: takeOffer raises the spending total, sets
 * the one-time bit, grants through the reward dialog, saves, and only then tells the listeners and
 * starts the backup upload.
 */
#include "shop/ShopOffer.h"

#include <cstdio>

#include <cstdint>
#include <limits>
#include <string>

#include "core/BroadcastCenter.h"
#include "core/DataBundle.h"
#include "core/GameData.h"
#include "core/Global.h"
#include "engine/base/Log.h"
#include "lobby/MianCamera.h"
#include "player/PlayerData.h"
#include "player/services/AccountUtils.h"

void takeOffer(int id) {
    const shopItem* item = GameData::mShopList.find(id);
    if (item == nullptr) {
        engine::Log::error("takeOffer: no shop item " + std::to_string(id));
        return;
    }
    // The sum is taken in 64 bits and capped at the int32 maximum, so a large total sticks there
    // instead of wrapping; a negative price adds nothing.
    const int64_t spent = int64_t{PlayerData::m_payCount} + std::max(item->price, 0);
    PlayerData::m_payCount =
        static_cast<int32_t>(std::min<int64_t>(spent, std::numeric_limits<int32_t>::max()));
    if (id >= 0 && id < 64)
        PlayerData::mGift =
            static_cast<int64_t>(static_cast<uint64_t>(PlayerData::mGift) | (uint64_t{1} << id));
    MianCamera::showShopRewardDialog(*item, true);
    PlayerData::saveToFile();
    auto bundle = zub::DataBundle::getDefaultBundle();
    bundle->setValue("payidx", id);
    zub::BroadcastCenter::BoradCast(Global::BUY_SUCCESS_NEW, bundle);
    AccountUtils::upLoadRecord();
}

std::string dollarPrice(int cents) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "$%d.%02d", cents / 100, cents % 100);
    return buf;
}
