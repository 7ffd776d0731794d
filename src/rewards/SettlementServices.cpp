/*
 * Connects the results screen's hooks to the event scheduler and the shop's gift window. install
 * fills two of them and leaves showRatePrompt as it was.
 */
#include "rewards/SettlementServices.h"

#include <utility>

#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "events/ActiveEventManager.h"
#include "shop/UI_CommonGiftWnd.h"

namespace {

int currentEvent() {
    const ActiveEvent* event = ActiveEventManager::getActiveEvent(ActiveEventManager::curActive);
    return event ? event->dataid : -1;
}

bool openCouponOffer(int shopId, int sortingOrder, std::function<void()> onClosed,
                     std::function<void()> onTaken) {
    UI_CommonGiftWnd* window = UI_CommonGiftWnd::showDialog(shopId);
    if (!window) return false;
    // A window without a Canvas node or component still opens, just without the sorting order.
    engine::Node* canvasNode = window->node()->find("Canvas");
    if (auto* canvas = canvasNode ? canvasNode->getComponent<engine::Canvas>() : nullptr)
        canvas->sortingOrder = sortingOrder;
    window->mCloseCallBack.push_back(std::move(onClosed));
    // The window's own reward callback is moved into the new one and runs first, so replacing it
    // loses nothing. Close callbacks form a list and need no such wrapping.
    window->mRewardCallBack = [before = std::move(window->mRewardCallBack),
                               onTaken = std::move(onTaken)] {
        if (before) before();
        if (onTaken) onTaken();
    };
    return true;
}

}  // namespace

void SettlementServices::install() {
    currentEventKind = &currentEvent;
    showCouponOffer = &openCouponOffer;
}
