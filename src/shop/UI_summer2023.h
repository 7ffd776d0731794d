#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/ShopTables.h"
#include "engine/scene/Component.h"
#include "shop/OfferPurchase.h"

class PartList;

namespace engine {
class Node;
}
namespace zub {
class DataBundle;
}

// A ladder step's state: takeable now, taken, or waiting for the step before it.
enum class EShopState { Min = 0, Free = 1, HasBought = 2, Lock = 3, Max = 99 };

// The summer ladder: five rows sold in order (55 to 59). Only the step after the last one taken
// can be taken; a free step is taken here, the others through the store. The window grants each
// step itself and opens the next.
class UI_summer2023 : public engine::Component {
  public:
    static constexpr const char* kTemplate = "Prefabs/uiPrefab/UI_summer2023";
    static constexpr std::array<int32_t, 5> mSummerShopIds{55, 56, 57, 58, 59};

    std::vector<std::function<void()>> mCloseCallBack;  // after the slide out; callers add

    static UI_summer2023* ShowDialog();
    void setRenderMode(int mode);

    // Step i (0 to 4) selling shopId: taken, takeable or locked.
    static EShopState CheckCurShopState(int32_t shopId, int32_t i);
    // The picture of a step's reward: coins, chips, daub alerts and random power-ups have one.
    static std::string GetIconPath(int32_t rewardId);

    void RefreshGiftContent();
    void KeyBuy(const shopItem& row);
    void KeyExit();
    void buySuccess(const std::string& key, zub::DataBundle* bundle);
    bool isPlayAnima() const { return isPlayAnima_; }

  protected:
    void start() override;
    void onDestroy() override;

  private:
    void ShowPanelAnimation(bool isShow, std::function<void()> end);
    // step: the step's node; parts: its list.
    void fillStep(const PartList& parts, engine::Node* step, const shopItem& row, EShopState state);
    void takeStep(int32_t shopId);

    engine::Node* mRoot = nullptr;
    engine::Node* mContent = nullptr;
    OfferPurchase purchase_;
    bool isPlayAnima_ = false;
    bool exiting_ = false;
};
