#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// A simulated advertisement covering the screen: the seconds left count down and a bar fills
// over the playing time. It runs on the unscaled clock, as the simulated ads do.
class HostAdOverlay : public engine::Component {
  public:
    static constexpr const char* kTemplate = "Prefabs/desktop/UI_AdOverlay";

    engine::Ref<engine::Text> mKind;
    engine::Ref<engine::Text> mCountdown;
    engine::Ref<engine::Image> mFill;

    // Starts (or restarts) the countdown from now; kind is "video" or "interstitial".
    void play(std::string_view kind, double seconds);
    double remaining() const;

  protected:
    void update(float dt) override;

  private:
    void refresh();

    double seconds_ = 0;
    double startedAt_ = 0;  // unscaled engine time
};
