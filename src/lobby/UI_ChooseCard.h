#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/BaseUI.h"
#include "core/GameMode.h"
#include "engine/base/Math.h"
#include "engine/scene/Object.h"

namespace engine {
class Button;
class Node;
class RectTransform;
}  // namespace engine
struct levelData;
class GuidView;

// The card chooser: the window through which every city and featured round starts. The player
// picks the mode (where the room offers one), the number of cards and the bet, may switch on the
// bulb booster, and presses Play, which pays the entry chips and loads the round. What the round
// reads is left in Global; the saved card count and bet are the next window's defaults.
class UI_ChooseCard : public zub::UI::BaseUI {
  public:
    static constexpr const char* kTemplate = "Prefabs/UI_ChooseCard";

    // --- window state ---
    int32_t levelId = -1;  // the city; -1 when opened from a featured entry
    bool isLevelEnter = false;
    int32_t mPrice = 0;     // one card at the current bet
    int32_t mPricePre = 0;  // one card at bet 1, after the collection discount
    int32_t m_priceRatio = 1;
    int32_t m_priceRatioPre = -1;
    float m_priceRate = 1;
    bool m_isEnterGame = false;
    int32_t subPrice = 0;
    std::array<std::string, 9> m_titlePath = {
        "Sprite/UI/Mission/KYOTO",  "Sprite/UI/Mission/STONEHENGE",   "Sprite/UI/Mission/SHANGHAI",
        "Sprite/UI/Mission/CAIRO",  "Sprite/UI/Mission/LASVEGAS",     "Sprite/UI/Mission/AMAZON",
        "Sprite/UI/Mission/MOSCOW", "Sprite/UI/Mission/RIODEJANEIRO", "Sprite/UI/Mission/SYDNEY"};
    std::array<int32_t, 6> m_maxArray{};
    bool canShowNextAds = false;
    bool isClick = false;
    std::function<void()> m_closeCallBack;
    std::function<void()> m_btnChange;
    std::function<void()> m_teach;
    engine::Ref<engine::Node> mTeachPanel;

    // --- the price and the unlocks, worked out from the tables ---
    // Price factor of a collection discount of buff percent, in single precision.
    static float priceRate(int32_t buff);
    // One card at bet 1: rate x price in single precision, truncated toward zero.
    static int32_t discountedPrice(float rate, int32_t price);
    // The highest bet open at a player level (at least 1).
    static int32_t highestBet(int32_t playerLevel);
    // The player level at which the given bet first opens; 0 when no level opens it.
    static int32_t unlockLevel(int32_t bet);
    // The discount factor of a city at its star level (1 without stars).
    static float cityRate(int32_t city);

    // Opens the window under parent for city id (-1: a featured entry). The opener has set
    // Global::mCurFightLevel (and for a featured entry Global::mCurGameMode) and attaches
    // m_btnChange and m_closeCallBack before the window's first frame.
    static UI_ChooseCard* showDialog(engine::Node* parent, int32_t id);

    void KeyChooseCard(int32_t count);
    void GameStart();
    void ClosePanel();
    void keyClose();
    void keyGameMode(GameMode mode);
    void keyNormalMode();
    void keyTreasureMode();
    void keySub();
    void keyAdd();
    void keyRatio(int32_t box);
    void keyTipState();
    void keyInfo();
    void keyBack();
    void keyAdsBtn();
    void actionDelay(float delay, std::function<void()> action);
    void updatePrice(int32_t bet, int32_t highest);
    // The bulb count as the booster button shows it ("x3").
    static std::string tipCountText();
    // The total the Play button shows: the price of one card at the bet times the saved count.
    int32_t totalPrice() const;

  protected:
    void start() override;
    void update(float dt) override;
    void onDestroy() override;

  private:
    // The chooser's part at path, from its top node, through its list.
    engine::Node* part(std::string_view path) const;
    engine::Node* betBox(int32_t box) const;
    const levelData* room() const;
    void inipanel();
    void initCollectPanel();
    void TipIn();
    void drawBoxes(const char* prefix);
    void drawBox(int32_t box, const std::string& animation, bool open);
    void showCards(int32_t count);
    void setBet(int32_t bet);
    void setModeButtons(bool enabled);
    void toast(const std::string& text);
    void refreshTipText();
    void offerChipVideo();
    void requestVideo(std::function<void()> onReward);
    void chipVideoResult();
    void itemVideoResult();
    void startAdsPass();
    void resetAdsButton();
    engine::Node* openAdsPanel(int32_t rewardId, int32_t amount, std::function<void()> collect);

    // The guides on the window (first game, new mode).
    void runTeach();
    void firstGameGuide();
    // Puts the guide's hole back on target whenever the target comes to rest somewhere new.
    engine::Routine keepGuideOn(engine::Ref<GuidView> guide, engine::Ref<engine::Node> target);
    void firstGameCardTap();
    void newModeGuide();
    void closeNewModeWelcome(engine::Node* welcome);
    GuidView* newModeGuideView() const;
    void guideOnModeChosen();
    void guideInfoTapped();
    void guideOnInfo();
    void guideOnBack();
    engine::Component* parentCanvas() const;

    int32_t highest_ = 1;     // L: the highest unlocked bet
    int32_t nextUnlock_ = 0;  // N: the level of the next unlock
    bool panelReady_ = false;
    bool closing_ = false;
    engine::Color oneCardColour_{1, 1, 1, 1};
    int videoCallbackId_ = -1;
    bool videoPending_ = false;
    engine::Vec2 infoPos_{};
    engine::Ref<engine::Node> welcome_;  // the new-mode welcome, which sits above the window
};
