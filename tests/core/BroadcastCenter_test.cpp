/*
 * Exercises a keyed message bus with static state and the pool of bundles it feeds. A key must be
 * registered before it takes listeners; a broadcast then calls them in the order they were added
 * and, once the outermost send is over, clears the bundle and returns it to the pool. Null bundles
 * and messages of unregistered keys return nothing. The tests observe this through Recorder, the
 * Window counters and the pool size, which is compared with a size read earlier in the same test
 * and not with a fixed number.
 */
#include "core/BroadcastCenter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using zub::BroadcastCenter;
using zub::BroadcastListener;
using zub::DataBundle;
using zub::DataBundlePtr;

namespace {

// Records what each listener saw, in call order.
struct Recorder {
    std::vector<std::string> calls;
    std::vector<int> payidx;
    std::vector<bool> nullPayload;

    // The lambda holds this, so the recorder must outlive any broadcast that can reach it. In
    // payidx, -1 stands for a bundle without that key and -2 for a null bundle. Values are copied
    // during the call because the bundle is cleared afterwards.
    BroadcastListener listener(std::string name) {
        return BroadcastListener([this, name](const std::string&, DataBundle* bundle) {
            calls.push_back(name);
            nullPayload.push_back(bundle == nullptr);
            payidx.push_back(bundle ? bundle->getValue("payidx", -1) : -2);
        });
    }
};

// A window-like owner whose method is the listener.
struct Window {
    int hits = 0;
    void onBuy(const std::string&, DataBundle*) { ++hits; }
    // Adds 100 where onBuy adds 1, so the single counter shows which method ran.
    void onOther(const std::string&, DataBundle*) { hits += 100; }
};

class BroadcastCenterTest : public ::testing::Test {
  protected:
    // The bus outlives each test. Clearing first drops keys left by other tests, which would make
    // registerBroadcast fail; clearing afterwards drops listeners that point at the finished
    // test's locals.
    void SetUp() override { BroadcastCenter::clearAllBroadCasts(); }
    void TearDown() override { BroadcastCenter::clearAllBroadCasts(); }
};

TEST_F(BroadcastCenterTest, SecondRegistrationOfAKeyFailsAndKeepsItsListeners) {
    Recorder rec;
    EXPECT_TRUE(BroadcastCenter::registerBroadcast("buy_gift"));
    ASSERT_TRUE(BroadcastCenter::addListener("buy_gift", rec.listener("a")));
    EXPECT_FALSE(BroadcastCenter::registerBroadcast("buy_gift"));

    BroadcastCenter::BoradCast("buy_gift", nullptr);
    // The refused registration must not replace the listener list, or "a" would be lost.
    EXPECT_EQ(rec.calls, (std::vector<std::string>{"a"}));
}

TEST_F(BroadcastCenterTest, ListenerAddedBeforeRegistrationIsLost) {
    Recorder rec;
    // The bus does not hold the listener for a later registration: the caller gets false and has
    // to add it again.
    EXPECT_FALSE(BroadcastCenter::addListener("RefreshNum", rec.listener("early")));
    ASSERT_TRUE(BroadcastCenter::registerBroadcast("RefreshNum"));
    BroadcastCenter::BoradCast("RefreshNum", DataBundle::getDefaultBundle());
    EXPECT_TRUE(rec.calls.empty());
}

TEST_F(BroadcastCenterTest, MessageOfUnregisteredKeyIsDroppedAndItsBundleNotRecycled) {
    const size_t pool = DataBundle::poolSize();
    DataBundlePtr bundle = DataBundle::getDefaultBundle();
    bundle->setValue("payidx", 5);
    const size_t poolAfterTake = DataBundle::poolSize();

    BroadcastCenter::BoradCast("nobody_registered_this", bundle);

    // A dropped message leaves the bundle with its sender, values and all.
    EXPECT_EQ(DataBundle::poolSize(), poolAfterTake);
    EXPECT_EQ(bundle->getValue("payidx", -1), 5);
    // Not an exact difference, since taking a bundle cannot shrink a pool that is already empty.
    EXPECT_LE(poolAfterTake, pool);
}

TEST_F(BroadcastCenterTest, NullPayloadReachesListenersAndReturnsNothingToThePool) {
    Recorder rec;
    ASSERT_TRUE(BroadcastCenter::registerBroadcast("FLUSH_RESOURCES"));
    BroadcastCenter::addListener("FLUSH_RESOURCES", rec.listener("title"));
    BroadcastCenter::addListener("FLUSH_RESOURCES", rec.listener("badge"));
    const size_t pool = DataBundle::poolSize();

    BroadcastCenter::BoradCast("FLUSH_RESOURCES", nullptr);

    EXPECT_EQ(rec.calls, (std::vector<std::string>{"title", "badge"}));
    EXPECT_EQ(rec.nullPayload, (std::vector<bool>{true, true}));
    EXPECT_EQ(DataBundle::poolSize(), pool);
}

TEST_F(BroadcastCenterTest, SentBundleIsClearedAndHandedOutNext) {
    Recorder rec;
    ASSERT_TRUE(BroadcastCenter::registerBroadcast("buy_success_new"));
    BroadcastCenter::addListener("buy_success_new", rec.listener("shop"));

    DataBundlePtr bundle = DataBundle::getDefaultBundle();
    bundle->setValue("payidx", 33);
    BroadcastCenter::BoradCast("buy_success_new", bundle);

    EXPECT_EQ(rec.payidx, (std::vector<int>{33}));
    EXPECT_FALSE(bundle->haskey("payidx"));
    // The sender's pointer now names the same object that the next taker receives, so a sender
    // must not write to a bundle after broadcasting it.
    EXPECT_EQ(DataBundle::getDefaultBundle(), bundle);
}

TEST_F(BroadcastCenterTest, BundleBroadcastTwiceIsPooledOnce) {
    ASSERT_TRUE(BroadcastCenter::registerBroadcast("buy_gift"));
    DataBundlePtr bundle = DataBundle::getDefaultBundle();
    // Read after the bundle was taken, so pool + 1 below means that it came back once, although it
    // was sent twice.
    const size_t pool = DataBundle::poolSize();

    BroadcastCenter::BoradCast("buy_gift", bundle);
    BroadcastCenter::BoradCast("buy_gift", bundle);
    EXPECT_EQ(DataBundle::poolSize(), pool + 1);

    // Two senders must get two different bags.
    DataBundlePtr first = DataBundle::getDefaultBundle();
    // Had the bundle been pooled twice, both calls would return it, and the payidx written through
    // first would show up in second.
    DataBundlePtr second = DataBundle::getDefaultBundle();
    EXPECT_EQ(first, bundle);
    EXPECT_NE(first, second);
    first->setValue("payidx", 1);
    EXPECT_FALSE(second->haskey("payidx"));
}

TEST_F(BroadcastCenterTest, ForwardedBundleStaysIntactUntilTheOuterBroadcastEnds) {
    ASSERT_TRUE(BroadcastCenter::registerBroadcast("outer"));
    ASSERT_TRUE(BroadcastCenter::registerBroadcast("inner"));
    Recorder rec;
    BroadcastCenter::addListener("inner", rec.listener("inner"));
    BroadcastCenter::addListener("outer", BroadcastListener([](const std::string&, DataBundle* b) {
                                     // Listeners get a raw pointer but BoradCast takes a shared
                                     // one, so the bundle is forwarded through shared_from_this.
                                     BroadcastCenter::BoradCast("inner", b->shared_from_this());
                                 }));
    BroadcastCenter::addListener("outer", rec.listener("outer-late"));

    DataBundlePtr bundle = DataBundle::getDefaultBundle();
    bundle->setValue("payidx", 7);
    const size_t pool = DataBundle::poolSize();
    BroadcastCenter::BoradCast("outer", bundle);

    EXPECT_EQ(rec.calls, (std::vector<std::string>{"inner", "outer-late"}));
    // The inner broadcast ends while the outer one is still delivering. If its end cleared the
    // bundle, "outer-late" would record -1 instead of the second 7.
    EXPECT_EQ(rec.payidx, (std::vector<int>{7, 7}));
    EXPECT_EQ(DataBundle::poolSize(), pool + 1);
}

TEST_F(BroadcastCenterTest, ListenersChangedDuringABroadcast) {
    ASSERT_TRUE(BroadcastCenter::registerBroadcast("k"));
    Recorder rec;
    BroadcastListener victim = rec.listener("victim");
    BroadcastListener late = rec.listener("late");
    // Declared before it is assigned, so that the lambda can capture it by reference and pass it
    // to removeListener.
    BroadcastListener self;
    self = BroadcastListener([&](const std::string& key, DataBundle*) {
        rec.calls.push_back("self");
        BroadcastCenter::removeListener(key, self);  // a window closing on the message
        BroadcastCenter::removeListener(key, victim);
        BroadcastCenter::addListener(key, late);
    });
    BroadcastCenter::addListener("k", self);
    BroadcastCenter::addListener("k", victim);

    BroadcastCenter::BoradCast("k", nullptr);
    // Removal acts at once, so victim is skipped in the round that is already running. An addition
    // waits: late first hears the next broadcast, by which time self is gone too.
    EXPECT_EQ(rec.calls, (std::vector<std::string>{"self"}));

    rec.calls.clear();
    BroadcastCenter::BoradCast("k", nullptr);
    EXPECT_EQ(rec.calls, (std::vector<std::string>{"late"}));
}

TEST_F(BroadcastCenterTest, KeyRemovedByAListenerStopsTheRestSafely) {
    ASSERT_TRUE(BroadcastCenter::registerBroadcast("k"));
    Recorder rec;
    BroadcastCenter::addListener("k", BroadcastListener([](const std::string& key, DataBundle*) {
                                     BroadcastCenter::removeBroadCast(key);
                                 }));
    BroadcastCenter::addListener("k", rec.listener("after"));
    DataBundlePtr bundle = DataBundle::getDefaultBundle();

    BroadcastCenter::BoradCast("k", bundle);

    // Removing the key ends the running delivery, even for a listener that was on the list when it
    // began.
    EXPECT_TRUE(rec.calls.empty());
    EXPECT_FALSE(BroadcastCenter::isRegistered("k"));
}

TEST_F(BroadcastCenterTest, BoundListenerIsRemovedByItsObjectAndMethod) {
    ASSERT_TRUE(BroadcastCenter::registerBroadcast("buy_success_new"));
    Window a;
    Window b;
    BroadcastCenter::addListener("buy_success_new", BroadcastListener(&a, &Window::onBuy));
    BroadcastCenter::addListener("buy_success_new", BroadcastListener(&b, &Window::onBuy));
    BroadcastCenter::addListener("buy_success_new", BroadcastListener(&a, &Window::onOther));

    // A fresh binding of the same object and method matches; another object or method does not.
    BroadcastCenter::removeListener("buy_success_new", BroadcastListener(&a, &Window::onBuy));
    BroadcastCenter::BoradCast("buy_success_new", nullptr);

    // 100 means that onBuy of a was removed while its onOther ran once; b keeps its own onBuy
    // binding.
    EXPECT_EQ(a.hits, 100);
    EXPECT_EQ(b.hits, 1);
}

TEST_F(BroadcastCenterTest, RemoveAllListenersByActionsDetachesFromEveryKey) {
    // "b" gets no listener, so the sweep also meets a key with nothing to remove.
    for (const char* key : {"a", "b", "c"}) ASSERT_TRUE(BroadcastCenter::registerBroadcast(key));
    Window w;
    BroadcastCenter::addListener("a", BroadcastListener(&w, &Window::onBuy));
    BroadcastCenter::addListener("c", BroadcastListener(&w, &Window::onBuy));

    BroadcastCenter::removeAllListenersByActions(BroadcastListener(&w, &Window::onBuy));
    for (const char* key : {"a", "b", "c"}) BroadcastCenter::BoradCast(key, nullptr);

    EXPECT_EQ(w.hits, 0);
}

TEST_F(BroadcastCenterTest, ListenerOnRemovedKeyIsIgnored) {
    ASSERT_TRUE(BroadcastCenter::registerBroadcast("k"));
    Recorder rec;
    BroadcastCenter::addListener("k", rec.listener("x"));
    BroadcastCenter::removeBroadCast("k");
    BroadcastCenter::removeListener("k", rec.listener("x"));  // no-op on an unknown key

    EXPECT_FALSE(BroadcastCenter::addListener("k", rec.listener("y")));
    // Registering the key again starts with an empty list: neither the old "x" nor the refused "y"
    // comes back.
    EXPECT_TRUE(BroadcastCenter::registerBroadcast("k"));
    BroadcastCenter::BoradCast("k", nullptr);
    EXPECT_TRUE(rec.calls.empty());
}

}  // namespace
