/*
 * Plays a purchase with a preset outcome: the outcome and sku go into a result, which is logged
 * and handed to the callback before purchase returns.
 */
#include "engine/host/DesktopStore.h"

#include <string>

#include "engine/base/Log.h"

namespace engine {

void DesktopStore::purchase(std::string_view sku,
                            std::function<void(const PurchaseResult&)> onResult) {
    PurchaseResult result{outcome_, std::string(sku), {}};
    switch (outcome_) {
        case PurchaseStatus::Completed:
            Log::info("purchase of \"" + result.sku + "\" completed (no payment provider)");
            break;
        case PurchaseStatus::Cancelled:
            Log::info("purchase of \"" + result.sku + "\" cancelled");
            break;
        case PurchaseStatus::Failed:
            result.error = "the store is not available";
            Log::warning("purchase of \"" + result.sku + "\" failed: " + result.error);
            break;
    }
    // Runs on the caller's stack, so the caller must have its own bookkeeping done before it calls
    // purchase().
    if (onResult) onResult(result);
}

std::optional<PurchaseStatus> DesktopStore::parseOutcome(std::string_view text) {
    // The match is exact and case-sensitive: "failed" gives Failed, while "Failed" or an empty
    // text gives nullopt.
    if (text == "completed") return PurchaseStatus::Completed;
    if (text == "cancelled") return PurchaseStatus::Cancelled;
    if (text == "failed") return PurchaseStatus::Failed;
    return std::nullopt;
}

}  // namespace engine
