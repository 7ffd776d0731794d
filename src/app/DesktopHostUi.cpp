/*
 * Serves the engine's host hooks with windows drawn in the game itself. install() points the hooks
 * at static functions, which keep one slot for each kind of overlay. A show call reuses the
 * overlay in its slot or opens one from its template, then passes the new content on; closing
 * destroys the node and empties the slot. Toasts have no slot and are placed on the topmost canvas
 * of the scene instead.
 */
#include "app/DesktopHostUi.h"

#include <string>

#include "app/HostAdOverlay.h"
#include "app/HostLinkPanel.h"
#include "app/HostProgressOverlay.h"
#include "app/HostQuitConfirm.h"
#include "core/BaseUI.h"
#include "engine/base/Log.h"
#include "engine/host/HostUi.h"
#include "engine/scene/Engine.h"
#include "engine/template/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

engine::Ref<HostProgressOverlay> DesktopHostUi::progress_;
engine::Ref<HostQuitConfirm> DesktopHostUi::quit_;
engine::Ref<HostAdOverlay> DesktopHostUi::ad_;
engine::Ref<HostLinkPanel> DesktopHostUi::link_;

namespace {

constexpr const char* kToastSprite = "Sprite/img_toastbg";
constexpr int kToastFontSize = 20;

// A root overlay built from its template, kept across scene loads; null (logged) when the
// template cannot be built.
template <class T>
T* openOverlay(const char* path) {
    // A template that builds but lacks the expected component counts as a failure too, and its
    // node is destroyed so that no unusable root stays behind. Callers store the null and test for
    // it before use.
    engine::Node* node = engine::Templates::instantiate(path);
    T* overlay = node ? node->getComponent<T>() : nullptr;
    if (!overlay) {
        engine::Log::error(std::string("cannot open ") + path);
        if (node) node->destroy();
        return nullptr;
    }
    node->dontDestroyOnLoad();
    return overlay;
}

// Emptying the slot at once lets a show call later in the same frame open a fresh overlay, though
// the old node may still exist. An empty slot is fine.
template <class T>
void close(engine::Ref<T>& overlay) {
    if (T* o = overlay.get()) o->node()->destroy();
    overlay.reset();
}

// Asks the node and each of its ancestors, so a request made on a parent counts for everything
// below it. Null gives false.
bool goingAway(const engine::Node* n) {
    for (; n; n = n->parent())
        if (n->destroyRequested()) return true;
    return false;
}

// Open and not already closing (a closed overlay lasts until the end of its frame).
template <class T>
bool showing(const engine::Ref<T>& overlay) {
    // The slot can still hold an overlay whose node was destroyed by something other than close().
    // Treating it as not showing keeps new content off a window that is about to vanish.
    return overlay && !goingAway(overlay->node());
}

}  // namespace

void DesktopHostUi::install() {
    engine::HostUi::toast = &DesktopHostUi::toast;
    engine::HostUi::showProgress = &DesktopHostUi::showProgress;
    engine::HostUi::dismissProgress = &DesktopHostUi::dismissProgress;
    engine::HostUi::quitDialog = &DesktopHostUi::quitDialog;
    engine::HostUi::showAdOverlay = &DesktopHostUi::showAdOverlay;
    engine::HostUi::hideAdOverlay = &DesktopHostUi::hideAdOverlay;
    engine::HostUi::showLink = &DesktopHostUi::showLink;
}

void DesktopHostUi::uninstall() {
    // The hooks are emptied first, so no call through them can open an overlay after its slot has
    // been closed.
    engine::HostUi::clear();
    close(progress_);
    close(quit_);
    close(ad_);
    close(link_);
}

void DesktopHostUi::toast(std::string_view text) {
    // Styled as every toast of the game.
    zub::UI::BaseUI::ShowToast(toastCanvas(), text, 1, 1, 1, 1, kToastSprite, kToastFontSize);
}

void DesktopHostUi::showLink(std::string_view url) {
    // One panel: a later link takes the place of the one shown.
    if (!showing(link_)) link_ = openOverlay<HostLinkPanel>(HostLinkPanel::kTemplate);
    // Null when the template could not be opened; the error is already logged and the link is not
    // shown.
    if (HostLinkPanel* panel = link_.get()) panel->show(url);
}

bool DesktopHostUi::isOverlay(const engine::Node* root) {
    // The casts to the common base let one list hold four unrelated types. Empty slots are
    // skipped, and only an overlay's own root node matches, not a node inside it.
    for (const engine::Component* c : {static_cast<const engine::Component*>(progress_.get()),
                                       static_cast<const engine::Component*>(quit_.get()),
                                       static_cast<const engine::Component*>(ad_.get()),
                                       static_cast<const engine::Component*>(link_.get())})
        if (c && c->node() == root) return true;
    return false;
}

// The scene's root canvas drawn last. The host's own overlays are passed over: they come and go,
// and a toast on one would vanish with it.
engine::RectTransform* DesktopHostUi::toastCanvas() {
    engine::Canvas* top = nullptr;
    for (engine::Node* root : engine::Engine::get().roots()) {
        if (isOverlay(root)) continue;
        // Canvases are searched at any depth below the root. Disabled, nested, world-space and
        // closing ones are passed over, since a toast needs a screen canvas that will stay.
        for (engine::Canvas* c : root->getComponentsInChildren<engine::Canvas>()) {
            if (!c->enabled() || !c->isRootCanvas() ||
                c->renderMode == engine::RenderMode::WorldSpace || goingAway(c->node()))
                continue;
            // With >=, the later of two equal canvases wins: orders 0, 5, 5 pick the third.
            if (!top || c->effectiveSortingOrder() >= top->effectiveSortingOrder()) top = c;
        }
    }
    if (top) return engine::RectTransform::of(top->node());
    // With no usable canvas in the scene, a bare one is made so that the toast still has a parent.
    engine::Node* n = engine::Node::create("HostToastCanvas");
    auto* rt = n->addComponent<engine::RectTransform>();
    n->addComponent<engine::Canvas>();
    return rt;
}

void DesktopHostUi::showProgress(std::string_view message) {
    if (!showing(progress_))
        progress_ = openOverlay<HostProgressOverlay>(HostProgressOverlay::kTemplate);
    // Also runs for an overlay that was already open, so a second call just changes its message.
    if (HostProgressOverlay* p = progress_.get()) p->setMessage(message);
}

void DesktopHostUi::dismissProgress() {
    close(progress_);
}

void DesktopHostUi::quitDialog() {
    if (showing(quit_)) return;  // one confirmation at a time
    // A failed open leaves the slot empty, so the next request tries again.
    quit_ = openOverlay<HostQuitConfirm>(HostQuitConfirm::kTemplate);
}

void DesktopHostUi::showAdOverlay(std::string_view kind, double seconds) {
    if (!showing(ad_)) ad_ = openOverlay<HostAdOverlay>(HostAdOverlay::kTemplate);
    // An overlay already open is told to play again with the new kind and length; no second one is
    // stacked on it.
    if (HostAdOverlay* ad = ad_.get()) ad->play(kind, seconds);
}

void DesktopHostUi::hideAdOverlay() {
    close(ad_);
}
