// Buried items: the free-cell choice, what each kind gives, the bomb chain, the start
// power-ups and the round's records.

#include "engine/ui/Image.h"
#include "rewards/ui_settleMent.h"
#include "round/RoundFixture.h"

namespace {

using Cell = GameManager::CellRef;

// Plays buried items on cards that start without any. A test lays an item with layItem(), then
// calls and daubs its cell, and reads the effect from the cards, the key count or usedItemBouns.
// SetUp() removes whatever the round's start has laid, since a leftover item would change those
// counts.
class BuriedTest : public RunningRoundTest {
  protected:
    void SetUp() override {
        RunningRoundTest::SetUp();
        for (auto& card : gm->mCards) {
            // The marker nodes are destroyed while their handles still exist; clearing the handles
            // first would leave the pictures on the cells. Kind and marker are stored apart under
            // the same cell index, so both arrays are reset.
            for (auto& marker : card.buriedMarker)
                if (engine::Node* m = marker.get()) m->destroy();
            card.buried.fill(0);
            card.buriedMarker.fill({});
        }
    }
    void callAndDaub(Cell c) {
        // The call has to come first: daubing an uncalled number is a wrong daub, which blocks the
        // card for a while.
        call(number(c.board, c.col, c.row));
        daub(c.board, c.col, c.row);
    }
    // Gives null for a cell whose marker handle is empty.
    engine::Node* marker(Cell c) const {
        return gm->mCards[static_cast<size_t>(c.board)]
            .buriedMarker[static_cast<size_t>(BingoCard::cell(c.col, c.row))]
            .get();
    }
};

TEST_F(BuriedTest, ABombDaubsItsNeighboursOnTheCardAfterASecond) {
    struct Case {
        Cell bomb;
        std::vector<Cell> daubs;
    };
    // A corner has two neighbours, an inner cell four, and the cell above the centre only three
    // that accept. The last two cases share card 1, but their cells do not overlap, so no
    // neighbour is already daubed.
    const Case cases[] = {
        {{0, 0, 0}, {{0, 1, 0}, {0, 0, 1}}},
        {{1, 1, 3}, {{1, 2, 3}, {1, 0, 3}, {1, 1, 4}, {1, 1, 2}}},
        {{1, 2, 1}, {{1, 3, 1}, {1, 1, 1}, {1, 2, 0}}},  // the free centre refuses
    };
    for (const Case& c : cases) {
        gm->layItem(3, c.bomb);
        EXPECT_EQ(gm->buriedKind(c.bomb), 3);
        // Read before the daub, so that the bomb's own cell adds one and each neighbour one more:
        // the second case ends at keys + 1 + 4.
        const int keys = gm->mKeyNum;
        callAndDaub(c.bomb);
        EXPECT_EQ(gm->mKeyNum, keys + 1);
        EXPECT_NE(gm->cellNode(c.bomb.board, c.bomb.col, c.bomb.row)->find("itemImage(Clone)"),
                  nullptr)
            << "the bomb stays on its cell";
        // The kind is cleared as soon as the bomb is used, although its picture stays.
        EXPECT_EQ(gm->buriedKind(c.bomb), 0);
        // The two runs bracket the delay: nothing at 0.8 seconds, all neighbours by 1.1.
        run(0.8);
        for (const Cell& n : c.daubs) EXPECT_FALSE(daubed(n.board, n.col, n.row));
        run(0.3);
        for (const Cell& n : c.daubs) EXPECT_TRUE(daubed(n.board, n.col, n.row));
        EXPECT_EQ(gm->mKeyNum, keys + 1 + static_cast<int>(c.daubs.size()));
    }
}

TEST_F(BuriedTest, BombsSideBySideChain) {
    gm->layItem(3, {0, 0, 4});
    gm->layItem(3, {0, 1, 4});
    callAndDaub({0, 0, 4});
    // The first bomb daubs the second after a second, and that daub starts a delay of its own. At
    // 1.05 seconds only {0, 1, 4} is daubed; by 2.05 the second bomb has reached {0, 2, 4} and {0,
    // 1, 3}.
    run(1.05);
    EXPECT_TRUE(daubed(0, 1, 4));
    EXPECT_FALSE(daubed(0, 2, 4));
    run(1.0);
    EXPECT_TRUE(daubed(0, 2, 4));
    EXPECT_TRUE(daubed(0, 1, 3));
}

TEST_F(BuriedTest, CoinBagsAndChestsAreKeptForTheSettlement) {
    gm->layItem(1, {0, 0, 0});
    gm->layItem(2, {1, 4, 4});
    EXPECT_EQ(marker({0, 0, 0})->getComponent<engine::Image>()->sprite, "Sprite/Item/itembg_5");
    EXPECT_EQ(marker({1, 4, 4})->getComponent<engine::Image>()->sprite, "Sprite/Item/itembg_2");
    // the kind is the model's, whatever the picture shows
    marker({0, 0, 0})->getComponent<engine::Image>()->sprite = "Sprite/Item/itembg_x";
    callAndDaub({0, 0, 0});
    callAndDaub({1, 4, 4});
    ASSERT_EQ(gm->usedItemBouns.usedMoneyBouns.size(), 1u);
    const int amount = gm->usedItemBouns.usedMoneyBouns[0];
    EXPECT_GE(amount, 10);
    EXPECT_LE(amount, 49);
    EXPECT_EQ(gm->usedItemBouns.boxCount, 1);
    engine::Node* flying = gm->node()->find("itemImage(Clone)");
    ASSERT_NE(flying, nullptr) << "the items fly off from the round's object";
    run(0.6);
    EXPECT_EQ(gm->node()->find("itemImage(Clone)"), nullptr);
}

TEST_F(BuriedTest, CoinBagsHoldTenToFortyNineCoins) {
    gm->usedItemBouns = {};
    for (int i = 0; i < 400; ++i) {
        gm->layItem(1, {0, 0, 0});
        // Activating the item directly needs no daub, so one cell can serve all 400 bags.
        gm->activeItem({0, 0, 0});
    }
    const auto& bags = gm->usedItemBouns.usedMoneyBouns;
    ASSERT_EQ(bags.size(), 400u);
    // Both ends must turn up, not just stay unbroken. If the 40 amounts are equally likely, 400
    // bags miss a given one about once in 25,000 times.
    EXPECT_EQ(*std::min_element(bags.begin(), bags.end()), 10);
    EXPECT_EQ(*std::max_element(bags.begin(), bags.end()), 49);
}

TEST_F(BuriedTest, AnInstantBingoAddsALineAndClaimsIt) {
    const int room = Global::mBingoCount;
    gm->layItem(4, {1, 3, 0});
    callAndDaub({1, 3, 0});
    // The line is counted at once, though only one cell is daubed; the claim that lowers the
    // room's count follows within the run below.
    EXPECT_EQ(gm->mCanBingo[1], 1);
    EXPECT_EQ(gm->mBingoBoardNumDic[1], 1);
    run(0.2);
    EXPECT_EQ(gm->mBingoNum, 1);
    EXPECT_EQ(Global::mBingoCount, room - 1);
}

TEST_F(BuriedTest, TheFirstBuryLandsWithoutThePuffAndLaterOnesWithIt) {
    gm->buryItems(1, {0, 0, 1});
    run(1.05);
    EXPECT_EQ(gm->buriedKind({0, 0, 1}), 1);
    EXPECT_TRUE(gm->mIsBruyItem);
    gm->buryItems(2, {0, 0, 2});
    bool puffed = false;
    // Looked at in every step, because the puff may be gone by the time the item is laid. The 128
    // steps bound the wait if nothing lands.
    for (int i = 0; i < 128 && gm->buriedKind({0, 0, 2}) == 0; ++i) {
        puffed = puffed || gm->cellNode(0, 0, 2)->find("useItem(Clone)") != nullptr;
        steps(1);
    }
    EXPECT_TRUE(puffed) << "the later bury lands with its puff, then the item is laid";
    EXPECT_EQ(gm->buriedKind({0, 0, 2}), 2);
}

TEST_F(BuriedTest, TheFreeCellChoiceLeavesOutWhatCannotTakeAnItem) {
    auto& state = gm->mCards[0];
    // Sets all 25 cell bits; the next two lines reopen two cells. With so few open, each choice
    // below has a single possible answer and does not depend on chance.
    state.card.daubed = (1u << 25) - 1;
    state.card.daubed &= ~(1u << BingoCard::cell(3, 3));
    state.card.daubed &= ~(1u << BingoCard::cell(4, 4));
    EXPECT_EQ(gm->chooseAvilibleSlot(0, {{0, 3, 3}}, false), (Cell{0, 4, 4}));
    gm->layItem(1, {0, 4, 4});
    // With the flag set, a cell that already holds an item is left out too, so {0, 4, 4} drops out
    // and {0, 3, 3} remains.
    EXPECT_EQ(gm->chooseAvilibleSlot(0, {}, true), (Cell{0, 3, 3}));
    EXPECT_EQ(gm->chooseAvilibleSlot(0, {{0, 3, 3}}, true), std::nullopt);
    state.card.daubed = (1u << 25) - 1;
    state.card.daubed &= ~(1u << BingoCard::cell(2, 2));  // only the centre is open
    EXPECT_EQ(gm->chooseAvilibleSlot(0, {}, false), std::nullopt);
}

TEST_F(BuriedTest, StartPowerUpsByRoom) {
    struct Case {
        int room;
        int coins, chests;
    };
    // Rooms 99 and 100 lie on either side of the limit: from 100 on, a card starts with its coin
    // bag but no chest.
    for (const Case& c : {Case{99, 1, 1}, Case{100, 1, 0}}) {
        for (auto& card : gm->mCards) card.buried.fill(0);
        Global::mCurFightLevel = c.room;
        const auto stock = PlayerData::mItemNum;
        gm->startUseRandomItem();
        for (const auto& card : gm->mCards) {
            EXPECT_EQ(std::count(card.buried.begin(), card.buried.end(), 1), c.coins) << c.room;
            EXPECT_EQ(std::count(card.buried.begin(), card.buried.end(), 2), c.chests) << c.room;
        }
        // The starting items are not taken from the player's stock, and they do not count as the
        // first bury either.
        EXPECT_EQ(PlayerData::mItemNum, stock);
        EXPECT_FALSE(gm->mIsBruyItem);
        EXPECT_LE(gm->mItemTime, 0);
    }
    Global::mCurFightLevel = 0;
}

TEST_F(BuriedTest, ThePlayedRoundHandsItsRecordsToTheSettlement) {
    gm->layItem(1, {0, 0, 1});
    gm->layItem(2, {0, 0, 3});
    // Daubs the whole of column 0. The record files these five cells under isRow[0], not isCol[0],
    // so code that reads it must go by that layout.
    for (int row = 0; row < 5; ++row) callAndDaub({0, 0, row});
    const BingoCondition& lines = gm->bingoConditions[0];
    EXPECT_TRUE(lines.isRow[0]);
    EXPECT_FALSE(lines.isCol[0]);
    EXPECT_FALSE(lines.isCorner);
    EXPECT_EQ(gm->usedItemBouns.boxCount, 1);
    ASSERT_EQ(gm->usedItemBouns.usedMoneyBouns.size(), 1u);
    const int coins = gm->usedItemBouns.usedMoneyBouns[0];

    const int64_t before = PlayerData::Money();
    Global::mBingoCount = 0;
    gm->checkGameOver();
    run(12);
    EXPECT_NE(engine::Node::findInScene("Canvas/UI_SettleMent(Clone)"), nullptr);
    // A lower bound, so that other pay from the round does not upset the check.
    EXPECT_GE(PlayerData::Money() - before, coins) << "the coin bag is paid with the round";
}

}  // namespace
