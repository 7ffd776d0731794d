#pragma once

#include <functional>

namespace engine {
class Node;
}

// What the results screen asks of the lobby, the shop and the event scheduler. Those modules
// install these at start-up; an empty one means the feature is not there, and the screen goes on as
// if it had nothing to offer.
struct SettlementServices {
    // The game's own: the current event from the scheduler and the coupon offer from the shop's
    // single-offer window. The rating prompt is left to the lobby.
    static void install();

    // The kind of the current timed event (ActiveEventManager::getActiveEvent(curActive)), or -1
    // when none is on.
    static inline std::function<int()> currentEventKind;

    // RateView::ShowDialog(parent, isChoose, contactUs = false); onExit runs once when the
    // prompt has gone. False when no prompt was opened.
    static inline std::function<bool(engine::Node* parent, bool isChoose,
                                     std::function<void()> onExit)>
        showRatePrompt;

    // UI_CommonGiftWnd::showDialog(shopId) with its canvas sorted at sortingOrder; onClosed runs
    // once it has closed, onTaken when the offer was taken. False when no window was opened.
    static inline std::function<bool(int shopId, int sortingOrder, std::function<void()> onClosed,
                                     std::function<void()> onTaken)>
        showCouponOffer;

    static int eventKind() { return currentEventKind ? currentEventKind() : -1; }

    static void clear() {
        currentEventKind = nullptr;
        showRatePrompt = nullptr;
        showCouponOffer = nullptr;
    }
};
