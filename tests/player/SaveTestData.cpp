/*
 * Supplies the save data the field tests work on, in two sets. The populated builders fill a
 * state, the city records and an album with values away from their defaults, so that a field which
 * is skipped or mixed up shows. The golden set describes one small save twice, as members and as
 * the bytes of each row, and the two have to be changed together. The last two functions join
 * those rows into a file, cut short after a row or with one row replaced. Some golden dates come
 * from the current time, so the clock must be fixed before the image is built.
 */
#include "SaveTestData.h"

using engine::DateTime;

namespace save_test {

// The field test writes each field from this state and from a fresh one and expects different
// bytes, except for the version. A saved member that is added therefore needs a value here that is
// not its default. The starter reward flag is set by the test's own wrapper around this function.
PlayerState populatedState() {
    PlayerState s;
    s.mMoney.set(123456);
    s.mChip.set(7890);
    s.mExp.set(42);
    s.mTicket.set(17);
    // Level 12 allows experience up to 12 * 50 - 1 = 599, so the 42 above lies within the bound
    // and clamping would leave both as they are.
    s.mLevel = 12;
    s.m_isLevelUp = true;
    s.mIsGiftOver = true;
    s.isOldPlayer = 2;
    // The twelve entries become 1, 4, 7 and so on up to 34. No two are alike, so a reader that
    // shifts or swaps positions writes different bytes back.
    for (size_t i = 0; i < s.mItemNum.size(); ++i) s.mItemNum[i] = static_cast<int32_t>(i * 3 + 1);
    s.mTipTimes = 9;
    s.mTipTime = -1.0;
    s.isOpenTip = true;
    s.buyTipsToday = true;
    s.mAutoUseItem = true;
    s.mRatio = 3;
    s.mCardNum = 4;
    for (size_t i = 0; i < s.playCustomsPassCount.size(); ++i)
        s.playCustomsPassCount[i] = static_cast<int32_t>(100 + i);
    // The index is the room: rooms 0 and 3 have counts, while 1, 2 and 4 stay empty. The empty
    // rooms must still be saved, or the count of room 3 would move to another room.
    s.playNewModePassCount.resize(5);
    s.playNewModePassCount[0].set(GameMode_treasure1, 3);
    s.playNewModePassCount[0].set(GameMode_treasure4, 1);
    s.playNewModePassCount[3].set(GameMode_treasure2, 8);
    s.mSecondGame = true;
    s.mTeach = false;
    s.mTeachGame2 = false;
    // The third step is off and the fourth on in an untouched state, as golden rows 20 and 21
    // show, so these two are turned the opposite way. False is the changed value for some of these
    // flags.
    s.mTeachGame3 = true;
    s.mTeachGame4 = false;
    s.mTeachLastStep = true;
    s.mSpinTeach = true;
    s.mIsTeachNewMode = true;
    s.playAfterTeach2Count = 33;
    s.mCityCount = 3;
    s.mCityPreviewCount = 2;
    // 24 is the fixture's four cities times six items, which is also the size the tests give
    // mItemGetTime. Every fourth item, from 0 to 20, gets a completion day; 3112026 is the fixed
    // day 3/11/2026 without its separators.
    for (int i = 0; i < 24; ++i) {
        s.mCollect.push_back(i % 5);
        s.mOverFlowCollect.push_back(i % 3);
        s.mItemGetTime.push_back(i % 4 == 0 ? 3112026 : 0);
    }
    // Marks 14 of the 96 buildings: 0, 7, 14 and so on up to 91. The wide step spreads the marks
    // over the whole array, so one that stops early is noticed.
    for (size_t i = 0; i < s.mCollectBuildItem.size(); i += 7) s.mCollectBuildItem[i] = true;
    s.mFinishCollect = 5;
    s.mBingoCount = 321;
    s.mCardCount = 654;
    s.mCreateTime = 987654;
    s.mLastSignInTime = DateTime::ymd(2026, 3, 10);
    s.continuousSignInDay = 4;
    s.isGetDailySignRew = true;
    s.spinBonusDailyVideo = 1;
    // Dates like this one are saved as text with a twelve-hour clock, as in golden row 25. An
    // evening hour goes through the PM half, which a morning time would leave untried.
    s.mLastSpinBounsTime = DateTime::ymd(2026, 3, 10, 21, 5, 9);
    // A fraction of one quarter has an exact binary form at this size, so the value survives the
    // eight-byte double of row 15 without rounding.
    s.mLastDay = 1773000000.25;
    // The save keeps this time as a four-byte whole number (row 17), so a fraction would be lost.
    // 1772000000 still fits below the signed limit of 2147483647.
    s.mLastRecoveTime = 1772000000;
    s.mDefenTime = 1771000000.5;
    s.freeChiptime = 2;
    s.m_firstLoginTime = DateTime::ymd(2025, 12, 24, 8, 30, 0);
    s.m_isVip = true;
    s.m_getVipToday = true;
    s.VipConut = 6;
    s.isPopUpToday = 1;
    s.isFacebookpopup = 0;
    s.faceBookDailyReward = 0;
    s.faceBookClicked = true;
    s.WatchAdsGetDoubleChip = 1;
    s.WatchAdsGetItem = 2;
    // False is the changed value: an untouched state has the chip recovery claimable, as golden
    // row 41 shows.
    s.mCanReciveChip = false;
    // The fallback for a file that ends before row 144 clears this flag and sets the gift id to
    // -1. Both start with other values here, so the test can tell a cleared gift from one that was
    // kept.
    s.mIsShopDailyFreeGiftGet = true;
    s.mTodayGiftId = 4;
    // Saved as a double counting minutes: the golden 5 minutes are the bytes of 5.0 in row 87, so
    // these 17 go out as 17.0.
    s.OnlineTIme = engine::TimeSpan::fromMinutes(17);
    s.OnlineTimeCount = 3;
    s.m_monthDailyCount = 9;
    s.m_month = 3;
    s.m_weekendCount = 2;
    s.m_weekendItem = 11;
    s.m_weekReceiveState = 0b10110;
    // 7 March 2026 is the Saturday before the fixture's Wednesday, and 9 March at midnight is the
    // start of the Monday that follows that weekend.
    s.m_freeTime = DateTime::ymd(2026, 3, 7, 13, 0, 1);
    s.m_weekGiftEnd = DateTime::ymd(2026, 3, 9);
    // The fallback test expects freshly drawn tasks to have four different indices from 1 to 5 in
    // the first four slots. The 0 in the first slot breaks that rule, so a list left undrawn
    // cannot pass for a drawn one. The states below are not all zero for the same reason: a draw
    // resets them.
    s.taskList = {0, 2, 5, 1, 3, 0, 0, 0};
    s.taskListState = {0, 1, 2, 0, 1, 0, 0, 0};
    for (size_t i = 0; i < s.achievementListState.size(); ++i)
        s.achievementListState[i] = static_cast<int32_t>(i % 3);
    // When the by-id states are missing, position p of the former list moves to id 1016 + p.
    // Position 0 holds 0 while id 1016 holds 2 here, so the move is visible as a changed value. At
    // id 1020 both sides are 1, since 4 % 3 is 1.
    s.newachievementListState.set(1016, 2);
    s.newachievementListState.set(1020, 1);
    s.IsLingquFirstDailyPresent = true;
    s.IsLingquSecendDailyPresent = true;
    s.IsLingquFirstWeeklyPresent = true;
    s.IsLingquSecondWeeklyPresent = true;
    s.weeklyPoint = 1500;
    int32_t v = 1;
    // Gives the 17 counters the values 11, 22 and so on up to 187. As no two are equal, a reader
    // that puts one counter into another's member yields different bytes when written again. v
    // leaves the loop at 18.
    for (int32_t* c : {&s.EarnCoins, &s.EarnCredits, &s.UsePropTImes, &s.DaubBingos, &s.PlayMatchs,
                       &s.GetDoubleBingo, &s.GetTrippleBingo, &s.GetQuadBingo, &s.GetJackpotBingo,
                       &s.GetCollections, &s.WatchAdsTimes, &s.t_EarnCoins, &s.t_EarnCredits,
                       &s.t_UsePropTImes, &s.t_DaubBingos, &s.t_PlayMatchs, &s.t_WatchAdsTimes})
        *c = v++ * 11;
    for (CityCounterList* list :
         {&s.UsePropTimesInIslandList,    &s.t_UsePropTimesInIslandList,
          &s.DaubBingosInIslandList,      &s.t_DaubBingosInIslandList,
          &s.PlayMatchsInIslandList,      &s.t_PlayMatchsInIslandList,
          &s.EarnCoinsInIslandList,       &s.t_EarnCoinsInIslandList,
          &s.EarnCreditsInIslandList,     &s.t_EarnCreditsInIslandList,
          &s.GetDoubleBingoInIslandList,  &s.t_GetDoubleBingoInIslandList,
          &s.GetTrippleBingoInIslandList, &s.t_GetTrippleBingoInIslandList,
          &s.GetQuadBingoInIslandList,    &s.t_GetQuadBingoInIslandList,
          &s.GetJackpotBingoInIslandList, &s.t_GetJackpotBingoInIslandList,
          &s.GetCollectionsInIslandList,  &s.t_GetCollectionsInIslandList}) {
        // v runs on from 18 across all the lists, so an entry differs from its neighbours and also
        // from the same city's entry in any other list.
        for (int32_t& e : *list) e = v++;
    }
    for (CityCounterMap* map : {&s.UsePropTimesInIslandDic,    &s.t_UsePropTimesInIslandDic,
                                &s.DaubBingosInIslandDic,      &s.t_DaubBingosInIslandDic,
                                &s.PlayMatchsInIslandDic,      &s.t_PlayMatchsInIslandDic,
                                &s.EarnCoinsInIslandDic,       &s.t_EarnCoinsInIslandDic,
                                &s.EarnCreditsInIslandDic,     &s.t_EarnCreditsInIslandDic,
                                &s.GetDoubleBingoInIslandDic,  &s.t_GetDoubleBingoInIslandDic,
                                &s.GetTrippleBingoInIslandDic, &s.t_GetTrippleBingoInIslandDic,
                                &s.GetQuadBingoInIslandDic,    &s.t_GetQuadBingoInIslandDic,
                                &s.GetJackpotBingoInIslandDic, &s.t_GetJackpotBingoInIslandDic,
                                &s.GetCollectionsInIslandDic,  &s.t_GetCollectionsInIslandDic}) {
        // The keys go in as 2, 0, 101, not in ascending order, and 101 is the featured room, which
        // lies outside the city indices 0 to 3. The values continue the run of v, so they are
        // unique across the 20 maps too.
        map->set(2, v++);
        map->set(0, v++);
        map->set(101, v++);
    }
    s.adsBtnShowCount = 1;
    s.adsCount = 2;
    s.exitActivityPageAdsCount = 3;
    s.mShopVideoCount = 1;
    s.mLastShopVideoTime = DateTime::ymd(2026, 3, 9, 23, 59, 59);
    s.isRemoveAds = true;
    s.m_hasPopChooseRate = true;
    s.noMoreRateToday = true;
    s.noMoreRateForever = true;
    s.maybeLaterCounter = 2;
    // Noon is the edge case of a twelve-hour clock: it is written as 12 PM, and adding twelve
    // hours for PM without an exception would give 24.
    s.lastKeyNoThx = DateTime::ymd(2026, 2, 28, 12, 0, 0);
    s.m_settleGiftInterval = 4;
    s.m_mapGiftInterval = 5;
    s.m_shopPopInterval = 6;
    // Each bit is one taken offer: here 0, 8, 34 and 63. Bit 34 is lost if only 32 bits are kept,
    // and bit 63 makes the signed value negative, so the whole word has to pass through unchanged.
    // The literal is too large for a signed 64-bit number, hence the cast.
    s.mGift = static_cast<int64_t>(0x8000'0004'0000'0101ull);
    // These words go on where mGift ends, from id 64. The first holds bits 0 and 6, offers 64 and
    // 70; the second holds bit 15, offer 128 + 15 = 143.
    s.mGiftHigh = {0x41ull, 0x8000ull};
    s.mHadDoubleBuy = 0x0000'7000'0000'0003;
    s.m_payCount = 1999;
    s.giftbag = 45;
    // Month 1, day 2, hour 3, minute 4 and second 5 are all different, so any two parts that
    // change places change the date. Row 62 saves it in the invariant layout with two-digit parts
    // and no AM or PM.
    s.mNewPlayerShopTime = DateTime::ymd(2026, 1, 2, 3, 4, 5);
    s.isBugOneLuckScale = true;
    s.isBugTwoLuckScale = true;
    s.LeastBugLuckScaleTime = DateTime::ymd(2026, 2, 3, 16, 5, 9);
    s.isShowLuckScale = true;
    s.mFreePassBundle = 0x55;
    s.mPayPassBundle = 0x0F;
    s.mBuyPassBundle = true;
    s.mStpatricksdayGifthasBought = true;
    s.mSummerGiftUnlockCount = 3;
    s.m_tradePuzzle = 77;
    s.m_round = 2;
    s.m_receiveState = 0x13;
    s.m_preActiveEventType = 3;
    s.m_preActiveEventDataType = 4;
    s.m_activeTime.set(3, DateTime::ymd(2026, 3, 1, 9, 0, 0));
    s.m_freeReceiveState = 0x7;
    s.m_payReceiveState = 0x3;
    s.m_beerMakeNum = 8;
    s.m_canMakeBeerItem = {1, 2, 3, 4, 5};
    s.m_increaseItem = 40;
    s.m_increaseReceiveState = {true, false, true, false, false};
    s.m_christmas2022Num = 12;
    s.mChristmas2022GiftReceiveState = 0x5;
    s.m_Easter2023Num = 13;
    s.mEaster2023GiftReceiveState = 0x6;
    s.m_IndependenceItemNum = 14;
    s.mIndependenceGiftReceiveState = 0x9;
    s.m_blackFridayItemNum = 15;
    // Zero is the changed value here, because an untouched state starts with one free turn (row
    // 111).
    s.m_freeRotateSpin = 0;
    s.m_spinScoreNum = 60;
    s.m_spinReceiveState = {true, true, false, false, true};
    s.mGiftCountTime = {1.5, 2.25, 3.0};
    // One slot in use and one free, the free one marked by the minimum date. The size is fixed by
    // the format: a file with three dates is rejected as damaged. The ticket list below goes by
    // the same slots.
    s.m_giftDatetime = {DateTime::ymd(2026, 3, 11, 1, 2, 3), DateTime::minValue()};
    s.m_usedTicketList = {5, 0};
    s.mFollowFacebook = true;
    s.openedFbGroup = true;
    s.mFollowDiscord = true;
    s.m_fbFansCount = 12345;
    s.m_fbReceiveState = {true, false, false, false, true};
    s.m_showOpenNewGame = 0b101;
    s.mHeadIcon = "head_7";
    s.mHeadBg = "box_back03";
    s.mHeadFrame = "box_top02";
    s.mAccountId = "1234567890";
    s.mAccountType = "Facebook";
    // The last letter takes two bytes, so the name has three letters but four bytes. A length
    // counted in letters would cut it in the middle of a character.
    s.mAccountName = "Zo\xC3\xAB";  // UTF-8
    s.mMyInviteCode = "ABCD12";
    s.mInviteAccepted = true;
    s.mRecivedInviteStartTime = DateTime::ymd(2026, 2, 14, 0, 0, 0);
    s.mReceivedInviteReward = {3, 1, 4};
    return s;
}

// Records for cities 0 to 2, in step with the mCityCount of 3 in populatedState. The fixture's
// fourth city has none, so the map is smaller than the world. Each record carries its own collect
// level, so swapped records show.
LevelMap populatedLevels() {
    LevelMap levels;
    for (int c = 0; c < 3; ++c) {
        Level level(c);
        level.m_curCollectLevel = c;
        levels.set(c, level);
    }
    return levels;
}

Collection populatedAlbum() {
    Collection album;
    album.allDebris = 4;
    album.curLevel = 1;
    album.FirstBoxIsLinqqu = 2;
    album.SecondBoxIsLingqu = 1;
    album.correspondingPageReward.set(0, {1, 2, 3, 4, 5, 6, 7, 8});
    // The zeros between the claimed entries count: a page's rewards go by position, so leaving
    // them out would move the 1 and the 2.
    album.correspondingPageReward.set(1, {0, 0, 1, 0, 0, 2, 0, 0});
    return album;
}

// Sets just the members whose golden bytes differ from a new state. The other rows rest on the
// defaults of PlayerState, so changing a default also changes what is written for its row and
// needs new bytes in goldenRows. Rows 25, 30, 33, 35 and 132 are counted from the time at which
// the state is created.
SaveImage goldenImage() {
    SaveImage image;
    PlayerState& s = image.player;  // static defaults on the fixed clock
    s.mMoney.set(10);
    s.mChip.set(20);
    s.mExp.set(3);
    s.mLevel = 2;
    s.mItemNum[0] = 1;
    s.mBingoCount = 4;
    s.mCardCount = 5;
    // Whole seconds are saved, and the part after the point is dropped. 61.9 shows this, since
    // rounding would give 62 instead of the 61 in row 8; 100.7 below does the same for row 17.
    s.mCreateTime = 61.9;
    s.mHeadIcon = "head_0";
    s.mCollect = {2, 1};
    s.mTipTime = 0.5;
    s.mLastDay = 1.5;
    // A single entry, although the fixture has 24 items: the parser takes a list shorter than the
    // world, while the damage test has 25 entries rejected.
    s.mItemGetTime = {3112026};
    s.mLastRecoveTime = 100.7;
    s.mTeach = false;
    s.mTeachGame2 = false;
    s.mLastSignInTime = DateTime::ymd(2026, 3, 9);
    s.continuousSignInDay = 2;
    s.isGetDailySignRew = true;
    // Bits 0 and 33, written as 01000000 02000000 because the low bytes come first. The 1 must be
    // a 64-bit number before the shift, as shifting a 32-bit int by 33 is undefined.
    s.mGift = (int64_t{1} << 33) | 1;
    s.isOldPlayer = 2;
    s.playCustomsPassCount[0] = 7;
    s.mHeadBg = "box_back00";
    s.mHeadFrame = "box_top01";
    s.mTipTimes = 24;
    s.taskList = {0, 1, 2, 3, 4, 0, 0, 0};
    // 256 is saved as 00 01 00 00. A value below 256 sits in the first byte alone, whereas this
    // one also shows the order of the bytes.
    s.t_EarnCoins = 0x100;
    s.mTeachLastStep = true;
    s.mCollectBuildItem[0] = true;
    s.mIsGiftOver = true;
    s.mTicket.set(6);
    s.newachievementListState.set(1016, 2);
    s.playNewModePassCount.resize(1);
    s.playNewModePassCount[0].set(GameMode_treasure2, 4);
    s.UsePropTimesInIslandDic.set(0, 1);
    s.OnlineTIme = engine::TimeSpan::fromMinutes(5);
    s.mOverFlowCollect = {0, 0};
    image.levels.set(0, Level(0));
    return image;
}

// The bytes are spelled out here instead of coming from the writer, so a change of the format
// shows up as a mismatch in a named row. Rows must stay in ascending order without gaps: the
// functions below stop at the first number past their limit, the table test walks the rows one by
// one, and the last entry is taken as the end of the file. One row may hold several fields, as row
// 51 does.
std::vector<Row> goldenRows() {
    // The minimum date, which is also what a new state holds in the date slots of rows 113, 122
    // and 148.
    const auto minDate = txt("1/1/0001 12:00:00 AM");
    // Numbers are little-endian, and most lists begin with a four-byte count. Row 5 reads 0c000000
    // for 12 entries, then 01000000 for the first, then 44 zero bytes for the other eleven. Row 39
    // has no count: 7 and 56 zero bytes make exactly 15 numbers. In row 85 the first map has one
    // entry, key 0 with value 1, and the other 19 maps are each a bare count of zero.
    return {
        {1, h("0a000000")},                             // coins 10
        {2, h("14000000")},                             // chips 20
        {3, h("03000000")},                             // experience 3
        {4, h("02000000")},                             // level 2
        {5, cat({h("0c000000 01000000"), zeros(44)})},  // 12 power-ups, the first 1
        {6, h("04000000")},                             // bingos
        {7, h("05000000")},                             // cards
        {8, h("3d000000")},                             // play time 61.9 s as 61
        {9, h("01000000")},                             // cities
        {10, h("00000000")},                            // finished collections
        {11, txt("head_0")},                            // portrait
        {12, h("02000000 02000000 01000000")},          // pieces 2, 1
        {13, h("000000000000e03f")},                    // hint timer 0.5
        {14, h("0000000000000000")},                    // timed state 0
        {15, h("000000000000f83f")},                    // last video day 1.5
        {16, h("01000000 5a7c2f00")},                   // completion day 3112026
        {17, h("64000000")},                            // chip recovery 100.7 as 100
        {18, h("00")},                                  // first tutorial done
        {19, h("00")},                                  // second tutorial done
        {20, h("00")},                                  // third tutorial step
        {21, h("01")},                                  // fourth tutorial step
        {22, txt("3/9/2026 12:00:00 AM")},              // last sign-in
        {23, h("02000000")},                            // sign-in day 2
        {24, h("01")},                                  // claimed
        {25, txt("3/9/2026 10:00:00 AM")},              // wheel videos: now - 2 days
        {26, h("03000000")},                            // wheel videos left
        {27, h("00")},                                  // rating: not today
        {28, h("00")},                                  // rating: not forever
        {29, h("00000000")},                            // maybe-later answers
        {30, txt("3/11/2026 10:00:00 AM")},             // last no-thanks: now
        {31, h("00000000")},                            // rounds after the tutorial
        {32, h("03000000")},                            // shop videos left
        {33, txt("3/10/2026 10:00:00 AM")},             // shop videos: now - 1 day
        {34, h("0100000002000000")},                    // offers 0 and 33 taken
        {35, txt("3/11/2026 10:00:00 AM")},             // first start: now
        {36, h("00")},                                  // vip
        {37, h("00")},                                  // vip claimed today
        {38, h("02000000")},                            // player class 2
        {39, cat({h("07000000"), zeros(56)})},          // 15 rounds per room, no count
        {40, txt("1.0.3")},                             // data version
        {41, h("01")},                                  // chip recovery claimable
        {42, h("00")},                                  // lucky scale one
        {43, h("00")},                                  // lucky scale two
        {44, txt("1/1/1998 12:00:00 AM")},              // last lucky scale
        {45, h("00")},                                  // lucky scale shown
        {46, h("01000000")},                            // cities announced
        {47, txt("box_back00")},                        // portrait background
        {48, txt("box_top01")},                         // portrait frame
        {49, h("18000000")},                            // 24 hint uses
        {50, h("00")},                                  // hint on
        {51, cat({h("00000000 01000000 02000000 03000000 04000000"), zeros(12),  // task slots
                  zeros(32),                                                     // slot states
                  zeros(512),                         // former achievement states
                  h("00000000 00010000"), zeros(52),  // 15 counters, t_EarnCoins 256
                  h("00 00"),                         // daily chests
                  zeros(800),                         // 10 x 20 former city counters
                  zeros(8)})},                        // videos today and in total
        {52, h("01")},                                // last tutorial step
        {53, cat({h("60000000 01"), zeros(95)})},     // 96 buildings, the first built
        {54, h("01")},                                // one-time gift given
        {55, h("00000000")},                          // pass, free track
        {56, h("00000000")},                          // pass, paid track
        {57, h("00")},                                // pass bought
        {58, h("06000000")},                          // tickets 6
        {59, h("00000000")},                          // spending
        {60, h("00")},                                // wheel tutorial
        {61, cat({h("03000000"), zeros(24)})},        // three gift timers
        {62, txt("01/01/1998 00:00:00")},             // new-player sale, invariant
        {63, h("01000000 f8030000 02000000")},        // achievement 1016 claimed
        {64, h("ffffffff")},                          // no featured offer
        {65, h("00")},                                // ads removed
        {66, h("00")},                                // second game
        {67, h("03000000")},                          // result doublings
        {68, h("03000000")},                          // item videos
        {69, h("00000000")},                          // free chip claims
        {70, h("00000000")},                          // vip count
        {71, h("00")},                                // followed the page
        {72, h("00")},                                // hints bought today
        {73, txt("")},                                // account id
        {74, txt("")},                                // account type
        {75, txt("")},                                // account name
        {76, h("00")},                                // auto power-ups
        {77, h("01000000 01000000 02 04000000")},     // room 0: mode 2 played 4 times
        {78, h("00")},                                // new-mode tutorial
        {79, h("02000000")},                          // daily pop-up state
        {80, h("02000000")},                          // follow pop-ups
        {81, h("00000000")},                          // beers made
        {82, cat({h("05000000"), zeros(20)})},        // five ingredients
        {83, h("00000000")},                          // festival, free claims
        {84, h("00000000")},                          // festival, paid claims
        {85, cat({h("01000000 00000000 01000000"), zeros(19 * 4)})},  // counter maps
        {86, h("01000000 81969800 00000000 00000000")},               // one city record
        {87, h("0000000000001440")},                                  // online bonus in 5.0 minutes
        {88, h("00000000")},                                          // online bonus step
        {89, h("00")},                                                // level-up pending
        {90, h("00")},                                                // first weekly chest
        {91, h("00")},                                                // second weekly chest
        {92, h("00000000")},                                          // weekly points
        {93, h("00000000")},                                          // settlement gift pacing
        {94, cat({h("02000000"), zeros(8)})},                         // overflow pieces
        {95, cat({h("01000000"), zeros(20)})},                        // album: version 1, empty
        {96, h("00000000")},                                          // event pieces
        {97, h("00000000")},                                          // trade round
        {98, h("00000000")},                                          // trade claims
        {99, h("00000000")},                                          // no activation time
        {100, h("ffffffff")},                                         // last event kind
        {101, h("ffffffff")},                                         // last event data kind
        {102, h("00000000")},                                         // fans
        {103, h("01000000")},                                         // page reward state
        {104, h("00")},                                               // page opened
        {105, cat({h("05000000"), zeros(5)})},                        // fan goals claimed
        {106, h("00000000")},                                         // progress items
        {107, cat({h("05000000"), zeros(5)})},                        // progress steps claimed
        {108, h("00000000")},                                         // black friday
        {109, h("01000000")},                                         // bet
        {110, h("02000000")},                                         // cards
        {111, h("01000000")},                                         // free wheel turns
        {112, h("00000000")},                                         // wheel score
        {113, cat({h("02000000"), minDate, minDate})},                // wheel gift slots, free
        {114, cat({h("02000000"), zeros(8)})},                        // tickets per slot
        {115, cat({h("05000000"), zeros(5)})},                        // wheel score rewards
        {116, h("00000000")},                                         // new-game announcements
        {117, h("00")},                                               // rating variant shown
        {118, h("00000000")},                                         // map gift pacing
        {119, h("00000000")},                                         // shop pop pacing
        {120, h("00000000")},                                         // weekend items
        {121, h("00000000")},                                         // weekend claims
        {122, minDate},                                               // weekend free claim
        {123, h("00000000")},                                         // month-fund days
        {124, h("ffffffff")},                                         // month unset
        {125, h("00000000")},                                         // weekend progress
        {126, h("00")},                                               // group opened
        {127, h("00000000")},                                         // independence items
        {128, h("00000000")},                                         // independence claims
        {129, h("0000000000000000")},                                 // doubled offers
        {130, txt("null")},                                           // invite code
        {131, h("00000000")},                                         // invite rewards
        {132, txt("3/11/2026 10:00:00 AM")},                          // invite period start: now
        {133, h("00")},                                               // invite accepted
        {134, h("05000000")},                                         // video button passes
        {135, h("05000000")},                                         // video panel passes
        {136, h("00000000")},                                         // christmas items
        {137, h("00000000")},                                         // christmas claims
        {138, h("00")},                                               // chat link
        {139, h("00")},                                               // st patrick's pack
        {140, h("05000000")},                                         // event exit videos
        {141, h("00000000")},                                         // easter items
        {142, h("00000000")},                                         // easter claims
        {143, h("00000000")},                                         // summer ladder
        {144, h("00")},                                               // shop free gift taken
        {145, h("ffffffff")},                                         // no free gift today
        {146, h("02000000"
                "0000000000000000"
                "0000000000000000")},  // offers from id 64
        {147, h("00")},                // starter pack not taken
        {148, minDate},                // weekend gift not tied to a weekend yet
    };
}

// Returns the file up to and including row last. To end a file before row n, pass n - 1: 15 gives
// just the head, and 0 gives an empty file. A number past the final row gives the whole file. The
// cut falls between rows, so a field is never split.
std::vector<uint8_t> goldenBytesThrough(int last) {
    std::vector<uint8_t> out;
    for (const Row& r : goldenRows()) {
        if (r.row > last) break;
        out.insert(out.end(), r.bytes.begin(), r.bytes.end());
    }
    return out;
}

// Builds the same file with the bytes of one row exchanged. The replacement may have any length;
// later rows simply follow it, so a reader that misjudges the damaged field would run into them.
// Row 146 with last 148, for example, keeps rows 147 and 148 behind the replaced one.
std::vector<uint8_t> goldenWith(int row, const std::vector<uint8_t>& bytes, int last) {
    std::vector<uint8_t> out;
    for (const Row& r : goldenRows()) {
        // The limit is tested before the exchange, so a replacement for a row past last is left
        // out, and the result is then the plain shortened file.
        if (r.row > last) break;
        const auto& part = r.row == row ? bytes : r.bytes;
        out.insert(out.end(), part.begin(), part.end());
    }
    return out;
}

}  // namespace save_test
