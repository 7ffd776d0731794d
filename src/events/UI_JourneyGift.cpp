/*
 * Configures the journey gift, whose milestones and end time come from the event it is opened for
 * instead of from fixed values.
 */
#include "events/UI_JourneyGift.h"

#include "engine/template/Registry.h"
#include "player/PlayerData.h"

static engine::Registrar<UI_JourneyGift> registerUI_JourneyGift("UI_JourneyGift");

namespace {

const ProgressGiftWindow::Parts kParts("UI_JourneyGift", UI_JourneyGift::kTemplate,
                                       ProgressGiftWindow::Discount::None);

ProgressGiftWindow::Variant variant() {
    // No key is set here: showDialog takes it from the event.
    ProgressGiftWindow::Variant v;
    v.rules.maxPoints = 2500;
    v.rules.freeShop = 61;
    v.rules.firstShop = 167;
    v.rules.counter = &PlayerData::m_increaseItem;
    v.eventBound = true;
    v.iconSizes = {{115, {30.f, 33.9f}},
                   {117, {34.f, 34.f}},
                   {10, {38.f, 36.f}},
                   {11, {38.f, 36.f}},
                   {12, {38.f, 36.f}}};
    // On the free row id 117 is 34 by 40 instead of the 34 by 34 above.
    v.freeIconSizes = {{117, {34.f, 40.f}}};
    v.iconAnchor = engine::Vec2{-22.f, -20.f};
    v.parts = &kParts;
    return v;
}

}  // namespace

UI_JourneyGift::UI_JourneyGift() : ProgressGiftWindow(variant()) {}

UI_JourneyGift* UI_JourneyGift::showDialog(const ActiveEvent& active) {
    auto* w = openGift<UI_JourneyGift>(kTemplate);
    if (!w) return nullptr;
    w->m_curActive = active;
    // Replaces the gift built in the constructor with one that uses this event's key.
    w->setMilestoneKey(active.dataid);
    return w;
}
