#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"

// The tabbed shop as a round opens it. Until its four tabs are built it offers the one power-up
// the round asked for, at its shop row's price, and closes; the round's use callback then runs.
class shopView : public engine::Component {
  public:
    // The round's shop; the lobby's shop lives at "Prefabs/UI_Shop".
    static constexpr const char* kRoundTemplate = "Prefabs/UI_ShopView";

    // Called once after the window has closed, then cleared.
    std::vector<std::function<void()>> UseItem;
    // Called first when the window closes.
    std::function<void()> mCloseCallback;
    int offerItem = 0;  // the power-up id offered on the power-ups tab

    // Shows tab idx (0 coins, 1 chips, 2 power-ups, 3 packs); analytics unless reOpen.
    void keyChange(int idx, bool reOpen);
    // Buys the offered power-up's row: coins at once, money through the store.
    void keyBuy();
    void keyExit();

    int shownTab() const { return tab_; }
    // The shop row that sells the power-up on the power-ups tab, or nullptr.
    static const struct shopItem* rowForItem(int itemId);

  protected:
    void start() override;

  private:
    void showOffer();
    void grant(const shopItem& row);
    int tab_ = 2;
    bool closing_ = false;
    bool buying_ = false;
};
