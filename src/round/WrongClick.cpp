/*
 * Takes each update's dt off holdTime and destroys the component's own node once nothing is left.
 */
#include "round/WrongClick.h"

#include "engine/template/Registry.h"

namespace {
engine::Registrar<WrongClick> reg("WrongClick",
                                  [](auto& t) { t.field("holdTime", &WrongClick::holdTime); });
}  // namespace

void WrongClick::update(float dt) {
    holdTime -= dt;
    if (holdTime <= 0) node()->destroy();
}
