// The lobby's two rewarded videos of its own (free coins and chips, a free power-up) and the
// airship that offers them on the map after a round.

#include <string>

#include "core/AudioManager.h"
#include "core/Global.h"
#include "core/Nodes.h"
#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/base/Settings.h"
#include "engine/tween/NodeTweens.h"
#include "lobby/LobbyOffers.h"
#include "lobby/MianCamera.h"
#include "lobby/MissionView.h"
#include "player/AdsScript.h"
#include "player/AttributionTokens.h"
#include "player/NativeMethd.h"
#include "player/PlayerData.h"

namespace {

// Attribution tokens of the two free videos.
constexpr const char* kCoinsVideoToken = "k7m2qa";
// The item video's token goes out after RequestVideo has been called, while the coins token is
// sent before its callback is even added.
constexpr const char* kItemVideoToken = "p3n8vd";

constexpr const char* kLimitText = "Whoops,your video view of today has reached the limit.";
constexpr const char* kNoAdsText = "There are currently no ads to watch,please try again later.";

void event(const char* name) {
    NativeMethd::onEvent(name, "param,1");
}

// UTC seconds, so the stored mLastRecoveTime does not depend on the device's time zone.
double secondsSinceEpoch() {
    return engine::Clock::utcNow().toUnixSeconds();
}

bool coinsLeft() {
    return lobbyOffers::coinsVideoLeft(PlayerData::mVideoCount);
}

bool itemsLeft() {
    return lobbyOffers::itemVideoLeft(PlayerData::freeChiptime);
}

// A copy of the day's counters. The watch functions change the copy, and each callback writes back
// just the one field its own video uses up.
lobbyOffers::FreeVideos freeVideos() {
    return {PlayerData::mVideoCount, PlayerData::freeChiptime};
}

}  // namespace

// The text goes out through showWelcome with mCityCount - 1, so a count of 3 passes 2.
void MissionView::hostMessage(const std::string& text) {
    showWelcome(text, PlayerData::mCityCount - 1, nullptr, nullptr, true);
}

void MissionView::cantRevChip() {
    hostMessage("Free chips is cooling!");
}

// Adds the result callback and keeps its id so that adsCallBack can take it out again. The Ref is
// tested before use because the view may be gone by the time the video ends.
void MissionView::requestCoinsVideo() {
    AttributionTokens::send(kCoinsVideoToken);
    engine::Ref<MissionView> self(this);
    coinsVideoId_ = AdsScript::mVideoCallback.add([self](bool ok, const std::string& network) {
        if (self) self->adsCallBack(ok, network);
    });
}

void MissionView::requestItemVideo() {
    engine::Ref<MissionView> self(this);
    itemVideoId_ = AdsScript::mVideoCallback.add([self](bool ok, const std::string& network) {
        if (self) self->itemAdsCallBack(ok, network);
    });
}

// --- free coins and chips ---

void MissionView::keyADs() {
    if (Global::isOpenUIPanel) return;
    AudioManager::playAudio("se_click");
    if (!AdsScript::canplayVideo()) return;
    event("videobonus1_free_tap");
    if (!coinsLeft()) return hostMessage(kLimitText);
    // The callback has to be in place before RequestVideo, or a result that arrives at once would
    // find no listener.
    requestCoinsVideo();
    if (AdsScript::RequestVideo("")) event("videobonus1_free_see");
}

// Takes its own callback out first, so that one request is answered once and a later video's
// result does not pay here again. A failed video returns before the day's count or the purse is
// touched.
void MissionView::adsCallBack(bool success, const std::string& /*paltom*/) {
    AdsScript::mVideoCallback.remove(coinsVideoId_);
    if (!success) return hostMessage(kNoAdsText);
    Global::mIsADs = true;
    lobbyOffers::FreeVideos day = freeVideos();
    // Takes the video off the local copy and returns what it pays. The new count reaches
    // PlayerData from day.videosLeft below, and is then stored both in the player file and in the
    // settings.
    const lobbyOffers::Purse pays = lobbyOffers::watchCoinsVideo(day);
    MianCamera::showReward(
        pays.coins, pays.chips, -1, 0, [] {}, -1);
    PlayerData::mVideoCount = day.videosLeft;
    PlayerData::saveToFile();
    engine::Settings::setInt("VideoCount", PlayerData::mVideoCount);
    engine::Settings::save();
    Global::LastTimeWatchFreeChipTime = engine::Clock::now();
    if (m_airShipAds && m_airShipAds->activeSelf()) m_airShipAds->setActive(false);
    event(isAirship ? "video_map_after" : "videobonus1_free_after");
}

// --- a free power-up ---

void MissionView::keyReceiveChip() {
    AudioManager::playAudio("se_click");
    if (!AdsScript::canplayVideo()) return;
    event("videobonus2_free_tap");
    if (!itemsLeft()) return hostMessage(kLimitText);
    requestItemVideo();
    if (AdsScript::RequestVideo("")) event("videobonus2_free_see");
    PlayerData::mLastRecoveTime = secondsSinceEpoch();
    AttributionTokens::send(kItemVideoToken);
}

// The counterpart of adsCallBack for the item video: same removal first, same early return on
// failure, but the reward is a power-up kind instead of coins and chips.
void MissionView::itemAdsCallBack(bool success, const std::string& /*paltom*/) {
    AdsScript::mVideoCallback.remove(itemVideoId_);
    if (!success) return hostMessage(kNoAdsText);
    PlayerData::saveToFile();
    Global::mIsFreeChip = true;
    PlayerData::mCanReciveChip = false;
    PlayerData::saveToFile();
    lobbyOffers::FreeVideos day = freeVideos();
    lobbyOffers::watchItemVideo(day);
    PlayerData::freeChiptime = day.itemVideosWatched;
    // The draw is passed in as a function, so drawGivenKind decides when to call it. Its range
    // follows the size of mItemNum.
    const int k = lobbyOffers::drawGivenKind(
        [] { return engine::Random::range(0, static_cast<int>(PlayerData::mItemNum.size())); });
    // Coins and chips are 0 here and the kind travels in the last argument, where the coins video
    // passes -1.
    MianCamera::showReward(0, 0, -1, 0, nullptr, k);
    Global::LastTimeWatchFreeItemsTime = engine::Clock::now();
    if (m_airShipAds && m_airShipAds->activeSelf()) m_airShipAds->setActive(false);
    event(isAirship ? "video_map_after" : "videobonus2_free_after");
}

// --- the airship ---

void MissionView::showAirShip() {
    if (!m_airShipAds) return;
    m_airShipAds->setActive(true);
    airshipAnim();
}

void MissionView::airshipAnim() {
    engine::Node* ship = m_airShipAds.get();
    if (!ship) return;
    if (!lobbyOffers::airshipFlies(coinsLeft(), itemsLeft())) {
        ship->setActive(false);
        return;
    }
    // The ship pops up from nothing at its start, waits until 2, reaches the end position at 7,
    // rests there, and from 9 to 14 drifts another 500 along x.
    ship->setLocalScale({0, 0, 0});
    ship->setLocalPosition(m_airShipStartPos);
    engine::Tweens::scale(ship, 1.0f, 0.5f).setEase(engine::Ease::OutBack);
    engine::Tweens::moveLocalX(ship, m_airShipEndPos.x, 5).setDelay(2);
    engine::Tweens::moveLocalX(ship, m_airShipEndPos.x + 500, 5).setDelay(9);
}

void MissionView::keyAirShipAds() {
    AudioManager::playAudio("se_click");
    if (Global::isOpenUIPanel || !AdsScript::canplayVideo()) return;
    event("video_map_tap");
    // Both result callbacks read this flag to report the video under the map's event name instead
    // of the lobby button's.
    isAirship = true;
    // The choice depends on which videos are still left today; the random function is handed over
    // as the toss between them. With None nothing is requested.
    const lobbyOffers::ShipVideo video = lobbyOffers::airshipVideo(
        coinsLeft(), itemsLeft(), [] { return engine::Random::range(0, 2) == 1; });
    if (video == lobbyOffers::ShipVideo::None) return;
    if (video == lobbyOffers::ShipVideo::Coins) {
        requestCoinsVideo();
        if (AdsScript::RequestVideo("")) event("video_map_see");
        return;
    }
    requestItemVideo();
    if (AdsScript::RequestVideo("")) event("video_map_see");
    PlayerData::mLastRecoveTime = secondsSinceEpoch();
    AttributionTokens::send(kItemVideoToken);
}
