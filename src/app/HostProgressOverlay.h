#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// The desktop's progress indicator: a dimmed screen that swallows touches, a spinning ring and
// the host's message.
class HostProgressOverlay : public engine::Component {
  public:
    static constexpr const char* kTemplate = "Prefabs/desktop/UI_HostProgress";
    static constexpr float kTurnSeconds = 1.2f;

    engine::Ref<engine::Image> mRing;
    engine::Ref<engine::Text> mMessage;

    void setMessage(std::string_view message);

  protected:
    void start() override;
};
