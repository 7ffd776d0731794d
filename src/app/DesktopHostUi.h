#pragma once

#include <string_view>

#include "engine/scene/Object.h"

class HostProgressOverlay;
class HostQuitConfirm;
class HostAdOverlay;
class HostLinkPanel;

namespace engine {
class Node;
class RectTransform;
}  // namespace engine

// Shows the desktop stand-ins of the phone's host services in the game window: the host's toast
// as the game's toast, the progress indicator, the quit confirmation, the simulated
// advertisements and the panel of a link it could not open as overlays above the scene. The
// overlays survive scene loads while shown.
class DesktopHostUi {
  public:
    // Sets every engine::HostUi hook.
    static void install();
    // Empties the hooks and closes whatever overlay is open.
    static void uninstall();

  private:
    static void toast(std::string_view text);
    static void showProgress(std::string_view message);
    static void dismissProgress();
    static void quitDialog();
    static void showAdOverlay(std::string_view kind, double seconds);
    static void hideAdOverlay();
    static void showLink(std::string_view url);

    static bool isOverlay(const engine::Node* root);
    static engine::RectTransform* toastCanvas();

    static engine::Ref<HostProgressOverlay> progress_;
    static engine::Ref<HostQuitConfirm> quit_;
    static engine::Ref<HostAdOverlay> ad_;
    static engine::Ref<HostLinkPanel> link_;
};
