/*
 * Aims a tutorial overlay at one element and runs its opening. setTargetObject() stores the target
 * and canvas, blocks all touches, and starts the hole's shrinking tween; when that ends,
 * clipScaleEnd() opens the hole for touches. While mUpdateclip is set, update() asks the mask on
 * each frame to keep rebuilding. For a target that is still moving the opening is left out, and
 * updateClip() can run it later on the stored target.
 */
#include "core/GuidView.h"

#include "engine/template/Registry.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

using engine::Node;
using engine::RectTransform;
using engine::Vec2;
using engine::Vec3;
using zub::UI::GuideHighlightMask;

// Lists the fields by text name, apart from the members' own names. mTarget, m_Canvas and
// mUpdateclip are not listed; they are set at run time.
static engine::Registrar<GuidView> reg("GuidView", [](auto& t) {
    t.field("mArrow", &GuidView::mArrow);
    t.field("mDescrib", &GuidView::mDescrib);
    t.field("mTxtPanel", &GuidView::mTxtPanel);
    t.field("mClip", &GuidView::mClip);
    t.field("mMaskPanel", &GuidView::mMaskPanel);
    t.field("delatTime", &GuidView::delatTime);
});

namespace {
// Shared by the hole's shrinking and the arrow's glide, so with the same delay both arrive
// together.
constexpr float kOpenSeconds = 0.5f;
constexpr float kStartScale = 30.f;

engine::Canvas* sceneCanvas() {
    Node* n = Node::findInScene("Canvas");
    return n ? n->getComponent<engine::Canvas>() : nullptr;
}
}  // namespace

// Steps may aim the overlay right after creating it, before it has started.
void GuidView::awake() {
    mask();
}
void GuidView::start() {
    mMaskPanel = getComponent<GuideHighlightMask>();
}

void GuidView::update(float) {
    if (mUpdateclip)
        if (GuideHighlightMask* m = mask()) m->setUpdateClip();
}

GuideHighlightMask* GuidView::mask() {
    // Looked up on demand, so calls made before awake() or start() work too. The result may be
    // null, which is why callers test it.
    if (!mMaskPanel) mMaskPanel = getComponent<GuideHighlightMask>();
    return mMaskPanel.get();
}

RectTransform* GuidView::holeRect() const {
    return mClip ? RectTransform::of(mClip.get()) : nullptr;
}

void GuidView::setTargetObject(Node* obj, engine::Component* mCanvas, bool hastweener) {
    engine::Canvas* c = mCanvas ? mCanvas->getComponent<engine::Canvas>() : nullptr;
    m_Canvas = c ? c : sceneCanvas();
    // Stored before the early returns, because updateClip() works from it later.
    mTarget = obj;
    GuideHighlightMask* m = mask();
    // Blocks touches before anything moves. With a null or moving target no tween starts here, so
    // the block lasts until setTouchEnable(true) or a later opening ends.
    if (m) m->disTouch = true;
    if (!obj) return;
    if (engine::Tweens::isTweening(obj) || hastweener) {
        if (m) m->setClip(holeRect(), false);
        return;
    }
    startHoleScale(obj);
    mUpdateclip = true;
    if (m) m->setClip(holeRect(), true);
    // Has to follow startHoleScale(), which puts the hole on the target's pivot; this moves it to
    // the centre.
    placeOnTarget(obj);
}

void GuidView::updateClip() {
    Node* obj = mTarget.get();
    if (!obj) return;
    startHoleScale(obj);
    mUpdateclip = true;
    if (GuideHighlightMask* m = mask()) m->setVerticesDirty();
    placeOnTarget(obj);
}

// The end scale is the target's drawn size over the hole's own size. A 100 wide target at scale
// 0.5 and a 200 wide hole under an unscaled parent give 50 / 200 = 0.25, so the hole shrinks from
// 7.5 to 0.25.
void GuidView::startHoleScale(Node* obj) {
    Node* hole = mClip.get();
    RectTransform* holeRt = holeRect();
    if (!hole || !holeRt) return;
    hole->setPosition(obj->position());
    // Sizes as drawn: a target inside a scaled card is smaller than its own rectangle says.
    Vec2 target = RectTransform::of(obj) ? RectTransform::of(obj)->size() : Vec2{};
    const Vec3 targetScale = obj->lossyScale();
    const Vec3 holeSpace = hole->parent() ? hole->parent()->lossyScale() : Vec3{1, 1, 1};
    if (holeSpace.x != 0) target.x *= targetScale.x / holeSpace.x;
    if (holeSpace.y != 0) target.y *= targetScale.y / holeSpace.y;
    Vec2 own = holeRt->size();
    // A hole without size cannot be scaled onto anything; leave it at its own size.
    float sx = own.x != 0 ? target.x / own.x : 1.f;
    float sy = own.y != 0 ? target.y / own.y : 1.f;
    hole->setLocalScale({kStartScale * sx, kStartScale * sy, kStartScale});
    engine::Tweens::scale(hole, Vec3{sx, sy, 1}, kOpenSeconds)
        .setDelay(delatTime)
        .setOwner(this)
        .onComplete([this] { clipScaleEnd(); });
}

void GuidView::placeOnTarget(Node* obj) {
    engine::Canvas* c = m_Canvas.get();
    RectTransform* area = c ? RectTransform::of(c->node()) : nullptr;
    Vec2 local;
    if (!engine::screenPointToLocalPointInRectangle(
            area, engine::worldToScreenPoint(obj->position()), local))
        return;
    Vec2 centre = local;
    if (RectTransform* rt = RectTransform::of(obj)) {
        Vec2 size = rt->size();
        // Moves from pivot to centre: pivot (0, 0) with size 100 x 40 adds (50, 20), a centred
        // pivot adds nothing.
        centre += Vec2{(0.5f - rt->pivot.x) * size.x, (0.5f - rt->pivot.y) * size.y};
    }
    if (Node* arrow = mArrow.get()) {
        if (arrow->name() == "animationCircle")
            engine::Tweens::moveLocal(arrow, Vec3{centre.x, centre.y, 0}, 0).setOwner(this);
        else
            engine::Tweens::moveLocal(arrow, Vec3{centre.x, centre.y, 0}, kOpenSeconds)
                .setDelay(delatTime)
                .setOwner(this);
    }
    // The point is in canvas coordinates but set as a local position, so it fits only if the
    // hole's parent shares the canvas's origin and scale.
    if (Node* hole = mClip.get()) hole->setLocalPosition({centre.x, centre.y, 0});
}

void GuidView::setTouchEnable(bool enable) {
    // Enabling opens only the hole; the rest of the mask still takes touches.
    if (GuideHighlightMask* m = mask()) m->disTouch = !enable;
}

void GuidView::setMaskColor(engine::Color colour) {
    if (GuideHighlightMask* m = mask()) {
        m->color = colour;
        // The colour is baked into the mesh's vertices, so a new one shows only after a rebuild.
        m->setVerticesDirty();
    }
}

void GuidView::clipScaleEnd() {
    mUpdateclip = false;
    if (GuideHighlightMask* m = mask()) m->disTouch = false;
}

void GuidView::setTextPanelPos(Vec2 pos) {
    if (mTxtPanel) mTxtPanel->setLocalPosition({pos.x, pos.y, 0});
}

void GuidView::setDescrib(std::string_view msg, float delay) {
    if (!mDescrib) return;
    mDescrib->setText(msg);
    Node* panel = mTxtPanel.get();
    if (!panel) return;
    panel->setLocalScale({1, 0, 1});
    // During an opening with no extra delay this is 1 second by default, just when the hole has
    // finished shrinking; otherwise 1.5. Call it after setTargetObject(), which sets the flag.
    float wait = delatTime + 0.5f + delay + (mUpdateclip ? 0.f : 0.5f);
    engine::Tweens::scaleY(panel, 1, 0.3f).setDelay(wait).setOwner(this);
}

void GuidView::setArrowAnimation(std::string_view) {}
