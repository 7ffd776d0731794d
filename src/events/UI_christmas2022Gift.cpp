/*
 * Sets up the shared progress gift window for one event: variant() fills in the rules and the
 * layout, the constructor hands them to the base class, and showDialog opens the window and notes
 * the caller's number.
 */
#include "events/UI_christmas2022Gift.h"

#include "engine/template/Registry.h"
#include "player/PlayerData.h"

static engine::Registrar<UI_christmas2022Gift> registerUI_christmas2022Gift(
    "UI_christmas2022Gift",
    [](auto& t) { t.field("mCountdownEnd", &ProgressGiftWindow::mCountdownEnd); });

namespace {

const ProgressGiftWindow::Parts kParts("UI_christmas2022Gift", UI_christmas2022Gift::kTemplate,
                                       ProgressGiftWindow::Discount::None);

ProgressGiftWindow::Variant variant() {
    ProgressGiftWindow::Variant v;
    v.rules.key = 104;
    v.rules.maxPoints = 6000;
    v.rules.freeShop = 52;
    v.rules.firstShop = 157;
    v.rules.discountSteps = false;
    v.rules.counter = &PlayerData::m_christmas2022Num;
    v.rules.mask = &PlayerData::mChristmas2022GiftReceiveState;
    v.panelHeight = -25;
    v.hasCountdown = false;
    v.clearsPanelFlag = true;
    v.iconSize = engine::Vec2{30.f, 30.f};
    // Only the address is passed on, so kParts has static storage and outlives the window.
    v.parts = &kParts;
    return v;
}

}  // namespace

UI_christmas2022Gift::UI_christmas2022Gift() : ProgressGiftWindow(variant()) {}

UI_christmas2022Gift* UI_christmas2022Gift::showDialog(int32_t id) {
    auto* w = openGift<UI_christmas2022Gift>(kTemplate);
    // The number is stored after opening, and a window that failed to open is returned as null.
    if (w) w->m_id = id;
    return w;
}
