/*
 * Runs the rating prompt as a small set of panels inside one sliding root. start picks the first
 * panel from the two flags given to ShowDialog; liking leads through the reward panel to the
 * rating panel, disliking leads to the contact panel. A change of panel goes through panelOut,
 * which swaps the panels while the root is out of view. The exits end in closePanel, which runs
 * the caller's callback once and destroys the window. The answers are written to PlayerData on the
 * way.
 */
#include "lobby/RateView.h"

#include "core/AudioManager.h"
#include "core/Global.h"
#include "core/Hooks.h"
#include "core/Nodes.h"
#include "core/Parts.h"
#include "engine/base/Clock.h"
#include "engine/template/Registry.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/UiTweens.h"
#include "lobby/ContactLinks.h"
#include "player/FaceBookUtils.h"
#include "player/NativeMethd.h"
#include "player/PlayerData.h"
#include "rewards/UI_GeneralRewardWindow.h"

using namespace nodes;

// keyEMail is the one action registered by name; the other buttons are hooked up in start, and the
// receive button in keyLike.
static engine::Registrar<RateView> registerRateView("RateView", [](auto& t) {
    t.handler("keyEMail", &RateView::keyEMail);
});

namespace {

namespace part {
constexpr std::string_view dim = "Panel";
constexpr std::string_view root = "Panel/root";
constexpr std::string_view choose = "Panel/root/panel_choose";
constexpr std::string_view rate = "Panel/root/panel_rate";
constexpr std::string_view feedback = "Panel/root/panel_feedback";
constexpr std::string_view support = "Panel/root/panel_support";
constexpr std::string_view rateUs = "Panel/root/panel_rate/btn_rate";
constexpr std::string_view noThanks = "Panel/root/panel_rate/btn_no";
constexpr std::string_view later = "Panel/root/panel_rate/btn_late";
constexpr std::string_view rateClose = "Panel/root/panel_rate/closeBtn";
constexpr std::string_view like = "Panel/root/panel_choose/btn_like";
constexpr std::string_view dislike = "Panel/root/panel_choose/btn_dislike";
constexpr std::string_view chooseClose = "Panel/root/panel_choose/closeBtn";
constexpr std::string_view discord = "Panel/root/panel_feedback/btn_discord";
constexpr std::string_view facebook = "Panel/root/panel_feedback/btn_fb";
constexpr std::string_view feedbackClose = "Panel/root/panel_feedback/closeBtn";
constexpr std::string_view receive = "Panel/root/panel_support/btn_receive";
}  // namespace part

const PartList kParts("RateView", RateView::kTemplate, "",
                      {part::dim, part::root, part::choose, part::rate, part::feedback,
                       part::support, part::rateUs, part::noThanks, part::later, part::rateClose,
                       part::like, part::dislike, part::chooseClose, part::discord, part::facebook,
                       part::feedbackClose, part::receive});

// Distance the root travels; panelOut adds it and panelIn subtracts the same amount, so the dialog
// ends where it began.
constexpr float kAway = 800;
constexpr int32_t kDaubAlerts = 10;  // reward id and count of the like reward

void event(const char* name) {
    NativeMethd::onEvent(name, "param,1");
}

void click() {
    AudioManager::playAudio("se_click");
}

// Earlier listeners are dropped first, so binding a button again replaces its action instead of
// running both. A missing button is skipped.
template <class F>
void bind(engine::Button* button, F action) {
    if (!button) return;
    button->onClick.clear();
    button->onClick.add(std::move(action));
}

void show(const engine::Ref<engine::Node>& panel, bool on) {
    if (panel) panel->setActive(on);
}

}  // namespace

RateView* RateView::ShowDialog(engine::Node* parent, bool isChoose, bool _contactUs) {
    auto* prompt = nodes::openWindow<RateView>(kTemplate, parent);
    if (!prompt) return nullptr;
    // The flags are set after the window has been opened, and start reads them to choose the
    // panel, so they must be in place before start runs.
    prompt->isShowChoose = isChoose;
    prompt->m_contactUs = _contactUs;
    return prompt;
}

void RateView::start() {
    engine::Node* self = node();
    m_root = kParts.at(self, part::root);
    m_choosePanel = kParts.at(self, part::choose);
    m_ratePanel = kParts.at(self, part::rate);
    m_feedBack = kParts.at(self, part::feedback);
    m_rewardPanel = kParts.at(self, part::support);
    m_rateUs = kParts.comp<engine::Button>(self, part::rateUs);
    m_noThx = kParts.comp<engine::Button>(self, part::noThanks);
    m_maybeLater = kParts.comp<engine::Button>(self, part::later);
    m_like = kParts.comp<engine::Button>(self, part::like);
    m_dislike = kParts.comp<engine::Button>(self, part::dislike);
    m_discord = kParts.comp<engine::Button>(self, part::discord);
    m_faceBook = kParts.comp<engine::Button>(self, part::facebook);
    m_receive = kParts.comp<engine::Button>(self, part::receive);

    // The backdrop begins fully transparent and darkens to 0.7 alpha in 0.15 seconds.
    if (auto* dim = kParts.comp<engine::Image>(self, part::dim)) {
        dim->color = engine::Color(0, 0, 0, 0);
        engine::Tweens::fade(dim, 0.7f, 0.15f);
    }
    // m_contactUs outranks isShowChoose: with both set, the contact panel opens alone. With
    // neither set, the rating panel comes first.
    show(m_feedBack, m_contactUs);
    show(m_choosePanel, !m_contactUs && isShowChoose);
    show(m_ratePanel, !m_contactUs && !isShowChoose);
    show(m_rewardPanel, false);

    bind(kParts.comp<engine::Button>(self, part::chooseClose), [this] { closePanel(); });
    bind(kParts.comp<engine::Button>(self, part::rateClose),
         [this] { closeWith("comment_like_close"); });
    bind(kParts.comp<engine::Button>(self, part::feedbackClose),
         [this] { closeWith("comment_dislike_close"); });
    bind(m_rateUs.get(), [this] { keyRateUs(); });
    bind(m_noThx.get(), [this] { keyNoThx(); });
    bind(m_maybeLater.get(), [this] { keyMaybeLate(); });
    bind(m_like.get(), [this] { keyLike(); });
    bind(m_dislike.get(), [this] { keyDislike(); });
    bind(m_faceBook.get(), [this] { keyFb(); });
    bind(m_discord.get(), [this] { keyDiscord(); });
}

void RateView::closeWith(const char* name) {
    event(name);
    closePanel();
}

void RateView::closePanel() {
    // A second close does nothing, which also covers a callback that closes the prompt again.
    if (closed_) return;
    closed_ = true;
    // The callback is moved to a local before it runs, and the member is then emptied explicitly
    // because a moved-from std::function has no guaranteed state. It runs while the node still
    // exists.
    if (auto exit = std::move(mCallBack)) exit();
    mCallBack = nullptr;
    node()->destroy();
}

// The action is meant for swapping panels, since it runs at the top of the slide. Without a root
// there is nothing to slide: the action runs at once and panelIn is left out.
void RateView::panelOut(std::function<void()> action) {
    engine::Node* root = m_root.get();
    if (!root) {
        if (action) action();
        return;
    }
    // The tween can finish after the prompt has closed, so the reference is tested before the
    // action or panelIn is run.
    engine::Ref<RateView> self(this);
    engine::Tweens::moveLocalY(root, root->localPosition().y + kAway, 0.8f)
        .setEase(engine::Ease::InBack)
        .onComplete([self, action = std::move(action)] {
            if (!self) return;
            if (action) action();
            self->panelIn();
        });
}

void RateView::panelIn() {
    // Moves relative to the current position, so it relies on panelOut having raised the root
    // first: from y 0 the root goes to 800 and comes back to 0.
    engine::Node* root = m_root.get();
    if (!root) return;
    engine::Tweens::moveLocalY(root, root->localPosition().y - kAway, 0.8f)
        .setEase(engine::Ease::OutBack);
}

void RateView::keyRateUs() {
    click();
    event("comment_like_now");
    NativeMethd::Rate();
    // The flag is saved before closing, so the answer is on disk by the time the callback runs.
    PlayerData::noMoreRateForever = true;
    PlayerData::saveToFile();
    closePanel();
}

void RateView::keyNoThx() {
    click();
    event("comment_like_no");
    PlayerData::noMoreRateToday = true;
    // The day's roll-over lifts "no thanks" on a later day than this one.
    PlayerData::lastKeyNoThx = Global::m_serverTime > engine::DateTime::ymd(2000, 1, 1)
                                   ? Global::m_serverTime
                                   : engine::Clock::now();
    PlayerData::saveToFile();
    closePanel();
}

void RateView::keyMaybeLate() {
    click();
    event("comment_like_later");
    PlayerData::maybeLaterCounter = 2;
    PlayerData::saveToFile();
    closePanel();
}

void RateView::keyLike() {
    click();
    event("comment_like");
    engine::Ref<RateView> self(this);
    // The like question gives way to the reward panel while the root is away. The rating panel
    // does not follow until the reward has been received.
    panelOut([self] {
        if (!self) return;
        show(self->m_rewardPanel, true);
        show(self->m_choosePanel, false);
    });
    bind(m_receive.get(), [this] { keyReceive(); });
}

void RateView::keyReceive() {
    // The thanks are paid once, however often the button is pressed.
    if (rewardTaken_) return;
    // Set before the reward window opens, so a second press during that time cannot pay again.
    rewardTaken_ = true;
    if (m_receive) m_receive->interactable = false;
    click();
    event("comment_like_receive");
    engine::Ref<RateView> self(this);
    // When the reward window reports back, the dialog slides out once more and returns with the
    // rating panel. Both steps test the reference, as the prompt may be gone by then.
    UI_GeneralRewardWindow::showBeerDialog(
        {{kDaubAlerts, kDaubAlerts}},
        [self] {
            if (!self) return;
            self->panelOut([self] {
                if (!self) return;
                show(self->m_ratePanel, true);
                show(self->m_rewardPanel, false);
            });
        },
        false, true);
}

void RateView::keyDislike() {
    event("comment_dislike");
    // A player who dislikes the game is not to be asked for a rating again; the contact panel
    // takes the question's place.
    PlayerData::noMoreRateForever = true;
    engine::Ref<RateView> self(this);
    panelOut([self] {
        if (!self) return;
        show(self->m_choosePanel, false);
        show(self->m_feedBack, true);
    });
}

void RateView::keyEMail() {
    event("comment_dislike_email");
    Global::OpenEmail();
    closePanel();
}

void RateView::keyFb() {
    event("comment_dislike_fb");
    FaceBookUtils::FollowFaceBook();
    closePanel();
}

void RateView::keyDiscord() {
    event("comment_dislike_discord");
    contact_links::openChatGroup();
    closePanel();
}
