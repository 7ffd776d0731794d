#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Node;
}

// The entrance of the new-city announcement: the island pops in, the host rises from below and
// her speech bubble follows.
class UI_lockLevel : public engine::Component {
  public:
    static constexpr const char* kTemplate = "Prefabs/UI_lockLevel";

    engine::Ref<engine::Node> m_root;  // "Panel/bg"

  protected:
    void start() override;
};
