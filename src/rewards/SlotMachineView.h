#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/BaseUI.h"
#include "engine/scene/Object.h"
#include "rewards/SlotMachine.h"

namespace engine {
class AudioSource;
class SkeletonAnimation;
}  // namespace engine

// The slot machine window: coins staked on five reels of three lines. A spin is paid, drawn,
// won and saved before the reels move; they then spin and stop one after another on the drawn
// lines, and a win is counted up and flown to the coin counter.
class SlotMachineView : public zub::UI::BaseUI {
  public:
    static constexpr const char* kTemplate = "Prefabs/UI_SlotMachine";
    static constexpr const char* kCellTemplate = "Prefabs/slotItem";
    static constexpr const char* kFlyerTemplate = "Prefabs/animation/flyAnimation";

    int32_t totleMoney = SlotMachine::kStartBet;
    int32_t minTotle = SlotMachine::kMinBet, maxTotle = SlotMachine::kMaxBet;
    int32_t addTotleUnit = SlotMachine::kBetStep, subTotleUnit = SlotMachine::kBetStep;
    float initPos = -50;
    float unitPos = -105;

    engine::Ref<engine::Node> root, playerMoney, totleBet, slotMachine, settle;
    engine::Ref<engine::SkeletonAnimation> animeMask, settleAnime;

    void keyStartScroll();
    void keyAddBet();
    void keySubBet();
    void keyMaxBet();
    void keyMinBet();
    void keyShop(int idx);
    void keyInfo();
    void keyExit();
    // The odds table's page toggle and its close.
    void keyChange();
    void keyCloseTable();

    void changeButtonStates(bool on);
    bool spinning() const { return spinning_; }
    // The symbol cell r of reel k shows.
    int symbolAt(int reel, int row) const;

  protected:
    void start() override;

  private:
    // The window's part at path, from its top node, through its list.
    engine::Node* part(std::string_view path) const;
    void findElements();
    void bindButtons();
    void initSlotMachine();
    void fillOddsTable();
    void refreshBet();
    void refreshMoney(int coins);
    engine::Node* reelContent(int k) const;
    engine::Node* addCell(engine::Node* content, int index, int symbol);
    void setSymbol(engine::Node* cell, int symbol);
    void scrollReels();
    void stopReels(float t);
    void showSettle(float t);
    void countUpWin(int payout);
    void flyCoins();
    void pulseRuns();
    void backToIdle();
    void needMoreGold();
    void playLoop(const char* name);
    void stopLoop();
    void machine(const char* animation);

    std::optional<SlotMachine::Spin> spin_;
    bool spinning_ = false;
    engine::Ref<engine::AudioSource> ads;
};
