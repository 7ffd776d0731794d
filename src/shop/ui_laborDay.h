#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "shop/OfferPurchase.h"

namespace zub {
class DataBundle;
}

// The holiday pack's window (row 48): the pack's picture, goods and price over a dimmed screen.
// Its buttons appear only after a pause, so a tap meant for the screen below buys nothing. The
// central grant pays the pack; the window tells its opener how it ended, once.
class ui_laborDay : public engine::Component {
  public:
    static constexpr const char* kTemplate = "Prefabs/uiPrefab/ui_laborDay";
    static constexpr int32_t kShopId = 48;

    // true once the pack was taken, false when the player closed the window.
    std::function<void(bool)> mExitCallback;

    static ui_laborDay* showView();

    void keyBuy();
    void keyExit();
    void buySuccess(const std::string& key, zub::DataBundle* bundle);
    bool buttonsShown() const;

  protected:
    void start() override;
    void onDestroy() override;

  private:
    void layOut();
    void showButtons(bool shown);
    void finish(bool taken);

    OfferPurchase purchase_;
    bool ended_ = false;
};
