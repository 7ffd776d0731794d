// A returning player of level 11 over three days of the summer album event, played the way a
// finger plays them: every step a tap at a control's place on the screen through the event
// system, on the game's own scenes, on a fixed clock moved a day at a time, with the local
// services on loopback and the date service answering the clock's day. The progress goes from
// day to day through the saved files, as it does between two starts of the game, and at the end
// through the cloud backup to a second device. Any error logged fails the journey.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/GameHooks.h"
#include "core/GameData.h"
#include "core/GameLoader.h"
#include "core/GameMode.h"
#include "core/Global.h"
#include "core/Hooks.h"
#include "engine/base/Clock.h"
#include "engine/base/Files.h"
#include "engine/base/Settings.h"
#include "engine/host/Host.h"
#include "engine/host/RecordingHost.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Input.h"
#include "engine/scene/Node.h"
#include "engine/ui/InputField.h"
#include "events/ActiveEventManager.h"
#include "events/PassTrack.h"
#include "lobby/ServerDateRequest.h"
#include "lobby/UI_Entrances.h"
#include "player/Collection.h"
#include "player/LevelManager.h"
#include "player/PlayerData.h"
#include "rewards/GiftCode.h"
#include "rewards/SignInCalendar.h"
#include "shop/UI_summer2023.h"
#include "support/DevServer.h"
#include "support/JourneyPlay.h"
#include "support/PointerTap.h"
#include "support/ReturningPlayer.h"
#include "support/ScriptedServer.h"
#include "support/TempDir.h"

using engine::Node;

namespace {

class ReturningPlayerJourneyTest : public journeytest::JourneyTest {
  protected:
    void SetUp() override {
        JourneyTest::SetUp();
        unsetenv("BINGO_SERVICES");
        server = std::make_unique<testsupport::DevServer>(
            std::vector<std::string>{"--gift-code", "SUMMER=5"});
        ASSERT_TRUE(server->running()) << server->error();
        pointServicesAt(server->url());
        StartupHooks::initActiveEvents = &ActiveEventManager::init;
        store = std::make_shared<engine::RecordingStore>();  // confirms every purchase at once
        engine::Host::setStore(store);
    }
    void TearDown() override {
        engine::HttpClient::shutdown();
        clearRunChoices();
        JourneyTest::TearDown();
        server.reset();
    }

    // The run-wide choices of the last round and window, which a fresh process starts without.
    static void clearRunChoices() {
        Global::mCurFightLevel = -1;
        Global::mCurGameMode = GameMode_normal;
        Global::mBoradNum = 2;
        Global::mIsKeyChooseCard = false;
        Global::mFirstTimeAfterTeach = false;
        Global::isOpenUIPanel = Global::isOpenCard = false;
        Global::m_isFromSettle = Global::m_isFromConver = false;
    }

    // A new day of the journey at 10:00: the device's clock and the date service's answer
    // ("year,month from 0,day") agree on it.
    void dayOf(int year, int month, int day) {
        engine::Clock::setFixed(engine::DateTime::ymd(year, month, day, 10, 0, 0));
        dateState = 1;
        dateReply =
            std::to_string(year) + "," + std::to_string(month - 1) + "," + std::to_string(day);
    }

    // The game quits and starts again on the same user folder: the world and every run-wide
    // state go, the saved files and the settings file stay.
    void restartProcess() {
        engine::HttpClient::shutdown();
        engine::Engine::reset();
        resetRun();
        engine::Settings::resetForTests();
        engine::Settings::load();
        installGameHooks();
        StartupHooks::initActiveEvents = &ActiveEventManager::init;
        ServerDateRequest::fetch = [this](std::string url, HttpUtils::httpCallBack done) {
            dateRequests.push_back(url);
            return answer(dateState, dateReply, std::move(done));
        };
        GameApp::registerScenes();
        engine::EventSystem::install();
    }

    // A player of that level, every city of it open and every lesson behind, saved.
    static void savedPlayer(int level) {
        PlayerData::setExp(level * 50 - 10);  // one round short of the next level
        PlayerData::setMoney(20000);
        PlayerData::setChip(6000);
        PlayerData::setTicket(3);
        testsupport::returningPlayer(level);
        PlayerData::mIsTeachNewMode = true;
        PlayerData::setSaveEnabled(true);
        PlayerData::saveToFile();
    }

    // A round from the lobby as a player takes it: the city found on the map and tapped, the
    // mode and the number of cards chosen, PLAY, the round played to its results and NEXT back
    // to the lobby. What the lobby opens after it is met by settleLobby.
    void playRoomRound(const std::string& city, bool treasure, int cards) {
        const std::string chooser = "Canvas/UI_ChooseCard(Clone)";
        const std::string at = "Canvas/UI_Choose/scrollView/content/mission/" + city;
        ASSERT_TRUE(scrollMapTo(at)) << city << " on " << screen();
        ASSERT_TRUE(tapWhenReady(at, 3)) << city;
        run(1.0);
        if (Node::findInScene(chooser + "/choose_mode")) {
            ASSERT_TRUE(tapWhenReady(
                chooser + (treasure ? "/choose_mode/btn_treasure" : "/choose_mode/btn_normal"), 3));
            run(0.5);
        }
        playFromTheChooser(city, cards);
    }

    // The card chooser on screen: the number of cards chosen, PLAY, the round played to its
    // results and NEXT back to the lobby. Its cards are paid in chips, one price each.
    void playFromTheChooser(const std::string& room, int cards) {
        const std::string chooser = "Canvas/UI_ChooseCard(Clone)";
        const char* count = cards == 4 ? "FourCards" : cards == 2 ? "TwoCards" : "OneCards";
        ASSERT_TRUE(tapWhenReady(chooser + "/mask/choosecard/" + count, 3)) << room;
        run(0.3);
        const int32_t chips = PlayerData::Chip();
        ASSERT_TRUE(tapWhenReady(chooser + "/mask/choosecard/Play", 3)) << room;
        ASSERT_TRUE(waitForScene("Game", 3.0)) << room << " starts its round";
        EXPECT_EQ(Global::mBoradNum, cards) << room;
        const levelData* row = GameData::mLevelData.find(Global::mCurFightLevel);
        ASSERT_NE(row, nullptr) << room;
        EXPECT_LT(PlayerData::Chip(), chips) << room << "'s cards are paid";
        EXPECT_EQ((chips - PlayerData::Chip()) % cards, 0) << room << ": one price a card";
        std::string stuck;
        Node* results = playRound(600, &stuck);
        ASSERT_NE(results, nullptr) << room << ": " << stuck;
        ASSERT_TRUE(leaveResults(results)) << room;
    }

    // The lobby's featured-mode button, and the entry of the side panel it slides in.
    void openFeaturedEntry(const std::string& entry) {
        ASSERT_TRUE(tapWhenReady("Canvas/UI_Choose/btn_newGame", 3)) << "on " << screen();
        run(0.8);  // its entries answer once the panel has slid in
        ASSERT_TRUE(tapWhenReady("Canvas/UI_Entrances(Clone)/panel/content/" + entry, 3));
        run(1.0);
        ASSERT_NE(Node::findInScene("Canvas/UI_ChooseCard(Clone)"), nullptr)
            << entry << " opens its chooser";
    }

    // From the logo through the notice to the title's account panel, on as a guest.
    void startAsGuest() {
        ASSERT_TRUE(throughTheTitle("Canvas/panel_account/btn_guest"))
            << "the player goes on as a guest";
        ASSERT_TRUE(waitForScene("Mission", 1.0));
    }

    // The calendar that opens by itself on entering the lobby: today's cell is tapped, the
    // video offer to double it declined when it comes, the reward collected and the calendar
    // closed, and what the chain opens after it met.
    void claimTodaysCalendarReward(int day) {
        ASSERT_NE(waitForWindow("UI_DailyReward", 4.0), nullptr)
            << "the calendar opens by itself; " << screen();
        ASSERT_EQ(SignInCalendar::currentDay(), day);
        ASSERT_TRUE(SignInCalendar::canClaim()) << "the date service has answered";
        run(1.0);
        const std::string calendar = "Canvas/UI_DailyReward(Clone)";
        ASSERT_FALSE(SignInCalendar::dayReward(day).empty());
        ASSERT_TRUE(tapWhenReady(
            calendar + "/bg/ScrollView/Content/day" + std::to_string(day + 1) + "/bg", 3));
        run(1.0);  // the offer, when it comes, slides in before it takes a tap
        if (Node::findInScene(calendar + "/UI_AdsTipPanel(Clone)")) {
            ASSERT_TRUE(tapWhenReady(calendar + "/UI_AdsTipPanel(Clone)/BG/btn_exit", 3));
        }
        EXPECT_TRUE(SignInCalendar::todayClaimed());
        const std::vector<std::string> met = settleLobby(10);
        ASSERT_FALSE(met.empty());
        EXPECT_EQ(met.front(), "UI_GeneralRewardWindow") << "the day's reward is shown";
        // The calendar closes itself once the reward is in, or its exit closes it.
        if (Node::findInScene(calendar)) {
            ASSERT_TRUE(tapWhenReady(calendar + "/bg/btnExit", 3));
            run(1.5);
        }
    }

    // The service hosts the settings store carries: these services for everything but the
    // date, which the fixture answers with the clock's day.
    static void pointServicesAt(const std::string& url) {
        for (const char* key : {"backupHost", "fansHost", "giftCodeHost"})
            engine::Settings::setString(key, url);
    }

    // From the logo through the notice to the title's account panel, signed in there through
    // the social network (its answers played by the host double) as that account.
    void startSigningIn(const std::string& id, const std::string& name) {
        ASSERT_TRUE(throughTheTitle("Canvas/panel_account/btn_fb")) << "the player signs in";
        if (!social->initialized) {
            ASSERT_TRUE(social->completeInit());
        }
        engine::SocialLoginResult ok;
        ok.rawResult = "{\"granted\":true}";
        ok.userId = id;
        ASSERT_TRUE(social->completeLogin(ok));
        engine::SocialProfile profile;
        profile.id = id;
        profile.firstName = name;
        ASSERT_TRUE(social->completeProfile(profile));
        // The title asks the backup service whether the account has a backup.
        for (int i = 0; i < 8 && scene() != "Mission"; ++i) {
            ASSERT_TRUE(engine::HttpClient::awaitReplies(std::chrono::seconds(10)));
            steps(2);
        }
        ASSERT_TRUE(waitForScene("Mission", 2.0)) << "the sign-in leads to the lobby";
    }

    // From the logo through the notice to the title of a signed-in player: one tap goes on.
    void startSignedIn() {
        ASSERT_TRUE(throughTheTitle("Canvas/title")) << "a tap on the title goes on";
        ASSERT_TRUE(waitForScene("Mission", 1.0));
    }

    // The tasks window's gift page: the code typed in its field and sent, and the service's
    // answer taken in.
    void sendGiftCode(const std::string& code) {
        ASSERT_TRUE(tapWhenReady("Canvas/UI_Choose/LeftPart/key_tasks", 3));
        run(1.0);
        ASSERT_TRUE(tapWhenReady("Canvas/UI_Daily(Clone)/bg/btn_eventCode", 3));
        ASSERT_TRUE(tapWhenReady(std::string(kGiftPage) + "/InputField", 3));
        engine::Input::feedText(code);
        steps(1);
        ASSERT_TRUE(tapWhenReady(std::string(kGiftPage) + "/btn_ok", 3));
        ASSERT_TRUE(engine::HttpClient::awaitReplies(std::chrono::seconds(10)));
        steps(2);
    }
    static constexpr const char* kGiftPage = "Canvas/UI_Daily(Clone)/bg/bg1/gift/GiftCodePanel";

    // Everything the backup service on loopback keeps, file after file.
    std::string backupsOnTheServer() const {
        std::string all;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(server->dir()))
            if (entry.is_regular_file()) {
                std::ifstream in(entry.path(), std::ios::binary);
                all += std::string(std::istreambuf_iterator<char>(in), {});
            }
        return all;
    }

    std::unique_ptr<testsupport::DevServer> server;
    std::shared_ptr<engine::RecordingStore> store;
};

TEST_F(ReturningPlayerJourneyTest,
       ThreeDaysOfRoundsOffersShopsBonusGamesAnAlbumAGiftCodeASignInAndABackupRestored) {
    // The player's file from earlier days: level 11, ten experience short of level 12.
    dayOf(2026, 7, 5);
    ASSERT_TRUE(zub::Common::GameLoader::initData());
    savedPlayer(11);
    restartProcess();
    meterAs("returning-player");

    // Day 1, a Sunday of the summer album event. The title as a guest.
    startAsGuest();
    if (HasFatalFailure()) return;
    EXPECT_EQ(PlayerData::mLevel, 11) << "the saved progress is loaded";

    // The sign-in calendar opens by itself on today's reward; the video offer to double it is
    // declined and the reward taken plain.
    claimTodaysCalendarReward(0);
    if (HasFatalFailure()) return;

    // The chain goes on to the summer offer; its first step is taken.
    std::vector<std::string> met = settleLobby(20, 2.0, "UI_summer2023");
    ASSERT_FALSE(met.empty());
    EXPECT_EQ(met.back(), "UI_summer2023") << "the summer offer follows the calendar";
    const int32_t coins = PlayerData::Money(), chips = PlayerData::Chip();
    ASSERT_TRUE(tapWhenReady("UI_summer2023(Clone)/Canvas/Panel/bg/content/step0/btn_buy", 3));
    EXPECT_EQ(PlayerData::mSummerGiftUnlockCount, 1) << "the offer's first step is taken";
    EXPECT_GT(PlayerData::Money(), coins);
    EXPECT_GT(PlayerData::Chip(), chips);
    met = settleLobby(20);
    EXPECT_EQ(met, (std::vector<std::string>{"UI_GeneralRewardWindow", "UI_summer2023"}))
        << "its reward is collected and the offer closed";

    // A round in each mode and with each number of cards. Each pays experience and finds the
    // event's pieces.
    struct Round {
        const char* place;  // a city on the map, or an entry of the featured panel
        bool featured;
        bool treasure;
        int cards;
        GameMode mode;
    };
    auto play = [&](const Round& r, const std::function<void()>& enter) {
        const int64_t progress = int64_t{PlayerData::mLevel} * 100000 + PlayerData::Exp();
        const int32_t pieces = PlayerData::m_tradePuzzle;
        enter();
        if (HasFatalFailure()) return;
        EXPECT_EQ(Global::mCurGameMode, r.mode) << r.place;
        EXPECT_GT(int64_t{PlayerData::mLevel} * 100000 + PlayerData::Exp(), progress)
            << r.place << " pays experience";
        EXPECT_GT(PlayerData::m_tradePuzzle, pieces) << r.place << " finds the event's pieces";
    };

    // The first reaches level 12, which opens the featured room of COIN FEAST: the host
    // points at the featured button, the panel slides in on its entry, and its chooser opens.
    play({"mission_kyoto", false, false, 1, GameMode_normal},
         [&] { playRoomRound("mission_kyoto", false, 1); });
    if (HasFatalFailure()) return;
    EXPECT_EQ(PlayerData::mLevel, 12) << "the first round reaches the next level";
    met = settleLobby(30);
    EXPECT_EQ(met, (std::vector<std::string>{"UI_LevelUpWnd", "UI_GeneralRewardWindow"}))
        << "the level-up is shown and its reward collected";
    play({"mission_stonehenge", false, true, 2, GameMode_treasure1},
         [&] { playRoomRound("mission_stonehenge", true, 2); });
    if (HasFatalFailure()) return;
    met = settleLobby(30);
    EXPECT_EQ(met, (std::vector<std::string>{"UI_welcome", "btn_newGame", "cook"}))
        << "back from the next round the host points the way to the new featured mode";
    EXPECT_EQ(Global::mCurFightLevel, UI_Entrances::kEntries[1].room);
    EXPECT_EQ((PlayerData::m_showOpenNewGame >> 1) & 1, 1)
        << "the second featured mode is announced";
    play({"cook", true, true, 2, GameMode_treasure4}, [&] { playFromTheChooser("cook", 2); });
    if (HasFatalFailure()) return;
    met = settleLobby(20);

    // The other rounds: the map's cities, and the older featured mode through the featured
    // button as a player finds it.
    const Round rounds[] = {{"mission_shanghai", false, true, 4, GameMode_treasure2},
                            {"mission_cairo", false, false, 4, GameMode_normal},
                            {"escape", true, true, 1, GameMode_treasure3}};
    for (const Round& r : rounds) {
        play(r, [&] {
            if (!r.featured) return playRoomRound(r.place, r.treasure, r.cards);
            openFeaturedEntry(r.place);
            if (HasFatalFailure()) return;
            EXPECT_EQ(Global::mCurFightLevel, UI_Entrances::kEntries[0].room);
            playFromTheChooser(r.place, r.cards);
        });
        if (HasFatalFailure()) return;
        met = settleLobby(20);
    }
    EXPECT_GE(PassTrack::current().bingos(), 2) << "the rounds' bingos count on the pass";

    // The bingo pass: the first step's free reward is open and claimed.
    ASSERT_EQ(PassTrack::current().state(1, PassTrack::Column::Free), PassTrack::Reward::Open);
    ASSERT_TRUE(tapWhenReady("Canvas/UI_Choose/RightPart/keyPassBundle", 3));
    run(1.5);
    Node* freeCells =
        Node::findInScene("UI_PassBundle(Clone)/Canvas/Panel/Bg/Scroll/Content/freeList/Content");
    ASSERT_NE(freeCells, nullptr) << "the pass opens";
    Node* open = nullptr;
    for (Node* cell : freeCells->children())
        if (Node* glow = cell->find("glow"); !open && glow && glow->activeSelf()) open = cell;
    ASSERT_NE(open, nullptr) << "a free reward glows";
    ASSERT_TRUE(pointertest::tap(open));
    EXPECT_EQ(PassTrack::current().state(1, PassTrack::Column::Free), PassTrack::Reward::Claimed);
    EXPECT_EQ(settleLobby(10), (std::vector<std::string>{"UI_GeneralRewardWindow"}));
    ASSERT_TRUE(tapWhenReady("UI_PassBundle(Clone)/Canvas/Panel/Bg/btnExit", 3));
    run(1.5);

    // The shop: a gift pack bought through the store, which completes it at once.
    ASSERT_TRUE(tapWhenReady("Canvas/UI_Choose/keyShop", 3));
    run(1.5);
    const int32_t beforeShop = PlayerData::Money() + PlayerData::Chip();
    ASSERT_TRUE(
        tapWhenReady("Canvas/UI_Shop(Clone)/bg/ScrollView/Content/shopViewCell/Gift/buy", 3));
    steps(1);
    EXPECT_GT(PlayerData::Money() + PlayerData::Chip(), beforeShop) << "the pack is paid out";
    met = settleLobby(10);
    EXPECT_EQ(met, (std::vector<std::string>{"UI_Window"})) << "the purchase's reward is shown";
    ASSERT_TRUE(tapWhenReady("Canvas/UI_Shop(Clone)/bg/btnExit", 3));
    met = settleLobby(10);
    EXPECT_EQ(met, (std::vector<std::string>{"ui_luckscale"}))
        << "closing the shop offers a supply pack, passed by";

    // The slot machine: one spin at the starting bet.
    ASSERT_TRUE(tapWhenReady("Canvas/UI_Choose/RightPart/keySlot", 3));
    run(1.5);
    const int32_t beforeSlot = PlayerData::Money();
    ASSERT_TRUE(tapWhenReady("Canvas/UI_SlotMachine(Clone)/bg/slotMachine/Go", 3));
    EXPECT_NE(PlayerData::Money(), beforeSlot) << "the spin is paid, and pays what it wins";
    run(8.0);
    met = settleLobby(10);
    ASSERT_TRUE(tapWhenReady("Canvas/UI_SlotMachine(Clone)/bg/btnExit", 5));
    run(1.5);

    // The wheel: today's free turn.
    ASSERT_TRUE(tapWhenReady("Canvas/UI_Choose/LeftPart/keySpinBonus", 3));
    run(3.0);  // its entry, before its buttons answer
    const int spins = engine::Settings::getInt("spin_5", 0);
    ASSERT_TRUE(tapWhenReady("Canvas/UI_SpinBonus(Clone)/MainPanel/btn_rotate", 3));
    EXPECT_EQ(engine::Settings::getInt("spin_5", 0), std::min(spins + 1, 5)) << "the wheel turned";
    ASSERT_TRUE(tapWhenReady("UI_GeneralRewardWindow(Clone)/Canvas/Panel/Button", 10))
        << "the wheel's prize is shown and taken";
    run(2.0);
    ASSERT_TRUE(tapWhenReady("Canvas/UI_SpinBonus(Clone)/Title/btnExit", 5));
    run(1.5);

    // The event's album: the pieces the rounds found open a box, whose pieces go into the
    // album; leaving declines the video offer of one more piece when it comes.
    const CollectionActivityData& album = **GameData::mCollectionActivityData.find(0);
    const int32_t boxCost = album.openBoxCostDic.get(0, 0);
    ASSERT_GE(PlayerData::m_tradePuzzle, boxCost) << "the rounds found enough for a box";
    auto albumPieces = [] {
        int32_t sum = 0;
        for (int32_t n : *Collection::Instance().getDescribeNum(0)) sum += n;
        return sum;
    };
    const int32_t piecesBefore = albumPieces(), findsBefore = PlayerData::m_tradePuzzle;
    ASSERT_TRUE(tapWhenReady("Canvas/UI_Choose/LeftPart/activeEvent", 3));
    run(1.0);
    ASSERT_TRUE(tapWhenReady("ui_collectionActivity(Clone)/Canvas/content/bottom/box", 3));
    EXPECT_EQ(PlayerData::m_tradePuzzle, findsBefore - boxCost) << "the box is paid";
    EXPECT_GT(albumPieces(), piecesBefore) << "its pieces are in the album";
    run(1.5);
    ASSERT_TRUE(tapWhenReady("ui_collectionActivity(Clone)/Canvas/bg/btn_close", 3));
    run(0.6);
    const std::string pieceOffer = "ui_collectionActivity(Clone)/Canvas/UI_AdsTipPanel(Clone)";
    if (Node::findInScene(pieceOffer)) {
        ASSERT_TRUE(tapWhenReady(pieceOffer + "/BG/btn_exit", 3));
        run(0.6);
    }
    EXPECT_EQ(Node::findInScene("ui_collectionActivity(Clone)"), nullptr) << "the album closed";

    // A gift code typed on the tasks window's gift page, redeemed by the service on loopback.
    const int32_t beforeCode = PlayerData::Money();
    sendGiftCode("SUMMER");
    if (HasFatalFailure()) return;
    EXPECT_EQ(PlayerData::Money(), beforeCode + 20000) << "the code's coins";
    EXPECT_EQ(settleLobby(10), (std::vector<std::string>{"UI_GeneralRewardWindow"}));
    ASSERT_TRUE(tapWhenReady("Canvas/UI_Daily(Clone)/bg/btn_close", 3));
    run(1.0);

    // Day 2, the next morning: the game starts again on the saved files. The player signs in on
    // the title; the account has no backup yet, so the lobby sends one.
    const int32_t levelAtNight = PlayerData::mLevel;
    restartProcess();
    pointServicesAt(server->url());
    dayOf(2026, 7, 6);
    startSigningIn("u-journey", "Sam");
    if (HasFatalFailure()) return;
    EXPECT_EQ(PlayerData::mAccountId, "u-journey");
    EXPECT_EQ(PlayerData::mLevel, levelAtNight) << "the night kept the progress";
    ASSERT_TRUE(engine::HttpClient::awaitReplies(std::chrono::seconds(10)));
    steps(2);
    EXPECT_FALSE(backupsOnTheServer().empty()) << "the lobby backs the progress up";
    // The calendar has rolled over to its second day.
    claimTodaysCalendarReward(1);
    if (HasFatalFailure()) return;
    EXPECT_EQ(settleLobby(20), (std::vector<std::string>{"UI_activeEventPopUp"}));

    // The summer offer again, from its button on the map: its second step is paid through the
    // store, which confirms it. Its reward window shows what it grants; the file keeps the
    // purchase and, as the player is signed in, the backup service on loopback gets it too.
    const shopItem* paid = GameData::mShopList.find(UI_summer2023::mSummerShopIds[1]);
    ASSERT_NE(paid, nullptr);
    ASSERT_GT(paid->price, 0) << "the second step is paid";
    ASSERT_EQ(paid->rewardIds, (std::vector<int32_t>{11, 12, 10})) << "coins, chips, daub alerts";
    store->calls.clear();
    const std::string backupsBeforeBuying = backupsOnTheServer();
    const int32_t coinsBeforeBuying = PlayerData::Money(), chipsBeforeBuying = PlayerData::Chip(),
                  alertsBeforeBuying = PlayerData::mTipTimes;
    ASSERT_TRUE(tapWhenReady("Canvas/UI_Choose/keyEaster2023", 3));
    run(1.0);  // it slides in before it sells
    ASSERT_TRUE(tapWhenReady("UI_summer2023(Clone)/Canvas/Panel/bg/content/step1/btn_buy", 3));
    EXPECT_EQ(store->calls, (std::vector<std::string>{"purchase:" + paid->sku}));
    EXPECT_TRUE(PlayerData::isBuyShopItem(paid->id));
    EXPECT_EQ(PlayerData::mSummerGiftUnlockCount, 2) << "the third step is next";
    EXPECT_EQ(settleLobby(20),
              (std::vector<std::string>{"UI_GeneralRewardWindow", "UI_summer2023"}))
        << "the reward is collected and the offer closed";
    EXPECT_EQ(PlayerData::Money(), coinsBeforeBuying + paid->rewardNums[0]);
    EXPECT_EQ(PlayerData::Chip(), chipsBeforeBuying + paid->rewardNums[1]);
    EXPECT_EQ(PlayerData::mTipTimes, alertsBeforeBuying + paid->rewardNums[2]);
    ASSERT_TRUE(engine::HttpClient::awaitReplies(std::chrono::seconds(10)));
    steps(2);
    EXPECT_NE(backupsOnTheServer(), backupsBeforeBuying) << "the purchase is backed up";
    const int32_t coinsAfterBuying = PlayerData::Money();
    playRoomRound("mission_cairo", false, 2);
    if (HasFatalFailure()) return;
    settleLobby(20);

    // Day 3: signed in, one tap on the title; the calendar's third day; back from a round the
    // lobby backs the day up.
    restartProcess();
    pointServicesAt(server->url());
    dayOf(2026, 7, 7);
    startSignedIn();
    if (HasFatalFailure()) return;
    EXPECT_TRUE(PlayerData::isBuyShopItem(paid->id)) << "the saved file keeps the purchase";
    EXPECT_EQ(PlayerData::mSummerGiftUnlockCount, 2);
    EXPECT_GE(PlayerData::Money(), coinsAfterBuying) << "and what it paid";
    claimTodaysCalendarReward(2);
    if (HasFatalFailure()) return;
    settleLobby(20);
    const std::string backups = backupsOnTheServer();
    playRoomRound("mission_stonehenge", true, 1);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(engine::HttpClient::awaitReplies(std::chrono::seconds(10)));
    steps(2);
    EXPECT_NE(backupsOnTheServer(), backups) << "the day's progress is backed up";
    const int32_t coinsAtTheEnd = PlayerData::Money(), chipsAtTheEnd = PlayerData::Chip();
    const int32_t levelAtTheEnd = PlayerData::mLevel;

    // Another device: a fresh user folder. The same account signs in on its title and the
    // backup is restored before the lobby.
    TempDir secondDevice;
    const std::filesystem::path firstDevice = engine::Files::userDir();
    engine::Files::setUserDir(secondDevice.path());
    restartProcess();
    pointServicesAt(server->url());
    startSigningIn("u-journey", "Sam");
    if (HasFatalFailure()) return;
    EXPECT_EQ(PlayerData::mLevel, levelAtTheEnd) << "the backup is restored";
    EXPECT_EQ(PlayerData::Money(), coinsAtTheEnd);
    EXPECT_EQ(PlayerData::Chip(), chipsAtTheEnd);
    EXPECT_TRUE(PlayerData::isBuyShopItem(paid->id)) << "the purchase comes back with it";
    EXPECT_TRUE(std::filesystem::exists(secondDevice.path() / "playerDatagamedata.assets"))
        << "the restored progress is saved on the second device";
    engine::Files::setUserDir(firstDevice);

    EXPECT_EQ(firstError(), "");
}

// Services that answer garbage to everything the title and the lobby ask them: the backup check
// of a sign-in, the gift code and the lobby's backup. The player signs in all the same, is told
// the code was not taken, and keeps every coin and level earned, on this start and the next.
TEST_F(ReturningPlayerJourneyTest,
       ServicesThatAnswerGarbageLeaveThePlayerSignedInWithTheirOwnSave) {
    testsupport::ScriptedServer service;
    ASSERT_TRUE(service.running());
    std::string noise(300, '\0');
    for (size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<char>(i * 37);
    struct Case {
        const char* name;
        std::function<void()> script;
        const char* logged;  // what the backup check's warning starts with
    };
    const Case cases[] = {
        {"a web page", [&] { service.answer(200, "<html><body>It works!</body></html>"); },
         "backup query reply not understood"},
        {"binary noise", [&] { service.answer(200, noise); }, "backup query reply not understood"},
        {"a megabyte", [&] { service.answer(200, std::string(size_t{1} << 20, '7')); },
         "backup query failed"},
        {"a reply cut short", [&] { service.answerCutShort("null", 4096); }, "backup query failed"},
        {"a server error", [&] { service.answer(500, "Internal Server Error"); },
         "backup query failed"},
    };
    const std::filesystem::path firstDevice = engine::Files::userDir();
    meterAs("garbage-services");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir device;  // each case on a device of its own
        engine::Files::setUserDir(device.path());
        clearRunChoices();
        restartProcess();
        dayOf(2026, 7, 6);
        ASSERT_TRUE(zub::Common::GameLoader::initData());
        savedPlayer(11);
        const int32_t coins = PlayerData::Money(), chips = PlayerData::Chip();
        restartProcess();
        pointServicesAt(service.url());
        c.script();
        testsupport::LogCapture warnings(engine::LogLevel::Warning);

        const int asked = service.requests();
        startSigningIn("u-garbage", "Kim");
        if (HasFatalFailure()) return;
        EXPECT_GT(service.requests(), asked) << "the title asked the backup service";
        EXPECT_TRUE(warnings.contains(c.logged)) << warnings.joined();
        EXPECT_EQ(PlayerData::mAccountId, "u-garbage") << "the sign-in holds";
        EXPECT_EQ(PlayerData::mLevel, 11) << "the player's own progress, nothing restored";
        EXPECT_EQ(PlayerData::Money(), coins);
        claimTodaysCalendarReward(0);
        if (HasFatalFailure()) return;
        settleLobby(20);

        const int32_t beforeCode = PlayerData::Money(), chipsBeforeCode = PlayerData::Chip();
        sendGiftCode("SUMMER");
        if (HasFatalFailure()) return;
        Node* field = Node::findInScene(std::string(kGiftPage) + "/InputField");
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->getComponent<engine::InputField>()->text, GiftCode::kWrongCode)
            << "the player is told the code was not taken";
        EXPECT_TRUE(warnings.contains("gift code re")) << "the log says what came back";
        EXPECT_EQ(PlayerData::Money(), beforeCode) << "nothing granted";
        EXPECT_EQ(PlayerData::Chip(), chipsBeforeCode);
        EXPECT_EQ(settleLobby(3), std::vector<std::string>{}) << "no reward window";
        ASSERT_TRUE(tapWhenReady("Canvas/UI_Daily(Clone)/bg/btn_close", 3));
        run(1.0);

        // A round; back in the lobby, the lobby's turn to back the progress up goes to the same
        // service.
        const int beforeRound = service.requests();
        playRoomRound("mission_kyoto", false, 1);
        if (HasFatalFailure()) return;
        settleLobby(20);
        ASSERT_TRUE(engine::HttpClient::awaitReplies(std::chrono::seconds(10)));
        steps(2);
        EXPECT_GT(service.requests(), beforeRound) << "the lobby sent its backup";
        EXPECT_EQ(PlayerData::mLevel, 12) << "the round's experience";
        const int32_t coinsAtTheEnd = PlayerData::Money();
        EXPECT_GT(coinsAtTheEnd, coins) << "the calendar's and the round's coins";

        // The next start, signed in: the saved file is whole and holds all of it.
        restartProcess();
        pointServicesAt(service.url());
        startSignedIn();
        if (HasFatalFailure()) return;
        EXPECT_EQ(PlayerData::mAccountId, "u-garbage");
        EXPECT_EQ(PlayerData::mLevel, 12);
        EXPECT_EQ(PlayerData::Money(), coinsAtTheEnd);
        EXPECT_GE(PlayerData::Chip(), chips);
        for (const auto& entry : std::filesystem::directory_iterator(engine::Files::userDir()))
            EXPECT_EQ(entry.path().filename().string().find("damaged"), std::string::npos)
                << entry.path();
        EXPECT_EQ(firstError(), "");
        engine::Files::setUserDir(firstDevice);
    }
}

}  // namespace
