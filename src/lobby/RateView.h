#pragma once

#include <functional>

#include "core/BaseUI.h"
#include "engine/scene/Object.h"

namespace engine {
class Button;
class Node;
}  // namespace engine

// The rating prompt "Prefabs/UI_Rate": asks whether the player likes the game, thanks a player
// who does with ten daub alerts and asks for a rating; offers a player who does not ways to
// contact the makers. The answers stay in the player's state and steer later prompts.
class RateView : public zub::UI::BaseUI {
  public:
    static constexpr const char* kTemplate = "Prefabs/UI_Rate";
    using DialogExit = std::function<void()>;

    bool isShowChoose = false;  // open on the like/dislike question
    bool m_contactUs = false;   // open on the contact panel only
    DialogExit mCallBack;       // once when the prompt closes

    engine::Ref<engine::Node> m_root;
    engine::Ref<engine::Node> m_choosePanel, m_ratePanel, m_feedBack, m_rewardPanel;
    engine::Ref<engine::Button> m_rateUs, m_noThx, m_maybeLater, m_like, m_dislike, m_discord,
        m_faceBook, m_receive;

    // The prompt under parent with the two flags set; null (logged) when it cannot open.
    static RateView* ShowDialog(engine::Node* parent, bool isChoose, bool _contactUs);

    void closePanel();
    // Moves the dialog up out of view, runs the action, then moves it back in.
    void panelOut(std::function<void()> action);
    void panelIn();

    void keyRateUs();
    void keyNoThx();
    void keyMaybeLate();
    void keyLike();
    void keyDislike();
    void keyFb();
    void keyDiscord();
    void keyEMail();

  protected:
    void start() override;

  private:
    void keyReceive();
    void closeWith(const char* event);
    bool rewardTaken_ = false;
    bool closed_ = false;
};
