/*
 * Shows a popup with one to three rewards and reports through callbacks whether the player left or
 * collected. Init finds the parts, builds one scale tween, fills the layout that matches the
 * reward count, wires the buttons and starts the opening animation. The same tween runs forward to
 * open and backward to close, and the node is destroyed once it has rewound. The click flag is
 * shared by the animation and the button handlers, so presses during either animation are ignored.
 */
#include "player/UI_AdsTipPanel.h"

#include <string>

#include "core/GameData.h"
#include "core/Parts.h"
#include "engine/base/Log.h"
#include "engine/template/Registry.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

static engine::Registrar<UI_AdsTipPanel> registerAdsTipPanel("UI_AdsTipPanel");

namespace {

constexpr float kShowSeconds = 0.3f;

// From the panel's top node; each layout's slots are named by their place.
const PartList kParts("UI_AdsTipPanel", UI_AdsTipPanel::kTemplate, "",
                      {"BG", "BG/btn_exit", "BG/btn_collect", "BG/btn_close", "BG/type_1",
                       "BG/type_1/txt_num", "BG/type_1/img_icon", "BG/type_2",
                       "BG/type_2/rewardTxt_1", "BG/type_2/rewardTxt_2", "BG/type_2/rewardImg_1",
                       "BG/type_2/rewardImg_2", "BG/type_2_double", "BG/type_2_double/rewardImg_1",
                       "BG/type_2_double/rewardImg_2", "BG/type_3", "BG/type_3/rewardImg_1",
                       "BG/type_3/rewardImg_2", "BG/type_3/rewardImg_3"});

void setText(const engine::Node* panel, const std::string& path, const std::string& text) {
    if (auto* t = kParts.comp<engine::Text>(panel, path)) t->setText(text);
}

// The reward's icon from the reward table; returns the image it was set on.
engine::Image* setIcon(const engine::Node* panel, const std::string& path, int32_t rewardId) {
    // A reward without a table row logs a warning and keeps the sprite already there; the image is
    // still returned, so the caller can size it. Null means the part itself was not found.
    auto* image = kParts.comp<engine::Image>(panel, path);
    if (!image) return nullptr;
    if (const reward* row = GameData::mRewardTable.find(rewardId))
        image->setSprite(row->icon);
    else
        engine::Log::warning("UI_AdsTipPanel: no reward row " + std::to_string(rewardId));
    return image;
}

}  // namespace

void UI_AdsTipPanel::Init(std::vector<AdsReward> list, std::function<void()> exit_Callback,
                          std::function<void()> collect_Callback, bool isDouble) {
    m_root = kParts.at(node(), "BG");
    if (!m_root) return;
    m_exitBtn = kParts.comp<engine::Button>(node(), "BG/btn_exit");
    m_collectBtn = kParts.comp<engine::Button>(node(), "BG/btn_collect");
    m_closeBtn = kParts.comp<engine::Button>(node(), "BG/btn_close");
    m_type_1 = kParts.at(node(), "BG/type_1");
    m_type_2 = kParts.at(node(), "BG/type_2");
    m_type_2_double = kParts.at(node(), "BG/type_2_double");
    m_type_3 = kParts.at(node(), "BG/type_3");

    m_showTweener.kill();
    // Auto-kill is off because the finished tween is played backwards later to close the panel.
    m_showTweener = engine::Tweens::scale(m_root, 1.0f, kShowSeconds)
                        .setEase(engine::Ease::OutBack)
                        .setAutoKill(false)
                        .setOwner(this);
    m_showTweener.pause();

    // The list must be stored first, since showLayout reads the member.
    rewardList = std::move(list);
    showLayout(isDouble);

    exitCallback_ = std::move(exit_Callback);
    collectCallback_ = std::move(collect_Callback);
    if (m_exitBtn) m_exitBtn->onClick.add([this] { onExit(); });
    if (m_collectBtn) m_collectBtn->onClick.add([this] { onCollect(); });
    if (m_closeBtn) m_closeBtn->onClick.add([this] { onClose(); });

    // The tween is still paused here, so the zero scale is in place before playback begins.
    m_root->setLocalScale({0, 0, 0});
    PanelAnimation(true);
}

// Hides all four layouts, then shows one by count. An empty list or more than three rewards leaves
// them all hidden. The double flag picks another layout for two rewards, changes the text for one,
// and has no effect for three.
void UI_AdsTipPanel::showLayout(bool isDouble) {
    for (engine::Node* layout : {m_type_1, m_type_2, m_type_2_double, m_type_3})
        if (layout) layout->setActive(false);
    const size_t n = rewardList.size();
    engine::Node* layout = nullptr;
    std::string at;
    if (n == 3) {
        layout = m_type_3;
        at = "BG/type_3/";
    } else if (n == 2) {
        layout = isDouble ? m_type_2_double : m_type_2;
        at = isDouble ? "BG/type_2_double/" : "BG/type_2/";
    } else if (n == 1) {
        layout = m_type_1;
        at = "BG/type_1/";
    }
    if (!layout) return;
    layout->setActive(true);

    if (n == 1) {
        const AdsReward& r = rewardList[0];
        setText(node(), at + "txt_num", isDouble ? "double" : std::to_string(r.rewardNum));
        engine::Image* icon = setIcon(node(), at + "img_icon", r.rewardId());
        auto* rect = icon ? icon->getComponent<engine::RectTransform>() : nullptr;
        // These two reward types get their own icon size; other types keep the size set in the
        // layout.
        if (rect && r.rewardType == E_RewardType::Summer_Volleyball)
            rect->sizeDelta = {52.0f, 53.0f};
        if (rect && r.rewardType == E_RewardType::Journey_Compass) rect->sizeDelta = {45.7f, 51.3f};
        return;
    }
    // Slots count from 1: with two plain rewards, i = 0 fills rewardTxt_1 and rewardImg_1. The
    // doubled pair and the three-reward layout take icons only.
    for (size_t i = 0; i < n; ++i) {
        const std::string k = std::to_string(i + 1);
        if (n == 2 && !isDouble)
            setText(node(), at + "rewardTxt_" + k, std::to_string(rewardList[i].rewardNum));
        setIcon(node(), at + "rewardImg_" + k, rewardList[i].rewardId());
    }
}

void UI_AdsTipPanel::PanelAnimation(bool isShow) {
    if (!m_showTweener) return;
    m_canClick = false;
    if (isShow) {
        m_showTweener.onComplete([this] { m_canClick = true; });
        m_showTweener.playForward();
    } else {
        // Destruction waits for the rewind, so the closing animation is seen in full.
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
        // The callback runs while the panel is still shrinking. The local copy stays valid even if
        // the call changes or destroys the panel.
        std::function<void()> callback = exitCallback_;
        callback();
    }
}

// Closes at once, without the shrink animation. The callback is copied out before the node is
// destroyed, so no member is needed afterwards.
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
    // The tween's callbacks capture this panel, so they must not run once it is gone.
    m_showTweener.kill();
}
