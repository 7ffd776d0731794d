#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class PurchaseStatus { Completed, Cancelled, Failed };

struct PurchaseResult {
    PurchaseStatus status = PurchaseStatus::Failed;
    std::string sku;
    std::string error;
};

// In-app purchases. A store may confirm later (on the main thread) or at once, inside purchase().
class StoreService {
  public:
    virtual ~StoreService() = default;
    virtual void purchase(std::string_view sku,
                          std::function<void(const PurchaseResult&)> onResult) = 0;
};

}  // namespace engine
