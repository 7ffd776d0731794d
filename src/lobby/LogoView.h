#pragma once

#include "engine/scene/Component.h"

// The first scene: the studio logo for two seconds, then the title.
class LogoView : public engine::Component {
  public:
    static constexpr double kSeconds = 2;
    static constexpr const char* kNextScene = "Conver";

  protected:
    void start() override;
};
