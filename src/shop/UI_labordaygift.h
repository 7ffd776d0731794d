#pragma once

#include <functional>

#include "shop/OfferPanel.h"

namespace engine {
class Node;
}

// An event's gift laid over its opener's panel: one row's goods and price. Once its row is taken
// the panel grants the goods itself through the reward window, then shrinks away.
class UI_labordaygift : public OfferPanel {
  public:
    static constexpr const char* kTemplate = "Prefabs/uiPrefab/UI_labordaygift";

    std::function<void()> CloseCallback;  // after the panel has gone; may be empty

    // Opens the offer of shop row shopId over parent, covering it with 4 units to spare.
    static UI_labordaygift* showView(engine::Node* parent, int shopId);

  protected:
    const PartList& parts() const override;
    void taken() override;
    void closed() override;
};
