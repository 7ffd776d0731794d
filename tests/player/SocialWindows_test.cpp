// The social page windows and the fan-count goal, on their real templates, against the local
// fan-count service.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Hooks.h"
#include "engine/base/Resources.h"
#include "engine/host/Host.h"
#include "engine/host/RecordingHost.h"
#include "engine/template/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "player/AnalyticsEventSink.h"
#include "player/FaceBookUtils.h"
#include "player/UI_faceBookGroup.h"
#include "player/UI_facebookWish.h"
#include "player/ui_facebook.h"
#include "services/ServicesFixture.h"

using testsupport::stepUntil;
using RewardMap = RewardWindowHook::RewardMap;
using S = RewardCountState;

namespace {

RewardMap rewards(std::initializer_list<std::pair<int, int>> pairs) {
    RewardMap map;
    for (const auto& [id, num] : pairs) map.add(id, num);
    return map;
}

// What the shared reward window was asked to show, with its close action.
struct ShownRewards {
    RewardMap rewards;
    // Kept instead of run, so that the test decides when the player closes the window and can look
    // at the state in between.
    std::function<void()> onClosed;
};

}  // namespace

// Tests both sides of each threshold. State and span change at the exact count, but the factor
// moves one fan later: 11000 is already STATE_1 with span 12000 and still has factor 0.2, while
// 11001 has 0.4. From 16000 on nothing changes any more.
TEST(FanCountStages, StageSpanAndFactorComeFromTheCount) {
    struct Case {
        int64_t count;
        S state;
        float span, factor;
    };
    const Case cases[] = {
        {0, S::STATE_0, 11000, 0.2f},     {10999, S::STATE_0, 11000, 0.2f},
        {11000, S::STATE_1, 12000, 0.2f}, {11001, S::STATE_1, 12000, 0.4f},
        {12000, S::STATE_2, 13000, 0.4f}, {12500, S::STATE_2, 13000, 0.6f},
        {13000, S::STATE_3, 14000, 0.6f}, {13999, S::STATE_3, 14000, 0.8f},
        {14000, S::STATE_4, 16000, 0.8f}, {15999, S::STATE_4, 16000, 1.0f},
        {16000, S::STATE_5, 16000, 1.0f}, {2'000'000, S::STATE_5, 16000, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        const auto stage = UI_facebookWish::stageOf(c.count);
        EXPECT_EQ(stage.state, c.state);
        EXPECT_EQ(stage.span, c.span);
        EXPECT_EQ(stage.factor, c.factor);
    }
}

// The count is the text between the first and the second equals sign, whatever name stands before
// it, so "x=7=9" gives 7. Blanks around the number are accepted; a missing sign, an empty field, a
// word or a fraction is refused.
TEST(FanCountReply, TheCountIsTheSecondEqualsField) {
    const std::pair<const char*, std::optional<int32_t>> cases[] = {
        {"fansNum=12500", 12500},      {"x=7=9", 7},
        {"fansNum= 42 ", 42},          {"fansNum=", std::nullopt},
        {"12500", std::nullopt},       {"fansNum=many", std::nullopt},
        {"fansNum=1.5", std::nullopt}, {"", std::nullopt},
    };
    for (const auto& [reply, expected] : cases) {
        int32_t count = -1;
        // The output is compared only after a successful parse; what it holds after a refused
        // reply is left open.
        EXPECT_EQ(UI_facebookWish::parseFansReply(reply, count), expected.has_value()) << reply;
        if (expected) {
            EXPECT_EQ(count, *expected) << reply;
        }
    }
}

// Opens the real windows over a five-stage reward table and collects their effects in three
// places: social calls, analytics events and the reward windows they asked for. No reward window
// is really drawn; the hook stores each request in shown, and the test closes it by running the
// stored action.
class SocialWindowsTest : public ServicesFixture {
  protected:
    static constexpr double kDt = 1.0 / 64;

    void SetUp() override {
        ServicesFixture::SetUp();
        engine::Resources::setDataDir(BINGO_DATA_DIR);
        // Cleared after the data folder is set, so that a template cached earlier is not used in
        // place of the one in this folder.
        engine::Templates::clearCache();
        social = std::make_shared<engine::RecordingSocial>();
        analytics = std::make_shared<engine::RecordingAnalytics>();
        engine::Host::setSocial(social);
        engine::Host::setAnalytics(analytics);
        engine::Node::create("sdk")->addComponent<AnalyticsEventSink>();
        // Saving has to be on, because the stored-count test parses the written file and the
        // follow-the-page test checks that it exists.
        PlayerData::setSaveEnabled(true);
        // Row s belongs to the paid flag m_fbReceiveState[s]. A -1 ends the row early, so stages 0
        // to 3 give two rewards and stage 4 gives three.
        const int ids[5][3] = {
            {11, 12, -1}, {11, 17, -1}, {12, 16, -1}, {11, 12, -1}, {11, 12, 17}};
        // Amounts pair with the ids by position. The third amount of the two-reward rows is
        // zero-filled and is not read, since the loop stops at the -1.
        const int nums[5][3] = {
            {5000, 2000}, {8000, 3}, {5000, 5}, {15000, 8000}, {30000, 15000, 10}};
        for (int s = 0; s < 5; ++s) {
            auto row = std::make_shared<FacebookFans>();
            row->m_id = s;
            row->m_fansCount = 11000 + 1000 * s;
            for (int j = 0; j < 3 && ids[s][j] >= 0; ++j) {
                row->m_rewardIds.push_back(ids[s][j]);
                row->m_rewardNums.push_back(nums[s][j]);
            }
            GameData::mFBFansData.add(s, row);
        }
        for (int id : {11, 12, 16, 17}) {
            reward r;
            r.id = id;
            r.icon = "Sprite/Item/item_" + std::to_string(id);
            GameData::mRewardTable.add(id, r);
        }
        RewardWindowHook::showBeerDialog = [this](const RewardMap& map,
                                                  std::function<void()> onClosed) {
            shown.push_back({map, std::move(onClosed)});
        };
    }

    void TearDown() override {
        // The hook captures this fixture, so it has to be removed before the fixture is destroyed;
        // a later call would use a dead object.
        RewardWindowHook::showBeerDialog = nullptr;
        FaceBookUtils::resetForTests();
        engine::Host::useDesktop();
        ServicesFixture::TearDown();
    }

    void steps(int n) {
        for (int i = 0; i < n; ++i) engine::Engine::get().step(kDt);
    }

    // Closes the reward window the player sees now.
    void closeRewardWindow(size_t index) {
        ASSERT_LT(index, shown.size());
        if (shown[index].onClosed) shown[index].onClosed();
    }

    engine::Node* find(engine::Component* window, const char* path) {
        return window->node()->find(path);
    }

    void click(engine::Component* window, const char* path) {
        engine::Node* n = find(window, path);
        // A failed ASSERT returns from this helper only; the calling test goes on after it.
        ASSERT_NE(n, nullptr) << path;
        n->getComponent<engine::Button>()->click();
    }

    // A Ref turns false once its component is destroyed, so it can still be asked when a raw
    // window pointer would dangle.
    bool windowGone(const engine::Ref<engine::Component>& window) { return !window; }

    std::shared_ptr<engine::RecordingSocial> social;
    std::shared_ptr<engine::RecordingAnalytics> analytics;
    std::vector<ShownRewards> shown;
};

// With 12500 fans the state is STATE_2, so stages 0 and 1 are due. The first is paid when the
// count is settled, the second only when the first reward window closes, and the mask stays up
// until the second one closes too. A failed request has to end the same way, because the stored
// count is already 12500.
TEST_F(SocialWindowsTest, ReachedStagesArePaidOneAfterAnotherThenTheMaskGoes) {
    struct Case {
        const char* why;
        bool requestFails;
    };
    for (const Case& c : {Case{"reply", false}, Case{"failed request", true}}) {
        SCOPED_TRACE(c.why);
        // Both cases share one fixture, so the recorded windows and the paid flags are reset on
        // each pass.
        shown.clear();
        PlayerData::m_fbFansCount = 12500;
        PlayerData::m_fbReceiveState = {false, false, false, false, false};
        PlayerData::faceBookClicked = true;
        startServer({"--fans", "12500"});
        // The server still runs, but the request goes to a path that does not serve the count,
        // which leaves the window with the stored number.
        if (c.requestFails) pointHostsAt(server->url() + "/missing");

        UI_facebookWish* window = UI_facebookWish::showDialog();
        ASSERT_NE(window, nullptr);
        engine::Node* mask = find(window, "Canvas/Panel/Bg/img_Mask");
        ASSERT_TRUE(stepUntil([this] { return !shown.empty(); }));
        EXPECT_EQ(window->curState, S::STATE_2);
        EXPECT_EQ(shown[0].rewards, rewards({{11, 5000}, {12, 2000}}));
        // The flag is set while the reward window is still open, so the stage counts as paid
        // before the player closes it.
        EXPECT_TRUE(PlayerData::m_fbReceiveState[0]);
        EXPECT_TRUE(mask->activeSelf());

        closeRewardWindow(0);
        ASSERT_EQ(shown.size(), 2u);
        EXPECT_EQ(shown[1].rewards, rewards({{11, 8000}, {17, 3}}));
        EXPECT_TRUE(PlayerData::m_fbReceiveState[1]);
        EXPECT_TRUE(mask->activeSelf());

        closeRewardWindow(1);
        EXPECT_EQ(shown.size(), 2u);
        EXPECT_FALSE(mask->activeSelf());
        // Stage 2 needs 13000 fans, so 12500 must leave its flag alone.
        EXPECT_FALSE(PlayerData::m_fbReceiveState[2]);
        EXPECT_EQ(PlayerData::m_fbFansCount, 12500);

        // Paid stages stay paid: opening again pays nothing.
        window->node()->destroy();
        UI_facebookWish* again = UI_facebookWish::showDialog();
        engine::Node* againMask = find(again, "Canvas/Panel/Bg/img_Mask");
        // With both reached stages flagged there is no reward window to wait for, so the mask goes
        // without any click.
        ASSERT_TRUE(stepUntil([againMask] { return !againMask->activeSelf(); }));
        EXPECT_EQ(shown.size(), 2u);
        again->node()->destroy();
        // One step lets the destroyed window go before the next case opens its own.
        steps(1);
    }
    const auto names = analytics->eventNames();
    // One claim per case makes two; reopening the window must not add a third.
    EXPECT_EQ(std::count(names.begin(), names.end(), "FBfollow_r1_claim"), 2);
    EXPECT_EQ(std::count(names.begin(), names.end(), "FBfollow_r2_claim"), 2);
}

TEST_F(SocialWindowsTest, TheStoredCountRisesWithTheReplyAndNeverFalls) {
    PlayerData::faceBookClicked = true;
    // With every stage marked as paid no reward window gets in the way, and the test sees only the
    // count.
    PlayerData::m_fbReceiveState = {true, true, true, true, true};
    PlayerData::m_fbFansCount = 12000;
    startServer({"--fans", "13500"});
    UI_facebookWish* window = UI_facebookWish::showDialog();
    ASSERT_TRUE(stepUntil([] { return PlayerData::m_fbFansCount == 13500; }));
    // m_fansNum still holds the 12000 known when the window opened, while the stored count and the
    // state already follow the reply: 13500 is STATE_3.
    EXPECT_EQ(window->m_fansNum, 12000);
    EXPECT_EQ(window->curState, S::STATE_3);
    SaveImage saved;
    // The test never asks for a save, so finding 13500 in the file shows that the window saved the
    // rise itself.
    ASSERT_TRUE(PlayerData::parseSave(fileBytes(), saved));
    EXPECT_EQ(saved.player.m_fbFansCount, 13500);
    steps(128);  // the bar and the count-up end
    EXPECT_EQ(window->m_fansTxt->text, "13500");
    // At 13500 the span is 14000 and the factor 0.8, so the bar stops at about 0.771.
    EXPECT_FLOAT_EQ(window->m_progressSlider->value, 13500.0f / 14000 * 0.8f);

    // A lower count, a text without a number and a failure all show the stored count.
    for (const char* reply : {"fansNum=9000", "fansNum=lots", "fansNum"}) {
        SCOPED_TRACE(reply);
        // The callback is called directly, with 1 for a received reply and 0 for a failure, so no
        // server is needed for these texts.
        window->getCallBack(1, reply);
        EXPECT_EQ(PlayerData::m_fbFansCount, 13500);
        EXPECT_EQ(window->curState, S::STATE_3);
    }
    window->getCallBack(0, "HTTP 500");
    EXPECT_EQ(PlayerData::m_fbFansCount, 13500);
}

// Without any count known the window says so; once one comes, it is the page's fan count.
TEST_F(SocialWindowsTest, WithNoCountKnownTheWindowSaysSo) {
    PlayerData::faceBookClicked = true;
    PlayerData::m_fbFansCount = 0;
    UI_facebookWish* window = UI_facebookWish::showDialog();
    steps(2);
    auto label = [&] {
        return find(window, "Canvas/Panel/Bg/img_Bg/label")->getComponent<engine::Text>()->text;
    };
    EXPECT_EQ(label(), "The fan count is not known yet");
    EXPECT_EQ(window->m_fansTxt->text, "");
    window->getCallBack(0, "HTTP 500");
    EXPECT_EQ(label(), "The fan count is not known yet");
    window->getCallBack(1, "fansNum=11200");
    EXPECT_EQ(label(), "fans on our page");
    steps(128);
    EXPECT_EQ(window->m_fansTxt->text, "11200");
}

// 16000 fans would give STATE_5, but while faceBookClicked is false the count is not used at all:
// no request goes out, the state stays STATE_NONE and the mask stays up.
TEST_F(SocialWindowsTest, BeforeTheFirstDailyRewardTheWindowNeitherFetchesNorPays) {
    PlayerData::faceBookClicked = false;
    PlayerData::m_fbFansCount = 16000;
    UI_facebookWish* window = UI_facebookWish::showDialog();
    steps(40);
    EXPECT_EQ(engine::HttpClient::pending(), 0u);
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(window->curState, S::STATE_NONE);
    EXPECT_TRUE(find(window, "Canvas/Panel/Bg/img_Mask")->activeSelf());
}

// The order is the point here: the click pays and uses up the daily reward, closing the reward
// window sets faceBookClicked, and only then is the count fetched. The reply of 11000 just reaches
// the first threshold, so a stage reward follows.
TEST_F(SocialWindowsTest, TheFollowButtonPaysTheDailyRewardOnceThenFetchesTheCount) {
    startServer({"--fans", "11000"});
    PlayerData::faceBookDailyReward = 1;
    PlayerData::faceBookClicked = false;
    UI_facebookWish* window = UI_facebookWish::showDialog();
    steps(1);
    engine::Node* coin = find(window, "Canvas/Panel/Bg/btn_Fb/img_coin");
    EXPECT_TRUE(coin->activeSelf());

    click(window, "Canvas/Panel/Bg/btn_Fb");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].rewards, rewards({{12, 200}}));
    EXPECT_EQ(PlayerData::faceBookDailyReward, 0);
    EXPECT_FALSE(coin->activeSelf());
    // The daily reward window is still open, so no request may be out yet.
    EXPECT_EQ(engine::HttpClient::pending(), 0u);

    closeRewardWindow(0);
    EXPECT_TRUE(PlayerData::faceBookClicked);
    ASSERT_TRUE(stepUntil([] { return PlayerData::m_fbFansCount == 11000; }));
    ASSERT_TRUE(stepUntil([this] { return shown.size() == 2; }));  // stage 1 reached
    EXPECT_EQ(shown[1].rewards, rewards({{11, 5000}, {12, 2000}}));

    // No daily reward left: the page opens, nothing is paid.
    click(window, "Canvas/Panel/Bg/btn_Fb");
    EXPECT_EQ(shown.size(), 2u);
    // Both clicks open the page, with or without a daily reward, which makes two calls but one
    // claim event.
    EXPECT_EQ(std::count(social->calls.begin(), social->calls.end(),
                         "openPage:" + FaceBookUtils::mPageUrl),
              2);
    const auto names = analytics->eventNames();
    EXPECT_EQ(std::count(names.begin(), names.end(), "FBfollow_daily_claim"), 1);
}

// The window is destroyed while its request is in flight. The reply of 15000 would raise the
// stored 100 and make stages due, so an unchanged count and no reward window prove that it was
// ignored.
TEST_F(SocialWindowsTest, AReplyAfterTheWindowIsGoneIsDropped) {
    startServer({"--fans", "15000"});
    PlayerData::faceBookClicked = true;
    PlayerData::m_fbFansCount = 100;
    UI_facebookWish* window = UI_facebookWish::showDialog();
    steps(1);  // started: the request is out
    EXPECT_EQ(engine::HttpClient::pending(), 1u);
    window->node()->destroy();
    ASSERT_TRUE(stepUntil([] { return engine::HttpClient::pending() == 0; }));
    // Extra steps after the request has finished give a late callback the chance to do harm before
    // the checks.
    steps(10);
    EXPECT_EQ(PlayerData::m_fbFansCount, 100);
    EXPECT_TRUE(shown.empty());
}

// The first click clears isOpenUIPanel at once, but the callback waits until the closing animation
// is over. The second click lands during that animation and must add neither a callback nor an
// event.
TEST_F(SocialWindowsTest, ClosingTheGoalWindowRunsItsCallbackOnceItIsGone) {
    UI_facebookWish* window = UI_facebookWish::showDialog();
    int closed = 0;
    window->closeCallBack = [&closed] { ++closed; };
    Global::isOpenUIPanel = true;
    engine::Ref<engine::Component> ref(window);
    steps(1);
    click(window, "Canvas/Panel/Bg/btn_Close");
    click(window, "Canvas/Panel/Bg/btn_Close");
    EXPECT_FALSE(Global::isOpenUIPanel);
    EXPECT_EQ(closed, 0);
    // 40 steps are 0.625 seconds, enough here for the window to finish closing.
    steps(40);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(windowGone(ref));
    const auto names = analytics->eventNames();
    EXPECT_EQ(std::count(names.begin(), names.end(), "FBfollow_close"), 1);
}

// The two ways out differ in timing. Connecting does everything inside the click, from the
// callback to the save and the opened page, and the window is gone a step later; the exit button
// runs the callback only after its animation.
TEST_F(SocialWindowsTest, FollowThePageWindow) {
    int exits = 0;
    ui_facebook* window = ui_facebook::showFaceBook([&exits] { ++exits; });
    ASSERT_NE(window, nullptr);
    engine::Ref<engine::Component> ref(window);
    steps(1);
    // The panel starts hidden and appears some time after the first step, so the buttons are used
    // only after a longer run.
    EXPECT_FALSE(find(window, "Canvas/Panel/bg")->activeSelf());
    steps(40);
    EXPECT_TRUE(find(window, "Canvas/Panel/bg")->activeSelf());
    EXPECT_TRUE(find(window, "Canvas/Panel/bg/btn_connect")->activeSelf());

    click(window, "Canvas/Panel/bg/btn_connect");
    EXPECT_EQ(exits, 1);
    EXPECT_TRUE(PlayerData::mFollowFacebook);
    EXPECT_TRUE(engine::Files::exists(savePath()));
    EXPECT_EQ(social->calls.back(), "openPage:" + FaceBookUtils::mPageUrl);
    EXPECT_EQ(analytics->eventNames().back(), "tap_facebook");
    steps(1);
    EXPECT_TRUE(windowGone(ref));

    // Leaving by the exit button follows nothing and closes after its animation.
    PlayerData::mFollowFacebook = false;
    window = ui_facebook::showFaceBook([&exits] { ++exits; });
    ref = engine::Ref<engine::Component>(window);
    steps(40);
    click(window, "Canvas/Panel/bg/btnExit");
    // Still the 1 from the first window: the exit click alone does not run the callback.
    EXPECT_EQ(exits, 1);
    steps(40);
    EXPECT_EQ(exits, 2);
    EXPECT_TRUE(windowGone(ref));
    EXPECT_FALSE(PlayerData::mFollowFacebook);
}

// Opening the group leaves this window open, unlike the page window, which goes once its button is
// used. Only the close button removes it and runs the callback.
TEST_F(SocialWindowsTest, JoinTheGroupWindow) {
    UI_faceBookGroup* window = UI_faceBookGroup::showDialog();
    ASSERT_NE(window, nullptr);
    int closed = 0;
    window->callBack = [&closed] { ++closed; };
    engine::Ref<engine::Component> ref(window);
    steps(40);
    EXPECT_FLOAT_EQ(window->root->localPosition().y, 0);  // dropped into its place

    click(window, "Canvas/Panel/Bg/btn_fb");
    EXPECT_TRUE(PlayerData::openedFbGroup);
    EXPECT_EQ(social->calls.back(), "openGroup:" + FaceBookUtils::mGroupUrl);
    steps(40);
    EXPECT_FALSE(windowGone(ref));

    click(window, "Canvas/Panel/Bg/btn_close");
    steps(40);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(windowGone(ref));
}
