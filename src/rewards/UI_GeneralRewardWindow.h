#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "rewards/RewardGrant.h"

namespace engine {
class Node;
}
class PartList;

// The shared reward window: one slot per reward entry, shown by the entry's kind and, when
// asked, added to the player before the panel opens. Its close plays the panel out and then
// either bursts coins and chips or calls the close callback.
class UI_GeneralRewardWindow : public engine::Component {
  public:
    static constexpr const char* kTemplate = "Prefabs/uiPrefab/UI_GeneralRewardWindow";

    int32_t mRewardType = -1;
    int32_t mRewardNum = -1;
    std::vector<int32_t> mRewardList;  // daub alerts, chips, coins
    RewardMap m_rewardDic;
    std::function<void()> closeCallBack;
    bool isSHowEffect = false;
    bool addPlayerVal = true;

    // Shows every entry of dic and grants it when addVal is set. A caller that asks for the
    // effect passes no callback.
    static UI_GeneralRewardWindow* showBeerDialog(const RewardMap& dic, std::function<void()> ua,
                                                  bool isShowEffect, bool addVal);
    // One reward by id, shown only.
    static UI_GeneralRewardWindow* ZF_showDialog(int32_t type, int32_t num);
    // One bingo-pass reward (a PassBundleType value), shown only.
    static UI_GeneralRewardWindow* showDialog(int32_t type, int32_t num);
    // Daub alerts, chips and coins, shown and granted.
    static UI_GeneralRewardWindow* showSpinDialog(const std::vector<int32_t>& rewardList);

    void initBeerHoliday();
    void ZF_init();
    void init();
    void initSpinGift();

    // The close button: acts once, however often it is pressed.
    void keyClose();
    bool closing() const { return closing_; }

  protected:
    void start() override;

  private:
    enum class Kind { Beer, Single, Pass, Spin };

    static UI_GeneralRewardWindow* create();
    engine::Node* panelRoot() const;
    engine::Node* slot(std::string_view path) const;
    void setAmount(std::string_view path, int32_t value) const;
    // A slot by its list, which names where the slot is.
    engine::Node* showSlot(const PartList& kind, int32_t n);
    engine::Node* repeatSlot(const PartList& kind, int32_t n);
    void setIcon(const PartList& kind, engine::Node* slotNode, int32_t id, float scale,
                 bool native);
    void sizeEventIcon(const PartList& kind, engine::Node* slotNode, int32_t id);
    void layOutEntry(int32_t id, int32_t n);
    void openPanel(float dimSeconds);
    void bindClose();
    void afterClose();

    Kind kind_ = Kind::Beer;
    bool closing_ = false;
};
