/*
 * Replays the frame's input events in order and turns them into handler calls on interface nodes.
 * Each mouse button has its own press record, filled by press, updated by move and taken by
 * release, which links the calls of one gesture. Targets come from walking the drawn items
 * backwards, and the handler is then looked up from the hit node towards the root. Typed text and
 * edit keys skip the pointer path and go to the focused field.
 */
#include "engine/ui/EventSystem.h"

#include "engine/scene/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiDraw.h"

namespace engine {

namespace {

// One refusing filter anywhere up to the root is enough to lose the hit, so a filter on a parent
// governs its whole subtree.
bool filtersAllow(const Node* n, Vec2 screen) {
    for (const Node* p = n; p; p = p->parent())
        for (auto& c : p->components())
            if (auto* f = dynamic_cast<RaycastFilter*>(c.get()); f && c->isActiveAndEnabled())
                if (!f->isRaycastLocationValid(screen)) return false;
    return true;
}

bool hits(const DrawItem& item, Vec2 screen) {
    Graphic* g = item.graphic;
    if (!g->raycastTarget || !CanvasGroup::blocksRaycastsAt(item.node)) return false;
    if (!rectangleContainsScreenPoint(g->rectTransform(), screen)) return false;
    // The clip is kept in world coordinates, unlike the pointer position, so the point is
    // converted first.
    if (item.clipped && !item.clip.contains(Screen::screenToWorld(screen))) return false;
    return filtersAllow(item.node, screen);
}

template <class H>
Node* handlerNode(Node* from) {
    for (Node* n = from; n; n = n->parent())
        for (auto& c : n->components())
            if (dynamic_cast<H*>(c.get()) && c->isActiveAndEnabled()) return n;
    return nullptr;
}

// Calls fn on every active, enabled H of n (handlers may destroy or add components).
template <class H, class F>
void execute(Node* n, F fn) {
    if (!n) return;
    // The targets are gathered as references before the first call, because a handler may change
    // the component list being walked. Each one is looked up again just before its turn, so a
    // component destroyed or disabled by an earlier handler is skipped.
    std::vector<Ref<Component>> targets;
    for (auto& c : n->components())
        if (dynamic_cast<H*>(c.get())) targets.emplace_back(c.get());
    for (auto& r : targets)
        if (Component* c = r.get(); c && c->isActiveAndEnabled()) fn(*dynamic_cast<H*>(c));
}

}  // namespace

void EventSystem::install() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    Engine::get().addSystem(Phase::Input, &get());
}

EventSystem& EventSystem::get() {
    static EventSystem system;
    return system;
}

std::vector<Graphic*> EventSystem::raycastAll(Vec2 screen) {
    std::vector<DrawItem> items = UiDraw::collect();
    std::vector<Graphic*> out;
    for (auto it = items.rbegin(); it != items.rend(); ++it)
        if (hits(*it, screen)) out.push_back(it->graphic);
    return out;
}

Graphic* EventSystem::raycast(Vec2 screen) {
    return raycast(UiDraw::collect(), screen);
}

Graphic* EventSystem::raycast(const std::vector<DrawItem>& items, Vec2 screen) {
    // Items come in drawing order, so the last one that is hit lies on top.
    for (auto it = items.rbegin(); it != items.rend(); ++it)
        if (hits(*it, screen)) return it->graphic;
    return nullptr;
}

bool EventSystem::pointerOverUi() {
    return raycast(Input::mousePosition()) != nullptr;
}

InputField* EventSystem::focused() const {
    // The cast holds because setFocus, the one place that stores a component here, takes only an
    // InputField.
    return static_cast<InputField*>(focused_.get());
}

void EventSystem::setFocus(InputField* field) {
    focused_ = field;
}

void EventSystem::onFrame(float) {
    Input::beginFrame();
    for (const Input::Event& e : Input::frameEvents()) handle(e);
}

void EventSystem::onReset() {
    // Presses in progress are forgotten without a pointer-up or an end of drag.
    presses_ = {};
    focused_.reset();
}

void EventSystem::handle(const Input::Event& e) {
    switch (e.kind) {
        case Input::Event::Kind::Move:
            move(e.position);
            break;
        case Input::Event::Kind::Press:
            press(e.position, e.button);
            break;
        case Input::Event::Kind::Release:
            release(e.position, e.button);
            break;
        case Input::Event::Kind::Text:
            if (InputField* f = focused()) f->typeText(e.text);
            break;
        case Input::Event::Kind::Edit:
            if (InputField* f = focused()) {
                if (e.key == EditKey::Backspace)
                    f->backspace();
                else
                    f->endEdit();
            }
            break;
        case Input::Event::Kind::Back:
            break;
    }
}

void EventSystem::press(Vec2 pos, int button) {
    if (button < 0 || button >= Input::kButtons) return;
    Press& p = presses_[static_cast<size_t>(button)];
    Graphic* hit = raycast(pos);
    Node* target = hit ? hit->node() : nullptr;
    if (InputField* f = focused(); f && button == 0) {
        // A primary press outside the focused field, or on nothing, ends its editing; one on the
        // field or its children leaves the focus alone.
        if (!target || (target != f->node() && !target->isChildOf(f->node()))) f->endEdit();
    }
    p = Press{};
    p.down = true;
    p.data.button = button;
    p.data.position = p.data.pressPosition = pos;
    p.data.pressTarget = p.data.currentTarget = target;
    p.data.eligibleForClick = true;
    Node* down = handlerNode<PointerDownHandler>(target);
    Node* click = handlerNode<PointerClickHandler>(target);
    // Without a pointer-down handler the click handler's node takes this role, so it still gets
    // the pointer-up.
    p.pressHandler = down ? down : click;
    p.clickHandler = click;
    if (button == 0) {
        Node* drag = handlerNode<DragHandler>(target);
        p.dragHandler = drag ? drag : handlerNode<BeginDragHandler>(target);
    }
    // Called last, so the press record is complete before a handler runs.
    execute<PointerDownHandler>(down, [&](PointerDownHandler& h) { h.pointerDown(p.data); });
}

void EventSystem::dragStep(Press& p, Vec2 pos) {
    p.data.delta = pos - p.data.position;
    p.data.position = pos;
    Node* drag = p.dragHandler.get();
    if (!drag) return;
    // The distance is taken from the press point, not the last position, so slow moves add up.
    // After a press at (100, 100), a move to (106, 100) is 6 pixels and starts nothing; the next
    // to (110, 100) reaches 10 and sends beginDrag and drag, both with a delta of 4 in x.
    if (!p.data.dragging && (pos - p.data.pressPosition).length() >= kDragThreshold) {
        p.data.dragging = true;
        execute<BeginDragHandler>(drag, [&](BeginDragHandler& h) { h.beginDrag(p.data); });
        Node* pressed = p.pressHandler.get();
        // A node that handles both press and drag keeps its press and may still be clicked.
        // Otherwise the press ends here, and clearing its handlers keeps release from sending a
        // second pointer-up.
        if (pressed != drag) {
            execute<PointerUpHandler>(pressed, [&](PointerUpHandler& h) { h.pointerUp(p.data); });
            p.data.eligibleForClick = false;
            p.pressHandler.reset();
            p.clickHandler.reset();
        }
    }
    // The node is read from the reference again, since beginDrag may have destroyed it.
    if (p.data.dragging)
        execute<DragHandler>(p.dragHandler.get(), [&](DragHandler& h) { h.drag(p.data); });
}

void EventSystem::move(Vec2 pos) {
    for (Press& p : presses_) {
        if (!p.down) continue;
        if (p.data.button == 0)
            dragStep(p, pos);
        else {
            p.data.delta = pos - p.data.position;
            p.data.position = pos;
        }
    }
}

void EventSystem::release(Vec2 pos, int button) {
    if (button < 0 || button >= Input::kButtons) return;
    Press& p = presses_[static_cast<size_t>(button)];
    if (!p.down) return;
    // A release at a new position counts as a move first. A press at (0, 0) released at (50, 0)
    // with no move between still gives a drag handler its begin, drag and end.
    if (pos != p.data.position) {
        if (button == 0)
            dragStep(p, pos);
        else
            p.data.position = pos;
    }
    // The record is copied and its slot cleared before any release handler runs, so the slot
    // already reads as up if a handler feeds in another event.
    Press done = p;
    p = Press{};
    Graphic* hit = raycast(pos);
    Node* target = hit ? hit->node() : nullptr;
    done.data.currentTarget = target;
    execute<PointerUpHandler>(done.pressHandler.get(),
                              [&](PointerUpHandler& h) { h.pointerUp(done.data); });
    Node* click = handlerNode<PointerClickHandler>(target);
    // The click needs the same node at both ends: pressing one button and releasing over another
    // clicks neither.
    if (done.data.eligibleForClick && click && done.clickHandler.get() == click)
        execute<PointerClickHandler>(click,
                                     [&](PointerClickHandler& h) { h.pointerClick(done.data); });
    if (done.data.dragging)
        execute<EndDragHandler>(done.dragHandler.get(),
                                [&](EndDragHandler& h) { h.endDrag(done.data); });
}

}  // namespace engine
