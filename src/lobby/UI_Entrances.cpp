/*
 * Slides a panel with two entries in from the right, ignores taps until it has arrived, and slides
 * it out before destroying it. Taking an unlocked entry writes its room and mode to Global, opens
 * the card chooser and closes the panel by the same path as the close button. Two flags carry the
 * state: bound_ lets taps through after the entrance, and closing_ makes the exit run once. When
 * m_teachIdx names an entry, a guide is laid over it after the slide and the reported events carry
 * its number.
 */
#include "lobby/UI_Entrances.h"

#include <string>

#include "core/AudioManager.h"
#include "core/GameData.h"
#include "core/Global.h"
#include "core/GuidView.h"
#include "core/Nodes.h"
#include "core/Parts.h"
#include "engine/template/Registry.h"
#include "engine/template/Templates.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "lobby/MissionView.h"
#include "lobby/UI_ChooseCard.h"
#include "player/NativeMethd.h"
#include "player/PlayerData.h"

using namespace nodes;

static engine::Registrar<UI_Entrances> registerEntrances("UI_Entrances", [](auto& t) {
    t.handler("keyEntry", &UI_Entrances::keyEntry).handler("keyClose", &UI_Entrances::keyClose);
});

namespace {

// The entries are copies, their parts looked up in each entry.
const PartList kParts("UI_Entrances", UI_Entrances::kTemplate, "", {"panel", "panel/content"});

// Looks the lobby up again on each call. Null when the scene has no Canvas or the Canvas has no
// MissionView, so callers must test it.
MissionView* lobbyView() {
    engine::Node* canvas = engine::Node::findInScene("Canvas");
    return canvas ? canvas->getComponent<MissionView>() : nullptr;
}

}  // namespace

UI_Entrances* UI_Entrances::showDialog(engine::Node* parent, int32_t teachIdx) {
    auto* panel = nodes::openWindow<UI_Entrances>(kTemplate, parent);
    if (!panel) return nullptr;
    // Early enough, because start reads the index only when its half-second slide completes.
    panel->m_teachIdx = teachIdx;
    return panel;
}

void UI_Entrances::start() {
    m_root = kParts.at(node(), "panel");
    m_content = kParts.at(node(), "panel/content");
    auto* rt = engine::RectTransform::of(m_root.get());
    // With no rect there is nothing to slide, so taps are accepted at once; otherwise bound_ would
    // stay false and the panel could not be closed by its button.
    if (!rt) return bindButtons();
    engine::Ref<UI_Entrances> self(this);
    engine::Tweens::anchorPosX(rt, 211, 0.5f).setEase(engine::Ease::OutBack).onComplete([self] {
        if (!self) return;
        engine::Node* content = self->m_content.get();
        const int32_t idx = self->m_teachIdx;
        // An index of -1, or one past the last child, skips the guide, but the buttons are bound
        // either way.
        if (idx >= 0 && content && idx < content->childCount()) {
            engine::Node* guideNode =
                engine::Templates::instantiate(GuidView::kTemplate, self->node());
            if (guideNode) {
                guideNode->setLocalPosition({0, 0, 0});
                guideNode->setLocalScale({1, 1, 1});
                if (auto* guide = guideNode->getComponent<GuidView>()) {
                    guide->setTargetObject(content->child(idx),
                                           engine::RectTransform::of(self->node()->parent()), true);
                    // The panel has slid in: the hole opens on the entry and lets the tap through.
                    guide->updateClip();
                    guide->setMaskColor(engine::Color{0, 0, 0, 0});
                }
            }
            // Event numbers count from 1: index 0 reports teach_featured_1_show.
            NativeMethd::onEvent("teach_featured_" + std::to_string(idx + 1) + "_show", "param,1");
        }
        self->bindButtons();
    });
}

void UI_Entrances::bindButtons() {
    bound_ = true;
}

void UI_Entrances::keyEntry(int32_t index) {
    // The upper limit matches the two elements of kEntries; a larger index would read past the
    // array.
    if (!bound_ || closing_ || index < 0 || index > 1) return;
    const Entry& entry = kEntries[index];
    NativeMethd::onEvent(m_teachIdx >= 0
                             ? "teach_featured_" + std::to_string(m_teachIdx + 1) + "_enter"
                             : std::string(entry.event),
                         "param,1");
    AudioManager::playAudio("se_click");
    // Each featured room opens at its own level.
    const levelData* row = GameData::mLevelData.find(entry.room);
    // A locked room leaves the panel open and Global unchanged. If the row asks for level 10,
    // level 9 gets the message and level 10 goes on. A room without a row is not held back.
    if (row && PlayerData::mLevel < row->mLevel) {
        if (MissionView* lobby = lobbyView())
            lobby->showWelcome(" This will open at level " + std::to_string(row->mLevel), 0,
                               nullptr, nullptr, true);
        return;
    }
    // Room and mode are stored before the chooser is created, so they are in place for whatever it
    // reads while opening.
    Global::mCurFightLevel = entry.room;
    Global::mCurGameMode = static_cast<GameMode>(entry.mode);
    MissionView* lobby = lobbyView();
    UI_ChooseCard::showDialog(lobby ? lobby->node() : node()->parent(), -1);
    Global::isOpenCard = true;
    closePanel();
    if (m_panelopen) m_panelopen();
}

void UI_Entrances::keyClose() {
    if (bound_) closePanel();
}

void UI_Entrances::closePanel() {
    if (closing_) return;
    closing_ = true;
    AudioManager::playAudio("se_click");
    NativeMethd::onEvent(m_teachIdx >= 0
                             ? "teach_featured_" + std::to_string(m_teachIdx + 1) + "_close"
                             : std::string("mapto_featured_close"),
                         "param,1");
    engine::Ref<UI_Entrances> self(this);
    const auto done = [self] {
        if (!self) return;
        AudioManager::playAudio("se_click");
        // The callback runs while the panel still exists; destruction comes last.
        if (self->m_closeCallback) self->m_closeCallback();
        self->node()->destroy();
    };
    auto* rt = engine::RectTransform::of(m_root.get());
    // Without a rect the exit finishes at once, so the callback and the destruction still take
    // place.
    if (!rt) return done();
    engine::Tweens::kill(m_root.get());
    engine::Tweens::anchorPosX(rt, 950, 0.5f).setEase(engine::Ease::InBack).onComplete(done);
}
