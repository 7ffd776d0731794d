#pragma once

#include <functional>

#include "shop/OfferPanel.h"

namespace engine {
class Node;
}

// The daub-alert offer at the end of a round: one row's picture, goods and price over the
// round's screen. The central grant pays the row; the panel tells its opener how it ended (taken
// or closed), exactly once, then destroys itself.
class UI_GiftPanel : public OfferPanel {
  public:
    static constexpr const char* kTemplate = "Prefabs/uiPrefab/UI_GiftPanel";

    // true when the offer was taken, false when the player closed it.
    std::function<void(bool)> mExitCallback;

    // Opens the offer of shop row shopId under parent, covering it with 4 units to spare.
    static UI_GiftPanel* showView(engine::Node* parent, int shopId);

  protected:
    const PartList& parts() const override;
    void start() override;
    void afterBuyTap() override;
    void taken() override;
    void closed() override;

  private:
    void finish(bool taken);
    bool ended_ = false;
};
