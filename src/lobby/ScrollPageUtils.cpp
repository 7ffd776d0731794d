/*
 * Drives a two-page horizontal scroll view. Dragging suspends the automatic movement; on release
 * OnEndDrag chooses a page from the drag's direction and update then eases the view towards it
 * frame by frame. The page marks are recoloured to match, and close slides the panel away before
 * hiding the window.
 */
#include "lobby/ScrollPageUtils.h"

#include <algorithm>

#include "engine/template/Registry.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiTweens.h"

static engine::Registrar<ScrollPageUtils> registerScrollPage("ScrollPageUtils");

void ScrollPageUtils::start() {
    // The expected tree is window, panel, scroll view: the marks and the close button are looked
    // up in the panel, and the window is what close dims and hides.
    engine::Node* parent = node()->parent();
    mRoot = parent ? parent->parent() : nullptr;
    mScroll = node()->getComponent<engine::ScrollRect>();
    if (parent) {
        mPageMark = parent->find("pageMark");
        if (engine::Node* exit = parent->find("exitBtn"))
            mCloseBtn = exit->getComponent<engine::Button>();
    }
    if (engine::ScrollRect* scroll = mScroll.get()) {
        scroll->onBeginDrag.add([this](const engine::PointerEventData&) { OnBeginDrag(); });
        scroll->onEndDrag.add([this](const engine::PointerEventData&) { OnEndDrag(); });
    }
    if (engine::Button* b = mCloseBtn.get()) b->onClick.add([this] { close(); });
}

void ScrollPageUtils::OnBeginDrag() {
    mIsDrag = true;
    if (mScroll) initPos = mScroll->normalizedPosition();
}

void ScrollPageUtils::OnEndDrag() {
    const float now = mScroll ? mScroll->horizontalNormalizedPosition() : initPos.x;
    // Positions run from 0 to 1. Starting at 1 and releasing at 0.8 gives d = 0.2, so page 0 is
    // chosen; starting at 0 and releasing at 0.3 gives -0.3 and page 1.
    const float d = initPos.x - now;
    mPageIdx = d > 0 ? 0 : 1;
    mTargetPos = mPos[static_cast<size_t>(mPageIdx)];
    colourMarks();
    mIsDrag = false;
}

void ScrollPageUtils::update(float dt) {
    engine::ScrollRect* scroll = mScroll.get();
    if (mIsDrag || !scroll) return;
    const float p = scroll->horizontalNormalizedPosition();
    // The step is a share of the remaining distance: 0.02 seconds covers a fifth of it. From 0.1
    // seconds on the clamp holds it at 1, so a slow frame lands on the target without
    // overshooting.
    const float f = std::clamp(dt * 10, 0.0f, 1.0f);
    scroll->setHorizontalNormalizedPosition(p + (mTargetPos - p) * f);
}

void ScrollPageUtils::colourMarks() {
    engine::Node* marks = mPageMark.get();
    if (!marks) return;
    for (int i = 0; i < marks->childCount(); ++i)
        if (auto* img = marks->child(i)->getComponent<engine::Image>())
            img->color =
                i == mPageIdx ? engine::Color{1, 0.8f, 0, 1} : engine::Color{0.5f, 0.4f, 0, 1};
}

void ScrollPageUtils::close() {
    engine::Node* root = mRoot.get();
    if (!root) return;
    if (auto* dim = root->getComponent<engine::Image>()) engine::Tweens::fade(dim, 0, 0.5f);
    engine::Ref<engine::Node> rootRef(root);
    if (engine::Node* panel = node()->parent())
        engine::Tweens::moveLocalY(panel, 450, 0.5f)
            .setEase(engine::Ease::InBack)
            .onComplete([rootRef] {
                if (rootRef) rootRef->setActive(false);
            });
}
