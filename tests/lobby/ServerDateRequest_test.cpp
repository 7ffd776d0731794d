/*
 * Checks how the date request retries, what a success changes and that it survives a change of
 * scene. The fixture replaces the static fetch function, so makeRoot starts a request that is
 * answered from a list while game time is advanced by hand. The send times then show the waits
 * between tries.
 */
#include "lobby/ServerDateRequest.h"

#include <gtest/gtest.h>

#include "engine/scene/Engine.h"
#include "lobby/LobbyTestSupport.h"

namespace {

// The start-up's date request, answered by hand: every request records the game time it was
// sent at, and the answers come from a list (the last one repeats).
class ServerDateRequestTest : public lobbytest::LobbyTest {
  protected:
    // State 1 is a success whose text holds the date; state 0 is a failure.
    struct Answer {
        int state;
        std::string text;
    };
    std::vector<Answer> answers = {{0, "timed out"}};
    std::vector<double> sentAt;

    void SetUp() override {
        LobbyTest::SetUp();
        // The time is recorded first, so the list's size is the number of this request: with two
        // answers the third request takes index min(3, 2) - 1 = 1. The list must not be empty.
        ServerDateRequest::fetch = [this](std::string, HttpUtils::httpCallBack done) {
            sentAt.push_back(engine::Engine::get().time());
            const Answer a = answers[std::min(sentAt.size(), answers.size()) - 1];
            return answer(a.state, a.text, std::move(done));
        };
    }

    static engine::DateTime unknownDate() { return engine::DateTime::ymd(2000, 1, 1); }
};

}  // namespace

TEST_F(ServerDateRequestTest, AFailedRequestIsSentAgainAfterAGrowingDelay) {
    makeRoot();
    steps(1);
    // The waits of 2, 4 and 8 seconds add up to 14, so the rest of the run would reveal a send too
    // many.
    run(30);
    ASSERT_EQ(sentAt.size(), 1u + ServerDateRequest::kRetries);
    EXPECT_NEAR(sentAt[1] - sentAt[0], 2, 0.1);
    EXPECT_NEAR(sentAt[2] - sentAt[1], 4, 0.1);
    EXPECT_NEAR(sentAt[3] - sentAt[2], 8, 0.1);
    EXPECT_EQ(Global::m_serverTime, unknownDate()) << "the last failure leaves the date unknown";
    EXPECT_FALSE(ServerDateRequest::mInstance.alive()) << "done: its object went";
}

TEST_F(ServerDateRequestTest, ALateSuccessSetsTheDateAndRunsTheRollOver) {
    // The month in the answer counts from zero, so 2 is March.
    answers = {{0, "timed out"}, {1, "2026,2,12"}};  // the day after the device's
    makeRoot();
    steps(1);
    // Zeroed after the start-up frame, so a value above zero can come just from the roll-over that
    // follows the answer.
    PlayerData::OnlineTIme = {};
    run(3);
    EXPECT_EQ(sentAt.size(), 2u);
    EXPECT_EQ(Global::m_serverTime, engine::DateTime::ymd(2026, 3, 12));
    EXPECT_GT(PlayerData::OnlineTIme, engine::TimeSpan{}) << "the daily roll-over ran";
    run(20);
    EXPECT_EQ(sentAt.size(), 2u) << "nothing more once answered";
}

TEST_F(ServerDateRequestTest, TheRequestOutlivesTheSceneThatStartedIt) {
    answers = {{0, "timed out"}, {0, "timed out"}, {1, "2026,2,11"}};
    MianCamera* title = makeRoot();
    steps(1);
    // Destroyed after the first failure; the two retries, due after 2 and then 4 more seconds,
    // must still be sent for the date to arrive.
    title->node()->destroy();  // the player leaves the title at once
    steps(1);
    makeRoot("Lobby Camera");
    run(10);
    EXPECT_EQ(sentAt.size(), 3u);
    EXPECT_EQ(Global::m_serverTime, engine::DateTime::ymd(2026, 3, 11));
}
