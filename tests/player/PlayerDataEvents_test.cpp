/*
 * Covers the state behind timed events and offers: the running event's progress, activation times,
 * beer ingredients, the wheel's gift slots, the bits of bought offers and the weekend gift. The
 * clock stands at 10:00 on 11 March 2026, so expected times are exact and move only when a test
 * advances them. The last two tests concern values held in the stored settings.
 */
#include "PlayerTestSupport.h"
#include "core/AudioManager.h"

using engine::DateTime;

class EventStateTest : public PlayerFixture {};

TEST_F(EventStateTest, SameEventTwiceKeepsItsProgress) {
    // The return value tells whether the event changed. Either number is enough for that: 3, 4
    // followed by 3, 5 clears the progress.
    EXPECT_TRUE(PlayerData::setPreActiveEvent(3, 4));
    PlayerData::m_tradePuzzle = 12;
    EXPECT_FALSE(PlayerData::setPreActiveEvent(3, 4));
    EXPECT_EQ(PlayerData::m_tradePuzzle, 12);
    EXPECT_TRUE(PlayerData::setPreActiveEvent(3, 5));
    EXPECT_EQ(PlayerData::m_tradePuzzle, 0);
    EXPECT_EQ(PlayerData::m_preActiveEventDataType, 5);
}

TEST_F(EventStateTest, ClearingTradeDataResetsProgressAlbumAndEventPacks) {
    // clearTradeData saves at its end, and the file checked below appears only if saving is on.
    PlayerData::setSaveEnabled(true);
    PlayerData::m_tradePuzzle = 5;
    PlayerData::m_round = 2;
    PlayerData::m_receiveState = 3;
    PlayerData::m_increaseItem = 9;
    PlayerData::m_increaseReceiveState = {true, true, true, true, true};
    // -1 sets all 64 bits, so every offer in mGift counts as bought and the cleared ones stand
    // out. Bit 41 lies between two cleared bits and must survive.
    PlayerData::mGift = -1;
    Collection::Instance().curLevel = 2;
    Collection::Instance().correspondingPageReward.set(0, {1});
    PlayerData::clearTradeData();
    EXPECT_EQ(PlayerData::m_tradePuzzle + PlayerData::m_round + PlayerData::m_receiveState +
                  PlayerData::m_increaseItem,
              0);
    EXPECT_EQ(PlayerData::m_increaseReceiveState, (std::array<bool, 5>{}));
    for (int bit : {40, 42, 60, 61}) EXPECT_FALSE(PlayerData::isBuyShopItem(bit)) << bit;
    EXPECT_TRUE(PlayerData::isBuyShopItem(41));
    EXPECT_EQ(Collection::Instance().curLevel, 0);
    EXPECT_TRUE(Collection::Instance().correspondingPageReward.empty());
    EXPECT_EQ(Collection::Instance().version, 1);
    EXPECT_FALSE(fileBytes().empty());  // saved
}

TEST_F(EventStateTest, ActivationTimeHoldsOneEvent) {
    PlayerData::setActiveTime(5);
    PlayerData::setActiveTime(7);
    // Setting a time for event 7 drops the one for event 5, and an event without a time reads as
    // minValue.
    EXPECT_EQ(PlayerData::getActiveTime(5), DateTime::minValue());
    EXPECT_EQ(PlayerData::getActiveTime(7), DateTime::ymd(2026, 3, 11, 10, 0, 0));
}

TEST_F(EventStateTest, BeerIngredients) {
    PlayerData::m_canMakeBeerItem = {3, 5, 2};
    // The scarcest ingredient sets the number: the smallest of 3, 5 and 2.
    EXPECT_EQ(PlayerData::canMakeBeerNum(), 2);
    EXPECT_EQ(PlayerData::makeBeerItemState(), 3);
    // Makes all possible beers at once, taking 2 of each ingredient, so 3, 5, 2 becomes 1, 3, 0.
    PlayerData::mergeBeer();
    EXPECT_EQ(PlayerData::m_canMakeBeerItem, (std::vector<int32_t>{1, 3, 0}));
    EXPECT_EQ(PlayerData::m_beerMakeNum, 2);
    PlayerData::mergeBeer();  // an ingredient at 0: nothing to make
    EXPECT_EQ(PlayerData::m_beerMakeNum, 2);
    PlayerData::m_canMakeBeerItem.clear();
    // An empty list must give 0, since it has no smallest element to read.
    EXPECT_EQ(PlayerData::canMakeBeerNum(), 0);
}

TEST_F(EventStateTest, WheelGiftSlots) {
    const DateTime now = DateTime::ymd(2026, 3, 11, 10, 0, 0);
    // Slot 0 was started 11 hours ago; minValue marks slot 1 as not started.
    PlayerData::m_giftDatetime = {now.addHours(-11), DateTime::minValue()};
    PlayerData::setUseTicket(3);  // only the slot not started counts
    EXPECT_EQ(PlayerData::m_usedTicketList, (std::array<int32_t, 2>{0, 3}));
    PlayerData::m_usedTicketList = {4, 3};
    PlayerData::setCountTime();  // slot 0 runs on; slot 1 is free and returns to 0
    EXPECT_EQ(PlayerData::m_giftDatetime[0], now.addHours(-11));
    EXPECT_EQ(PlayerData::m_usedTicketList, (std::array<int32_t, 2>{4, 0}));
    // Slot 0 is now 13 hours old, past its limit, so the same call that left it alone at 11 hours
    // frees it and clears its tickets.
    engine::Clock::advance(engine::TimeSpan::fromHours(2));
    PlayerData::setCountTime();
    EXPECT_EQ(PlayerData::m_giftDatetime[0], DateTime::minValue());
    EXPECT_EQ(PlayerData::m_usedTicketList[0], 0);
    PlayerData::m_spinReceiveState.fill(true);
    PlayerData::setSpinReceiveState();
    EXPECT_EQ(PlayerData::m_spinReceiveState, (std::array<bool, 5>{}));
}

TEST_F(EventStateTest, OfferBitsNeverAliasButDoublingBitsWrapAtSixtyFour) {
    PlayerData::mGift = int64_t{1} << 2;
    // 66 and 2 are equal modulo 64, so a wrapped shift would mistake offer 66 for offer 2.
    EXPECT_FALSE(PlayerData::isBuyShopItem(66));
    EXPECT_TRUE(PlayerData::isBuyShopItem(2));
    EXPECT_FALSE(PlayerData::isBuyShopItem(3));
    PlayerData::setBuyShopItem(66);
    EXPECT_TRUE(PlayerData::isBuyShopItem(66));
    // Offer 66 is recorded outside mGift, whose single bit is unchanged.
    EXPECT_EQ(PlayerData::mGift, int64_t{1} << 2);
    EXPECT_FALSE(PlayerData::isBuyShopItem(-1));
    EXPECT_FALSE(PlayerData::isBuyShopItem(500));
    PlayerData::SetDoubleBuy(63);
    // Here the wrap is intended: 127 modulo 64 is 63, so both numbers share one bit.
    EXPECT_TRUE(PlayerData::HadDoubleBuy(127));
    EXPECT_FALSE(PlayerData::HadDoubleBuy(62));
}

TEST_F(EventStateTest, WeekendGiftReset) {
    PlayerData::m_weekendCount = 3;
    PlayerData::m_weekendItem = 4;
    PlayerData::m_weekReceiveState = 0xFF;
    PlayerData::m_freeTime = DateTime::ymd(2026, 3, 7);
    PlayerData::resetWeekGift();
    EXPECT_EQ(PlayerData::m_weekendCount, 0);
    EXPECT_EQ(PlayerData::m_weekendItem, 0);
    EXPECT_EQ(PlayerData::m_weekReceiveState, 0xE0);  // only bits 0 to 4 are the gift's
    EXPECT_EQ(PlayerData::m_freeTime, DateTime::minValue());
}

TEST_F(EventStateTest, VideoTimesLiveInStoredSettings) {
    PlayerData::loadLastVideoTime();  // absent: one minute ago
    EXPECT_EQ(PlayerData::lastVideoTime, DateTime::ymd(2026, 3, 11, 9, 59, 0));
    PlayerData::lastVideoTime = DateTime::ymd(2026, 3, 1, 13, 7, 9);
    PlayerData::lastShopVideoTime = DateTime::ymd(2026, 2, 1, 1, 2, 3);
    PlayerData::saveLastVideoTime();
    // The time is stored as text, month first and with a 12-hour clock, so 13:07:09 becomes
    // 1:07:09 PM.
    EXPECT_EQ(engine::Settings::getString("lastVideoTime"), "3/1/2026 1:07:09 PM");
    // Wipes the live value, so the check after loading can only pass with what was read back from
    // the settings.
    PlayerData::lastVideoTime = DateTime::minValue();
    PlayerData::loadLastVideoTime();
    EXPECT_EQ(PlayerData::lastVideoTime, DateTime::ymd(2026, 3, 1, 13, 7, 9));
    EXPECT_EQ(PlayerData::lastShopVideoTime, DateTime::ymd(2026, 2, 1, 1, 2, 3));
}

TEST_F(EventStateTest, SoundSwitchesAreOnUnlessStoredOtherwise) {
    PlayerData::loadAudioSetting();
    EXPECT_TRUE(AudioManager::m_musicEnable);
    EXPECT_TRUE(AudioManager::m_soundEnable);
    engine::Settings::setInt("isMusicOn", 0);
    engine::Settings::setInt("isSoundOn", 1);
    PlayerData::loadAudioSetting();
    EXPECT_FALSE(AudioManager::m_musicEnable);
    EXPECT_TRUE(AudioManager::m_soundEnable);
    // The switch is static and would stay off for tests that run later in the same process.
    AudioManager::m_musicEnable = true;
}
