#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"
#include "events/ActiveEvent.h"

namespace engine {
class Button;
class Node;
class Text;
}  // namespace engine
namespace zub {
class DataBundle;
}
struct ActiveEventsUIData;

// The trade board of a trade event: event pieces buy the boxes of a round one after another,
// each box grants its contents and the last one completes the round, which grants the round
// prize and opens the next. Its look comes from the event's look row.
class UI_tradePanel : public engine::Component {
  public:
    static constexpr const char* kTemplate = "Prefabs/uiPrefab/UI_tradePanel";
    static constexpr const char* kRewardItem = "Prefabs/item/tradeRewardItem";

    std::function<void()> m_closeCallBack;
    ActiveEvent activeEvent;
    engine::Ref<engine::Node> m_root, m_boardPanel, m_infoPanel, m_rewardGroup;
    engine::Ref<engine::Button> m_closeBtn, m_giftBtn, m_tradeBtn, m_tipBtn;
    engine::Ref<engine::Text> m_roundNum, m_puzzleNum, m_time;
    int m_preRound = 0;

    static UI_tradePanel* showDialog(const ActiveEvent& active);

    void flushUIPanel(int id);
    void keyTrade(int item, int level);
    void receiveReward(int item, int level);
    void receiveRoundReward(int item);
    void closePanel();
    void excuteDelay(float delay, std::function<void()> ua);
    engine::Routine actionDelay(float delay, std::function<void()> ua);
    void buySuccess(const std::string& broadcast, zub::DataBundle* db);

    // The countdown text: "02d:05h:07m", "03h:00m", "09m".
    static std::string countdownText(engine::TimeSpan left);
    // Whether the kind's boxes show a mark once bought rather than an animation.
    static bool isMarkKind(int kind) { return kind == 0 || kind == 9 || kind == 10 || kind == 11; }

  protected:
    void start() override;
    void update(float dt) override;
    void onDestroy() override;

  private:
    // The window's part at path, from its top node, through its list.
    engine::Node* part(std::string_view path) const;
    const ActiveEventsUIData* look() const;
    void setUpLook(const ActiveEventsUIData& ui);
    void placeGiftButton();
    void keyGift();
    void keyTradeButton();
    void showInfo(bool show);
    void keyClose();
    void setButtonsInteractable(bool on);
    void toast(const std::string& text);
    void fillBox(engine::Node* cell, int round, int box, bool& opened);

    int shownRound_ = 0;
    int curLevel_ = 0;
    bool closed_ = false;
    bool listening_ = false;
};
