/*
 * Runs the ads through one mediation service and counts shows and clicks per network. A screen's
 * request goes through canplayVideo, a handler added to mVideoCallback and RequestVideo; the
 * outcome comes back later through the service's events, or from RequestVideo itself when no video
 * is available. The reward and closed events may come in either order, so two flags,
 * m_cangetReward and m_isVideoClosed, let whichever comes second pay out through videoEarned. Each
 * count that is added also rewrites the stored "adsLimit" text.
 */
#include "player/AdsScript.h"

#include "core/Global.h"
#include "engine/base/Settings.h"
#include "engine/host/Host.h"
#include "player/AttributionTokens.h"
#include "player/PlayerData.h"

namespace {

using Counts = std::map<std::string, int32_t, std::less<>>;

// Looks the name up as a view, which the transparent std::less<> allows, so a string is built only
// for a network counted for the first time. The limits are stored after each single count.
void addOne(Counts& counts, std::string_view network) {
    auto it = counts.find(network);
    if (it == counts.end())
        counts.emplace(std::string(network), 1);
    else
        ++it->second;
    AdsScript::saveLimit();
}

// A network never counted reads as 0 and is not inserted, so reading leaves the map unchanged.
int32_t countOf(const Counts& counts, std::string_view network) {
    auto it = counts.find(network);
    return it == counts.end() ? 0 : it->second;
}

// "name,shows-clicks" per listed network, ";" between them.
std::string limitText(const std::vector<std::string>& networks, const Counts& shows,
                      const Counts& clicks) {
    std::string text;
    // The order follows the list, not the map, and a listed network without counts still appears:
    // with 3 shows and 1 click for "a" and none for "b" the text is "a,3-1;b,0-0".
    for (const std::string& name : networks) {
        if (!text.empty()) text += ';';
        text += name + "," + std::to_string(countOf(shows, name)) + "-" +
                std::to_string(countOf(clicks, name));
    }
    return text;
}

}  // namespace

void AdsScript::initAds() {
    engine::AdService& ads = engine::Host::ads();
    ads.init(engine::Host::native().isIPhone() ? mIosAppKey : mAndroidAppKey);
    ads.loadInterstitial();
    engine::AdEvents events;
    // An interstitial is counted as shown when it closes, and its clicks are counted apart.
    events.interstitialClicked = [] { addInsterstitalClickNum(kNetwork); };
    events.interstitialClosed = [] { addInsterstitalShowNum(kNetwork); };
    events.videoClosed = &AdsScript::RewardedVideoAdClosedEvent;
    events.videoUnavailable = &AdsScript::RewardedVideoOnAdUnavailable;
    events.videoShowFailed = &AdsScript::RewardedVideoAdShowFailedEvent;
    events.videoRewarded = &AdsScript::RewardedVideoAdRewardedEvent;
    events.videoClicked = &AdsScript::RewardedVideoOnAdClickedEvent;
    // Set before the first rewarded video is loaded, so that an event raised by this load already
    // finds its handler.
    ads.setEvents(std::move(events));
    ads.loadRewardedVideo();
}

// Refuses only while a video runs and a handler waits for it. With either one missing, the
// handlers left over are dropped, so that the next video cannot pay an earlier request.
bool AdsScript::canplayVideo() {
    if (!mVideoCallback.empty() && m_hasVideo) return false;
    mVideoCallback.clear();
    return true;
}

bool AdsScript::RequestVideo(std::string_view /*platom*/) {
    AttributionTokens::send(AttributionTokens::videoRequest);
    // Both flags belong to one video. A m_cangetReward left true by the previous video would pay
    // this one on closing even if the player left it early.
    m_cangetReward = false;
    m_isVideoClosed = false;
    engine::AdService& ads = engine::Host::ads();
    if (ads.isRewardedVideoAvailable()) {
        // Set before the show call: if the failure event arrives inside that call it clears the
        // flag, and setting it afterwards would leave it true with no video running.
        m_hasVideo = true;
        ads.showRewardedVideo();
        return true;
    }
    if (!mVideoCallback.empty()) mVideoCallback.invoke(false, kNetwork);
    return false;
}

void AdsScript::RequestInterstitial() {
    // Either sign of a purchase is enough to stop interstitials, and then none is loaded either.
    if (Global::mBuySth || PlayerData::m_payCount > 0) return;
    engine::AdService& ads = engine::Host::ads();
    if (ads.isInterstitialReady()) ads.showInterstitial();
    ads.loadInterstitial();
}

void AdsScript::showBanner() {
    if (!Global::mBuySth) engine::Host::ads().showBanner();
}

void AdsScript::DisBanner() {
    engine::Host::ads().hideBanner();
}

// Both callers check for a waiting handler first, so a reward nobody waits for does not count as a
// watched ad. The watch is added before the handlers run.
void AdsScript::videoEarned() {
    PlayerData::AddWatchAdsTime();
    mVideoCallback.invoke(true, kNetwork);
}

void AdsScript::RewardedVideoAdClosedEvent() {
    m_hasVideo = false;
    // With the reward already in, closing pays it. Otherwise nothing is reported, and the flag
    // below lets a reward that comes later pay at once.
    if (m_cangetReward && !mVideoCallback.empty()) videoEarned();
    m_isVideoClosed = true;
    addVideoShowNum(kNetwork);
}

void AdsScript::RewardedVideoOnAdUnavailable() {
    m_hasVideo = false;
    engine::Host::ads().loadRewardedVideo();
}

// The handlers hear of the failure with false, as they do when RequestVideo finds no video.
void AdsScript::RewardedVideoAdShowFailedEvent() {
    m_hasVideo = false;
    if (!mVideoCallback.empty()) mVideoCallback.invoke(false, kNetwork);
}

void AdsScript::RewardedVideoAdRewardedEvent() {
    m_hasVideo = false;
    // While the video is still open the reward is only noted, so the handlers run once it has
    // closed and not behind it.
    if (!m_isVideoClosed)
        m_cangetReward = true;
    else if (!mVideoCallback.empty())
        videoEarned();
    engine::Host::ads().loadRewardedVideo();
}

void AdsScript::RewardedVideoOnAdClickedEvent() {
    addVideoClickNum(kNetwork);
}

void AdsScript::addVideoShowNum(std::string_view network) {
    addOne(mVideoShowNum, network);
}
void AdsScript::addVideoClickNum(std::string_view network) {
    addOne(mVideoClickNum, network);
}
void AdsScript::addInsterstitalShowNum(std::string_view network) {
    addOne(mInterstitalShowNum, network);
}
void AdsScript::addInsterstitalClickNum(std::string_view network) {
    addOne(mInterstitalClickNum, network);
}

int32_t AdsScript::getVideoShowNum(std::string_view network) {
    return countOf(mVideoShowNum, network);
}
int32_t AdsScript::getVideoClickNum(std::string_view network) {
    return countOf(mVideoClickNum, network);
}
int32_t AdsScript::getInsterstitalShowNum(std::string_view network) {
    return countOf(mInterstitalShowNum, network);
}
int32_t AdsScript::getInsterstitalClickNum(std::string_view network) {
    return countOf(mInterstitalClickNum, network);
}

void AdsScript::saveLimit() {
    engine::Settings::setString(
        "adsLimit", limitText(mVedioList, mVideoShowNum, mVideoClickNum) + "|" +
                        limitText(mInstlList, mInterstitalShowNum, mInterstitalClickNum));
    engine::Settings::save();
}

// Clears the maps and lists directly, without addOne, so the stored "adsLimit" stays as it was
// last written. The app keys keep their values.
void AdsScript::resetForTests() {
    mVideoCallback.clear();
    m_hasVideo = m_cangetReward = m_isVideoClosed = false;
    mVideoShowNum.clear();
    mVideoClickNum.clear();
    mInterstitalShowNum.clear();
    mInterstitalClickNum.clear();
    mVedioList.clear();
    mInstlList.clear();
}
