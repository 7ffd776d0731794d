/*
 * Switches the called numbers' panel and its buttons, and slides the round's controls in from off
 * their places. It keeps no state and skips null controls. enter passes the side controls to
 * enterFromLeft and enterFromRight, so a control that slides in by itself moves the same way.
 */
#include "round/RoundControls.h"

#include <string>

#include "core/Parts.h"
#include "engine/scene/Node.h"
#include "engine/tween/Ease.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

namespace {

// Seconds counted from the call: after enter the left controls rest at 2.8, the cards at 3, the
// right ones at 3.5 and the top ones at 3.8.
constexpr float kEnterDelay = 2, kTopDelay = 3;

// The called numbers' panel holds one entry per number, in order.
constexpr const char* kNumbers = "allBallsText";
const PartList kPanelParts("RoundControls called numbers", "Scenes/Game", "Canvas/bg_Allball",
                           {kNumbers});

// Puts a control off its place by offset and slides it back.
void slideIn(engine::Node* n, engine::Vec2 offset, float seconds, float delay,
             engine::Ease ease = engine::Ease::OutQuad) {
    auto* rt = n ? engine::RectTransform::of(n) : nullptr;
    if (!rt) return;
    // Home is wherever the control stands now, so call this only on a control at rest; in
    // mid-slide a passing position would become its home.
    const engine::Vec2 home = rt->anchoredPosition();
    // The jump happens at once and only the way back is delayed, so the control waits off its
    // place until its turn.
    rt->setAnchoredPosition(home + offset);
    engine::Tweens::anchorPos(rt, home, seconds).setDelay(delay).setEase(ease);
}

void show(engine::Node* n, bool shown) {
    if (n) n->setActive(shown);
}

}  // namespace

void RoundControls::showCalledNumbers(const CalledNumbers& parts, bool open, bool switchShown) {
    show(parts.close, open);
    show(parts.panel, open);
    show(parts.cardSwitch, !open && switchShown);
    show(parts.open, !open);
}

void RoundControls::showCalled(engine::Node* panel, int ball) {
    engine::Node* numbers = kPanelParts.at(panel, kNumbers);
    // Ball 1 is child 0, and the last valid ball equals the child count; other numbers light
    // nothing.
    if (!numbers || ball < 1 || ball > numbers->childCount()) return;
    engine::Node* entry = numbers->child(ball - 1);
    entry->setActive(true);
    if (auto* t = entry->getComponentInChildren<engine::Text>(true)) t->text = std::to_string(ball);
}

void RoundControls::enter(engine::Node* cards, std::initializer_list<engine::Node*> left,
                          std::initializer_list<engine::Node*> right,
                          std::initializer_list<engine::Node*> top) {
    slideIn(cards, {0, -540}, 1, kEnterDelay, engine::Ease::OutBack);
    for (engine::Node* n : left) enterFromLeft(n);
    for (engine::Node* n : right) enterFromRight(n);
    for (engine::Node* n : top) slideIn(n, {0, 200}, 0.8f, kTopDelay);
}

void RoundControls::enterFromLeft(engine::Node* control) {
    slideIn(control, {-300, 0}, 0.8f, kEnterDelay);
}

void RoundControls::enterFromRight(engine::Node* control) {
    slideIn(control, {300, 0}, 1.5f, kEnterDelay);
}
