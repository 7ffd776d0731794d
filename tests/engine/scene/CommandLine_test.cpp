/*
 * Feeds argument lists to the parser, one that sets the options together and a table of lists that
 * must be refused with a message. Values may follow a flag as the next argument or after an equals
 * sign, and both forms appear in the accepted list.
 */
#include <gtest/gtest.h>

#include "engine/scene/CommandLine.h"

using engine::CommandLine;

TEST(CommandLineTest, ParsesEveryFlag) {
    std::string err;
    auto cl =
        CommandLine::parse({"--headless", "--frames", "120", "--dt=0.015625", "--seed", "42",
                            "--now", "1/5/2027 1:07:09 PM", "--data-dir", "d", "--user-dir", "u",
                            "--scene", "Mission", "--screenshot", "s.png", "--store", "failed"},
                           &err);
    ASSERT_TRUE(cl) << err;
    EXPECT_TRUE(cl->headless);
    EXPECT_EQ(cl->frames, 120);
    // Exact, as 0.015625 is the binary fraction 1/64.
    EXPECT_DOUBLE_EQ(*cl->dt, 1.0 / 64);
    EXPECT_EQ(cl->seed, 42u);
    EXPECT_EQ(cl->now, "1/5/2027 1:07:09 PM");
    EXPECT_EQ(cl->dataDir, "d");
    EXPECT_EQ(cl->userDir, "u");
    EXPECT_EQ(cl->scene, "Mission");
    EXPECT_EQ(cl->screenshot, "s.png");
    EXPECT_EQ(cl->store, "failed");
}

TEST(CommandLineTest, RejectsBadFlags) {
    const std::vector<std::vector<std::string>> bad = {
        {"--frames"},     {"--frames", "-3"}, {"--frames", "x"},
        {"--dt", "0"},    {"--seed", "1.5"},  {"--bogus"},
        {"--headless=1"}, {"--scene", ""},    {"--store", "maybe"},
    };
    for (const auto& args : bad) {
        // Fresh for each list, so a message from an earlier one cannot hide a silent refusal.
        std::string err;
        EXPECT_FALSE(CommandLine::parse(args, &err)) << args[0];
        EXPECT_FALSE(err.empty());
    }
}
