/*
 * Builds short messages from freshly made nodes on a canvas and lets tweens move, fade and finally
 * destroy them, so callers keep nothing and clean up nothing. Background and text are siblings,
 * not parent and child: each gets the same size and its own pair of tweens, which keeps them
 * together on screen. The toast and the top message differ in how they are measured and where they
 * start and end.
 */
#include "core/BaseUI.h"

#include "engine/template/Registry.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace zub::UI {

using engine::Node;
using engine::RectTransform;
using engine::Vec2;

static engine::Registrar<BaseUI> reg("BaseUI");

namespace {

// Times are in seconds from the start. The movement ends at 1, the fade begins at 1.5 and the node
// goes at 2.1, so a message rests for half a second before it starts to fade.
constexpr float kRiseSeconds = 1.f;
constexpr float kRise = 200.f;
constexpr float kAboveBottom = 200.f;
constexpr float kFadeDelay = 1.5f;
constexpr float kFadeSeconds = 0.6f;
constexpr float kPadding = 10.f;

engine::Text* makeText(Node* parent, std::string_view text, engine::Color colour, int fontSize) {
    Node* n = Node::create("toastText", parent);
    n->addComponent<RectTransform>();
    auto* t = n->addComponent<engine::Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->color = colour;
    t->alignment = engine::TextAnchor::MiddleCenter;
    return t;
}

engine::Image* makeBackground(Node* parent, std::string_view spritePath) {
    Node* n = Node::create("toastbg", parent);
    n->addComponent<RectTransform>();
    auto* img = n->addComponent<engine::Image>();
    img->sprite = spritePath;
    return img;
}

void resize(engine::Graphic* g, Vec2 size) {
    g->rectTransform()->setSize(size);
    g->node()->setLocalScale({1, 1, 1});
}

// Waits 1.5 s, fades the graphic out and then destroys its node.
void fadeAway(engine::Graphic* g) {
    engine::Tweens::fade(
        g, [g] { return g->color; }, [g](engine::Color c) { g->color = c; }, 0, kFadeSeconds)
        .setDelay(kFadeDelay)
        .onComplete([node = engine::NodeRef(g->node())] {
            // The node may be destroyed before the fade ends, for instance together with its
            // canvas, so it is held by a reference that is tested first.
            if (node) BaseUI::exitToast(node.get());
        });
}

// From startY to endY in 1 s (horizontally centred), fading meanwhile.
void riseAndFade(engine::Graphic* g, float startY, float endY) {
    g->node()->setLocalPosition({0, startY, 0});
    engine::Tweens::moveLocalY(g->node(), endY, kRiseSeconds);
    fadeAway(g);
}

// The background (when there is a sprite path) is made first so that the text draws over it.
void showToast(RectTransform* canvas, std::string_view text, engine::Color colour,
               const std::string_view* spritePath, int fontSize) {
    if (!canvas) return;
    engine::Image* bg = spritePath ? makeBackground(canvas->node(), *spritePath) : nullptr;
    engine::Text* label = makeText(canvas->node(), text, colour, fontSize);
    // The height comes from the font size and leaves room for one line: size 30 gives a box 40
    // high.
    Vec2 size{label->preferredWidth() + kPadding, static_cast<float>(fontSize) + kPadding};
    // Local y is measured from the canvas centre. On a canvas 1080 high the toast starts at 200 -
    // 540 = -340 and stops at -140.
    float startY = kAboveBottom - canvas->rect().h / 2;
    for (engine::Graphic* g :
         {static_cast<engine::Graphic*>(bg), static_cast<engine::Graphic*>(label)}) {
        // The background is null when no sprite path was given.
        if (!g) continue;
        resize(g, size);
        riseAndFade(g, startY, startY + kRise);
    }
}

}  // namespace

void BaseUI::ShowToast(RectTransform* canvas, std::string_view text, float r, float g, float b,
                       float a, std::string_view spritePath, int fontSize) {
    if (text.empty()) return;
    showToast(canvas, text, {r, g, b, a}, &spritePath, fontSize);
}

void BaseUI::ShowToast(RectTransform* canvas, std::string_view text, float r, float g, float b,
                       float a, int fontSize) {
    showToast(canvas, text, {r, g, b, a}, nullptr, fontSize);
}

void BaseUI::ShowTopMsg(RectTransform* canvas, std::string_view text, float r, float g, float b,
                        float a, std::string_view spritePath, int fontSize) {
    if (!canvas) return;
    engine::Image* bg = makeBackground(canvas->node(), spritePath);
    engine::Text* label = makeText(canvas->node(), text, {r, g, b, a}, fontSize);
    // The width is set before the height is read, because the preferred height depends on how the
    // text wraps at that width.
    label->rectTransform()->setWidth(label->preferredWidth() + kPadding);
    Vec2 size{label->preferredWidth() + kPadding, label->preferredHeight() + kPadding};
    float half = canvas->rect().h / 2;
    for (engine::Graphic* g :
         {static_cast<engine::Graphic*>(bg), static_cast<engine::Graphic*>(label)}) {
        resize(g, size);
        // The box starts just outside the top edge and ends just inside it. With a canvas 1080
        // high and a box 40 high its centre moves from 560 to 520, which puts its top exactly at
        // the edge, 540.
        riseAndFade(g, half + size.y / 2, half - size.y / 2);
    }
}

void BaseUI::exitToast(Node* obj) {
    if (obj) obj->destroy();
}

}  // namespace zub::UI
