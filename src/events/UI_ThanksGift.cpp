/*
 * Supplies one event's settings to the shared progress-gift window. variant() builds them once per
 * window for the base constructor, and showDialog then binds the opened window to its event.
 */
#include "events/UI_ThanksGift.h"

#include "engine/template/Registry.h"
#include "player/PlayerData.h"

static engine::Registrar<UI_ThanksGift> registerUI_ThanksGift("UI_ThanksGift");

namespace {

const ProgressGiftWindow::Parts kParts("UI_ThanksGift", UI_ThanksGift::kTemplate,
                                       ProgressGiftWindow::Discount::None);

ProgressGiftWindow::Variant variant() {
    ProgressGiftWindow::Variant v;
    v.rules.maxPoints = 2500;
    v.rules.freeShop = 42;
    v.rules.firstShop = 105;
    v.rules.counter = &PlayerData::m_increaseItem;
    v.eventBound = true;
    v.iconSizes = {{103, {36.f, 39.f}}, {104, {36.f, 39.f}}, {10, {44.f, 42.f}}};
    v.parts = &kParts;
    return v;
}

}  // namespace

UI_ThanksGift::UI_ThanksGift() : ProgressGiftWindow(variant()) {}

UI_ThanksGift* UI_ThanksGift::showDialog(const ActiveEvent& active) {
    auto* w = openGift<UI_ThanksGift>(kTemplate);
    if (!w) return nullptr;
    // The copy feeds eventEnd(), and the milestone key is taken from the same event, so the two
    // stay together.
    w->m_curActive = active;
    w->setMilestoneKey(active.dataid);
    return w;
}
