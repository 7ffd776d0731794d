/*
 * Asks the store for one payment at a time and takes the offer once the payment completes, whether
 * or not the window that asked is still there.
 */
#include "shop/OfferPurchase.h"

#include <string>

#include "core/GameData.h"
#include "engine/base/Log.h"
#include "engine/host/Host.h"
#include "engine/scene/Component.h"
#include "shop/ShopUtils.h"

bool OfferPurchase::start(engine::Component* owner, int32_t shopId, Ended ended) {
    if (*pending_) return false;
    const shopItem* row = GameData::mShopList.find(shopId);
    if (!row) {
        engine::Log::error("no shop row " + std::to_string(shopId) + " to purchase");
        return false;
    }
    *pending_ = true;
    engine::Ref<engine::Component> self(owner);
    // The store's callback shares the flag instead of holding this object, which may be destroyed
    // before the answer comes.
    std::shared_ptr<bool> pending = pending_;
    engine::Host::store().purchase(
        row->sku, [self, pending, shopId, ended](const engine::PurchaseResult& result) {
            *pending = false;
            // The flag is already cleared, so code run from here on may start another purchase.
            if (result.status == engine::PurchaseStatus::Completed) {
                // Paid is paid: the offer is taken even when its window has gone meanwhile.
                ShopUtils::takeOffer(shopId);
            } else {
                engine::Log::info("purchase of shop row " + std::to_string(shopId) +
                                  " ended: " + (result.error.empty() ? "cancelled" : result.error));
            }
            if (ended && self.get()) ended(result.status);
        });
    // True means the store was asked, not that it was paid.
    return true;
}
