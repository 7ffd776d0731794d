#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Node;
}

// The lobby shop window: four pages in one horizontal strip. Its contents arrive with the shop
// itself; the window opens, scrolls to a page and closes.
class ui_shopAllItem : public engine::Component {
  public:
    static constexpr const char* kTemplate = "Prefabs/UI_Shop";

    std::function<void()> mOpenCallback;                // runs once the entrance has played
    std::vector<std::function<void()>> mCloseCallback;  // run first when it closes

    static ui_shopAllItem* showDialog(engine::Node* parent);

    // Shows page idx (0 to 3); reOpen false eases there over 2 s.
    void keyChange(int idx, bool reOpen);
    void keyExit();

  protected:
    void start() override;

  private:
    bool closing_ = false;
};
