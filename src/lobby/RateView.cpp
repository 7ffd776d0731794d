#include "lobby/RateView.h"

#include "core/AudioManager.h"
#include "core/Global.h"
#include "core/Hooks.h"
#include "core/Nodes.h"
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

static engine::Registrar<RateView> registerRateView("RateView", [](auto& t) {
    t.handler("keyEMail", &RateView::keyEMail);
});

namespace {

constexpr float kAway = 800;
constexpr int32_t kDaubAlerts = 10;  // reward id and count of the like reward

void event(const char* name) {
    NativeMethd::onEvent(name, "param,1");
}

void click() {
    AudioManager::playAudio("se_click");
}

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
    prompt->isShowChoose = isChoose;
    prompt->m_contactUs = _contactUs;
    return prompt;
}

void RateView::start() {
    engine::Node* self = node();
    m_root = at(self, "Panel/root");
    engine::Node* root = m_root.get();
    m_choosePanel = at(root, "panel_choose");
    m_ratePanel = at(root, "panel_rate");
    m_feedBack = at(root, "panel_feedback");
    m_rewardPanel = at(root, "panel_support");
    m_rateUs = comp<engine::Button>(m_ratePanel.get(), "btn_rate");
    m_noThx = comp<engine::Button>(m_ratePanel.get(), "btn_no");
    m_maybeLater = comp<engine::Button>(m_ratePanel.get(), "btn_late");
    m_like = comp<engine::Button>(m_choosePanel.get(), "btn_like");
    m_dislike = comp<engine::Button>(m_choosePanel.get(), "btn_dislike");
    m_discord = comp<engine::Button>(m_feedBack.get(), "btn_discord");
    m_faceBook = comp<engine::Button>(m_feedBack.get(), "btn_fb");
    m_receive = comp<engine::Button>(m_rewardPanel.get(), "btn_receive");

    if (auto* dim = comp<engine::Image>(self, "Panel")) {
        dim->color = engine::Color(0, 0, 0, 0);
        engine::Tweens::fade(dim, 0.7f, 0.15f);
    }
    show(m_feedBack, m_contactUs);
    show(m_choosePanel, !m_contactUs && isShowChoose);
    show(m_ratePanel, !m_contactUs && !isShowChoose);
    show(m_rewardPanel, false);

    bind(comp<engine::Button>(m_choosePanel.get(), "closeBtn"), [this] { closePanel(); });
    bind(comp<engine::Button>(m_ratePanel.get(), "closeBtn"),
         [this] { closeWith("comment_like_close"); });
    bind(comp<engine::Button>(m_feedBack.get(), "closeBtn"),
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
    if (closed_) return;
    closed_ = true;
    if (auto exit = std::move(mCallBack)) exit();
    mCallBack = nullptr;
    node()->destroy();
}

void RateView::panelOut(std::function<void()> action) {
    engine::Node* root = m_root.get();
    if (!root) {
        if (action) action();
        return;
    }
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
    engine::Node* root = m_root.get();
    if (!root) return;
    engine::Tweens::moveLocalY(root, root->localPosition().y - kAway, 0.8f)
        .setEase(engine::Ease::OutBack);
}

void RateView::keyRateUs() {
    click();
    event("comment_like_now");
    NativeMethd::Rate();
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
    rewardTaken_ = true;
    if (m_receive) m_receive->interactable = false;
    click();
    event("comment_like_receive");
    engine::Ref<RateView> self(this);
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
