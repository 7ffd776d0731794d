#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/BaseUI.h"
#include "events/ProgressGift.h"
#include "events/WeekendOffer.h"
#include "shop/OfferPurchase.h"

namespace engine {
class Node;
class Slider;
class Text;
}  // namespace engine
namespace zub {
class DataBundle;
}

// The weekend gift: a free pack every half hour, two paid packs that get cheaper as the weekend's
// points grow, and the weekend's milestones along a bar, the discount steps among them shown
// with the tier's badge. The rules are WeekendOffer's.
class UI_WeekendGift : public zub::UI::BaseUI {
  public:
    static constexpr const char* kTemplate = "Prefabs/uiPrefab/UI_WeekendGift";
    static constexpr const char* kItemTemplate = "Prefabs/item/increaseGiftItem";

    std::function<void()> closeCallBack;

    engine::Node* m_root = nullptr;
    engine::Node* m_enterAnim = nullptr;
    engine::Node* m_content = nullptr;
    engine::Slider* m_progressVal = nullptr;
    engine::Text* m_closeTime = nullptr;
    engine::Text* m_freeTime = nullptr;
    engine::Node* m_closeBtn = nullptr;
    int32_t m_preProgressVal = 0;
    std::vector<const ScoreReward*> m_scoreData;
    std::vector<engine::Node*> m_animTrs;
    WeekOffVal m_offVal = OffVal_100;

    static UI_WeekendGift* showDialog(engine::Node* parent);

    void flushUI();
    void flushProgress();
    void receiveProgressReward(int idx);
    void flushOff(int nextIdx);
    void controlBtn(bool isEnable);
    void flushFreeTime();
    void flushCloseTime();
    void buySuccess(const std::string& key, zub::DataBundle* bundle);
    void closePanel();
    void playAnimTxt(engine::Text* txt, int numStart, int numEnd);

    WeekOffVal getOffVal() const;
    int32_t getShopItemId(int32_t id) const;
    std::string getIconOff() const;
    // The discount of the tier's packs, as the badge writes it: "-20%".
    std::string offText() const;
    bool closing() const { return closing_; }
    bool buttonsEnabled() const { return buttonsOn_; }

  protected:
    void start() override;
    void update(float dt) override;
    void onDestroy() override;

  private:
    // The panel's part at path, through its list.
    engine::Node* part(std::string_view path) const;
    void claimFree();
    void buy(int32_t shopId);
    void enterAnim();
    void flushSteps();
    void restartSaleGlow();

    ProgressGift steps_ = WeekendOffer::milestones();
    OfferPurchase purchase_;
    bool closing_ = false;
    bool buttonsOn_ = true;
};
