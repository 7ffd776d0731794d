/*
 * Sets up the shared progress-gift window for one event. variant() gathers the point rules, shop
 * rows and icon layout, the constructor hands them to the base, and showDialog opens the window
 * and ties it to the event.
 */
#include "events/UI_SummerGift.h"

#include "engine/template/Registry.h"
#include "player/PlayerData.h"

static engine::Registrar<UI_SummerGift> registerUI_SummerGift("UI_SummerGift");

namespace {

const ProgressGiftWindow::Parts kParts("UI_SummerGift", UI_SummerGift::kTemplate,
                                       ProgressGiftWindow::Discount::None);

ProgressGiftWindow::Variant variant() {
    ProgressGiftWindow::Variant v;
    v.rules.maxPoints = 2500;
    v.rules.freeShop = 60;
    v.rules.firstShop = 164;
    v.rules.counter = &PlayerData::m_increaseItem;
    v.eventBound = true;
    v.iconSizes = {
        {114, {34.f, 35.f}}, {116, {34.f, 34.f}}, {10, {38.f, 36.f}}, {12, {38.f, 36.f}}};
    v.iconAnchor = engine::Vec2{-20.f, -20.f};
    v.parts = &kParts;
    return v;
}

}  // namespace

UI_SummerGift::UI_SummerGift() : ProgressGiftWindow(variant()) {}

UI_SummerGift* UI_SummerGift::showDialog(const ActiveEvent& active) {
    auto* w = openGift<UI_SummerGift>(kTemplate);
    if (!w) return nullptr;
    // eventEnd() takes its time from this copy, so a window opened another way would lack its
    // event.
    w->m_curActive = active;
    w->setMilestoneKey(active.dataid);
    return w;
}
