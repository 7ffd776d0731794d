#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

// The bingo-pass window. Its reward track arrives with the seasonal events; the window opens
// and closes.
class UI_PassBundle : public engine::Component {
  public:
    static constexpr const char* kTemplate = "Prefabs/uiPrefab/UI_PassBundle";

    std::string tdEvent_buy;               // logged by the buy button with "param,1"
    std::function<void()> mCloseCallback;  // runs when it closes

    static UI_PassBundle* showDialog();

    void keyBuy();
    void keyClose();

  protected:
    void onDestroy() override;

  private:
    bool closing_ = false;
};
