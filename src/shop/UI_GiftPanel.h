#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace zub {
class DataBundle;
}

// A single offer: one shop row shown with its price; buying it goes through the store. The
// window tells its opener how it ended, then destroys itself.
class UI_GiftPanel : public engine::Component {
  public:
    static constexpr const char* kTemplate = "Prefabs/uiPrefab/UI_GiftPanel";

    // true when the offer was taken, false when the player closed it.
    std::function<void(bool)> mExitCallback;
    int shopId = -1;

    // Opens the offer of shop row shopId under parent, covering it with 4 units to spare.
    static UI_GiftPanel* showView(engine::Node* parent, int shopId);

    void keyBuy();
    void keyExit();
    void buySuccess(const std::string& key, zub::DataBundle* bundle);

  protected:
    void start() override;
    void onDestroy() override;

  private:
    void finish(bool taken);
    bool done_ = false;
    bool buying_ = false;
};
