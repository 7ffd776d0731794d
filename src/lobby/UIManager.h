#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Node;
}

enum ui_view {
    ui_view_none = -1,
    ui_view_mian = 0,
    ui_view_failed = 1,
    ui_view_shop = 2,
    ui_view_match = 3,
    ui_view_MutiEnd = 4,
    ui_iceGift = 5,
};

// Replaces one full-screen view by another. A scene that carries it shows the main view when it
// starts, unless the previous scene asked for another.
class UIManager : public engine::Component {
  public:
    static inline ui_view next_PrefabView = ui_view_none;

    ui_view mCurView = ui_view_none;
    ui_view mNextView = ui_view_mian;
    ui_view mTempView = ui_view_none;
    engine::Ref<engine::Node> mViewObject;

    void setNextView(ui_view view) { mNextView = view; }
    ui_view NextView() const { return mNextView; }
    void loadNextView();

    // The template of a view; null for the views that have none.
    static const char* templateOf(ui_view view);

  protected:
    void awake() override;
};
