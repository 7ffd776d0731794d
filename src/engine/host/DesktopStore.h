#pragma once

#include <optional>
#include <string_view>

#include "engine/host/StoreService.h"

namespace engine {

// No payment provider in this build: every purchase ends at once, inside purchase(), the way it
// is told to (completed unless the player's cancel or a store failure is to be played).
class DesktopStore : public StoreService {
  public:
    explicit DesktopStore(PurchaseStatus outcome = PurchaseStatus::Completed) : outcome_(outcome) {}

    void purchase(std::string_view sku,
                  std::function<void(const PurchaseResult&)> onResult) override;

    PurchaseStatus outcome() const { return outcome_; }
    void setOutcome(PurchaseStatus outcome) { outcome_ = outcome; }

    // "completed", "cancelled" or "failed"; none for any other text.
    static std::optional<PurchaseStatus> parseOutcome(std::string_view text);

  private:
    PurchaseStatus outcome_;
};

}  // namespace engine
