/*
 * Pays coins for a watched video in the shop and shows messages in a box with a sliding host. A
 * request passes the count, the time lock and the ad check, then waits with one registered
 * handler; its result either grants coins or shows a message, and then reaches the caller. The box
 * opens in one of two orders and closes in the reverse one, each step starting the next when its
 * tween ends.
 */
#include "shop/ShopGifts.h"

#include <algorithm>
#include <memory>

#include "core/Nodes.h"
#include "core/Parts.h"
#include "core/WelcomeBubble.h"
#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/template/Templates.h"
#include "engine/tween/Ease.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Tween.h"
#include "lobby/MianCamera.h"
#include "player/AdsScript.h"
#include "player/PlayerData.h"
#include "shop/ShopShelves.h"

namespace shop_gifts {

namespace {

// The message box: a copy of the host's bubble.
const PartList kBoxParts = welcome_bubble::parts("shop message");

constexpr int kCoinsLeast = 150;
constexpr int kCoinsMost = 399;
constexpr float kHostSlide = 450;

using Then = std::function<void()>;

// place is the host's resting position: from x 100 he leaves to 550. Without a host the next step
// runs at once, so the chain still reaches its end.
void slideHost(engine::Node* box, engine::Vec3 place, bool in, Then then) {
    engine::Node* host = kBoxParts.at(box, "catRightAnim");
    if (!host) return then ? then() : void();
    auto move = engine::Tweens::moveLocal(host, in ? place : place + engine::Vec3{kHostSlide, 0, 0},
                                          in ? 0.7f : 0.5f);
    if (then) move.onComplete(std::move(then));
}

void scaleBody(engine::Node* box, bool grow, Then then) {
    engine::Node* body = kBoxParts.at(box, "bg");
    if (!body) return then ? then() : void();
    auto tween = grow ? engine::Tweens::scale(body, 1.0f, 0.1f).setEase(engine::Ease::OutBack)
                      : engine::Tweens::scale(body, 0.0f, 0.3f);
    if (then) tween.onComplete(std::move(then));
}

}  // namespace

int videoLock() {
    return shop_shelves::videoLockSeconds(PlayerData::lastShopVideoTime, engine::Clock::now());
}

FreeVideo::~FreeVideo() {
    // The handler captures this object, so it must not stay registered after the object is gone.
    if (handler_ >= 0) AdsScript::mVideoCallback.remove(handler_);
}

bool FreeVideo::request(engine::Node* parent, std::function<void(bool)> done) {
    // Tested first, so a player with no videos left gets the message even while the lock runs; the
    // refusals below are silent.
    if (PlayerData::mShopVideoCount <= 0) {
        showMessage(parent, kNoVideosLeft, true);
        return false;
    }
    // A lock of 0 still refuses; only a negative value means free. A handler_ of 0 or more means a
    // request is still waiting for its result.
    if (videoLock() >= 0 || handler_ >= 0 || !AdsScript::canplayVideo()) return false;
    done_ = std::move(done);
    engine::Ref<engine::Node> ref(parent);
    handler_ = AdsScript::mVideoCallback.add(
        [this, ref](bool ok, const std::string&) { ended(ok, ref.get()); });
    return AdsScript::RequestVideo("");
}

void FreeVideo::ended(bool success, engine::Node* parent) {
    if (handler_ < 0) return;  // one result per request
    AdsScript::mVideoCallback.remove(handler_);
    handler_ = -1;
    if (success)
        grantVideoCoins();
    else if (parent)
        showMessage(parent, kNoVideo, false);
    // Moved out before the call, so a new request made inside the callback can store its own
    // without losing it.
    auto done = std::move(done_);
    done_ = nullptr;
    if (done) done(success);
}

int grantVideoCoins() {
    const int coins = engine::Random::rangeInclusive(kCoinsLeast, kCoinsMost);
    MianCamera::showReward(coins, 0, -1, 3, nullptr, -1);
    // Three videos left become two, and the count stops at 0. The count and both times are set
    // before the save, so they are stored together; videoLock() reads lastShopVideoTime.
    PlayerData::mShopVideoCount = std::max(PlayerData::mShopVideoCount - 1, 0);
    PlayerData::mLastShopVideoTime = engine::Clock::now();
    PlayerData::lastShopVideoTime = engine::Clock::now();
    PlayerData::saveToFile();
    return coins;
}

void showMessage(engine::Node* parent, const std::string& text, bool growFirst) {
    engine::Node* box = engine::Templates::instantiate(welcome_bubble::kTemplate, parent);
    if (!box) return;
    box->setLocalPosition({0, 0, 0});
    box->setLocalScale({1, 1, 1});
    kBoxParts.setText(box, "bg/Text", text);
    engine::Node* host = kBoxParts.at(box, "catRightAnim");
    // Read before the host is moved aside, since both the slide in and the slide out are measured
    // from it.
    const engine::Vec3 place = host ? host->localPosition() : engine::Vec3{};
    if (host) {
        host->setActive(true);
        host->setLocalPosition(place + engine::Vec3{kHostSlide, 0, 0});
    }
    if (engine::Node* body = kBoxParts.at(box, "bg")) body->setLocalScale({0, 0, 1});
    engine::Ref<engine::Node> ref(box);
    auto hostIn = [ref, place] {
        // The box may be destroyed before the body has grown, so the reference is tested first.
        if (ref) slideHost(ref.get(), place, true, nullptr);
    };
    if (growFirst) {
        scaleBody(box, true, hostIn);
    } else {
        hostIn();
        scaleBody(box, true, nullptr);
    }
    kBoxParts.onTap(box, "Panel", [ref, place, growFirst] {
        engine::Node* b = ref.get();
        engine::Node* body = kBoxParts.at(b, "bg");
        engine::Node* h = kBoxParts.at(b, "catRightAnim");
        // Taps are ignored while the body or host moves, so closing can neither cut the entrance
        // short nor start twice.
        if (!b || !body || engine::Tweens::isTweening(body) || (h && engine::Tweens::isTweening(h)))
            return;
        kBoxParts.setActive(b, "bg/title", false);
        auto gone = [ref] {
            if (ref) ref->destroy();
        };
        // With growFirst the host leaves before the body shrinks; otherwise the body shrinks
        // first. The box is destroyed after the second step, because both steps move its children.
        if (growFirst)
            slideHost(b, place, false, [ref, gone] {
                if (ref) scaleBody(ref.get(), false, gone);
            });
        else
            scaleBody(b, false, [ref, place, gone] {
                if (ref) slideHost(ref.get(), place, false, gone);
            });
    });
}

}  // namespace shop_gifts
