#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/Nodes.h"
#include "engine/base/OrderedMap.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "shop/OfferPurchase.h"

// What the offer and gift windows of the lobby share until each has its own contents: a
// dimmed screen and a dialog that pops in with the offer's title, contents and price, a buy
// button that takes the offer and a close button. The dialog is the element at mPanelPath, so
// the lobby can fly it into its button when the window closes.
class OfferWindow : public engine::Component {
  public:
    int32_t mShopId = -1;  // the offer on sale; -1 for a window that sells nothing
    std::string mTitle;
    std::string mPanelPath = "bg";
    std::string tdEvent_buy;  // analytics event of the buy tap, with "param,1"; none when empty

    engine::Node* panel() const;

    // Takes the offer, then closes.
    void keyBuy();
    void keyClose();
    // The claim button of the windows that give rather than sell.
    virtual void keyClaim() {}

    // The contents of a shop row as a line: "50,000 Coins + 10 Daub Alert".
    static std::string contentsText(int32_t shopId);
    // The same line for reward id -> amount entries, every entry shown.
    static std::string rewardsText(const engine::OrderedMap<int32_t, int32_t>& rewards);
    // The picture of an offer: its row's art when that ships, else its first reward's; empty
    // when neither ships (the template's gift box stays).
    static std::string offerPicture(int32_t shopId);
    // "$4.99" for a money-priced row.
    static std::string priceText(int32_t shopId);

    // The template fields and handlers every offer window has.
    template <class Builder>
    static void describe(Builder& t) {
        t.field("mShopId", &OfferWindow::mShopId)
            .field("mTitle", &OfferWindow::mTitle)
            .field("mPanelPath", &OfferWindow::mPanelPath)
            .handler("keyBuy", &OfferWindow::keyBuy)
            .handler("keyClose", &OfferWindow::keyClose)
            .handler("keyClaim", &OfferWindow::keyClaim);
    }

  protected:
    void start() override;
    // Called once when the window closes, before it is destroyed.
    virtual void closed() {}
    // Called after the offer has been taken and granted.
    virtual void taken() {}
    // The line under the title.
    virtual std::string description() const;

    // Creates a window template under parent; null (logged) when it has no component T.
    template <class T>
    static T* open(const char* path, engine::Node* parent) {
        return nodes::openWindow<T>(path, parent);
    }

  private:
    bool closing_ = false;
    OfferPurchase purchase_;
};
