/*
 * Moves an element by fixed steps under constant acceleration and bounces it off a lower bound on
 * each axis. The start delay runs down in update on frame time, and step does nothing until it is
 * used up. Once both speeds are zero after a contact, step reports completion and destroys the
 * component.
 */
#include "core/freeDropInUI.h"

#include <cmath>
#include <limits>

#include "engine/template/Registry.h"
#include "engine/ui/RectTransform.h"

namespace {
engine::Registrar<freeDropInUI> reg("freeDropInUI", [](auto& t) {
    t.field("m_a", &freeDropInUI::m_a)
        .field("m_v", &freeDropInUI::m_v)
        .field("m_minPos", &freeDropInUI::m_minPos)
        .field("m_firction", &freeDropInUI::m_firction)
        .field("m_delat", &freeDropInUI::m_delat);
});

// A speed counts as zero only when it is exactly zero.
constexpr float kEpsilon = std::numeric_limits<float>::denorm_min();
}  // namespace

freeDropInUI* freeDropInUI::create(engine::Node* obj, engine::Vec2 a, engine::Vec2 minPos,
                                   engine::Vec2 startV, float firction) {
    if (!obj) return nullptr;
    auto* drop = obj->addComponent<freeDropInUI>();
    drop->init(a, minPos);
    drop->m_v = startV;
    drop->m_firction = firction;
    return drop;
}

void freeDropInUI::init(engine::Vec2 a, engine::Vec2 minPos) {
    m_trs = engine::RectTransform::of(node());
    m_a = a;
    m_minPos = minPos;
}

void freeDropInUI::update(float dt) {
    if (m_delat > 0) m_delat -= dt;
}

bool freeDropInUI::contact(float& p, float& v, float minPos, float a, float h) {
    if (!(p < minPos)) return false;
    if (m_DropCallback) m_DropCallback();
    p = minPos;
    v = -v * m_firction;
    // A rebound slower than the speed one step of acceleration adds ends the bounce. With a =
    // -1000 and h = 0.02 the limit is 20: hitting at -24 with m_firction 0.75 gives 18, so the
    // axis stops.
    if (std::fabs(v) < std::fabs(a * h) || std::fabs(v) <= kEpsilon) {
        v = 0;
        return true;
    }
    return false;
}

void freeDropInUI::step(float h) {
    if (m_delat > 0 || !m_trs || destroyPending()) return;
    m_v = m_v + m_a * h;
    engine::Vec2 p = m_trs->anchoredPosition() + m_v * h;
    bool stopped = contact(p.x, m_v.x, m_minPos.x, m_a.x, h);
    // contact stands left of the || so that this axis is still clamped and bounced when x has
    // already stopped.
    stopped = contact(p.y, m_v.y, m_minPos.y, m_a.y, h) || stopped;
    m_trs->setAnchoredPosition(p);
    if (stopped && std::sqrt(m_v.x * m_v.x + m_v.y * m_v.y) < kEpsilon) {
        if (m_cmptCallback) m_cmptCallback();
        destroy();
    }
}
