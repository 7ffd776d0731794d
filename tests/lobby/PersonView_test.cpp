// The profile window opened from the lobby: the statistics, the collection pages, the avatar
// choice saved, the contact links and the account unlink.

#include "lobby/PersonView.h"
#include "LobbyWindowFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"

// Drives the profile window through a lobby that each fixture test first sets up with
// quietLobby(). Test data goes into the global PlayerData and LevelManager state before the window
// opens, then openProfile() presses the lobby's person button and hands back the window's view.
// Keys and button presses change the view, run() lets time pass so that panels finish moving, and
// text() and shown() read the result back by node path. The plain texts test at the top needs no
// lobby, since it calls static helpers of the view.
class PersonViewTest : public LobbyWindowTest {
  protected:
    PersonView* openProfile() {
        lobby->keyPerson();
        steps(1);
        engine::Node* window = find("UI_Person(Clone)");
        // A null result means the window did not open, so callers assert on it before they use the
        // view.
        return window ? window->getComponent<PersonView>() : nullptr;
    }
    std::string text(PersonView* view, const std::string& path) {
        engine::Node* n = view->node()->find(path);
        auto* t = n ? n->getComponent<engine::Text>() : nullptr;
        // A missing node or Text gives a string that holds the path, so a failed comparison names
        // what was not found instead of crashing on null.
        return t ? t->text : "<missing " + path + ">";
    }
    bool shown(PersonView* view, const std::string& path) {
        engine::Node* n = view->node()->find(path);
        // Looks at the whole parent chain, so a node inside a hidden page counts as not shown even
        // when its own flag is on. A path that does not exist also gives false.
        return n && n->activeInHierarchy();
    }
};

TEST(PersonViewTexts, PlayTimeDatesAndAvatarNames) {
    // Whole minutes, rounded down: 7259.9 / 60 is 120.998 and shows 120.
    EXPECT_EQ(PersonView::playTimeText(7259.9), "120m");
    EXPECT_EQ(PersonView::playTimeText(59.9), "0m");
    // The date is one number, month * 1000000 + day * 10000 + year: 3142026 is month 3, day 14,
    // year 2026. A leading zero of the day is dropped, so the 05 in 12052025 shows as 5.
    EXPECT_EQ(PersonView::getTimeText(3142026), "GET:2026/3/14");
    EXPECT_EQ(PersonView::getTimeText(12052025), "GET:2025/12/5");
    // The final digit is replaced and the rest of the name is kept, including the zero before it
    // in box_back00.
    EXPECT_EQ(PersonView::withAvatar("head_0", 3), "head_3");
    EXPECT_EQ(PersonView::withAvatar("box_back00", 3), "box_back03");
    EXPECT_EQ(PersonView::withAvatar("box_top01", 3), "box_top03");
}

TEST_F(PersonViewTest, TheStatisticsShowThePlayersRecord) {
    ASSERT_NE(quietLobby(), nullptr);
    PlayerData::setExp(75);
    // 7200.5 seconds is just past 120 minutes, which leaves 59.5 seconds of running before the
    // text expected below would turn to 121m.
    PlayerData::mCreateTime = 7200.5;  // the scene root counts play time on
    PlayerData::mBingoCount = 42;
    PlayerData::mCardCount = 310;
    // City 0 complete at its star level: six collectibles, one of them a landmark.
    const auto& row =
        *GameData::mCollectReward.at(0)[static_cast<size_t>(LevelManager::getCollectLevel(0))];
    // mCollect is one flat array with six slots per city, so indices 0 to 5 are city 0 and city 1
    // starts at 6. Each slot gets exactly the amount its condition asks for.
    for (int k = 0; k < 6; ++k)
        PlayerData::mCollect[static_cast<size_t>(k)] = row.m_condition[static_cast<size_t>(k)];
    PersonView* view = openProfile();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(Global::isOpenUIPanel);
    run(1.0);
    const std::string page = "bg/person/";
    EXPECT_EQ(text(view, page + "expBg/expIcon/Text"), "3");
    EXPECT_EQ(text(view, page + "expBg/expIcon/TextExp"), "50");
    EXPECT_EQ(text(view, page + "bingoCountIcon/bingoCountIcon/Text"), "42");
    EXPECT_EQ(text(view, page + "cardCountIcon/cardCountIcon/Text"), "310");
    EXPECT_EQ(text(view, page + "timeCountIcon/timeCountIcon/Text"), "120m");
    // Compared with the live value because this test does not set the city count itself.
    EXPECT_EQ(text(view, page + "cityCountIcon/cityCountIcon/Text"),
              std::to_string(PlayerData::mCityCount));
    EXPECT_EQ(text(view, page + "collecyCountIcon/collecyCountIcon/Text"), "6");
    EXPECT_EQ(text(view, page + "finishCountIcon/finishCountIcon/Text"), "1");
    auto* fill = view->node()->find(page + "expBg/exp")->getComponent<engine::Image>();
    EXPECT_FLOAT_EQ(fill->fillAmount, 0.5f);

    view->keyCollect();
    EXPECT_FALSE(shown(view, "bg/person"));
    EXPECT_EQ(text(view, "bg/collection/collect/city0/Text"), "6/6");
    EXPECT_EQ(text(view, "bg/collection/collect/city1/Text"), "0/6");

    view->keyExit();
    // The flag drops as soon as the exit key is handled, while the window itself is given a second
    // to go away.
    EXPECT_FALSE(Global::isOpenUIPanel);
    run(1.0);
    EXPECT_EQ(find("UI_Person(Clone)"), nullptr);
    EXPECT_TRUE(lobby->m_btnIsShow);
}

// The level star with its number stands beside the experience bar, not on it.
TEST_F(PersonViewTest, TheLevelStarLeavesTheBarFree) {
    ASSERT_NE(quietLobby(), nullptr);
    PersonView* view = openProfile();
    ASSERT_NE(view, nullptr);
    run(1.0);
    engine::Node* bar = nullptr;
    // Searches by name through all the rectangles under the window, so the test does not depend on
    // where the bar sits in the tree.
    for (auto* rt : view->node()->getComponentsInChildren<engine::RectTransform>())
        if (rt->node()->name() == "expBg") bar = rt->node();
    ASSERT_NE(bar, nullptr);
    engine::Node* star = bar->find("expIcon");
    ASSERT_NE(star, nullptr);
    const auto b = engine::RectTransform::of(bar)->worldCorners();
    const auto s = engine::RectTransform::of(star)->worldCorners();
    // Corner 2 is the top right and corner 0 the bottom left. Touching edges still pass.
    EXPECT_LE(s[2].x, b[0].x) << "the star's right edge is left of the bar";
}

TEST_F(PersonViewTest, TheAvatarChoiceIsLimitedToStarredCitiesAndSaved) {
    ASSERT_NE(quietLobby(), nullptr);
    LevelManager::setCollectLevel(0);
    LevelManager::setCollectLevel(1);
    // The locks expected below rest on untouched cities having level 0, so that is checked on one
    // of them first.
    ASSERT_EQ(LevelManager::getCollectLevel(2), 0);
    PersonView* view = openProfile();
    ASSERT_NE(view, nullptr);
    run(1.0);
    view->keyChangeIcon();
    run(1.5);
    for (int i = 0; i < 6; ++i) {
        auto* b =
            view->node()->find("headPanel/bg/" + std::to_string(i))->getComponent<engine::Button>();
        // Avatar i belongs to city i, and just cities 0 and 1 were raised above. The lock is the
        // exact opposite of the button being usable.
        const bool starred = i == 0 || i == 1;
        EXPECT_EQ(b->interactable, starred) << i;
        EXPECT_EQ(shown(view, "headPanel/bg/" + std::to_string(i) + "/lockSpine"), !starred) << i;
    }
    press(view->node(), "headPanel/bg/1");
    // One press changes three names together: the head, its background and its frame take the same
    // digit.
    EXPECT_EQ(PlayerData::mHeadIcon, "head_1");
    EXPECT_EQ(PlayerData::mHeadBg, "box_back01");
    EXPECT_EQ(PlayerData::mHeadFrame, "box_top01");
    auto* head = view->node()->find("bg/person/headBg/headIcon")->getComponent<engine::Image>();
    EXPECT_EQ(head->sprite, "Sprite/UI/Person/head_1");
    run(1.0);
    EXPECT_FALSE(shown(view, "headPanel"));
    // Memory is cleared before loading, so the values checked next can come only from what the
    // press saved.
    PlayerData::resetState();
    PlayerData::loadFromFile();
    EXPECT_EQ(PlayerData::mHeadIcon, "head_1");
    EXPECT_EQ(PlayerData::mHeadBg, "box_back01");
}

TEST_F(PersonViewTest, ACityPanelGreysWhatIsMissingAndTheDetailCoversMissingPieces) {
    ASSERT_NE(quietLobby(), nullptr);
    // The index is city * 6 + slot, so city 1, slot 3 is index 9.
    PlayerData::mCollect[6 + 3] = 4;  // city 1, slot 3: 4 of its 12 pieces
    const int32_t full = Global::mMaxPuzzleNum[1];
    PlayerData::mCollect[6 + 1] = full;
    PlayerData::mItemGetTime[6 + 1] = 3142026;
    PersonView* view = openProfile();
    ASSERT_NE(view, nullptr);
    run(1.0);
    view->keyCollect();
    press(view->node(), "bg/collection/collect/city1");
    run(1.0);
    ASSERT_TRUE(shown(view, "collectPanel"));
    auto* piece = view->node()->find("collectPanel/bg/item3/Image")->getComponent<engine::Image>();
    // Sprite names count from one while the arrays count from zero: city 1, slot 3 becomes scene
    // 2, collection 4. An unfinished piece keeps its own picture and is tinted grey.
    EXPECT_EQ(piece->sprite, "Sprite/UI/Collection/scene_2_collection_4");
    EXPECT_NEAR(piece->color.r, 156 / 255.0f, 1e-3);

    press(view->node(), "collectPanel/bg/item3");
    run(1.0);
    ASSERT_TRUE(shown(view, "collectDetail"));
    // Four pieces are held, so covers 0 to 3 are gone and covers 4 to 8 still hide the rest of the
    // picture.
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(shown(view, "collectDetail/bg/iconbg/mask/piece" + std::to_string(i)), i >= 4)
            << i;
    EXPECT_FALSE(shown(view, "collectDetail/bg/desBg/getTime"));
    EXPECT_FALSE(text(view, "collectDetail/bg/desBg/Name").empty());
    press(view->node(), "collectDetail/bg/btnExit");
    run(1.0);
    EXPECT_FALSE(shown(view, "collectDetail"));

    press(view->node(), "collectPanel/bg/item1");
    run(1.0);
    // Slot 1 is complete, so the whole mask goes, not just single covers, and the date it was
    // obtained appears.
    EXPECT_FALSE(shown(view, "collectDetail/bg/iconbg/mask"));
    EXPECT_EQ(text(view, "collectDetail/bg/desBg/getTime"), "GET:2026/3/14");
}

TEST_F(PersonViewTest, ContactLinksActOncePerPressAfterManyRefreshes) {
    ASSERT_NE(quietLobby(), nullptr);
    PersonView* view = openProfile();
    ASSERT_NE(view, nullptr);
    run(1.0);
    // Refreshing again must not make a button act more often. Were a handler added on each
    // refresh, one press would log the event several times and the counts of 1 below would fail.
    view->flushInfo();
    view->flushInfo();
    press(view->node(), "bg/btn_discord");
    EXPECT_EQ(eventCount("comment_dislike_discord"), 1);
    EXPECT_EQ(opened("https://discord.gg/cardhallbingo"), 1);
    press(view->node(), "bg/btn_fb");
    EXPECT_EQ(eventCount("comment_dislike_fb"), 1);
}

TEST_F(PersonViewTest, OnlyASignedInPlayerCanUnlinkAndOnlyOnceConfirmed) {
    ASSERT_NE(quietLobby(), nullptr);
    PersonView* view = openProfile();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->node()->find("bg/btn_delete")->activeSelf());
    view->keyExit();
    // The first window must be gone before the second opens, because openProfile() finds it by
    // name. The old view pointer is replaced for the same reason.
    run(1.0);

    PlayerData::mAccountId = "a1";
    PlayerData::mAccountName = "Ann";
    PlayerData::mAccountType = "Apple";
    view = openProfile();
    ASSERT_NE(view, nullptr);
    run(1.0);
    engine::Node* panel = view->node()->find("deleteAccountPanel");
    auto* toggle = panel->find("bg/tog_confirm")->getComponent<engine::Toggle>();
    auto* remove = panel->find("bg/btn_delete")->getComponent<engine::Button>();
    // The first round cancels with the box ticked, so the second proves that reopening the panel
    // clears the tick and disables the button again.
    for (int round = 0; round < 2; ++round) {
        press(view->node(), "bg/btn_delete");
        pressWhere(view->node(), "bg/btn_delete");  // ignored while it moves
        run(0.6);
        ASSERT_TRUE(panel->activeSelf());
        EXPECT_FALSE(toggle->isOn) << round;
        EXPECT_FALSE(remove->interactable) << round;
        toggle->setIsOn(true);
        EXPECT_TRUE(remove->interactable);
        press(panel, "bg/btn_cancel");
        run(0.6);
        EXPECT_FALSE(panel->activeSelf());
    }
    // Ticking the box and then cancelling, twice, leaves the account linked.
    EXPECT_EQ(PlayerData::mAccountId, "a1");
}
