#include "player/UI_AdsTipPanel.h"

#include <string>

#include "core/GameData.h"
#include "engine/base/Log.h"
#include "engine/template/Registry.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

static engine::Registrar<UI_AdsTipPanel> registerAdsTipPanel("UI_AdsTipPanel");

namespace {

constexpr float kShowSeconds = 0.3f;

engine::Button* buttonAt(engine::Node* root, const char* name) {
    engine::Node* n = root ? root->find(name) : nullptr;
    return n ? n->getComponent<engine::Button>() : nullptr;
}

void setText(engine::Node* layout, const std::string& name, const std::string& text) {
    engine::Node* n = layout->find(name);
    if (auto* t = n ? n->getComponent<engine::Text>() : nullptr)
        t->setText(text);
    else
        engine::Log::warning("UI_AdsTipPanel: no text " + name);
}

// The reward's icon from the reward table; returns the image it was set on.
engine::Image* setIcon(engine::Node* layout, const std::string& name, int32_t rewardId) {
    engine::Node* n = layout->find(name);
    auto* image = n ? n->getComponent<engine::Image>() : nullptr;
    if (!image) {
        engine::Log::warning("UI_AdsTipPanel: no image " + name);
        return nullptr;
    }
    if (const reward* row = GameData::mRewardTable.find(rewardId))
        image->setSprite(row->icon);
    else
        engine::Log::warning("UI_AdsTipPanel: no reward row " + std::to_string(rewardId));
    return image;
}

}  // namespace

void UI_AdsTipPanel::Init(std::vector<AdsReward> list, std::function<void()> exit_Callback,
                          std::function<void()> collect_Callback, bool isDouble) {
    m_root = node()->find("BG");
    if (!m_root) {
        engine::Log::error("UI_AdsTipPanel lacks BG");
        return;
    }
    m_exitBtn = buttonAt(m_root, "btn_exit");
    m_collectBtn = buttonAt(m_root, "btn_collect");
    m_closeBtn = buttonAt(m_root, "btn_close");
    m_type_1 = m_root->find("type_1");
    m_type_2 = m_root->find("type_2");
    m_type_2_double = m_root->find("type_2_double");
    m_type_3 = m_root->find("type_3");

    m_showTweener.kill();
    m_showTweener = engine::Tweens::scale(m_root, 1.0f, kShowSeconds)
                        .setEase(engine::Ease::OutBack)
                        .setAutoKill(false)
                        .setOwner(this);
    m_showTweener.pause();

    rewardList = std::move(list);
    showLayout(isDouble);

    exitCallback_ = std::move(exit_Callback);
    collectCallback_ = std::move(collect_Callback);
    if (m_exitBtn) m_exitBtn->onClick.add([this] { onExit(); });
    if (m_collectBtn) m_collectBtn->onClick.add([this] { onCollect(); });
    if (m_closeBtn) m_closeBtn->onClick.add([this] { onClose(); });

    m_root->setLocalScale({0, 0, 0});
    PanelAnimation(true);
}

void UI_AdsTipPanel::showLayout(bool isDouble) {
    for (engine::Node* layout : {m_type_1, m_type_2, m_type_2_double, m_type_3})
        if (layout) layout->setActive(false);
    const size_t n = rewardList.size();
    engine::Node* layout = nullptr;
    if (n == 3)
        layout = m_type_3;
    else if (n == 2)
        layout = isDouble ? m_type_2_double : m_type_2;
    else if (n == 1)
        layout = m_type_1;
    if (!layout) return;
    layout->setActive(true);

    if (n == 1) {
        const AdsReward& r = rewardList[0];
        setText(layout, "txt_num", isDouble ? "double" : std::to_string(r.rewardNum));
        engine::Image* icon = setIcon(layout, "img_icon", r.rewardId());
        auto* rect = icon ? icon->getComponent<engine::RectTransform>() : nullptr;
        if (rect && r.rewardType == E_RewardType::Summer_Volleyball)
            rect->sizeDelta = {52.0f, 53.0f};
        if (rect && r.rewardType == E_RewardType::Journey_Compass) rect->sizeDelta = {45.7f, 51.3f};
        return;
    }
    for (size_t i = 0; i < n; ++i) {
        const std::string k = std::to_string(i + 1);
        if (n == 2 && !isDouble)
            setText(layout, "rewardTxt_" + k, std::to_string(rewardList[i].rewardNum));
        setIcon(layout, "rewardImg_" + k, rewardList[i].rewardId());
    }
}

void UI_AdsTipPanel::PanelAnimation(bool isShow) {
    if (!m_showTweener) return;
    m_canClick = false;
    if (isShow) {
        m_showTweener.onComplete([this] { m_canClick = true; });
        m_showTweener.playForward();
    } else {
        m_showTweener.onRewind([this] {
            m_canClick = true;
            node()->destroy();
        });
        m_showTweener.playBackwards();
    }
}

void UI_AdsTipPanel::onExit() {
    if (!m_canClick) return;
    PanelAnimation(false);
    if (exitCallback_) {
        std::function<void()> callback = exitCallback_;
        callback();
    }
}

void UI_AdsTipPanel::onCollect() {
    if (!m_canClick) return;
    m_canClick = false;
    std::function<void()> callback = collectCallback_;
    node()->destroy();
    if (callback) callback();
}

void UI_AdsTipPanel::onClose() {
    if (!m_canClick) return;
    PanelAnimation(false);
}

void UI_AdsTipPanel::onDestroy() {
    m_showTweener.kill();
}
