#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/ShopTables.h"
#include "engine/base/DateTime.h"

// What the two shops put on their shelves, as plain data the windows draw.
//
// A row's pageIdx is the lobby shop's cell kind (ShopItemType); the shipped table is laid out in
// the lobby shop's strip order. The tabbed shop derives its four tabs from the same kinds, so both
// shops read the field one way. pseudoPrice is always the struck former price in whole cents; a
// "-N%" badge is worked out from it and the price.
namespace shop_shelves {

enum ShopItemType {
    GiftSale = 0,
    TipItem = 1,
    VipSale = 2,  // the single power-ups: no cell of their own in the lobby shop
    MoneyPack = 3,
    ChipPack = 4,
    ItemPack = 5,
    LuckySale = 6,
    NewVipSale = 7,
    PassBundle = 8,
    Max = 9,
};

constexpr int32_t kVipCard = 31;
constexpr int32_t kPassBundle = 32;
constexpr int32_t kLuckySaleId = 34;
constexpr int32_t kNewVip = 45;

// One cell of the lobby shop's strip. Coin and chip cells hold two halves (upper, lower; -1 when
// the table has no row for it); the others one row; the power-up panel none.
struct LobbyCell {
    enum class Kind { Gift, Daub, Lucky, NewVip, Pass, Gold, Credit, PowerUps, Pack };
    Kind kind = Kind::Gift;
    int32_t id = -1;     // the row of a one-row cell, the upper half of a coin or chip cell
    int32_t lower = -1;  // the lower half of a coin or chip cell

    bool operator==(const LobbyCell&) const = default;
};

// Which special offers still sell (their one-time bits and the new-player week).
struct Specials {
    bool lucky = false;
    bool newVip = true;
    bool pass = true;
};
Specials specialsNow();

// The strip in table order: gift and special cells, coins (the free-video and daily-gift rows
// among them), chips, the power-up panel before the first pack, then the packs.
std::vector<LobbyCell> lobbyStrip(const ShopItemMap& rows, const Specials& specials);

// The four pages of the lobby shop: the index of the cell each starts at (coins, chips, power-ups
// fall back to the page before when the strip has none of them).
struct Pages {
    int at[4] = {0, 0, 0, 0};
};
Pages lobbyPages(const std::vector<LobbyCell>& strip);

// The corner badge of a coin, chip, daub or pack cell: the "100% more" badge while a doubling
// row's first taking is still to come, else a pack row's own badge, else none (empty).
std::string cornerBadge(const shopItem& row);
inline constexpr const char* kDoubleBadge = "Sprite/UI/Shop/shop_100more";

// The rows of the tabbed shop's four tabs.
struct Tabs {
    std::vector<shopItem> coins;     // the priced coin packs, then the VIP card
    std::vector<shopItem> chips;     // the chip packs
    std::vector<shopItem> powerUps;  // the single power-ups bought with coins
    std::vector<shopItem> packs;     // the gift sales (not the VIP card), then the power-up packs
};
Tabs tabbedShelves(const ShopItemMap& rows);

// "-50%" for a money row sold below its former price; empty when there is no saving.
std::string discountBadge(const shopItem& row);

// The row of a weighted table drawn by r in 0 .. total - 1; null when the weights sum to 0.
const DailyFreeGift* drawDailyGift(const DailyFreeGiftMap& table, int r);
int dailyGiftWeight(const DailyFreeGiftMap& table);

// The free video's one-minute lock: the seconds left to show, or -1 when the button is free
// (no lock, or the clock was set back before the last video).
int videoLockSeconds(engine::DateTime last, engine::DateTime now);
constexpr int kVideosADay = 3;
constexpr int kVideoLockSeconds = 60;

}  // namespace shop_shelves
