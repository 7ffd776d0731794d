/*
 * Opens a bubble over a canvas and takes it away again on a tap. show() pops the bubble in and
 * slides the host to its place; dismiss() shrinks the bubble, slides the host out, runs the
 * callback and destroys the hint.
 */
#include "rewards/WelcomeHint.h"

#include "core/Nodes.h"
#include "core/Parts.h"
#include "core/WelcomeBubble.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

namespace welcome_hint {

namespace {

constexpr float kHostSlide = 450;

const PartList kParts = welcome_bubble::parts("welcome_hint");

void dismiss(engine::NodeRef hint, const std::function<void()>& onDismissed) {
    engine::Node* bg = kParts.at(hint.get(), "bg");
    // A tap while bg is still being tweened is dropped before the handler below is touched, so a
    // later tap can still dismiss.
    if (bg && engine::Tweens::isTweening(bg)) return;
    nodes::onTap(kParts.at(hint.get(), "Panel"), "", [] {});
    nodes::setActive(kParts.at(hint.get(), "bg/title"), "", false);
    auto finish = [hint, onDismissed] {
        engine::Node* host = kParts.at(hint.get(), "catRightAnim");
        // onDismissed runs before the destroy, so the hint still exists while the caller's code
        // goes on.
        auto done = [hint, onDismissed] {
            if (onDismissed) onDismissed();
            if (hint) hint->destroy();
        };
        if (!host) return done();
        engine::Tweens::moveBy(host, {kHostSlide, 0, 0}, 0.7f).onComplete(done);
    };
    if (auto* rt = engine::RectTransform::of(bg))
        engine::Tweens::sizeDelta(rt, {0, 0}, 0.3f).onComplete(finish);
    else
        finish();
}

}  // namespace

engine::Node* show(engine::Node* canvas, std::function<void()> onDismissed) {
    engine::Node* hint = engine::Templates::instantiate(welcome_bubble::kTemplate, canvas);
    if (!hint) {
        // Nothing to read: the flow goes on as if it had been read.
        if (onDismissed) onDismissed();
        return nullptr;
    }
    hint->setLocalPosition({0, 0, 0});
    engine::Node* bg = kParts.at(hint, "bg");
    nodes::setActive(bg, "", true);
    nodes::setText(kParts.at(hint, "bg/Text"), "", kText);
    engine::NodeRef ref(hint);
    if (bg) {
        bg->setLocalScale({0.2f, 0.2f, 1});
        engine::Tweens::scale(bg, 1.0f, 0.1f).onComplete([ref] {
            engine::Node* host = kParts.at(ref.get(), "catRightAnim");
            if (!host) return;
            // The layout position is the goal: the host starts 450 to its right and takes 0.7
            // seconds to come home.
            const engine::Vec3 home = host->localPosition();
            host->setLocalPosition(home + engine::Vec3{kHostSlide, 0, 0});
            host->setActive(true);
            engine::Tweens::moveLocal(host, home, 0.7f);
        });
    }
    nodes::onTap(kParts.at(hint, "Panel"), "", [] {});
    auto tapped = [ref, onDismissed] { dismiss(ref, onDismissed); };
    // The dismissing handler is put on Panel after the one-second fade; with no Image there is no
    // fade to wait for.
    if (auto* shade = kParts.comp<engine::Image>(hint, "Panel"))
        engine::Tweens::fade(shade, 0.3f, 1.0f).onComplete([ref, tapped] {
            if (ref) nodes::onTap(kParts.at(ref.get(), "Panel"), "", tapped);
        });
    else
        nodes::onTap(kParts.at(hint, "Panel"), "", tapped);
    return hint;
}

}  // namespace welcome_hint
