#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Text;
}  // namespace engine

// The panel that hands the player a link the desktop could not open: the address in full, a
// button that copies it to the clipboard and says whether that worked, and a close button.
class HostLinkPanel : public engine::Component {
  public:
    static constexpr const char* kTemplate = "Prefabs/desktop/UI_LinkPanel";
    // Puts text on the clipboard, false when there is none; the desktop's clipboard unless a
    // test puts its own.
    static std::function<bool(std::string_view)> copier;

    engine::Ref<engine::Text> mUrl;
    engine::Ref<engine::Text> mStatus;

    void show(std::string_view url);
    const std::string& url() const { return url_; }

    void keyCopy();
    void keyClose();

  private:
    // The address as it fits its field, wrapped there; one too long for it ends in "...".
    // The copy is always the whole address.
    void showFitted();

    std::string url_;
};
