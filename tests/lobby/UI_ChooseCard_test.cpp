// The card chooser on the real lobby scene and the shipped configuration: its price with the
// collection discount, the unlock of bets, the card count, Play with and without enough chips,
// the bulb booster and closing back to the lobby.

#include <string>

#include "ChooserFixture.h"
#include "engine/template/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "lobby/UI_ChooseCard.h"
#include "player/RoundCharge.h"

// Discount arithmetic checked without a window: priceRate turns a buff into a factor, and
// discountedPrice applies it to one card and drops the fraction. The truncated card price is what
// gets multiplied, so buff 15 on 1000 gives 850, and 4 * 850 * 4 = 13600. The row with buff 30 and
// price 10 guards the precision: the float nearest 0.7 lies slightly below it, so a product in
// double would truncate to 6, while the float product rounds to 7.
TEST(UI_ChooseCardPrice, TheDiscountIsTakenInSinglePrecisionAndTruncated) {
    struct Case {
        int buff, price, bet, cards, total;
    };
    const Case cases[] = {
        {10, 10, 1, 1, 9},   {30, 10, 1, 1, 7},    {10, 100, 2, 4, 720},
        {0, 100, 1, 2, 200}, {20, 150, 3, 1, 360}, {15, 1000, 4, 4, 13600},
    };
    for (const Case& c : cases) {
        const float rate = UI_ChooseCard::priceRate(c.buff);
        const int perCard = UI_ChooseCard::discountedPrice(rate, c.price);
        EXPECT_EQ(c.bet * perCard * c.cards, c.total) << "buff " << c.buff << " price " << c.price;
    }
}

class ChooseCardTest : public ChooserTest {
  protected:
    // The lobby of a returning player and the chooser of a city, past its entrance.
    UI_ChooseCard* openCity(int city) {
        // The lobby is entered on the first call; a later call in the same test opens the chooser
        // from the lobby already there.
        if (!lobby && !enterLobby()) return nullptr;
        lobby->keyChooseCard(city);
        run(1.0);
        // The result is null when no chooser appeared, so callers assert on it before using it.
        engine::Node* n = find(kChooser);
        return n ? n->getComponent<UI_ChooseCard>() : nullptr;
    }
    std::string chooserText(const std::string& path) const {
        return textAt(std::string(kChooser) + "/" + path);
    }
    std::string cost() const { return chooserText("mask/choosecard/Play/spend/Text"); }
    // The last toast shown on the chooser, empty when none.
    std::string toast() const {
        engine::Node* chooser = find(kChooser);
        std::string last;
        // Later children overwrite earlier ones, so with several toasts still present the last in
        // child order wins. A missing chooser ends the loop at once and yields the empty string.
        for (int i = 0; chooser && i < chooser->childCount(); ++i)
            if (chooser->child(i)->name() == "toastText")
                if (auto* t = chooser->child(i)->getComponent<engine::Text>()) last = t->text;
        return last;
    }
};

TEST_F(ChooseCardTest, TheCostShowsBetTimesDiscountedPriceTimesCards) {
    returningPlayer(5);
    PlayerData::mCardNum = 2;
    PlayerData::mRatio = 1;
    UI_ChooseCard* chooser = openCity(0);
    ASSERT_NE(chooser, nullptr);
    // 1 * 100 * 2 = 200; four cards make it 400, and bet 2 then 800.
    EXPECT_EQ(cost(), "200");  // city 0: 100 a card, no stars
    EXPECT_EQ(chooserText("mask/choosecard/ChooseBet/bgBtn/Text"), "X1");
    tapChooser("mask/choosecard/FourCards");
    EXPECT_EQ(cost(), "400");
    tapChooser("mask/choosecard/ChooseBet/bgBtn/AddButton");
    EXPECT_EQ(cost(), "800");
    EXPECT_EQ(chooserText("mask/choosecard/ChooseBet/bgBtn/Text"), "X2");
    // Both choices are in PlayerData as soon as they are tapped, without waiting for Play.
    EXPECT_EQ(PlayerData::mRatio, 2);
    EXPECT_EQ(PlayerData::mCardNum, 4);
}

TEST_F(ChooseCardTest, AStarredCityDiscountsEveryCard) {
    returningPlayer(5);
    // The star is in place before the window opens, because the prices below are read without a
    // further tap.
    LevelManager::setCollectLevel(0);  // star 1: a buff of 10
    PlayerData::mCardNum = 4;
    PlayerData::mRatio = 2;
    UI_ChooseCard* chooser = openCity(0);
    ASSERT_NE(chooser, nullptr);
    // mPricePre is one card after the discount, 100 less 10%; mPrice adds the bet, 2 * 90 = 180;
    // the cost adds the cards, 4 * 180 = 720.
    EXPECT_EQ(chooser->mPricePre, 90);
    EXPECT_EQ(chooser->mPrice, 180);
    EXPECT_EQ(cost(), "720");
}

TEST_F(ChooseCardTest, PlayOneChipShortIsRefusedAndTakesNothing) {
    returningPlayer(5);
    PlayerData::mCardNum = 2;
    PlayerData::mRatio = 1;
    PlayerData::mTipTimes = 3;
    ASSERT_NE(openCity(0), nullptr);
    // With the tip switched on, a started round uses up one of the three tips, so an unchanged
    // count after the refusal shows that no start went through.
    tapChooser("Btn_changeTipState");
    ASSERT_TRUE(PlayerData::isOpenTip);
    // The stake is 200, so 199 is the closest miss. It is set after opening, which makes the press
    // itself do the comparison with the current chips.
    PlayerData::setChip(199);
    const int cardsBefore = PlayerData::mCardCount;
    tapChooser("mask/choosecard/Play");
    EXPECT_EQ(toast(), "Need more chip ");
    EXPECT_FALSE(Global::mIsKeyChooseCard);
    // A start takes 0.8 s, so waiting a full second would expose one that went ahead in spite of
    // the toast.
    run(1.0);
    EXPECT_EQ(PlayerData::Chip(), 199);
    EXPECT_EQ(PlayerData::mTipTimes, 3);
    EXPECT_EQ(PlayerData::mCardCount, cardsBefore);
    EXPECT_EQ(engine::SceneManager::currentScene(), "");
    EXPECT_NE(find(kChooser), nullptr);

    // With the chip found, Play may be pressed again and starts the round.
    PlayerData::setChip(200);
    tapChooser("mask/choosecard/Play");
    EXPECT_TRUE(Global::mIsKeyChooseCard);
    run(1.0);
    EXPECT_EQ(PlayerData::Chip(), 0);
    EXPECT_EQ(PlayerData::mTipTimes, 2);
    EXPECT_EQ(engine::SceneManager::currentScene(), "Game");
    // The chips have already left the player while the charge is pending, which is why the refund
    // can bring 0 back to 200.
    EXPECT_TRUE(RoundCharge::pending()) << "the stake waits for the round's set-up";
    EXPECT_TRUE(RoundCharge::refund());
    EXPECT_EQ(PlayerData::Chip(), 200);
    EXPECT_EQ(Global::mCurFightLevel, 0);
    EXPECT_EQ(Global::mBoradNum, 2);
    EXPECT_EQ(Global::mRatioNum, 1);
    EXPECT_FALSE(Global::isOpenCard);
    EXPECT_EQ(eventCount("select_num2"), 1);
}

// A round whose scene cannot be built takes no chips and says so; Play stays usable.
TEST_F(ChooseCardTest, ARoundThatCannotBeBuiltTakesNothingAndSaysSo) {
    returningPlayer(5);
    PlayerData::mCardNum = 2;
    PlayerData::mRatio = 1;
    ASSERT_NE(openCity(0), nullptr);
    // The broken registration comes after the chooser is open, so it affects just the step from
    // Play to the round.
    engine::Templates::registerDataScene("Game", "Scenes/NoSuchRound");
    PlayerData::setChip(1000);
    tapChooser("mask/choosecard/Play");
    run(1.0);
    EXPECT_EQ(PlayerData::Chip(), 1000);
    EXPECT_EQ(toast(), "The round cannot be opened. Nothing was charged.");
    EXPECT_FALSE(Global::mIsKeyChooseCard);
    // A scene change still queued by the failed start would take effect here and show up in the
    // next check.
    engine::SceneManager::applyPending();
    EXPECT_EQ(engine::SceneManager::currentScene(), "");
    EXPECT_NE(find(kChooser), nullptr);
    // The registration outlives this window, so it is put back for whatever runs next. The checks
    // since it was replaced are EXPECTs, so a failure among them still reaches this line.
    engine::Templates::registerDataScene("Game", "Scenes/Game");
    engine::SceneManager::registerScene("Game", [] {});
}

TEST_F(ChooseCardTest, CardTapsCountAsPlayedOnlyAtPlay) {
    returningPlayer(5);
    PlayerData::setChip(100000);
    const int before = PlayerData::mCardCount;
    ASSERT_NE(openCity(0), nullptr);
    // Three of the five taps are on FourCards, hence the event count of 3. It is also the last
    // tap, so the round is played with four cards.
    for (const char* b : {"FourCards", "OneCards", "FourCards", "TwoCards", "FourCards"})
        tapChooser(std::string("mask/choosecard/") + b);
    EXPECT_EQ(PlayerData::mCardCount, before);
    EXPECT_EQ(eventCount("count_tap_fourcards"), 3);
    tapChooser("mask/choosecard/Play");
    tapChooser("mask/choosecard/Play");  // a second press while starting is ignored
    run(1.0);
    // Two presses of Play add four cards and take 400 chips once; a second start would show as 8
    // and 800.
    EXPECT_EQ(PlayerData::mCardCount, before + 4);
    EXPECT_EQ(PlayerData::Chip(), 100000 - 400);
    EXPECT_EQ(Global::mBoradNum, 4);
    EXPECT_EQ(engine::SceneManager::currentScene(), "Game");
}

TEST_F(ChooseCardTest, BetsOpenByLevelAndEveryControlUsesOneRule) {
    struct Case {
        int level, highest, nextUnlock;
    };
    // nextUnlock is the level that opens the bet after the highest one. At level 7 bet 2 is the
    // highest, and bet 3 opens at 8. From level 18 on bet 4 is open, and 0 stands for no further
    // bet.
    const Case cases[] = {{1, 1, 3},  {2, 1, 3},   {3, 2, 8},  {7, 2, 8},
                          {8, 3, 18}, {17, 3, 18}, {18, 4, 0}, {60, 4, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(UI_ChooseCard::highestBet(c.level), c.highest) << c.level;
        EXPECT_EQ(UI_ChooseCard::unlockLevel(c.highest + 1), c.nextUnlock) << c.level;
    }
    EXPECT_EQ(UI_ChooseCard::unlockLevel(2), 3);
    EXPECT_EQ(UI_ChooseCard::unlockLevel(3), 8);
    EXPECT_EQ(UI_ChooseCard::unlockLevel(4), 18);

    // At level 5 bets 1 and 2 are open: the plus button and the boxes stop at the same bet.
    returningPlayer(5);
    PlayerData::mRatio = 1;
    UI_ChooseCard* chooser = openCity(0);
    ASSERT_NE(chooser, nullptr);
    tapChooser("mask/choosecard/ChooseBet/bgBtn/AddButton");
    EXPECT_EQ(chooser->m_priceRatio, 2);
    tapChooser("mask/choosecard/ChooseBet/bgBtn/AddButton");
    EXPECT_EQ(chooser->m_priceRatio, 2);
    EXPECT_EQ(toast(), "Unlock at level 8");
    tapChooser("mask/choosecard/ChooseBet/content/RATIO1");
    EXPECT_EQ(chooser->m_priceRatio, 1);
    // A refused box leaves the bet where it was, here at 1, instead of moving it to the highest
    // open bet.
    tapChooser("mask/choosecard/ChooseBet/content/RATIO3");
    EXPECT_EQ(chooser->m_priceRatio, 1);
    EXPECT_EQ(toast(), "Unlock at level 8");
    tapChooser("mask/choosecard/ChooseBet/content/RATIO4");
    EXPECT_EQ(toast(), "Unlock at level 18");
    tapChooser("mask/choosecard/ChooseBet/content/RATIO2");
    EXPECT_EQ(chooser->m_priceRatio, 2);
    EXPECT_EQ(PlayerData::mRatio, 2);
    auto* add = find(std::string(kChooser) + "/mask/choosecard/ChooseBet/bgBtn/AddButton")
                    ->getComponent<engine::Image>();
    // Bet 2 is the highest at level 5, so the plus button is grey even though the bet was reached
    // through a box.
    EXPECT_TRUE(add->grey);
}

TEST_F(ChooseCardTest, AtLevelOneTheHighestBetIsOneWhateverTheTableSays) {
    // The reward table is shared, so a copy is kept and written back at the end. No ASSERT stands
    // between the two, so a failed check cannot skip the restoring.
    const auto shipped = GameData::mlevelUpRewards;
    // With 3 in every row, an answer of 1 at level 1 cannot have come from the table.
    for (LevelUpReward& row : GameData::mlevelUpRewards) row.m_ratio = 3;
    EXPECT_EQ(UI_ChooseCard::highestBet(1), 1);
    EXPECT_EQ(UI_ChooseCard::highestBet(2), 3) << "above level 1 the table decides";
    GameData::mlevelUpRewards = shipped;
}

TEST_F(ChooseCardTest, ASavedBetAboveTheOpenOneStartsAtTheHighestOpen) {
    returningPlayer(3);
    // Level 3 opens bets 1 and 2, so the saved 4 is lowered to 2. The card count of 3 becomes 2,
    // and the cost is 2 * 100 * 2 = 400.
    PlayerData::mRatio = 4;
    PlayerData::mCardNum = 3;  // not a count the window offers
    UI_ChooseCard* chooser = openCity(0);
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->m_priceRatio, 2);
    EXPECT_EQ(PlayerData::mCardNum, 2);
    EXPECT_EQ(cost(), "400");
}

TEST_F(ChooseCardTest, ClosingWhileAStartWaitsLeavesTheNextWindowFreeToStart) {
    returningPlayer(5);
    PlayerData::setChip(1000);
    ASSERT_NE(openCity(0), nullptr);
    tapChooser("mask/choosecard/Play");
    tapChooser("CloseBtn");  // within the start's 0.8 s
    // The wait covers both the closing and the 0.8 s of the start, so a start that survived its
    // window would have charged or changed the scene by now.
    run(1.5);
    EXPECT_EQ(find(kChooser), nullptr);
    // Play raises this flag, so closing has to lower it again before another window can start a
    // round.
    EXPECT_FALSE(Global::mIsKeyChooseCard);
    EXPECT_EQ(PlayerData::Chip(), 1000);
    EXPECT_EQ(engine::SceneManager::currentScene(), "");
    ASSERT_NE(openCity(0), nullptr);
    tapChooser("mask/choosecard/Play");
    run(1.0);
    EXPECT_EQ(engine::SceneManager::currentScene(), "Game");
    // One stake of 200 is gone from 1000, so the abandoned press left no late charge behind.
    EXPECT_EQ(PlayerData::Chip(), 800);
}
