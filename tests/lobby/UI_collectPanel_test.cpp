// The island collection panel on its template and the shipped city tables.

#include <string>

#include "LobbyFixture.h"
#include "engine/ui/Image.h"
#include "lobby/UI_collectPanel.h"

class CollectPanelTest : public LobbyTest {
  protected:
    // Builds the panel under a canvas of its own, so a test can open several. init is called here
    // by hand, and the panel may be null, which callers assert on.
    UI_collectPanel* open(int city) {
        engine::Node* parent = engine::Node::create("Canvas");
        parent->addComponent<engine::RectTransform>();
        UI_collectPanel* panel = UI_collectPanel::showDialog(city, parent);
        if (panel) panel->init();
        return panel;
    }
    // A missing node comes back as a marker holding its path, so the failed comparison names what
    // was not found.
    static std::string text(engine::Node* base, const std::string& path) {
        engine::Node* n = base->find(path);
        return n ? n->getComponent<engine::Text>()->text : "<missing " + path + ">";
    }
};

TEST_F(CollectPanelTest, PiecesAreShownAgainstTheCapsOfTheStarLevelAndNeverWrittenBack) {
    LevelManager::addLevel(0);
    // Row 0 holds the caps that apply before the first star.
    const auto& caps = GameData::mCollectReward.at(0)[0]->m_condition;
    // Seven pieces too many: the page has to show cap/cap with the mask off, while the stored
    // count keeps its surplus.
    PlayerData::mCollect[0] = caps[0] + 7;  // more than the cap
    PlayerData::mCollect[1] = 1;
    UI_collectPanel* panel = open(0);
    ASSERT_NE(panel, nullptr);
    engine::Node* page = panel->m_collectPanel.get();
    ASSERT_EQ(page->childCount(), 6);
    const std::string cap0 = std::to_string(caps[0]);
    EXPECT_EQ(text(page->child(0), "Text"), cap0 + "/" + cap0);
    EXPECT_FALSE(page->child(0)->find("Image/mask")->activeSelf());
    EXPECT_EQ(PlayerData::mCollect[0], caps[0] + 7);
    EXPECT_EQ(text(page->child(1), "Text"), "1/" + std::to_string(caps[1]));
    EXPECT_TRUE(page->child(1)->find("Image/mask")->activeSelf());
    // The bar is the plain share, 1 piece out of the cap. The tolerance absorbs float rounding.
    EXPECT_NEAR(
        page->child(1)->find("progressBg/progressBar")->getComponent<engine::Image>()->fillAmount,
        1.0f / static_cast<float>(caps[1]), 1e-5);
    // The puzzle table is keyed one above the city index, so city 0 reads entry 1.
    const auto& bonus = *GameData::mPuzzleReward.at(1);
    EXPECT_EQ(text(page->child(3), "des/num"), UI_collectPanel::bonusText(0, 3));
    EXPECT_EQ(UI_collectPanel::bonusText(0, 3), std::string("+") + std::to_string(bonus.mMoney));
    EXPECT_EQ(UI_collectPanel::bonusText(0, 1), std::string("-") + std::to_string(bonus.mCd));
}

TEST_F(CollectPanelTest, TheIslandPageShowsStarBonusesAndTheCurrentReward) {
    LevelManager::addLevel(0);
    // Raises city 0 to its first star, which makes row 1 the current one for the icon, the
    // description and the reward.
    LevelManager::setCollectLevel(0);
    UI_collectPanel* panel = open(0);
    ASSERT_NE(panel, nullptr);
    engine::Node* island = panel->m_islandPanel.get();
    const auto& rows = GameData::mCollectReward.at(0);
    EXPECT_EQ(island->find("Img_Icon")->getComponent<engine::Image>()->sprite, rows[1]->m_iconPath);
    EXPECT_EQ(island->find("Panel_StarDes")
                  ->child(0)
                  ->find("icon")
                  ->getComponent<engine::Image>()
                  ->sprite,
              Global::STAR_LOCK_PATH);
    EXPECT_EQ(island->find("Panel_StarDes")
                  ->child(1)
                  ->find("icon")
                  ->getComponent<engine::Image>()
                  ->sprite,
              Global::STAR_UNLOCK_PATH);
    const std::string& des = rows[1]->m_buffDes;
    const size_t at = des.find("{1}");
    ASSERT_NE(at, std::string::npos);
    // The three characters "{1}" give way to the value and a percent sign; the text on either side
    // stays. The assertion before this keeps npos out of the arithmetic.
    const std::string expected =
        des.substr(0, at) + std::to_string(rows[1]->m_buffValue) + "%" + des.substr(at + 3);
    EXPECT_EQ(text(island->find("Panel_StarDes")->child(0), "Txt_Describ"), expected);
    const auto reward = rows[1]->getReward();
    engine::Node* slots = island->find("Panel_Reward");
    int j = 0;
    // Slots are filled from the left in the order in which the reward is iterated, so the slot
    // index just counts along.
    for (const auto& [id, n] : reward) {
        engine::Node* slot = slots->child(j++);
        EXPECT_TRUE(slot->activeSelf());
        EXPECT_EQ(text(slot, "Txt_Describ"), std::to_string(n));
        if (id == 17) {
            EXPECT_FLOAT_EQ(slot->find("icon")->localScale().x, 0.5f);
        }
    }
    // Makes sure the half-size check in the loop really ran; without entry 17 it would be skipped
    // unnoticed.
    EXPECT_TRUE(reward.contains(17));
}

// Event names count cities from 1, so city 2 logs "select_3". Opening already counts as one view
// of the island tab, which is why returning to it gives 2.
TEST_F(CollectPanelTest, OpeningLogsTheIslandTabOnceAndEachSwitchOnce) {
    UI_collectPanel* panel = open(2);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(eventCount("select_3_isl"), 1);
    EXPECT_FALSE(panel->m_collectPanel->activeSelf());
    panel->keyCollectTab();
    EXPECT_TRUE(panel->m_collectPanel->activeSelf());
    EXPECT_EQ(eventCount("select_3_coll"), 1);
    panel->keyIslandTab();
    EXPECT_EQ(eventCount("select_3_isl"), 2);
}

TEST_F(CollectPanelTest, CitiesOneAndSevenUseTheLargeTitle) {
    // City 0 stands for the ordinary title, so the test would also notice if the large one were
    // used everywhere.
    for (int city : {0, 1, 7}) {
        UI_collectPanel* panel = open(city);
        ASSERT_NE(panel, nullptr);
        const bool large = city == 1 || city == 7;
        EXPECT_EQ(
            panel->m_root->find("Img_Title")->getComponent<engine::Image>()->sprite,
            large ? "Sprite/UI/building/title_bg_large" : "Sprite/UI/building/title_bg_middle");
    }
}

TEST_F(CollectPanelTest, ClosingPlaysOutOnceAndCallsBack) {
    UI_collectPanel* panel = open(0);
    ASSERT_NE(panel, nullptr);
    int calls = 0;
    // The counter is captured by reference, so the callback has to run before the test returns,
    // which the second wait allows for.
    panel->mCloseCallback = [&] { ++calls; };
    engine::Ref<UI_collectPanel> ref(panel);
    run(0.6);
    panel->keyExit();
    // The second exit arrives while the panel is still playing out. It must neither call back
    // again nor disturb the removal.
    panel->keyExit();
    run(0.6);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(ref);
}

// The last four digits are the year; what precedes them is the month followed by a two-digit day,
// or by a one-digit day when just two digits are left. So 352026 is 35 and 2026, March 5. Three
// digits are read as a one-digit month: 112 is January 12, not November 2. A value with nothing
// before the year, a month of 13, zero or a negative number gives an empty text.
TEST(CollectPanelDates, StoredCompletionDatesReadAsMonthDayYear) {
    const std::pair<int, const char*> cases[] = {
        {3152023, "GET:2023/3/15"},
        {12262026, "GET:2026/12/26"},
        {352026, "GET:2026/3/5"},
        {1122026, "GET:2026/1/12"},
        {0, ""},
        {2026, ""},
        {13012026, ""},
        {-5, ""},
    };
    for (const auto& [stored, shown] : cases)
        EXPECT_EQ(UI_collectPanel::completionText(stored), shown) << stored;
}
