#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/BaseUI.h"
#include "core/EventTables.h"
#include "engine/base/DateTime.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"
#include "events/BeerTrack.h"
#include "shop/OfferPurchase.h"

namespace engine {
class Node;
class SkeletonAnimation;
}  // namespace engine
namespace zub {
class DataBundle;
}

// The beer festival window. The left half shows the track of BeerTrack (free and paid columns,
// the beers made, the countdown, the claim and unlock buttons); the right half merges the five
// ingredients into beers and starts the festival round with 1, 2 or 4 cards.
class UI_LimitHoliday : public zub::UI::BaseUI {
  public:
    static constexpr const char* kTemplate = "Prefabs/uiPrefab/UI_LimitHoliday";
    static constexpr const char* kRowTemplate = "Prefabs/item/beerItem";
    static constexpr const char* kSlotTemplate = "Prefabs/item/rewardItem";

    int m_levelIdx = -1;  // the chosen card count; -1 before the first choice
    int m_price = -1;     // chips per card
    RewardMap m_canGetList;
    std::vector<int32_t> m_canGetFreeRewardId, m_canGetPayRewardId;
    int m_focusFreeIdx = -1, m_focusPayIdx = -1;
    engine::Ref<engine::Node> m_focusObj;
    std::function<void()> mCloseCallback;

    static UI_LimitHoliday* showDialog(engine::Node* parent = nullptr);

    void keyChooseCard(int idx);
    void keyStartGame(int count);
    void keyMerge();
    void keyGetReward();
    void keyBuy();
    void openInfoPanel();
    void closeOrOpenPanel(bool open);
    void buySuccess(const std::string& key, zub::DataBundle* bundle);

    void updateLeftPanel();
    void updateRightPanel();
    // The countdown to the festival's end as shown; empty at or after it.
    static std::string countdownText(engine::DateTime now);

  protected:
    void start() override;
    void update(float dt) override;
    void onDestroy() override;

  private:
    using Column = BeerTrack::Column;

    void setSingleItem(engine::Node* row, const HolidayReward& data, Column column);
    void flyBeer(int n);
    void hideBeerPanel();
    void closeInfoPanel();
    void focusTo();
    engine::Routine actionDelay(float seconds, std::function<void()> action);
    void toast(const std::string& text);
    engine::Node* at(std::string_view path) const;

    engine::Node* panel_ = nullptr;
    engine::Ref<engine::SkeletonAnimation> cardAnim_;
    OfferPurchase purchase_;
    bool closing_ = false;
    bool listening_ = false;
};
