#pragma once

#include <functional>
#include <string>

#include "shop/OfferPanel.h"

namespace engine {
class Node;
}

// The VIP card offer: the card, what it grants at once and the daily VIP bonus it unlocks. The
// central grant pays the card; the panel closes once the card is taken or the player closes it.
class UI_JackPotVip : public OfferPanel {
  public:
    static constexpr const char* kTemplate = "Prefabs/uiPrefab/UI_JackPotVip";
    static constexpr int kVipCard = 33;

    std::function<void()> mCloseCallback;  // when the panel has closed
    std::string tdEvent_buy;               // analytics event of the buy tap; none when empty

    static UI_JackPotVip* m_ShowView(engine::Node* parent);

    // Whether the player already holds the VIP card (or the older card that carries it).
    static bool hasVip();

  protected:
    const PartList& parts() const override;
    void enter() override;
    void afterBuyTap() override;
    void taken() override;
    void closed() override;
};
