#pragma once

#include "engine/host/StoreService.h"

namespace engine {

// No payment provider in this build: every offer completes at once.
class DesktopStore : public StoreService {
  public:
    void purchase(std::string_view sku,
                  std::function<void(const PurchaseResult&)> onResult) override;
};

}  // namespace engine
