// The rules of the lobby's automatic pop-up chain, without a lobby.

#include "lobby/PopupChain.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using engine::DateTime;
using PopupChain::ChainState;
using PopupChain::DailyPopup;
using PopupChain::DailyState;
using PopupChain::Popup;

// A level-three player with every rule of the chain holding at once.
ChainState everythingWaits() {
    // Starting point for the order tests, which switch rules off one by one. Conditions made of
    // several parts have every part set in favour of opening: the VIP bonus, for instance, needs
    // vipHeld true and vipClaimedToday false.
    ChainState s;
    s.level = 3;
    s.spinTaught = false;
    s.spinTeachReady = true;
    s.levelUp = true;
    s.buildingsToReveal = true;
    s.cityToUnlock = true;
    s.newModeWaiting = true;
    s.vipHeld = true;
    s.vipClaimedToday = false;
    s.fromConversation = true;
    s.calendarClaimed = false;
    s.fromSettlement = true;
    s.fightLevel = 2;
    s.summerShowings = 0;
    s.summerBought = false;
    return s;
}

// Each step settles the rule that won, so the next one in the order comes up.
TEST(PopupChainOrder, TheFirstRuleThatHoldsWinsAndSettlingItLeadsToTheNext) {
    // Pairs the window expected now with the change that settles it.
    struct Step {
        Popup expected;
        std::function<void(ChainState&)> settle;
    };
    // The array order is the priority order under test. A step settles its rule by changing one
    // field, and for the VIP bonus and the calendar that is the claimed flag: vipHeld and
    // fromConversation stay true, so the claim alone has to stop the window.
    const Step steps[] = {
        {Popup::SpinTeach, [](ChainState& s) { s.spinTaught = true; }},
        {Popup::LevelUp, [](ChainState& s) { s.levelUp = false; }},
        {Popup::BuildingReveal, [](ChainState& s) { s.buildingsToReveal = false; }},
        {Popup::NewCity, [](ChainState& s) { s.cityToUnlock = false; }},
        {Popup::NewModeTeach, [](ChainState& s) { s.newModeWaiting = false; }},
        {Popup::VipBonus, [](ChainState& s) { s.vipClaimedToday = true; }},
        {Popup::Calendar, [](ChainState& s) { s.calendarClaimed = true; }},
        {Popup::SummerOffer, [](ChainState& s) { s.summerShowings = 2; }},
        {Popup::DailyOffers, nullptr},
    };
    ChainState state = everythingWaits();
    // The state carries over from step to step. After spinTaught turns true, LevelUp wins although
    // six later rules still hold; once that is cleared, BuildingReveal wins, and so on down the
    // list.
    for (const Step& step : steps) {
        EXPECT_EQ(PopupChain::next(state), step.expected) << static_cast<int>(step.expected);
        // Calling an empty std::function throws, so the last step's null one has to be skipped.
        if (step.settle) step.settle(state);
    }
}

// One rule at a time, from a player with nothing waiting: each rule's own condition.
TEST(PopupChainRules, EachRuleOpensItsWindowOnlyWhenItsWholeConditionHolds) {
    // The set function changes just the fields that matter to its case; the others keep their
    // defaults.
    struct Case {
        std::string name;
        std::function<void(ChainState&)> set;
        Popup expected;
    };
    const Case cases[] = {
        {"nothing waits, no round, no conversation", [](ChainState&) {}, Popup::FocusOnly},
        {"wheel tutorial ready", [](ChainState& s) { s.spinTeachReady = true; }, Popup::SpinTeach},
        {"wheel tutorial cannot run: the chain goes on",
         [](ChainState& s) {
             s.spinTeachReady = false;
             // A second rule is set here to show that a tutorial that cannot run is passed over
             // and does not hold up the chain.
             s.levelUp = true;
         },
         Popup::LevelUp},
        {"wheel tutorial already played",
         [](ChainState& s) {
             s.spinTeachReady = true;
             // Ready is not enough: a tutorial already played stays closed.
             s.spinTaught = true;
         },
         Popup::FocusOnly},
        {"wheel tutorial below level three",
         [](ChainState& s) {
             s.spinTeachReady = true;
             // Overrides the level 3 given by the loop below, which is one short of what the wheel
             // tutorial needs.
             s.level = 2;
         },
         Popup::FocusOnly},
        {"level-up", [](ChainState& s) { s.levelUp = true; }, Popup::LevelUp},
        {"buildings", [](ChainState& s) { s.buildingsToReveal = true; }, Popup::BuildingReveal},
        {"new city", [](ChainState& s) { s.cityToUnlock = true; }, Popup::NewCity},
        {"new mode", [](ChainState& s) { s.newModeWaiting = true; }, Popup::NewModeTeach},
        {"vip held, not claimed", [](ChainState& s) { s.vipHeld = true; }, Popup::VipBonus},
        {"vip claimed today",
         [](ChainState& s) {
             s.vipHeld = true;
             // Holding VIP does not open the bonus a second time on the same day.
             s.vipClaimedToday = true;
         },
         Popup::FocusOnly},
        {"back from a conversation", [](ChainState& s) { s.fromConversation = true; },
         Popup::Calendar},
        {"back from a conversation, calendar taken",
         [](ChainState& s) {
             s.fromConversation = true;
             // With no round played, a claimed calendar leaves nothing to show. The daily offers
             // do not step in, because they need a return from a round.
             s.calendarClaimed = true;
         },
         Popup::FocusOnly},
        {"back from results", [](ChainState& s) { s.fromSettlement = true; }, Popup::SummerOffer},
        {"a round's city without results", [](ChainState& s) { s.fightLevel = 0; },
         Popup::SummerOffer},
        {"summer shown once",
         [](ChainState& s) {
             s.fromSettlement = true;
             // One showing is still under the limit of two.
             s.summerShowings = 1;
         },
         Popup::SummerOffer},
        {"summer shown twice",
         [](ChainState& s) {
             s.fromSettlement = true;
             // The limit is reached, but the player still comes from a round, so the chain moves
             // on to the daily offers.
             s.summerShowings = 2;
         },
         Popup::DailyOffers},
        {"summer bought",
         [](ChainState& s) {
             s.fromSettlement = true;
             // Buying ends the offer even with no showings used up.
             s.summerBought = true;
         },
         Popup::DailyOffers},
    };
    for (const Case& c : cases) {
        ChainState state;
        // The level has to be set before the case runs, so that a case can lower it. A new state
        // for each case keeps one case's flags out of the next.
        state.level = 3;
        c.set(state);
        EXPECT_EQ(PopupChain::next(state), c.expected) << c.name;
    }
}

TEST(PopupChainEntry, BelowLevelThreeOnlyTheMapsOwnEventsComeAtEntry) {
    ChainState state = everythingWaits();
    state.level = 2;
    // The wheel tutorial is ready and would win at level 3, but at level 2 it is skipped and the
    // level-up comes first.
    EXPECT_EQ(PopupChain::atEntry(state), Popup::LevelUp);
    state.levelUp = false;
    EXPECT_EQ(PopupChain::atEntry(state), Popup::BuildingReveal);
    state.buildingsToReveal = false;
    EXPECT_EQ(PopupChain::atEntry(state), Popup::NewCity);
    state.cityToUnlock = false;
    // The mode, the VIP bonus, the calendar and the offers wait for level three.
    EXPECT_EQ(PopupChain::atEntry(state), Popup::FocusOnly);

    // The tutorial, mode, VIP, calendar and offer flags are still set from the start, so raising
    // the level alone brings them back. From level 3 on, entry follows the same order as next().
    state.level = 3;
    EXPECT_EQ(PopupChain::atEntry(state), PopupChain::next(state));
    EXPECT_EQ(PopupChain::atEntry(everythingWaits()), Popup::SpinTeach);
}

TEST(PopupChainEntry, AfterTheLevelUpComeTheBuildingsThenTheCity) {
    ChainState state = everythingWaits();
    // levelUp is still true here and does not bring its own window back: this step looks ahead to
    // the buildings and the city.
    EXPECT_EQ(PopupChain::afterLevelUp(state), Popup::BuildingReveal);
    state.buildingsToReveal = false;
    EXPECT_EQ(PopupChain::afterLevelUp(state), Popup::NewCity);
    state.cityToUnlock = false;
    // The new mode, the VIP bonus and the calendar still wait in this state, yet the result is
    // None, so this step does not go on to them.
    EXPECT_EQ(PopupChain::afterLevelUp(state), Popup::None);
}

TEST(PopupChainFollowOns, TheVipBonusLeadsToTheCalendarAndTheCalendarToTheSummerOrTheNews) {
    ChainState state = everythingWaits();
    EXPECT_EQ(PopupChain::afterVipBonus(state), Popup::Calendar);
    state.calendarClaimed = true;
    // A calendar already claimed ends this path. It does not jump ahead to the summer offer, which
    // is still due in this state.
    EXPECT_EQ(PopupChain::afterVipBonus(state), Popup::None);

    // Starts afresh, since the calendar was marked as claimed above.
    state = everythingWaits();
    state.summerShowings = 1;
    EXPECT_EQ(PopupChain::afterCalendar(state), Popup::SummerOffer);
    state.summerShowings = 2;
    EXPECT_EQ(PopupChain::afterCalendar(state), Popup::EventNews);
    // Showings go back to 0 so that the purchase is the one thing that can block the offer.
    state.summerShowings = 0;
    state.summerBought = true;
    EXPECT_EQ(PopupChain::afterCalendar(state), Popup::EventNews);
}

TEST(PopupChainSummer, TheSummerOfferComesTwiceWhileNotBought) {
    EXPECT_TRUE(PopupChain::summerOfferDue(0, false));
    EXPECT_TRUE(PopupChain::summerOfferDue(1, false));
    // The argument is the number of showings so far: 0 and 1 leave room for another, 2 does not.
    EXPECT_FALSE(PopupChain::summerOfferDue(2, false));
    EXPECT_FALSE(PopupChain::summerOfferDue(0, true));
}

// 2 January 2026 is a Friday, the 3rd a Saturday, the 4th a Sunday, the 5th a Monday.
TEST(PopupChainDaily, TheFollowOfferThenTheHolidayThenAMapGiftEveryFourResults) {
    const DateTime friday = DateTime::ymd(2026, 1, 2, 12);
    // Saturday at 00:00 and Sunday at 23:59 are the first and last minutes of the weekend, and
    // Monday at 00:00 is the first minute after it. A weekend test that is off at either end fails
    // on one of these.
    const DateTime saturday = DateTime::ymd(2026, 1, 3, 0, 0);
    const DateTime sunday = DateTime::ymd(2026, 1, 4, 23, 59);
    const DateTime monday = DateTime::ymd(2026, 1, 5, 0, 0);
    struct Case {
        std::string name;
        // Filled by position, so the order of the fields matters: already following, follow offer
        // still open this visit, follow offers left today, holiday offer waiting, results counted,
        // and last the season's gift, which is off when left out.
        DailyState state;
        DateTime now;
        DailyPopup expected;
    };
    // Each case blocks the earlier offers to reach the one it tests. {true, true, 0, false, 4} has
    // no follow or holiday offer left and just reaches the four results a gift needs: Friday gives
    // the map gift, Saturday the weekend gift, and 3 results give nothing. The season's gift needs
    // no results at all.
    const Case cases[] = {
        {"follow offer first", {false, true, 1, true, 4}, friday, DailyPopup::FollowOffer},
        {"already following", {true, true, 1, true, 4}, friday, DailyPopup::HolidayOffer},
        {"follow offer came this visit",
         {false, false, 1, true, 4},
         friday,
         DailyPopup::HolidayOffer},
        {"no follow offers left today",
         {false, true, 0, true, 4},
         friday,
         DailyPopup::HolidayOffer},
        {"holiday before the gift", {true, true, 0, true, 9}, saturday, DailyPopup::HolidayOffer},
        {"too few results for a gift", {true, true, 0, false, 3}, friday, DailyPopup::None},
        {"fourth result on a weekday", {true, true, 0, false, 4}, friday, DailyPopup::MapGift},
        {"more results on a weekday", {true, true, 0, false, 7}, monday, DailyPopup::MapGift},
        {"saturday", {true, true, 0, false, 4}, saturday, DailyPopup::WeekendGift},
        {"sunday", {true, true, 0, false, 4}, sunday, DailyPopup::WeekendGift},
        {"weekend, too few results", {true, true, 0, false, 3}, sunday, DailyPopup::None},
        {"season's gift before the map gift",
         {true, true, 0, false, 4, true},
         friday,
         DailyPopup::SeasonGift},
        {"season's gift without results",
         {true, true, 0, false, 0, true},
         sunday,
         DailyPopup::SeasonGift},
        {"the follow offer before the gift",
         {false, true, 1, false, 4, true},
         friday,
         DailyPopup::FollowOffer},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PopupChain::nextDaily(c.state, c.now), c.expected) << c.name;
}

TEST(PopupChainAfterBuildings, TheBuildingsCelebrationLeadsToTheNewCityWhenOneWaits) {
    PopupChain::ChainState state;
    // The flag must not influence the answer. If it did, the celebration would lead back to itself
    // and the new city would not come up.
    state.buildingsToReveal = true;  // still queued while the celebration ends
    state.cityToUnlock = true;
    EXPECT_EQ(PopupChain::afterBuildingReveal(state), PopupChain::Popup::NewCity);
    state.cityToUnlock = false;
    EXPECT_EQ(PopupChain::afterBuildingReveal(state), PopupChain::Popup::None);
}

// Each VIP day claimed counts one more and names its number to analytics.
TEST(PopupChainVip, EachVipDayCountsOneMoreAndNamesItsNumber) {
    // counted is the number of days before the claim; count and param describe the day just
    // claimed.
    struct Case {
        int32_t counted;
        int32_t count;
        const char* param;
    };
    // The elements name their type because a range-for cannot deduce one from bare nested braces.
    for (const Case& c :
         {Case{0, 1, "param,day_1"}, Case{1, 2, "param,day_2"}, Case{29, 30, "param,day_30"}}) {
        // The text carries the new number, not the old one: 29 days counted give 30 and day_30.
        const PopupChain::VipDay day = PopupChain::countVipDay(c.counted);
        EXPECT_EQ(day.count, c.count) << c.counted;
        EXPECT_EQ(day.param, c.param) << c.counted;
    }
}

// Only the weekend and the map gift open a gift, and opening one starts the count over.
TEST(PopupChainDaily, OnlyTheWeekendAndTheMapGiftOpenAndStartTheCountOver) {
    // interval is the count expected after the step, starting from 6.
    struct Case {
        DailyPopup popup;
        bool opens;
        int32_t interval;
    };
    const Case cases[] = {
        {DailyPopup::WeekendGift, true, 0},   {DailyPopup::MapGift, true, 0},
        {DailyPopup::None, false, 6},         {DailyPopup::FollowOffer, false, 6},
        {DailyPopup::HolidayOffer, false, 6}, {DailyPopup::SeasonGift, false, 6},
    };
    for (const Case& c : cases) {
        // Starting from 6 tells the two outcomes apart: an opened gift gives 0, while the others
        // must hand back the 6 unchanged. The season's gift is among those others, so showing it
        // costs the player no progress towards the next map gift.
        const PopupChain::DailyGift step = PopupChain::openDailyGift(c.popup, 6);
        EXPECT_EQ(step.opens, c.opens) << static_cast<int>(c.popup);
        EXPECT_EQ(step.mapGiftInterval, c.interval) << static_cast<int>(c.popup);
    }
}

}  // namespace
