/*
 * Brings the child "des" in line with pressed_ on each update, touching it only when they differ.
 */
#include "round/ui_tipInMission.h"

#include "engine/template/Registry.h"

static engine::Registrar<ui_tipInMission> registerHoldTip("ui_tipInMission");

void ui_tipInMission::update(float) {
    if (engine::Node* des = node()->find("des"))
        if (des->activeSelf() != pressed_) des->setActive(pressed_);
}
