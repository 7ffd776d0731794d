#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Node;
}

// The light panel of the bulb tutorial: a card with turning rays that shows the player's light
// bulbs; its button ends the card and, during the tutorial, points at the shop's close button.
class ui_spot : public engine::Component {
  public:
    static constexpr const char* kTemplate = "Prefabs/UI_lightPanle";

    engine::Ref<engine::Node> mClaimBtn;  // "Panel/bg/Button"
    std::function<void()> m_closeCallback;

    void claim();

  protected:
    void start() override;

  private:
    bool claimed_ = false;
    void pointAtShopExit();
};
