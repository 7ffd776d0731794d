/*
 * Tests which event is open and current at a given time. Tests put schedule rows into GameData,
 * fix the clock, run updateActiveEvent and read back the current kind, the open entries and their
 * closing times. A row is known by its id, while open entries are looked up by kind, and several
 * rows may share a kind. The manager, GameData, PlayerData and the clock are global state, so it
 * has to be reset around each test. The last tests use the shipped data to check the schedule, the
 * album loading and the picture and music files.
 */
#include "events/ActiveEventManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/GameData.h"
#include "core/GameLoader.h"
#include "core/Global.h"
#include "engine/base/Clock.h"
#include "engine/base/Files.h"
#include "engine/base/Resources.h"
#include "player/Collection.h"
#include "player/PlayerData.h"
#include "support/LoadedState.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "support/TestUserFolder.h"

using engine::DateTime;

namespace {

class SchedulerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Comes before saving is enabled, so that whatever the manager saves lands in the test's
        // own folder.
        Global::mWritePath = folder_.path().string() + "/playerData";
        GameData::clearAll();
        PlayerData::resetState();
        PlayerData::setSaveEnabled(true);
        ActiveEventManager::clear();
        // Every test starts at midnight on 1 January 2027 unless it moves the clock before init.
        at(2027, 1, 1);
    }
    void TearDown() override {
        ActiveEventManager::clear();
        PlayerData::resetState();
        GameData::clearAll();
        engine::Clock::useSystem();
    }

    // The clock then stands still until the next call, so two updates in a row see the same
    // moment.
    static void at(int y, int mo, int d, int h = 0, int mi = 0) {
        engine::Clock::setFixed(DateTime::ymd(y, mo, d, h, mi));
    }
    // The meaning of s0 and s1 depends on the rule. Open_Loop takes a start date and a length in
    // days, Open_Time a start and an end, Open_AfterAcitve the id of the row to follow and a
    // number of days, and Open_Level a level and a number of days.
    static void addRow(int id, OpenType rule, int priority, int kind, std::string s0,
                       std::string s1, std::array<int, 2> marks = {2, 4}) {
        auto row = std::make_shared<ActiveEventData>();
        row->m_id = id;
        row->m_openType = rule;
        row->m_openLevel = priority;
        row->m_dataId = kind;
        row->m_switchTime = {std::move(s0), std::move(s1)};
        row->m_markRange = marks;
        GameData::mActiveEventData.set(id, row);
    }
    // Runs one update and returns the current kind, or -1 when there is none.
    static int evaluate() {
        ActiveEventManager::updateActiveEvent();
        return ActiveEventManager::curActive;
    }
    // Gives the id of the row behind an open kind, which tells apart rows that share the kind.
    static int openRow(int kind) {
        const ActiveEvent* e = ActiveEventManager::getActiveEvent(kind);
        return e ? e->m_id : -1;
    }
    // The maximum date stands for "not open" here. An open entry without a close time gives the
    // minimum date instead, so the two cases stay distinct.
    static DateTime closes(int kind) {
        const ActiveEvent* e = ActiveEventManager::getActiveEvent(kind);
        return e ? e->getCloseTime() : DateTime::maxValue();
    }

    testsupport::TestUserFolder folder_;
};

TEST_F(SchedulerTest, AnEmptyTableOpensNothing) {
    ActiveEventManager::init();
    EXPECT_EQ(ActiveEventManager::curActive, -1);
    EXPECT_EQ(ActiveEventManager::getActiveEvent(0), nullptr);
    EXPECT_EQ(ActiveEventManager::getActiveEventType(), -1);
}

TEST_F(SchedulerTest, ThreeLoopRowsTakeTurnsOfSevenDays) {
    addRow(1, Open_Loop, 100, 2, "1/1/2027", "7");
    addRow(2, Open_Loop, 100, 10, "1/8/2027", "7");
    addRow(3, Open_Loop, 100, 11, "1/15/2027", "7");
    ActiveEventManager::init();

    struct Case {
        int month, day, hour;
        int current;
        DateTime closing;
    };
    // Three rows of 7 days make a cycle of 21. January 22 is day 21 of row 1, so its second turn
    // starts. March 1 is day 45 of row 3, and 45 - 42 = 3 days into a turn leaves 4 days, hence
    // the close on March 5.
    const Case cases[] = {
        {1, 1, 0, 2, DateTime::ymd(2027, 1, 8)},     {1, 7, 23, 2, DateTime::ymd(2027, 1, 8)},
        {1, 10, 12, 10, DateTime::ymd(2027, 1, 15)}, {1, 15, 0, 11, DateTime::ymd(2027, 1, 22)},
        {1, 22, 0, 2, DateTime::ymd(2027, 1, 29)},   {1, 29, 9, 10, DateTime::ymd(2027, 2, 5)},
        {3, 1, 0, 11, DateTime::ymd(2027, 3, 5)},  // day 45 of the third row: its third turn
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.month) + "/" + std::to_string(c.day));
        at(2027, c.month, c.day, c.hour);
        EXPECT_EQ(evaluate(), c.current);
        // Loop rows of one cycle exclude each other, so of the three kinds just the current one
        // may open.
        for (int kind : {2, 10, 11})
            EXPECT_EQ(ActiveEventManager::isCanOpen(kind), kind == c.current) << kind;
        EXPECT_EQ(closes(c.current), c.closing);
    }
}

TEST_F(SchedulerTest, ALoopRowOpensOnlyFromItsStartAndNeverWithNoLength) {
    addRow(1, Open_Loop, 100, 2, "1/8/2027", "7");
    addRow(2, Open_Loop, 100, 3, "1/1/2027", "0");
    // One minute before row 1 starts. Row 2 started days ago, but its length of 0 keeps it closed.
    at(2027, 1, 7, 23, 59);
    ActiveEventManager::init();
    EXPECT_EQ(ActiveEventManager::curActive, -1);
    at(2027, 1, 8);
    EXPECT_EQ(evaluate(), 2);
    EXPECT_EQ(openRow(3), -1);
}

TEST_F(SchedulerTest, DatedRowsOpenAtTheirStartAndCloseAtTheirEnd) {
    addRow(4, Open_Time, 10, 0, "10/20/2027", "11/3/2027 6:00 PM");
    ActiveEventManager::init();
    // The start belongs to the event and the end does not: at 17:59:59 the row is open, at 18:00
    // it is closed.
    for (auto [when, open] : std::vector<std::pair<DateTime, bool>>{
             {DateTime::ymd(2027, 10, 19, 23, 59, 59), false},
             {DateTime::ymd(2027, 10, 20), true},
             {DateTime::ymd(2027, 11, 3, 17, 59, 59), true},
             {DateTime::ymd(2027, 11, 3, 18), false},
         }) {
        SCOPED_TRACE(when.toString());
        engine::Clock::setFixed(when);
        EXPECT_EQ(evaluate(), open ? 0 : -1);
    }
    // The loop ended on a closed moment, so the row has to be opened again before its closing time
    // can be read.
    at(2027, 10, 25);
    evaluate();
    EXPECT_EQ(closes(0), DateTime::ymd(2027, 11, 3, 18));
}

TEST_F(SchedulerTest, AnAfterActiveRowFollowsItsRowsEndForItsDaysBothEndsIncluded) {
    addRow(4, Open_Time, 10, 0, "10/20/2027", "11/3/2027");
    // Follows row 4 for 10 days: from its end on November 3 to November 13 at midnight. That last
    // instant still counts, unlike the end of a dated row, and one second later the row is closed.
    addRow(5, Open_AfterAcitve, 10, 4, "4", "10");
    ActiveEventManager::init();
    for (auto [when, current] : std::vector<std::pair<DateTime, int>>{
             {DateTime::ymd(2027, 11, 2, 23), 0},
             {DateTime::ymd(2027, 11, 3), 4},
             {DateTime::ymd(2027, 11, 13), 4},
             {DateTime::ymd(2027, 11, 13, 0, 0, 1), -1},
         }) {
        SCOPED_TRACE(when.toString());
        engine::Clock::setFixed(when);
        EXPECT_EQ(evaluate(), current);
    }
    at(2027, 11, 5);
    evaluate();
    EXPECT_EQ(closes(4), DateTime::ymd(2027, 11, 13));
}

TEST_F(SchedulerTest, ALevelRowOpensAtItsLevelForItsDaysFromItsActivation) {
    addRow(7, Open_Level, 10, 9, "5", "3");
    PlayerData::mLevel = 4;
    ActiveEventManager::init();
    EXPECT_EQ(ActiveEventManager::curActive, -1);

    // The days count from the update that first sees the level reached, not from a date in the
    // row. Activated on February 1 at 9:00, 3 days end on February 4 at 9:00, and that moment is
    // already closed.
    PlayerData::mLevel = 5;
    at(2027, 2, 1, 9);
    EXPECT_EQ(evaluate(), 9);
    // The activation is kept and looked up under the row, not the kind.
    EXPECT_EQ(PlayerData::getActiveTime(7), DateTime::ymd(2027, 2, 1, 9));
    EXPECT_EQ(closes(9), DateTime::ymd(2027, 2, 4, 9));
    at(2027, 2, 4, 8, 59);
    EXPECT_EQ(evaluate(), 9);
    at(2027, 2, 4, 9);
    EXPECT_EQ(evaluate(), -1);
    EXPECT_EQ(openRow(9), -1);
}

TEST_F(SchedulerTest, ALevelRowWithoutActivationStaysOpenWithNoCloseTime) {
    addRow(7, Open_Level, 10, 9, "1", "3");
    // Makes kind 9 look like the event that was current before, so init sees no change of event.
    PlayerData::m_preActiveEventType = PlayerData::m_preActiveEventDataType = 9;
    ActiveEventManager::init();  // no change, so no activation is recorded
    EXPECT_EQ(ActiveEventManager::curActive, 9);
    // With no activation stored there is nothing to add the 3 days to, so the close time is the
    // minimum date although the row is open.
    EXPECT_EQ(closes(9), DateTime::minValue());
}

TEST_F(SchedulerTest, TheLowestPriorityIsCurrentAndTiesGoToTheEarlierEntry) {
    addRow(1, Open_Loop, 100, 2, "1/1/2027", "7");
    addRow(2, Open_Time, 10, 0, "1/1/2027", "2/1/2027");
    addRow(3, Open_Time, 10, 9, "1/1/2027", "2/1/2027");
    addRow(4, Open_Time, 999, 5, "1/1/2027", "2/1/2027");
    ActiveEventManager::init();
    // The lower number wins, so the two rows with 10 beat the loop row with 100. Between those
    // two, row 2 was entered first.
    EXPECT_EQ(ActiveEventManager::curActive, 0);
    // A priority of 999 is open but never current.
    EXPECT_EQ(openRow(5), 4);
    EXPECT_EQ(openRow(9), 3);
}

TEST_F(SchedulerTest, ANewEntryTakesTheSlotFreedLast) {
    addRow(1, Open_Time, 10, 0, "1/1/2027", "1/10/2027");
    addRow(2, Open_Time, 10, 9, "1/1/2027", "2/1/2027");
    addRow(3, Open_Time, 10, 5, "1/20/2027", "2/1/2027");
    ActiveEventManager::init();
    EXPECT_EQ(ActiveEventManager::curActive, 0);
    // Row 1 has ended and left the first slot free; kind 9 is current from the second.
    at(2027, 1, 15);
    EXPECT_EQ(evaluate(), 9);
    at(2027, 1, 20);  // kind 5 refills kind 0's slot, ahead of kind 9
    // Both have priority 10 and ties go by slot, so the current event changes although kind 9 is
    // still open.
    EXPECT_EQ(evaluate(), 5);
}

TEST_F(SchedulerTest, OnlyTheRowThatMadeAnEntryRemovesIt) {
    addRow(1, Open_Time, 10, 0, "1/10/2027", "2/1/2027");
    addRow(2, Open_Time, 10, 0, "1/1/2027", "1/20/2027");
    ActiveEventManager::init();
    // On January 1 row 2 is the only open row of the kind, so the entry is its own.
    EXPECT_EQ(openRow(0), 2);
    at(2027, 1, 15);  // row 1 opens too, but the kind keeps row 2's entry
    evaluate();
    EXPECT_EQ(openRow(0), 2);
    at(2027, 1, 25);
    // Rows are handled in table order. Row 1 is looked at while row 2's entry still holds the kind
    // and gets no entry; then row 2 removes its own. The kind is therefore closed for one update,
    // and the next one, at the same time, lets row 1 in.
    EXPECT_EQ(evaluate(), -1);  // row 2 closed; row 1 came before it in the table
    EXPECT_EQ(evaluate(), 0);
    EXPECT_EQ(openRow(0), 1);
}

TEST_F(SchedulerTest, ProgressIsResetOnlyWhenAnotherEventBecomesCurrent) {
    // Rows 1 and 2 are two editions of the same kind with a gap from January 10 to 15; row 3 is a
    // different kind.
    addRow(1, Open_Time, 10, 0, "1/1/2027", "1/10/2027");
    addRow(2, Open_Time, 10, 0, "1/15/2027", "1/25/2027");
    addRow(3, Open_Time, 10, 3, "2/1/2027", "2/10/2027");
    at(2027, 1, 2);
    ActiveEventManager::init();
    PlayerData::m_tradePuzzle = 30;
    PlayerData::m_round = 2;
    Collection::Instance().curLevel = 1;

    // The clock set back before the event, forward into a gap, then the next edition.
    for (DateTime when : {DateTime::ymd(2026, 12, 1), DateTime::ymd(2027, 1, 12),
                          DateTime::ymd(2027, 1, 16), DateTime::ymd(2027, 1, 3)}) {
        SCOPED_TRACE(when.toString());
        engine::Clock::setFixed(when);
        evaluate();
        EXPECT_EQ(PlayerData::m_tradePuzzle, 30);
        EXPECT_EQ(PlayerData::m_round, 2);
        EXPECT_EQ(Collection::Instance().curLevel, 1);
    }
    at(2027, 2, 2);
    // Kind 3 differs from the remembered 0, and this is what triggers the reset, the new
    // activation time and the save.
    EXPECT_EQ(evaluate(), 3);
    EXPECT_EQ(PlayerData::m_tradePuzzle, 0);
    EXPECT_EQ(PlayerData::m_round, 0);
    EXPECT_EQ(Collection::Instance().curLevel, 0);
    EXPECT_EQ(PlayerData::m_preActiveEventType, 3);
    EXPECT_EQ(PlayerData::getActiveTime(3), DateTime::ymd(2027, 2, 2));
    EXPECT_TRUE(engine::Files::exists(PlayerData::savePath()));  // the change is saved
}

TEST_F(SchedulerTest, ABrokenRowStaysClosedWithOneWarning) {
    // Rows 1 to 4 each fail differently: an impossible date, a followed id that is not in the
    // table, a length that is not a number, and empty texts. Row 5 is valid and must open in spite
    // of them.
    addRow(1, Open_Time, 10, 0, "13/45/2027", "2/1/2027");
    addRow(2, Open_AfterAcitve, 10, 9, "77", "5");
    addRow(3, Open_Loop, 10, 5, "1/1/2027", "seven");
    addRow(4, Open_Level, 10, 4, "", "");
    addRow(5, Open_Time, 20, 2, "1/1/2027", "2/1/2027");
    // A rule outside the enum stays closed without a warning. Its priority of 1 would make it
    // current if it did open.
    addRow(6, static_cast<OpenType>(9), 1, 3, "1/1/2027", "2/1/2027");
    testsupport::LogCapture log(engine::LogLevel::Warning);
    ActiveEventManager::init();
    // A second update over the same rows, to show that the warnings are not repeated.
    evaluate();
    EXPECT_EQ(ActiveEventManager::curActive, 2);
    const std::vector<std::string> lines = log.lines();
    ASSERT_EQ(lines.size(), 4u);
    // The warnings come in table order, so the one for row id sits at index id - 1.
    for (int id : {1, 2, 3, 4})
        EXPECT_NE(lines[static_cast<size_t>(id - 1)].find("event row " + std::to_string(id)),
                  std::string::npos)
            << lines[static_cast<size_t>(id - 1)];
    EXPECT_EQ(closes(9), DateTime::maxValue());  // not open
}

// The shipped schedule keeps an event on every day, so a player always has one to play.
TEST(ShippedSchedule, AnEventIsOpenOnEveryDayOf2027And2028) {
    testsupport::TestUserFolder folder;
    Global::mWritePath = folder.path().string() + "/playerData";
    testsupport::clearLoadedState();
    ASSERT_TRUE(zub::Common::GameLoader::initData());
    PlayerData::resetState();
    // At level 1 a level row that asks for more cannot cover a gap in the schedule.
    PlayerData::mLevel = 1;
    ActiveEventManager::clear();
    ActiveEventManager::init();
    // The manager is not cleared between days, so entries open and close in sequence as they would
    // in a long-running game. The end date is excluded: 731 days, as 2028 is a leap year.
    for (DateTime day = DateTime::ymd(2027, 1, 1); day < DateTime::ymd(2029, 1, 1);
         day = day.addDays(1)) {
        // Hour 0 catches a gap at midnight, where one row's end date meets the next one's start.
        for (int hour : {0, 12, 23}) {
            const DateTime when = day.addHours(hour);
            engine::Clock::setFixed(when);
            ActiveEventManager::updateActiveEvent();
            const ActiveEvent* event =
                ActiveEventManager::getActiveEvent(ActiveEventManager::curActive);
            // Has to stop here, since the checks below read the event.
            ASSERT_NE(event, nullptr) << when.toString();
            EXPECT_GT(event->getCloseTime(), when) << when.toString();
            // An open event also needs its look row, which is found by kind.
            EXPECT_TRUE(GameData::mActiveEventUIData.contains(event->dataid)) << event->dataid;
        }
    }
    ActiveEventManager::clear();
    PlayerData::resetState();
    testsupport::clearLoadedState();
    engine::Clock::useSystem();
}

}  // namespace

namespace {

// An album event whose rounds cannot be read leaves the lobby without its album, not broken.
TEST_F(SchedulerTest, AnAlbumThatCannotBeReadIsLeftClosedForTheEntry) {
    addRow(1, Open_Time, 10, 4, "1/1/2027", "2/1/2027");
    ActiveEventManager::init();
    TempDir data;
    std::filesystem::create_directories(data.path() / "xmlData");
    {
        // The text stops inside a tag, so the file cannot be parsed. The block closes the stream,
        // which puts the text on disk before the lobby reads it.
        std::ofstream broken(data.path() / "xmlData" / "activityUI.xml");
        broken << "<activityUI><Page id=\"4\"><Item id=\"0\" openBox=\"x\"";
    }
    engine::Resources::setDataDir(data.path());
    auto& rounds = GameData::mCollectionActivityData;
    // Left in place on purpose: a failed load must empty the table rather than show another
    // album's rounds.
    rounds.set(0, std::make_shared<CollectionActivityData>());  // another album's rows
    testsupport::LogCapture log(engine::LogLevel::Warning);
    // Null means no event to show in the lobby, while the schedule itself is unchanged.
    EXPECT_EQ(ActiveEventManager::enterLobby(), nullptr);
    EXPECT_EQ(ActiveEventManager::curActive, 4);  // the round still lays its marks
    EXPECT_TRUE(rounds.empty());
    const std::vector<std::string> lines = log.lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().find("album of event kind 4"), std::string::npos) << lines.back();

    // Back to the shipped data, which also restores the global data folder. The second call
    // succeeds without a new init, so a failed load does not lock the album out.
    engine::Resources::setDataDir(BINGO_DATA_DIR);
    const ActiveEvent* event = ActiveEventManager::enterLobby();
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->dataid, 4);
    EXPECT_EQ(rounds.size(), 5u);
}

}  // namespace

namespace {

// Every event's look row names pictures and music the game ships.
TEST(ShippedLooks, EveryEventHasItsButtonBannerBackdropMarkAndMusic) {
    testsupport::clearLoadedState();
    ASSERT_TRUE(zub::Common::GameLoader::initData());
    const std::filesystem::path data = engine::Resources::dataDir();
    // The look rows hold paths relative to the data folder without an extension; the test adds
    // ".png" for pictures, and "audio" and ".wav" for music.
    for (const auto& [kind, ui] : GameData::mActiveEventUIData) {
        SCOPED_TRACE(kind);
        for (const std::string& picture :
             {ui->m_icon, ui->m_popIcon, ui->m_bgIcon, ui->m_itemIcon, ui->m_gameItemIcon})
            EXPECT_TRUE(std::filesystem::exists(data / (picture + ".png"))) << picture;
        EXPECT_TRUE(std::filesystem::exists(data / "audio" / (ui->m_music + ".wav")))
            << ui->m_music;
    }
    testsupport::clearLoadedState();
}

}  // namespace
