#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "core/Nodes.h"
#include "core/Parts.h"
#include "core/ShopTables.h"
#include "engine/scene/Component.h"
#include "shop/OfferPurchase.h"

namespace engine {
class Node;
}
namespace zub {
class DataBundle;
}

// The small panel that sells one money-priced row over its opener's screen: "Panel" dims what
// lies behind, "Panel/Bg" shows the goods ("Image" the row's picture, "goods" its rewards), the
// price on "buyBtn" ("price", the struck "discount/des2") and the close button "btnExit". The
// buy button goes through the store; a cancelled or failed payment leaves the panel as it was.
// Each kind says what happens once its own row is taken and once the panel is closed.
class OfferPanel : public engine::Component {
  public:
    int32_t m_shopId = -1;

    void keyBuy();
    void keyExit();
    void buySuccess(const std::string& key, zub::DataBundle* bundle);

    engine::Node* panel() const { return mRoot; }
    bool purchasePending() const { return purchase_.pending(); }

    // The parts every kind's template has, followed by own.
    static std::vector<std::string_view> withSharedParts(
        std::initializer_list<std::string_view> own);

  protected:
    void start() override;
    void onDestroy() override;

    // Lays the panel over parent with 4 units to spare on each side.
    static void cover(engine::Node* window, engine::Node* parent);
    // The panel T of the template at path, laid over parent, selling shopId.
    template <class T>
    static T* openOver(const char* path, engine::Node* parent, int32_t shopId) {
        auto* panel = nodes::openWindow<T>(path, parent);
        if (!panel) return nullptr;
        cover(panel->node(), parent);
        panel->m_shopId = shopId;
        return panel;
    }

    // The parts of this kind's template, from the window's top node: the shared ones
    // (withSharedParts) and the kind's own.
    virtual const PartList& parts() const = 0;
    engine::Node* part(std::string_view path) const { return parts().at(node(), path); }

    // The panel's entrance; the small offers pop in (offer_look::popOpen).
    virtual void enter();
    // Whether a buy tap may start a purchase (before the click sound).
    virtual bool canBuy() const { return true; }
    // After a purchase was started.
    virtual void afterBuyTap() {}
    // Once this panel's own row has been taken (inside the taking's broadcast).
    virtual void taken() = 0;
    // Once the panel has shrunk away after the player closed it; the panel is destroyed next.
    virtual void closed() {}

    // The panel's own entrance or exit is under way: the close button waits for it.
    bool moving() const;
    // Shrinks the panel away, then calls closed() and destroys the window.
    void popOut();
    const shopItem& row() const { return row_; }
    // Shows and grants the row's goods in one reward window (each grant saves), for the rows
    // the central grant leaves to their window.
    void grantRow() const;

    engine::Node* mRoot = nullptr;

  private:
    void layOut();

    shopItem row_;
    OfferPurchase purchase_;
    bool taken_ = false;
    bool closing_ = false;
};
