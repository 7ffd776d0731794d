#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/ShopTables.h"
#include "engine/scene/Component.h"
#include "events/PassTrack.h"
#include "shop/OfferPurchase.h"

namespace engine {
class Node;
}
namespace zub {
class DataBundle;
}

// The bingo pass window: three rows along the steps (free rewards, the steps' bingo counts on a
// level bar, paid rewards). A reached reward is claimed by tapping it; the buy button takes the
// pass, which opens the paid row. The rules are PassTrack's; the window shows them.
class UI_PassBundle : public engine::Component {
  public:
    static constexpr const char* kTemplate = "Prefabs/uiPrefab/UI_PassBundle";
    static constexpr const char* kPanel = "Canvas/Panel/Bg";

    int32_t mBingoCount = 0;  // the progress, read when the window starts
    shopItem mPassItem;       // the pass's shop row
    std::string tdEvent_buy;  // analytics event of the buy tap, with "param,1"; none when empty
    std::function<void()> mCloseCallback;  // runs as the window starts to close

    static UI_PassBundle* showDialog();

    void keyBuy();
    void closePanel();
    void buySuccess(const std::string& key, zub::DataBundle* bundle);

  protected:
    void start() override;
    void onDestroy() override;

  private:
    using Column = PassTrack::Column;

    void initPanel();
    void setItemData(int32_t key, PassBundleType kind, int32_t amount, engine::Node* cell,
                     Column column);
    void keyReciveReward(int32_t key, PassBundleType kind, int32_t amount, engine::Node* cell,
                         Column column);
    float pitch() const;  // one step along the track
    void sizeTrack(int32_t steps);
    void focusOn(int32_t index);
    void toast(const std::string& text);
    PassTrack track() const;

    engine::Node* panel_ = nullptr;
    OfferPurchase purchase_;
    bool closing_ = false;
    bool listening_ = false;
};
