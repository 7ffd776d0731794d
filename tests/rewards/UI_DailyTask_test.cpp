// The tasks window in the lobby, played through its real buttons with the shipped tables and
// drawn with the shipped art: rows from the player's counters, one claim each however fast the
// taps, the four-task gift, the weekly chests and the go buttons. BINGO_LOOK_DIR=folder keeps
// the pictures.

#include "rewards/UI_DailyTask.h"

#include <initializer_list>

#include "core/DailyTables.h"
#include "engine/sdl/OffscreenTarget.h"
#include "engine/sdl/Renderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "lobby/LobbyFixture.h"
#include "rewards/DailyTaskBook.h"
#include "support/LookSupport.h"

namespace {

using engine::Node;

// The paths below all start at this instantiated window name, so a renamed node in the template
// breaks the lookups here rather than in the tests.
constexpr const char* kWindow = "UI_Daily(Clone)";
constexpr const char* kRows = "UI_Daily(Clone)/bg/bg1/DailyTasks/DailyTask/Viewport/Content";
constexpr const char* kGift = "UI_Daily(Clone)/bg/bg1/DailyTasks/cumulativeRewards/taskProgress";
constexpr const char* kWeekly = "UI_Daily(Clone)/bg/bg1/DailyTasks/weekly/weeklyProgress/barBG";

class UI_DailyTaskTest : public LobbyTest {
  protected:
    void SetUp() override {
        LobbyTest::SetUp();
        ASSERT_TRUE(target_.ok());
        returningPlayer(6);
        PlayerData::mSpinTeach = true;
        PlayerData::mFollowFacebook = true;
        PlayerData::isGetDailySignRew = true;
        // 3 rounds, 3 bingos, 3 rounds in Kyoto, 2 videos.
        PlayerData::taskList = {1, 3, 13, 12, 0, 0, 0, 0};
        // With no task marked as claimed, the states a test reads later come from its own claims
        // or from the array it assigns itself.
        PlayerData::taskListState.fill(0);
    }

    // A round in Kyoto as the round counts it: one match and the bingos it made.
    static void playRound(int bingos) {
        PlayerData::AddPlaymatchs(0, 1);
        PlayerData::AddDaubBingos(0, bingos);
    }

    UI_DailyTask* openTasks() {
        // A null result means either that the lobby was not entered or that the window did not
        // appear. Callers assert on it before touching any row.
        if (!enterLobby()) return nullptr;
        run(2.5);  // the lobby's own copy has gone
        tap("UI_Choose/LeftPart/key_tasks");
        run(0.6);
        Node* w = find(kWindow);
        return w ? w->getComponent<UI_DailyTask>() : nullptr;
    }

    // The row showing a daily task's text.
    Node* rowOf(const std::string& text) const {
        // Rows are looked up by their text because their position depends on which tasks are
        // ready. The first match wins, and a missing list or text gives null.
        Node* rows = find(kRows);
        if (!rows) return nullptr;
        for (Node* r : rows->children())
            if (auto* t = r->find("taskDescribe")->getComponent<engine::Text>(); t->text == text)
                return r;
        return nullptr;
    }
    // Calls the button's click directly instead of sending a pointer tap, so a test can also try a
    // button that is hidden or not interactable. The assertion leaves only this helper on a
    // missing path; the calling test carries on.
    static void click(Node* base, const char* path) {
        Node* n = base ? base->find(path) : nullptr;
        ASSERT_NE(n, nullptr) << path;
        n->getComponent<engine::Button>()->click();
    }
    // A missing node counts as not shown. An EXPECT_FALSE on this therefore also passes when the
    // path is misspelled, so a path is best paired with a true check elsewhere.
    static bool shown(Node* base, const char* path) {
        Node* n = base ? base->find(path) : nullptr;
        return n && n->activeInHierarchy();
    }
    // The -1 for a missing node lies outside the 0 to 1 range of a fill amount, so a wrong path
    // cannot pass as an empty bar.
    static float fill(Node* base, const char* path) {
        Node* n = base ? base->find(path) : nullptr;
        return n ? n->getComponent<engine::Image>()->fillAmount : -1;
    }
    // Reward windows may hang under the lobby's node or stand as scene roots, so both places are
    // searched. The step at the end lets the pending destruction take effect before the test goes
    // on.
    void closeRewardWindows() {
        for (Node* w : lobby->node()->children())
            if (w->name() == "UI_GeneralRewardWindow(Clone)") w->destroy();
        for (Node* r : engine::Engine::get().roots())
            if (r->name() == "UI_GeneralRewardWindow(Clone)") r->destroy();
        steps(1);
    }

    // Besides the picture, this checks that visible, non-empty texts under root fit their
    // rectangles. One unit of slack in width and height absorbs rounding, so a text 101 wide
    // passes in a rectangle of 100.
    void look(const char* name, Node* root, std::initializer_list<const char*> pictures) {
        looktest::draw(target_.renderer(), name);
        looktest::expectPictures(target_.renderer(), root, pictures);
        for (engine::Text* t : root->getComponentsInChildren<engine::Text>()) {
            if (!t->node()->activeInHierarchy() || t->text.empty()) continue;
            engine::Rect r = t->rectTransform()->rect();
            EXPECT_LE(t->preferredWidth(), r.w + 1) << name << " \"" << t->text << "\"";
            EXPECT_LE(t->preferredHeight(), r.h + 1) << name << " \"" << t->text << "\"";
        }
    }

    engine::OffscreenTarget target_{960, 540};
};

TEST_F(UI_DailyTaskTest, ARoundsCountersReadyATaskThatIsClaimedOnce) {
    // The bingos add up over the rounds, 2 + 0 + 1 = 3, and a round without any still counts as a
    // match. That finishes the two 3-round tasks and the 3-bingo task and leaves the videos
    // untouched.
    playRound(2);
    playRound(0);
    playRound(1);  // three rounds, three bingos
    UI_DailyTask* tasks = openTasks();
    ASSERT_NE(tasks, nullptr);
    EXPECT_FALSE(lobby->m_btnIsShow);
    Node* rows = find(kRows);
    // One row for each of the four non-zero entries of taskList; the zeros make no row.
    ASSERT_EQ(rows->childCount(), 4);
    // Ready tasks first.
    Node* rounds = rowOf("Play 3 rounds");
    ASSERT_NE(rounds, nullptr);
    // Three ready tasks share the indices 0 to 2 and their order among themselves is left open, so
    // the check is a bound rather than an exact index.
    EXPECT_LT(rounds->siblingIndex(), 3);  // the videos task runs, so it comes last
    EXPECT_TRUE(shown(rounds, "Right/btn_Collect"));
    EXPECT_EQ(Global::CompleteTask.size(), 3u);
    look("tasks_daily", find(kWindow),
         {"bg", "bg/btn_DailyTasks", "bg/btn_close",
          "bg/bg1/DailyTasks/weekly/weeklyProgress/barBG/btn_gift0",
          "bg/bg1/DailyTasks/weekly/weeklyProgress/barBG/btn_gift1"});

    const int money = PlayerData::Money();
    // Two clicks with no frame between them stand for the fastest double tap. The second must find
    // the task already claimed, so the money grows by 1000 and not by 2000.
    click(rounds, "Right/btn_Collect");
    click(rounds, "Right/btn_Collect");
    EXPECT_EQ(PlayerData::Money(), money + 1000);
    EXPECT_TRUE(shown(rounds, "Right/ReceivedImg"));
    EXPECT_FALSE(shown(rounds, "Right/btn_Collect"));
    // The same claim also feeds the weekly points and the four-task gift: one claimed task out of
    // four gives a fill of 1 / 4 = 0.25.
    EXPECT_EQ(PlayerData::weeklyPoint, 100);
    EXPECT_FLOAT_EQ(fill(find(kGift), "barBG/barProgress"), 0.25f);
    EXPECT_EQ(textAt(std::string(kGift) + "/barBG/taskCompletePregress"), "1/4");

    // Whatever reward window the claim opened is removed first, so that the close button is tested
    // on the tasks window alone.
    closeRewardWindows();
    tap("UI_Daily(Clone)/bg/btn_close");
    run(0.6);
    EXPECT_EQ(find(kWindow), nullptr);
    // Closing has to undo what opening did: the lobby buttons come back and the global panel flag
    // is cleared, otherwise the lobby would go on believing a panel is open.
    EXPECT_TRUE(lobby->m_btnIsShow);
    EXPECT_FALSE(Global::isOpenUIPanel);
}

TEST_F(UI_DailyTaskTest, TwoClaimedTasksFillHalfTheGiftBarAndFourOpenTheGift) {
    // State 2 is a claimed task, so two of the four tasks give 2 / 4 = 0.5 on the bar without any
    // claim being played.
    PlayerData::taskListState = {2, 2, 0, 0, 0, 0, 0, 0};
    ASSERT_NE(openTasks(), nullptr);
    Node* gift = find(kGift);
    EXPECT_FLOAT_EQ(fill(gift, "barBG/barProgress"), 0.5f);
    EXPECT_EQ(textAt(std::string(kGift) + "/barBG/taskCompletePregress"), "2/4");
    EXPECT_FALSE(gift->find("btn_Collect")->getComponent<engine::Button>()->interactable);
    const int money = PlayerData::Money();
    // The helper reaches the button although it is not interactable, which shows that the claim
    // itself refuses while the gift is incomplete.
    click(gift, "btn_Collect");
    EXPECT_EQ(PlayerData::Money(), money);

    tap("UI_Daily(Clone)/bg/btn_close");
    run(0.6);
    // The states are changed while the window is closed, so the reopened window has to build its
    // gift bar from them. The old gift node is gone by then and is looked up again below.
    PlayerData::taskListState = {2, 2, 2, 2, 0, 0, 0, 0};
    tap("UI_Choose/LeftPart/key_tasks");
    run(0.6);
    gift = find(kGift);
    // The money is compared with the amount from before the early click, so this one check covers
    // the refused click, the paid one and the repeated one.
    click(gift, "btn_Collect");
    click(gift, "btn_Collect");
    EXPECT_EQ(PlayerData::Money(), money + 1000);
    EXPECT_TRUE(shown(gift, "ReceivedImg"));
    EXPECT_FALSE(shown(gift, "btn_Collect"));
}

TEST_F(UI_DailyTaskTest, WeeklyPointsShakeTheReadyChestOnceAndItPaysOnce) {
    // 1500 points lie past the first chest's 1400 and short of the second's 2800. One chest is
    // therefore ready and the other is not.
    PlayerData::weeklyPoint = 1500;
    ASSERT_NE(openTasks(), nullptr);
    Node* bar = find(kWeekly);
    // The first label is capped at its own goal, so it reads 1400 and not 1500, while the other
    // two show the real points.
    EXPECT_EQ(textAt(std::string(kWeekly) + "/allProgress1"), "1400/1400");
    EXPECT_EQ(textAt(std::string(kWeekly) + "/allProgress2"), "1500/2800");
    EXPECT_EQ(textAt(std::string(kWeekly) + "/allProgress0"), "1500/2800");
    EXPECT_TRUE(shown(bar, "shanguang1"));
    EXPECT_FALSE(shown(bar, "shanguang2"));
    EXPECT_FALSE(bar->find("btn_gift1")->getComponent<engine::Button>()->interactable);
    // The rotation is sampled in the middle of the shake; the chest that is not ready must stay at
    // exactly zero.
    run(0.15);
    EXPECT_NE(bar->find("btn_gift0")->localRotationZ(), 0.0f);  // it shakes
    EXPECT_EQ(bar->find("btn_gift1")->localRotationZ(), 0.0f);
    look("tasks_weekly_ready", find(kWindow),
         {"bg/bg1/DailyTasks/weekly/weeklyProgress/barBG/shanguang1"});

    const int chips = PlayerData::Chip();
    // Three clicks and one payment: the first pays 1500 chips, the second meets a chest already
    // taken, and the third a chest whose points are not reached.
    click(bar, "btn_gift0");
    click(bar, "btn_gift0");
    click(bar, "btn_gift1");
    EXPECT_EQ(PlayerData::Chip(), chips + 1500);
    EXPECT_TRUE(PlayerData::IsLingquFirstWeeklyPresent);
    EXPECT_TRUE(shown(bar, "btn_gift0/check"));
    EXPECT_FALSE(bar->find("btn_gift0")->getComponent<engine::Button>()->interactable);
    // The claim must also stop the shake and put the chest upright again; a tween left running
    // would show as a rotation other than zero.
    run(0.2);
    EXPECT_EQ(bar->find("btn_gift0")->localRotationZ(), 0.0f);
}

TEST_F(UI_DailyTaskTest, GoButtonsMoveTheMapOrOpenTheFreeBonus) {
    UI_DailyTask* tasks = openTasks();
    ASSERT_NE(tasks, nullptr);
    // No city index can equal -2, nor can mCityCount - 1, so a callback that never ran is told
    // apart from any real move.
    int movedTo = -2;
    bool hub = false;
    // Both callbacks are replaced, so the test sees what the button asks for without the map
    // moving or the bonus panel opening. They capture locals by reference and must not be called
    // after the test returns.
    tasks->act = [&](int32_t city) { movedTo = city; };
    tasks->mOpenEvent = [&] { hub = true; };
    click(rowOf("Get 3 bingos"), "Right/btn_go");
    run(0.6);
    EXPECT_EQ(movedTo, PlayerData::mCityCount - 1);  // a task without a city: the newest one
    EXPECT_EQ(find(kWindow), nullptr);
    EXPECT_TRUE(lobby->m_btnIsShow);

    tap("UI_Choose/LeftPart/key_tasks");
    run(0.6);
    // The first window was destroyed by the go button, so its pointer is stale and the new
    // component needs its own callback.
    tasks = find(kWindow)->getComponent<UI_DailyTask>();
    tasks->mOpenEvent = [&] { hub = true; };
    // The type of row 3 is asserted before it is used, so a change in the table fails here and not
    // as a puzzling result of the go action.
    const TaskData* videos = DailyTaskBook::dailyRow(3);
    ASSERT_EQ(videos->taskType, TaskType::WatchAdsTime);
    tasks->BtnGo(*videos);
    run(0.6);
    EXPECT_TRUE(hub);
    EXPECT_EQ(find(kWindow), nullptr);
}

TEST_F(UI_DailyTaskTest, AchievementsListTheReadyOnesFirstWithTheirBadge) {
    // Twelve rounds of one bingo give 12 matches and 12 bingos, both beyond the ten their
    // achievements ask for.
    for (int i = 0; i < 12; ++i) playRound(1);
    // The first look enters the achievements; the lobby's own copy has made it.
    UI_DailyTask* tasks = openTasks();
    ASSERT_NE(tasks, nullptr);
    tap("UI_Daily(Clone)/bg/btn_Achievements");
    EXPECT_TRUE(shown(find(kWindow), "bg/bg1/Achievements"));
    EXPECT_FALSE(shown(find(kWindow), "bg/bg1/DailyTasks"));
    EXPECT_GE(tasks->achievementNum, 2);  // ten rounds, ten bingos
    EXPECT_TRUE(shown(find(kWindow), "bg/btn_Achievements/reddot"));
    Node* list = find("UI_Daily(Clone)/bg/bg1/Achievements/ScrollRect/Viewport/Content");
    Node* first = list->child(0);
    EXPECT_TRUE(shown(first, "Right/btn_Collect"));
    EXPECT_FALSE(shown(first, "Reward2"));
    look("tasks_achievements", find(kWindow), {"bg", "bg/btn_Achievements"});
    // Only the difference is checked, since the number of ready achievements depends on the table.
    // Two clicks on the same row must lower it by one.
    const int before = tasks->achievementNum;
    click(first, "Right/btn_Collect");
    click(first, "Right/btn_Collect");
    EXPECT_EQ(tasks->achievementNum, before - 1);
}

}  // namespace
