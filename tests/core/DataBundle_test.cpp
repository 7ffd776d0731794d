/*
 * Checks how a string-keyed bag of mixed values stores, reads back, clears and recycles its
 * entries. Values go in through chained setValue calls and come out through getValue, where the
 * type of the default, or an explicit template argument, picks the type to read. Bundles taken
 * from getDefaultBundle go back through recovery to a static pool that outlives a single test, so
 * the pool tests compare poolSize with a count taken beforehand. A LogCapture has to exist before
 * the calls whose log lines it checks.
 */
#include "core/DataBundle.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "support/LogCapture.h"

using zub::DataBundle;
using zub::DataBundlePtr;

namespace {

TEST(DataBundleTest, RepeatedKeyKeepsTheFirstValueAndLogsAnError) {
    testsupport::LogCapture log;
    DataBundle bundle;
    bundle.setValue("payidx", 5).setValue("payidx", 7);

    EXPECT_EQ(bundle.getValue("payidx", -1), 5);
    ASSERT_EQ(log.entries().size(), 1u);
    EXPECT_EQ(log.entries()[0].level, engine::LogLevel::Error);
    EXPECT_EQ(log.entries()[0].text, "重复的key值");
}

TEST(DataBundleTest, MissingKeyGivesTheDefaultWithALogLine) {
    testsupport::LogCapture log;
    DataBundle bundle;

    EXPECT_FLOAT_EQ(bundle.getValue("delaytime", 1.5f), 1.5f);
    EXPECT_EQ(bundle.getValue("itemids", ""), "");
    EXPECT_EQ(bundle.getValue("payidx", -1), -1);
    // Each of the three misses adds its own line, whatever the type of the default.
    ASSERT_EQ(log.entries().size(), 3u);
    EXPECT_EQ(log.entries()[0].text, "没有key值为：delaytime的相关内容");
}

TEST(DataBundleTest, ValuesReadBackInTheirCanonicalType) {
    DataBundle bundle;
    const short small = 12;
    bundle
        .setValue("delaytime", 1.5)  // a double literal reads back as a float
        .setValue("animatime", 2.25f)
        .setValue("itemids", "3,4,5")
        .setValue("payidx", small)
        .setValue("flag", true);

    EXPECT_FLOAT_EQ(bundle.getValue("delaytime", 0.0f), 1.5f);
    EXPECT_DOUBLE_EQ(bundle.getValue("animatime", 0.0), 2.25);
    EXPECT_EQ(bundle.getValue("itemids", std::string()), "3,4,5");
    EXPECT_EQ(bundle.getValue("payidx", -1), 12);
    EXPECT_TRUE(bundle.getValue("flag", false));
}

TEST(DataBundleTest, TextIsCopiedNotReferenced) {
    DataBundle bundle;
    {
        std::string source = "1,2";
        bundle.setValue("itemids", source.c_str());
        // Changing the source and then ending its scope would show in the read below if the bundle
        // had kept the pointer from c_str().
        source = "overwritten";
    }
    EXPECT_EQ(bundle.getValue("itemids", ""), "1,2");
}

TEST(DataBundleTest, ReadingWithAnotherTypeIsATypeError) {
    DataBundle bundle;
    bundle.setValue("payidx", 5);
    EXPECT_THROW(bundle.getValue("payidx", std::string()), std::bad_any_cast);
    EXPECT_THROW(bundle.getValue("payidx", 0.0f), std::bad_any_cast);
}

TEST(DataBundleTest, StoredNullObjectReadsAsNull) {
    struct Thing {};
    auto fallback = std::make_shared<Thing>();
    DataBundle bundle;
    // One stored null answers both the shared_ptr and the raw pointer read. The fallback is not
    // null, so a null result must come from the entry.
    bundle.setValue("obj", nullptr);

    EXPECT_EQ(bundle.getValue<std::shared_ptr<Thing>>("obj", fallback), nullptr);
    EXPECT_EQ(bundle.getValue<Thing*>("obj", fallback.get()), nullptr);
    EXPECT_TRUE(bundle.haskey("obj"));
}

TEST(DataBundleTest, ObjectsKeepTheirType) {
    DataBundle bundle;
    bundle.setValue("list", std::vector<int>{1, 2});
    EXPECT_EQ(bundle.getValue("list", std::vector<int>{}), (std::vector<int>{1, 2}));
}

TEST(DataBundleTest, RecoveryClearsAndPoolsOnlyOnce) {
    DataBundlePtr bundle = DataBundle::getDefaultBundle();
    bundle->setValue("payidx", 1);
    // Counted while the bundle is out of the pool, so one return must show as exactly one more.
    const size_t pool = DataBundle::poolSize();

    bundle->recovery();
    bundle->recovery();

    EXPECT_FALSE(bundle->haskey("payidx"));
    EXPECT_EQ(DataBundle::poolSize(), pool + 1);
    DataBundlePtr first = DataBundle::getDefaultBundle();
    DataBundlePtr second = DataBundle::getDefaultBundle();
    // Had the repeated recovery pooled the bundle twice, first and second would be the same
    // object.
    EXPECT_EQ(first, bundle);
    EXPECT_NE(second, bundle);
}

TEST(DataBundleTest, RecoveredBundleCanBePooledAgainAfterReuse) {
    DataBundlePtr bundle = DataBundle::getDefaultBundle();
    bundle->recovery();
    // Taking the bundle out again is what makes the next recovery count; without it that call
    // would be a repeat that adds nothing.
    ASSERT_EQ(DataBundle::getDefaultBundle(), bundle);
    const size_t pool = DataBundle::poolSize();
    bundle->recovery();
    EXPECT_EQ(DataBundle::poolSize(), pool + 1);
    EXPECT_EQ(DataBundle::getDefaultBundle(), bundle);
}

TEST(DataBundleTest, BundleNotOwnedBySharedPtrIsClearedButNotPooled) {
    DataBundle local;
    local.setValue("payidx", 3);
    const size_t pool = DataBundle::poolSize();
    local.recovery();
    EXPECT_FALSE(local.haskey("payidx"));
    EXPECT_EQ(DataBundle::poolSize(), pool);
}

TEST(DataBundleTest, ClearDataRemovesEveryEntry) {
    DataBundle bundle;
    bundle.setValue("a", 1).setValue("b", 2.0f);
    bundle.clearData();
    EXPECT_FALSE(bundle.haskey("a"));
    EXPECT_FALSE(bundle.haskey("b"));
    EXPECT_TRUE(bundle.m_dicParams.empty());
}

}  // namespace
