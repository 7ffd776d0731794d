/*
 * Pins down what a Hook does while nothing is assigned to it, and how a filled one passes its
 * arguments through. An empty call returns a default result and logs a warning that carries the
 * hook's name, so LogCapture is set up before the calls it has to observe. The last test runs the
 * same idea through RewardWindowHook, whose state is static and is therefore cleared at both ends.
 */
#include "core/Hooks.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "support/LogCapture.h"

namespace {

int countLines(const testsupport::LogCapture& log, std::string_view part) {
    int n = 0;
    for (const auto& line : log.entries())
        if (line.text.find(part) != std::string::npos) ++n;
    return n;
}

TEST(HookTest, AnEmptyHookDoesNothingAndSaysSoOnceUntilFilledAgain) {
    Hook<int(int)> twice{"Test::twice"};
    testsupport::LogCapture log(engine::LogLevel::Warning);
    EXPECT_EQ(twice(4), 0);
    EXPECT_FALSE(twice.ready());
    EXPECT_EQ(twice(5), 0);
    EXPECT_EQ(countLines(log, "Test::twice"), 1) << log.joined();

    twice = [](int n) { return 2 * n; };
    EXPECT_TRUE(twice.ready());
    EXPECT_EQ(twice(4), 8);
    // Emptying the hook arms the warning again, so the count goes from 1 to 2, while the second
    // empty call above added nothing.
    twice = nullptr;
    EXPECT_EQ(twice(4), 0);
    EXPECT_EQ(countLines(log, "Test::twice"), 2) << log.joined();
}

TEST(HookTest, AskingWhetherAHookIsFilledIsNoCall) {
    Hook<void()> tick{"Test::tick"};
    testsupport::LogCapture log(engine::LogLevel::Warning);
    EXPECT_FALSE(static_cast<bool>(tick));
    EXPECT_FALSE(log.contains("Test::tick"));
}

TEST(HookTest, AFilledHookPassesItsArgumentsOn) {
    Hook<void(std::string_view, std::string_view)> pair{"Test::pair"};
    std::string seen;
    pair = [&](std::string_view a, std::string_view b) {
        seen = std::string(a) + "=" + std::string(b);
    };
    // The temporary string lives until the call ends, so the view is valid inside the target,
    // which copies the text.
    pair(std::string("key"), "value");
    EXPECT_EQ(seen, "key=value");
}

TEST(HookTest, TheRewardWindowSaysWhenNoWindowCanPay) {
    RewardWindowHook::clear();
    testsupport::LogCapture log(engine::LogLevel::Warning);
    EXPECT_FALSE(RewardWindowHook::show({{11, 5}}, nullptr));
    EXPECT_TRUE(log.contains("RewardWindowHook::showBeerDialog")) << log.joined();
    int paid = 0;
    RewardWindowHook::showBeerDialog = [&](const RewardWindowHook::RewardMap& rewards,
                                           std::function<void()> onClosed) {
        paid += rewards.at(11);
        if (onClosed) onClosed();
    };
    bool closed = false;
    EXPECT_TRUE(RewardWindowHook::show({{11, 5}}, [&] { closed = true; }));
    EXPECT_EQ(paid, 5);
    EXPECT_TRUE(closed);
    RewardWindowHook::clear();
}

}  // namespace
