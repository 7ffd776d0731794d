/*
 * Turns the shop table into the cells, tabs, pages and badges the two shops draw. lobbyStrip walks
 * the rows in map order and lobbyPages then searches its result, while tabbedShelves groups the
 * same rows into four lists; the daily gift is drawn by weight with a number bounded by
 * dailyGiftWeight. Only specialsNow and cornerBadge read the player's data, and nothing here
 * changes it.
 */
#include "shop/ShopShelves.h"

#include <cmath>

#include "engine/base/Clock.h"
#include "player/PlayerData.h"

namespace shop_shelves {

namespace {

constexpr int kNewPlayerDays = 7;

using Kind = LobbyCell::Kind;

bool special(int kind) {
    return kind == LuckySale || kind == NewVipSale || kind == PassBundle;
}

// To be called only for kinds that special accepts: anything else would come out as Pass.
Kind specialKind(int kind) {
    return kind == LuckySale ? Kind::Lucky : kind == NewVipSale ? Kind::NewVip : Kind::Pass;
}

bool shows(int kind, const Specials& s) {
    return kind == LuckySale ? s.lucky : kind == NewVipSale ? s.newVip : s.pass;
}

// Coins and chips come two to a cell: a row fills the lower half of the last cell of its kind
// while that half is free, else it opens a new cell.
void addHalf(std::vector<LobbyCell>& strip, Kind kind, int32_t id, bool& top) {
    // While top is true the next row opens a new cell. Three coin rows 10, 11 and 12 in sequence
    // give the cells {10, 11} and {12, -1}; a cell of another kind in between also forces a new
    // one.
    if (!top && !strip.empty() && strip.back().kind == kind) {
        strip.back().lower = id;
        top = true;
        return;
    }
    strip.push_back({kind, id, -1});
    top = false;
}

}  // namespace

Specials specialsNow() {
    Specials s;
    const auto week = PlayerData::mNewPlayerShopTime.addDays(kNewPlayerDays);
    s.lucky = !PlayerData::isBuyShopItem(kLuckySaleId) &&
              (week - engine::Clock::now()).totalMinutes() > 0;
    s.newVip = !PlayerData::isBuyShopItem(kNewVip);
    s.pass = !PlayerData::isBuyShopItem(kPassBundle);
    return s;
}

std::vector<LobbyCell> lobbyStrip(const ShopItemMap& rows, const Specials& specials) {
    std::vector<LobbyCell> strip;
    bool goldTop = true;
    bool chipTop = true;
    bool panel = false;
    for (const auto& [id, row] : rows) {
        switch (row.pageIdx) {
            case GiftSale:
                strip.push_back({Kind::Gift, id, -1});
                break;
            case TipItem:
                strip.push_back({Kind::Daub, id, -1});
                break;
            case MoneyPack:
                addHalf(strip, Kind::Gold, id, goldTop);
                break;
            case ChipPack:
                addHalf(strip, Kind::Credit, id, chipTop);
                break;
            case ItemPack:
                if (!panel) strip.push_back({Kind::PowerUps, -1, -1});
                panel = true;
                strip.push_back({Kind::Pack, id, -1});
                break;
            default:
                if (special(row.pageIdx) && shows(row.pageIdx, specials))
                    strip.push_back({specialKind(row.pageIdx), id, -1});
                break;
        }
    }
    return strip;
}

Pages lobbyPages(const std::vector<LobbyCell>& strip) {
    Pages pages;
    const Kind starts[] = {Kind::Gold, Kind::Credit, Kind::PowerUps};
    for (int page = 1; page < 4; ++page) {
        // Starting from the page before gives the fallback: with coins at 3, no chips and the
        // panel at 9, the pages are 0, 3, 3, 9.
        pages.at[page] = pages.at[page - 1];
        for (size_t i = 0; i < strip.size(); ++i)
            if (strip[i].kind == starts[page - 1]) {
                pages.at[page] = static_cast<int>(i);
                break;
            }
    }
    return pages;
}

std::string cornerBadge(const shopItem& row) {
    if (row.canBuyDouble == 1 && !PlayerData::HadDoubleBuy(row.id)) return kDoubleBadge;
    if (row.pageIdx == ItemPack && row.offIcon != "-1" && !row.offIcon.empty()) return row.offIcon;
    return {};
}

Tabs tabbedShelves(const ShopItemMap& rows) {
    Tabs tabs;
    const shopItem* vip = nullptr;
    std::vector<shopItem> itemPacks;
    for (const auto& [id, row] : rows) {
        switch (row.pageIdx) {
            case MoneyPack:
                // The two free rows are the lobby shop's own cells.
                if (row.price >= 0) tabs.coins.push_back(row);
                break;
            case ChipPack:
                if (row.price >= 0) tabs.chips.push_back(row);
                break;
            case VipSale:
                tabs.powerUps.push_back(row);
                break;
            case GiftSale:
                if (id == kVipCard)
                    vip = &row;
                else
                    tabs.packs.push_back(row);
                break;
            case ItemPack:
                itemPacks.push_back(row);
                break;
            default:
                break;
        }
    }
    // The packs and the VIP card are held back until the walk ends, so their place in the tab does
    // not depend on where the table lists them.
    tabs.packs.insert(tabs.packs.end(), itemPacks.begin(), itemPacks.end());
    if (vip) tabs.coins.push_back(*vip);
    return tabs;
}

std::string discountBadge(const shopItem& row) {
    if (row.payType != 2 || row.price <= 0 || row.pseudoPrice <= row.price) return {};
    // A price of 199 against a former 399 is 50.1 and shows -50%; 999 against 1000 is 0.1, rounds
    // to 0 and gets no badge.
    const double off = 100.0 * (row.pseudoPrice - row.price) / row.pseudoPrice;
    const int percent = static_cast<int>(std::lround(off));
    if (percent <= 0) return {};
    std::string out = "-";
    out += std::to_string(percent);
    out += '%';
    return out;
}

// Weights of 0 or less are left out here exactly as in drawDailyGift; if the two differed, some r
// below the total could draw nothing.
int dailyGiftWeight(const DailyFreeGiftMap& table) {
    int total = 0;
    for (const auto& [id, row] : table)
        if (row && row->mWeight > 0) total += row->mWeight;
    return total;
}

const DailyFreeGift* drawDailyGift(const DailyFreeGiftMap& table, int r) {
    int sum = 0;
    for (const auto& [id, row] : table) {
        if (!row || row->mWeight <= 0) continue;
        sum += row->mWeight;
        // With weights 5 and 3, r 0 to 4 draws the first row and 5 to 7 the second; 8 or more
        // finds no row.
        if (sum > r) return row.get();
    }
    return nullptr;
}

int videoLockSeconds(engine::DateTime last, engine::DateTime now) {
    const double s = (now - last).totalSeconds();
    if (s < 0 || s > kVideoLockSeconds) return -1;
    // 20 seconds after the last video, 40 are left.
    return kVideoLockSeconds - (now - last).seconds();
}

}  // namespace shop_shelves
