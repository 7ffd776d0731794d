/*
 * Checks the gift-code rules as plain functions on strings, with no page and no service. canSend()
 * decides before a request, and rewardOf() and problemOf() judge the same state and reply
 * afterwards, where state 1 is an answered request and 0 a failed one. The two judgements are
 * independent: a reply of 9 pays nothing and yet is no problem, while markup pays nothing and is
 * reported for the log.
 */
#include "rewards/GiftCode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The length limit itself is still allowed and one more is not. Control characters are refused,
// including a zero byte and 0x7f, but bytes above that pass, so accented letters in UTF-8 can be
// sent. The refusal message may be sent as well: it stands in the field after a failure and is
// treated like any other text.
TEST(GiftCodeTest, OnlyPlainCodesOfASaneLengthAreSent) {
    struct Case {
        std::string code;
        bool sent;
    };
    const Case cases[] = {
        {"", false},
        {"WELCOME2026", true},
        {"a b&c=d", true},
        {std::string(GiftCode::kMaxCodeLength, 'x'), true},
        {std::string(GiftCode::kMaxCodeLength + 1, 'x'), false},
        {std::string(10000, 'x'), false},
        {"AB\nCD", false},
        {"AB\tCD", false},
        {std::string("AB\0CD", 5), false},
        {"AB\x7f", false},
        {"caf\xc3\xa9", true},
        {std::string(GiftCode::kWrongCode), true},
    };
    // The size is printed in place of the code, because some codes are thousands of characters
    // long or hold unprintable ones.
    for (const Case& c : cases) EXPECT_EQ(GiftCode::canSend(c.code), c.sent) << c.code.size();
}

// The last case shows how much tolerance a reply gets: spaces and line ends around the number and
// a leading plus are accepted, so " +5\r\n" pays the same as "5".
TEST(GiftCodeTest, EachReplyNumberPaysItsReward) {
    struct Case {
        const char* reply;
        int32_t id, amount;
    };
    for (Case c :
         {Case{"3", 11, 1000}, Case{"4", 12, 500}, Case{"5", 11, 20000}, Case{"6", 12, 10000},
          Case{"7", 10, 10}, Case{"8", 17, 10}, Case{" +5\r\n", 11, 20000}}) {
        auto reward = GiftCode::rewardOf(1, c.reply);
        ASSERT_TRUE(reward) << c.reply;
        EXPECT_EQ(reward->id, c.id) << c.reply;
        EXPECT_EQ(reward->amount, c.amount) << c.reply;
    }
}

// The whole reply has to be one number with a reward: trailing text, a hexadecimal or decimal
// form, a second line or an overflowing value each pay nothing. Spaces around a number are
// accepted in a short reply, but 40 of them before a 5 are not.
TEST(GiftCodeTest, AnythingElseInTheReplyPaysNothing) {
    for (const std::string& reply : std::vector<std::string>{
             "2", "9", "-5", "error", "5 error", "5x", "0x5", "5.0", "", "  ", "+", "--5",
             "99999999999999999999999", "5\n6", std::string(40, ' ') + "5", std::string("5\0", 2),
             std::string(100000, '5')}) {
        EXPECT_FALSE(GiftCode::rewardOf(1, reply)) << reply.substr(0, 40);
    }
    // The state is decisive: a reply that would pay is ignored when the request itself failed.
    EXPECT_FALSE(GiftCode::rewardOf(0, "5")) << "a failed request";
}

// The service's answers, paying or not, are no problem; anything else is named for the log.
TEST(GiftCodeTest, OnlyWhatIsNoAnswerOfTheServiceIsAProblem) {
    struct Case {
        int32_t state;
        std::string reply;
        const char* problem;  // the start of the warning; null for none
    };
    const Case cases[] = {
        {1, "5", nullptr},
        {1, "2", nullptr},
        {1, "error1", nullptr},
        {1, " 9\r\n", nullptr},
        {1, "<html>It works!</html>", "gift code reply not understood: \"<html>It works!"},
        {1, "", "gift code reply not understood"},
        {1, std::string(100, '5'), "gift code reply not understood"},
        {1, std::string("5\0", 2), "gift code reply not understood"},
        {0, "HTTP 500", "gift code request failed: HTTP 500"},
        {0, "", "gift code request failed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply.substr(0, 40));
        const std::optional<std::string> problem = GiftCode::problemOf(c.state, c.reply);
        if (!c.problem) {
            // The message after the check is evaluated on failure only, so the empty optional is
            // not read in the normal case.
            EXPECT_FALSE(problem) << *problem;
            continue;
        }
        ASSERT_TRUE(problem);
        // Searching backwards from position 0 finds the text at the very start or not at all, so
        // this compares the beginning and leaves the rest of the warning free.
        EXPECT_EQ(problem->rfind(c.problem, 0), 0u) << *problem;
    }
}

TEST(GiftCodeTest, ADeveloperCodeIsNeverHonouredByAReleaseBuild) {
    // The code is a static value shared by the whole program, which is why it is cleared again
    // before the test ends.
    GiftCode::developerGiftCode = "letmein";
#ifdef NDEBUG
    EXPECT_FALSE(GiftCode::isDeveloperCode("letmein"));
#else
    // In a debug build the code must match exactly, including upper and lower case.
    EXPECT_TRUE(GiftCode::isDeveloperCode("letmein"));
    EXPECT_FALSE(GiftCode::isDeveloperCode("LETMEIN"));
#endif
    GiftCode::developerGiftCode.clear();
    EXPECT_FALSE(GiftCode::isDeveloperCode(""));
}

}  // namespace
