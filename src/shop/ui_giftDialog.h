#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/scene/Component.h"
#include "shop/OfferPurchase.h"

// A picture offer of any row with a large picture: the picture, what the row holds and its
// price. The central grant pays the row. The window ends once the payment is confirmed, when
// closed, or at once when it has nothing to show (no row id, no picture); its close callback
// runs exactly once, however it ends.
class ui_giftDialog : public engine::Component {
  public:
    static constexpr const char* kTemplate = "Prefabs/ui_giftDialog";

    int32_t m_giftId = -1;
    std::function<void()> mCloseCallback;
    bool isInvoke = false;  // the close callback has run

    static ui_giftDialog* showDialog(int32_t giftId);

    void keyBuy();
    void keyClose();

  protected:
    void start() override;
    void onDestroy() override;

  private:
    // The window's part at path, from its top node, through its list.
    engine::Node* part(std::string_view path) const;
    void invokeClose();
    engine::Node* panel_ = nullptr;
    OfferPurchase purchase_;
    bool closing_ = false;
};
