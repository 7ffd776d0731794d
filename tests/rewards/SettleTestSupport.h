/*
 * Puts the process-wide state that the results screen and level-up window depend on into a known
 * condition, and puts it back afterwards. A test builds its nodes under canvasNode, moves time on
 * with run or steps, and then reads the outcome from the recording hosts, the player's data or the
 * save file. Since tables, globals and hosts are static, whatever a test changes must be covered
 * by SetUp or TearDown, or it leaks into the next test. A fixture that overrides SetUp has to call
 * this one first.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "SettleWinCases.h"
#include "core/GameData.h"
#include "core/Global.h"
#include "core/Hooks.h"
#include "engine/base/Clock.h"
#include "engine/base/Files.h"
#include "engine/base/MainQueue.h"
#include "engine/base/Random.h"
#include "engine/base/Resources.h"
#include "engine/host/Host.h"
#include "engine/host/RecordingHost.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Screen.h"
#include "engine/template/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "player/AdsScript.h"
#include "player/AnalyticsEventSink.h"
#include "player/LevelManager.h"
#include "player/PlayerData.h"
#include "rewards/UI_GeneralRewardWindow.h"
#include "support/CityRows.h"
#include "support/PointerTap.h"
#include "support/TestUserFolder.h"

namespace settletest {

// A world for the results screen and the level-up window: four cities whose collections need
// {1, 2, 3, 1, 2, 3} pieces at star level 0 (one more per star level), rooms priced 100 with
// ratio 1.5 paying 200 coins a round, room 1 with a treasure mode, the featured room 101, a
// level-up table of five rows, the shop's level-up and coupon offers, recording host services,
// a fixed clock and a fresh temporary user folder with saving on.
class SettleFixture : public ::testing::Test {
  public:
    static constexpr int kCities = 4;
    // A power of two is exact in binary, so adding up many steps brings no rounding drift.
    static constexpr double kDt = 1.0 / 64.0;

  protected:
    // The order matters: engine state is cleared before anything is built, the recorders are
    // installed before the analytics and ads set themselves up, and the player's fields are filled
    // after resetState.
    void SetUp() override {
        engine::Clock::setFixed(engine::DateTime::ymd(2026, 3, 11, 10, 0, 0));
        engine::Random::seed(11);
        engine::Engine::reset();
        engine::Screen::reset();
        engine::MainQueue::drain();
        engine::Resources::setDataDir(BINGO_DATA_DIR);
        engine::Templates::clearCache();
        engine::SceneManager::clearForTests();
        // The callback holds this fixture's address, which is why TearDown clears the scenes
        // before the fixture is gone.
        engine::SceneManager::registerScene("Mission", [this] { ++missionLoads; });

        // Each recorder is shared between the host and the test, so the test can read what the
        // code under test sent.
        native = std::make_shared<engine::RecordingNativeHost>();
        ads = std::make_shared<engine::RecordingAds>();
        analytics = std::make_shared<engine::RecordingAnalytics>();
        engine::Host::setNative(native);
        engine::Host::setAds(ads);
        engine::Host::setAnalytics(analytics);
        AdsScript::resetForTests();
        PlayerHooks::clear();
        SettlementServices::clear();
        AnalyticsEventSink::createSdkObject();
        AdsScript::initAds();

        Global::mWritePath = userDir_.path().string() + "/playerData";
        resetGlobals();
        buildTables();
        PlayerData::resetState();
        PlayerData::setSaveEnabled(true);
        PlayerData::mLevel = 5;
        PlayerData::mCityCount = 2;
        PlayerData::mCollect.assign(kCities * 6, 0);
        PlayerData::mOverFlowCollect.assign(kCities * 6, 0);
        PlayerData::mTeach = PlayerData::mTeachGame2 = false;
        PlayerData::mTeachLastStep = true;
        // Exactly ten days before the fixed clock.
        PlayerData::m_firstLoginTime = engine::DateTime::ymd(2026, 3, 1, 10, 0, 0);
        PlayerData::m_payCount = 1;  // no watch-an-ad panel unless a test asks for it
        for (int c = 0; c < kCities; ++c) LevelManager::addLevel(c);

        // Made after the engine reset, so that the reset does not concern it. The fixture holds a
        // plain pointer and does not delete the node.
        canvasNode = engine::Node::create("Canvas");
        canvasNode->addComponent<engine::RectTransform>();
        canvasNode->addComponent<engine::Canvas>();
    }

    // The scene goes first, while the tables and player data its nodes may use still exist. The
    // desktop host and system clock come back last.
    void TearDown() override {
        engine::Engine::reset();
        engine::MainQueue::drain();
        engine::SceneManager::clearForTests();
        SettlementServices::clear();
        AdsScript::resetForTests();
        PlayerHooks::clear();
        PlayerData::resetState();
        LevelManager::clearLevelData();
        GameData::clearAll();
        resetGlobals();
        engine::Host::useDesktop();
        engine::Clock::useSystem();
    }

    // Runs at both ends of a test, so one that sets a ratio, a mode or an extra bonus does not
    // pass it on.
    static void resetGlobals() {
        Global::mCurFightLevel = 0;
        Global::mCurGameMode = GameMode_normal;
        Global::mRatioNum = 1;
        Global::mExtraMoneyBouns = Global::mExtraChipBouns = Global::mExtraBingoMoneyBouns = 0;
        Global::mBuildCollectIndex.clear();
        Global::m_preLv = 1;
        Global::m_isFromSettle = false;
        Global::mFirstTimeAfterTeach = false;
        Global::mMaxLevel = kCities;
    }

    static void buildTables() {
        // The level-up rows are appended below, so without clearing first a second call would
        // double them.
        GameData::clearAll();
        addRooms(kCities);
        // The index is one below the level: index 3 is level 4 and gives 400 of reward 11 and 40
        // of reward 12. Levels 1 and 2 offer shop item 37, the later ones 38.
        for (int lv = 0; lv < 5; ++lv) {
            LevelUpReward row;
            row.m_id = lv;
            row.m_level = lv + 1;
            row.m_rewardIds = {11, 12};
            row.m_rewardNums = {100 * (lv + 1), 10 * (lv + 1)};
            row.shopItem = lv < 2 ? 37 : 38;
            GameData::mlevelUpRewards.push_back(row);
        }
        for (int id : {37, 38, 39, 129, 130, 131, 132, 133}) {
            shopItem item;
            item.id = id;
            // Items 37 to 39 cost 199; 129 to 133 rise by 100 each, from 499 to 899.
            item.price = id < 100 ? 199 : 499 + (id - 129) * 100;
            GameData::mShopList.add(id, item);
        }
        // These are the two ids that the level-up rows hand out, so each finds its type and icon.
        for (int id : {11, 12}) {
            reward r;
            r.id = id;
            r.rewardType = id == 11 ? 0 : 1;
            r.icon = id == 11 ? "Sprite/UI/Common/coin" : "Sprite/UI/Common/chip";
            GameData::mRewardTable.add(id, r);
        }
    }

    // The shared reward window open now, if any.
    static UI_GeneralRewardWindow* rewardWindow() {
        engine::Node* n = engine::Node::findInScene("UI_GeneralRewardWindow(Clone)");
        auto* w = n ? n->getComponent<UI_GeneralRewardWindow>() : nullptr;
        // A window already marked for destruction can still be found in the scene, so it counts as
        // closed.
        return w && !w->destroyPending() ? w : nullptr;
    }
    // The player closes it; its panel plays out in half a second.
    void closeRewardWindow() {
        UI_GeneralRewardWindow* w = rewardWindow();
        // A failed ASSERT leaves this helper but not the calling test, which goes on with its next
        // statement.
        ASSERT_NE(w, nullptr);
        engine::Node* close = w->node()->find("Canvas/Panel/Button");
        ASSERT_TRUE(pointertest::tap(close));
        run(0.6);
    }

    void steps(int n) {
        for (int i = 0; i < n; ++i) engine::Engine::get().step(kDt);
    }
    // Rounds to the nearest whole step: 0.6 seconds is 38.4 steps, so 38 are run, about 0.594
    // seconds.
    void run(double seconds) { steps(static_cast<int>(seconds / kDt + 0.5)); }

    std::vector<std::string> events() const { return analytics->eventNames(); }
    int eventCount(const std::string& name) const {
        auto names = events();
        return static_cast<int>(std::count(names.begin(), names.end(), name));
    }
    // Tokens share the record list with other kinds, so they are picked out by kind, in the order
    // they were recorded.
    std::vector<std::string> tokens() const {
        std::vector<std::string> out;
        for (const auto& r : analytics->records)
            if (r.kind == "token") out.push_back(r.name);
        return out;
    }

    // The player state as the save file holds it now.
    SaveImage savedImage() const {
        // With a missing or unreadable file the test is marked failed but goes on, and the image
        // may be just its defaults.
        SaveImage image;
        auto bytes = engine::Files::readAll(PlayerData::savePath());
        EXPECT_TRUE(bytes.has_value());
        // Reading through an empty optional is undefined, and the EXPECT above does not stop the
        // function.
        if (bytes) {
            EXPECT_TRUE(PlayerData::parseSave(*bytes, image));
        }
        return image;
    }

    std::shared_ptr<engine::RecordingNativeHost> native;
    std::shared_ptr<engine::RecordingAds> ads;
    std::shared_ptr<engine::RecordingAnalytics> analytics;
    engine::Node* canvasNode = nullptr;
    int missionLoads = 0;

  private:
    // Destroyed with the fixture, after TearDown, so the folder lasts for the whole test.
    testsupport::TestUserFolder userDir_;
};

}  // namespace settletest
