#pragma once

#include <functional>

#include "shop/OfferPanel.h"

namespace engine {
class Node;
}

// The St Patrick's board's gift: the event gift panel, sold once per player. Once taken its buy
// button stays grey and does nothing, in this panel and whenever it opens again.
class UI_StpatricksdayGift : public OfferPanel {
  public:
    static constexpr const char* kTemplate = "Prefabs/uiPrefab/UI_stpatricksdaygift";

    std::function<void()> mCloseCallBack;  // after the panel has gone

    static UI_StpatricksdayGift* showView(engine::Node* parent, int shopId);

  protected:
    const PartList& parts() const override;
    void start() override;
    bool canBuy() const override;
    void taken() override;
    void closed() override;

  private:
    void greyBuyButton();
};
