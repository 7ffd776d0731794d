/*
 * Sets up a progress gift window for one event: variant() fills in the shop numbers, icon sizes
 * and parts, the constructor passes them to the base class, and showDialog then opens the prefab
 * and ties the new window to its event.
 */
#include "events/ui_chrismasgift.h"

#include "engine/template/Registry.h"
#include "player/PlayerData.h"

static engine::Registrar<ui_chrismasgift> registerui_chrismasgift("ui_chrismasgift");

namespace {

const ProgressGiftWindow::Parts kParts("ui_chrismasgift", ui_chrismasgift::kTemplate,
                                       ProgressGiftWindow::Discount::None);

ProgressGiftWindow::Variant variant() {
    ProgressGiftWindow::Variant v;
    v.rules.maxPoints = 2500;
    v.rules.freeShop = 44;
    v.rules.firstShop = 120;
    v.rules.counter = &PlayerData::m_increaseItem;
    v.eventBound = true;
    v.iconSizes = {{106, {33.36f, 47.74f}}, {107, {37.8f, 36.6f}}, {10, {44.4f, 42.4f}}};
    v.parts = &kParts;
    return v;
}

}  // namespace

ui_chrismasgift::ui_chrismasgift() : ProgressGiftWindow(variant()) {}

ui_chrismasgift* ui_chrismasgift::showDialog(const ActiveEvent& active) {
    auto* w = openGift<ui_chrismasgift>(kTemplate);
    if (!w) return nullptr;
    // The window's own copy is what eventEnd() asks for the closing time.
    w->m_curActive = active;
    w->setMilestoneKey(active.m_id);
    return w;
}
