#include "engine/host/DesktopStore.h"

#include "engine/base/Log.h"

namespace engine {

void DesktopStore::purchase(std::string_view sku,
                            std::function<void(const PurchaseResult&)> onResult) {
    Log::info("purchase of \"" + std::string(sku) + "\" completed (no payment provider)");
    if (onResult) onResult({PurchaseStatus::Completed, std::string(sku), {}});
}

}  // namespace engine
