#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "shop/OfferWindow.h"

// The weekend gift: weekend stars collected in this weekend's rounds.
class UI_WeekendGift : public OfferWindow {
  public:
    static constexpr const char* kTemplate = "Prefabs/uiPrefab/UI_WeekendGift";

    std::function<void()> closeCallBack;

    static UI_WeekendGift* showDialog(engine::Node* parent);

  protected:
    std::string description() const override;

    void closed() override;
};
