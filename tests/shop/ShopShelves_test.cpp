// What the two shops put on their shelves: the lobby strip, its pages, the tabbed shop's tabs,
// the badges, the daily gift's draw and the video lock.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/GameData.h"
#include "lobby/LobbyFixture.h"
#include "player/PlayerData.h"
#include "shop/ShopShelves.h"

namespace {

using namespace shop_shelves;
using Kind = LobbyCell::Kind;

// Feeds small handmade tables to the shelf functions and compares the cells, badges and seconds
// they return, then checks the tabs and the corner badge on the shipped table. row and table build
// the input, and ids reduces rows to numbers that are easy to compare. The strip from lobbyStrip
// goes on into lobbyPages, which gives the index of the cell where each page starts. The shipped
// cases rest on LobbyTest for their tables and player state.
shopItem row(int id, int pageIdx, int price = 99, int payType = 2) {
    shopItem r;
    r.id = id;
    r.pageIdx = pageIdx;
    r.price = price;
    r.payType = payType;
    r.offIcon = "-1";
    return r;
}

// Rows go in as listed, and the order expected of the strip follows that listing.
ShopItemMap table(std::initializer_list<shopItem> rows) {
    ShopItemMap m;
    for (const shopItem& r : rows) m.set(r.id, r);
    return m;
}

std::vector<int> ids(const std::vector<shopItem>& rows) {
    std::vector<int> out;
    for (const shopItem& r : rows) out.push_back(r.id);
    return out;
}

TEST(ShopShelvesTest, TheLobbyStripFollowsTheTableTwoCoinsOrChipsToACell) {
    const ShopItemMap rows =
        table({row(28, GiftSale), row(27, TipItem), row(34, LuckySale), row(45, NewVipSale),
               row(32, shop_shelves::PassBundle), row(12, VipSale), row(1, MoneyPack, -1),
               row(11, MoneyPack, -1), row(0, MoneyPack), row(2, MoneyPack), row(3, MoneyPack),
               row(6, ChipPack), row(7, ChipPack), row(8, ChipPack), row(23, ItemPack),
               row(24, ItemPack), row(99, Max)});
    // These flags leave out the lucky sale 34 but keep 45 and 32; rows 12 and 99 get no cell at
    // all. Coins pair up as 1 with 11 and 0 with 2, and the odd 3 stands alone with -1 as its
    // second id. Packs get a cell each, behind a single power-up cell that carries no id.
    const std::vector<LobbyCell> strip = lobbyStrip(rows, {false, true, true});
    const std::vector<LobbyCell> expected = {
        {Kind::Gift, 28, -1},     {Kind::Daub, 27, -1}, {Kind::NewVip, 45, -1},
        {Kind::Pass, 32, -1},     {Kind::Gold, 1, 11},  {Kind::Gold, 0, 2},
        {Kind::Gold, 3, -1},      {Kind::Credit, 6, 7}, {Kind::Credit, 8, -1},
        {Kind::PowerUps, -1, -1}, {Kind::Pack, 23, -1}, {Kind::Pack, 24, -1}};
    EXPECT_EQ(strip, expected);
    const Pages pages = lobbyPages(strip);
    // Four specials put the coins at 4, three coin cells put the chips at 7, and two chip cells
    // put the power-ups at 9.
    EXPECT_EQ(pages.at[0], 0);
    EXPECT_EQ(pages.at[1], 4);
    EXPECT_EQ(pages.at[2], 7);
    EXPECT_EQ(pages.at[3], 9);
    // Every special shown once it still sells; none when all are taken.
    EXPECT_EQ(lobbyStrip(rows, {true, false, false})[2], (LobbyCell{Kind::Lucky, 34, -1}));
    // Without the flags 45 and 32 fall away, so 12 cells become 10; the gift and daub cells do not
    // depend on them.
    EXPECT_EQ(lobbyStrip(rows, {false, false, false}).size(), expected.size() - 2);
}

TEST(ShopShelvesTest, AStripWithoutChipsOrPacksKeepsItsPagesInOrder) {
    const std::vector<LobbyCell> strip =
        lobbyStrip(table({row(28, GiftSale), row(0, MoneyPack)}), {});
    const Pages pages = lobbyPages(strip);
    // The gift is cell 0 and the coins cell 1. Pages 2 and 3 have no cells of their own and reuse
    // that index, so the page starts never run backwards.
    EXPECT_EQ(pages.at[1], 1);
    EXPECT_EQ(pages.at[2], 1);  // no chips: the coins' page
    EXPECT_EQ(pages.at[3], 1);
}

TEST(ShopShelvesTest, TheDiscountBadgeComesFromTheFormerPrice) {
    struct Case {
        int price, pseudo, payType;
        const char* badge;
    } cases[] = {{299, 599, 2, "-50%"}, {499, 799, 2, "-38%"}, {1999, 2999, 2, "-33%"},
                 {8000, 0, 1, ""},      {499, 499, 2, ""},     {499, 0, 2, ""},
                 {0, 999, 2, ""}};
    // The cut is rounded to the nearest percent: 499 from 799 saves 300, which is 37.5 and a
    // little more, so it shows 38. A missing or equal former price or a price of zero gives no
    // badge.
    for (const Case& c : cases) {
        shopItem r = row(1, GiftSale, c.price, c.payType);
        r.pseudoPrice = c.pseudo;
        EXPECT_EQ(discountBadge(r), c.badge) << c.price << " " << c.pseudo;
    }
}

TEST(ShopShelvesTest, TheDailyGiftIsDrawnByWeight) {
    DailyFreeGiftMap gifts;
    for (auto [id, weight] : {std::pair{1, 1}, {2, 0}, {3, 3}}) {
        auto g = std::make_shared<DailyFreeGift>();
        g->mId = id;
        g->mWeight = weight;
        gifts.set(id, g);
    }
    ASSERT_EQ(dailyGiftWeight(gifts), 4);
    // A gift owns as many draw values as its weight: of the total 4, value 0 falls to gift 1 and 1
    // to 3 fall to gift 3, while gift 2 with weight 0 is never drawn. The value 4 is already out
    // of range.
    const int drawn[] = {1, 3, 3, 3};
    for (int r = 0; r < 4; ++r) EXPECT_EQ(drawDailyGift(gifts, r)->mId, drawn[r]) << r;
    EXPECT_EQ(drawDailyGift(gifts, 4), nullptr);
    for (auto& [id, g] : gifts) g->mWeight = 0;
    EXPECT_EQ(dailyGiftWeight(gifts), 0);
    EXPECT_EQ(drawDailyGift(gifts, 0), nullptr);
}

TEST(ShopShelvesTest, TheVideoLocksForAMinuteAndNeverCountsBelowZero) {
    const engine::DateTime last = engine::DateTime::ymd(2026, 3, 11, 10, 0, 0);
    // What is left is rounded up, so after half a second 59.5 shows as 60. The exact end still
    // counts as locked and shows 60 instead of 0; later times, and a clock that stands before the
    // last video, give -1.
    struct Case {
        double after;
        int shown;
    } cases[] = {{0, 60}, {0.5, 60}, {30, 30}, {59, 1}, {60, 60}, {61, -1}, {-5, -1}, {3600, -1}};
    for (const Case& c : cases)
        EXPECT_EQ(videoLockSeconds(last, last + engine::TimeSpan::fromSeconds(c.after)), c.shown)
            << c.after;
}

class ShippedShelvesTest : public LobbyTest {};

TEST_F(ShippedShelvesTest, TheTabbedShopsTabsComeFromTheLobbyKinds) {
    const Tabs tabs = tabbedShelves(GameData::mShopList);
    // The order within a tab is not the order of the ids: the VIP card ends the coins, 22 stands
    // between 15 and 16, and the gift sales 28 to 30 lead the packs.
    EXPECT_EQ(ids(tabs.coins), (std::vector<int>{0, 2, 3, 4, 5, kVipCard}));
    EXPECT_EQ(ids(tabs.chips), (std::vector<int>{6, 7, 8, 9, 10}));
    EXPECT_EQ(ids(tabs.powerUps), (std::vector<int>{12, 13, 14, 15, 22, 16, 17, 18, 19, 20, 21}));
    EXPECT_EQ(ids(tabs.packs), (std::vector<int>{28, 29, 30, 23, 24, 25, 26}));
    for (const shopItem& r : tabs.powerUps) EXPECT_NE(r.payType, 2) << r.id;  // bought for coins
}

TEST_F(ShippedShelvesTest, TheCornerBadgeShowsTheDoublingUntilItIsTaken) {
    const shopItem coins = *GameData::mShopList.find(0);
    const shopItem pack = *GameData::mShopList.find(24);
    const shopItem sale = *GameData::mShopList.find(28);
    EXPECT_EQ(cornerBadge(coins), kDoubleBadge);
    EXPECT_EQ(cornerBadge(pack), kDoubleBadge);
    EXPECT_EQ(cornerBadge(sale), "");  // a gift sale shows its own badge in its own place
    // Once the doubling is used, the coin pack has no badge left, while pack 24 falls back to its
    // own offIcon.
    PlayerData::SetDoubleBuy(0);
    PlayerData::SetDoubleBuy(24);
    EXPECT_EQ(cornerBadge(coins), "");
    EXPECT_EQ(cornerBadge(pack), pack.offIcon);
}

}  // namespace
