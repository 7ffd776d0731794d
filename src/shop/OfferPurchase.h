#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/host/StoreService.h"

namespace engine {
class Component;
}

// A window's purchase of a money-priced offer through the store: the offer is taken
// (ShopUtils::takeOffer) only when the store confirms the payment, and only one purchase runs at
// a time, so a second tap while the store answers buys nothing. A cancelled or failed payment
// takes nothing.
class OfferPurchase {
  public:
    using Ended = std::function<void(engine::PurchaseStatus)>;

    // Starts the purchase of shopId; false (nothing asked) while one is pending or without a
    // row. ended runs after the store's answer (after the taking on success) while owner lives.
    bool start(engine::Component* owner, int32_t shopId, Ended ended = {});
    bool pending() const { return *pending_; }

  private:
    std::shared_ptr<bool> pending_ = std::make_shared<bool>(false);
};
