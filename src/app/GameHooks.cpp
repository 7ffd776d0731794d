/*
 * Connects the hook points declared in the core to the player, event, lobby, reward and shop
 * modules, so that code calling a hook needs no knowledge of who serves it. installGameHooks()
 * only stores functions; the modules do their work when a hook is called. The helpers above it
 * adapt a module's window to the plain arguments and callbacks a hook takes, and report by their
 * result whether the window opened.
 */
#include "app/GameHooks.h"

#include <string_view>
#include <utility>

#include "core/Hooks.h"
#include "core/Parts.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "events/ActiveEventManager.h"
#include "lobby/MissionView.h"
#include "lobby/RateView.h"
#include "player/AnalyticsEventSink.h"
#include "player/AttributionTokens.h"
#include "player/NativeMethd.h"
#include "player/SDKSendEventManager.h"
#include "rewards/UI_GeneralRewardWindow.h"
#include "shop/UI_CommonGiftWnd.h"

namespace {

void installPlayerHooks() {
    PlayerHooks::onEvent = [](std::string_view key, std::string_view param) {
        NativeMethd::onEvent(key, param);
    };
    PlayerHooks::afLevelUp = [](std::string_view event, std::string_view value) {
        SDKSendEventManager::AFLevelUpEvent(event, value);
    };
    PlayerHooks::afVideoCount = [] { SDKSendEventManager::AFVideoCountEvent(); };
    // Takes two steps: the milestone's name is first turned into its token, and that token is what
    // gets sent.
    PlayerHooks::attributionMilestone = [](std::string_view milestone) {
        AttributionTokens::send(AttributionTokens::milestone(milestone));
    };
}

// Looks the event up at each call, so the answer follows curActive as it changes; -1 stands for no
// active event.
int currentEventKind() {
    const ActiveEvent* event = ActiveEventManager::getActiveEvent(ActiveEventManager::curActive);
    return event ? event->dataid : -1;
}

// When no prompt opens, onExit is dropped without being called, and the false result is the
// caller's only sign of that.
bool openRatePrompt(engine::Node* parent, bool isChoose, std::function<void()> onExit) {
    RateView* prompt = RateView::ShowDialog(parent, isChoose, false);
    if (!prompt) return false;
    prompt->mCallBack = std::move(onExit);
    return true;
}

// The coupon offer's canvas takes the opener's sorting order.
const PartList kCouponParts("coupon offer", UI_CommonGiftWnd::kTemplate, "", {"Canvas"});

bool openCouponOffer(int shopId, int sortingOrder, std::function<void()> onClosed,
                     std::function<void()> onTaken) {
    UI_CommonGiftWnd* window = UI_CommonGiftWnd::showDialog(shopId);
    if (!window) return false;
    engine::Node* canvasNode = kCouponParts.at(window->node(), "Canvas");
    // Both the node and its canvas may be absent; the window then keeps its own sorting order and
    // the offer still opens.
    if (auto* canvas = canvasNode ? canvasNode->getComponent<engine::Canvas>() : nullptr)
        canvas->sortingOrder = sortingOrder;
    // Appended to the list, so close callbacks already there are kept.
    window->mCloseCallBack.push_back(std::move(onClosed));
    // The window holds a single reward callback, so the new one wraps the old. The capture moves
    // the old one out before the assignment replaces it, and it runs first. Each is tested because
    // calling an empty std::function throws.
    window->mRewardCallBack = [before = std::move(window->mRewardCallBack),
                               onTaken = std::move(onTaken)] {
        if (before) before();
        if (onTaken) onTaken();
    };
    return true;
}

}  // namespace

void installGameHooks() {
    // Starting from empty hooks makes the result the same however often this is called, and drops
    // hooks a test has set.
    clearGameHooks();
    installPlayerHooks();
    RewardWindowHook::showBeerDialog = [](const RewardWindowHook::RewardMap& rewards,
                                          std::function<void()> onClosed) {
        UI_GeneralRewardWindow::showBeerDialog(rewards, std::move(onClosed), false, true);
    };
    SceneRootHooks::lobbyBoomCoin = [] {
        // The lobby is looked up at call time, as scenes change after installation. In a scene
        // without a MissionView on its "Canvas" node the call does nothing.
        engine::Node* canvas = engine::Node::findInScene("Canvas");
        if (auto* lobby = canvas ? canvas->getComponent<MissionView>() : nullptr) lobby->BoomCoin();
    };
    StartupHooks::initActiveEvents = &ActiveEventManager::init;
    StartupHooks::createSdkObject = &AnalyticsEventSink::createSdkObject;
    SettlementServices::currentEventKind = &currentEventKind;
    SettlementServices::showRatePrompt = &openRatePrompt;
    SettlementServices::showCouponOffer = &openCouponOffer;
}
