/*
 * Swaps full-screen views under one node: awake takes over a view requested through the static
 * next_PrefabView, and loadNextView destroys the shown view and builds the next.
 */
#include "lobby/UIManager.h"

#include "engine/template/Registry.h"
#include "engine/template/Templates.h"

static engine::Registrar<UIManager> registerUiManager("UIManager");

const char* UIManager::templateOf(ui_view view) {
    switch (view) {
        case ui_view_mian:
            return "Prefabs/MainView";
        case ui_view_failed:
            return "Prefabs/Faild";
        case ui_view_shop:
            return "Prefabs/shopPanel";
        case ui_view_match:
            return "Prefabs/MatchView";
        default:
            return nullptr;
    }
}

void UIManager::awake() {
    if (next_PrefabView != ui_view_none) mNextView = next_PrefabView;
    // Cleared once used, so the request does not carry over to a later scene.
    next_PrefabView = ui_view_none;
    loadNextView();
}

void UIManager::loadNextView() {
    if (mNextView == ui_view_none) return;
    if (engine::Node* shown = mViewObject.get()) shown->destroy();
    mViewObject = nullptr;
    if (const char* path = templateOf(mNextView))
        mViewObject = engine::Templates::instantiate(path, node());
    // Current and next trade places, so loading again without setNextView returns to the previous
    // view. After the first load next is none, and another load does nothing.
    const ui_view old = mCurView;
    mCurView = mNextView;
    mNextView = old;
    mTempView = old;
}
