/*
 * Sets up the Easter kind of progress gift: a Variant without discount steps or a countdown,
 * passed to the base class that runs the window, and a static opener.
 */
#include "events/UI_Easter2023Gift.h"

#include "engine/template/Registry.h"
#include "player/PlayerData.h"

static engine::Registrar<UI_Easter2023Gift> registerUI_Easter2023Gift(
    "UI_Easter2023Gift",
    [](auto& t) { t.field("mCountdownEnd", &ProgressGiftWindow::mCountdownEnd); });

namespace {

const ProgressGiftWindow::Parts kParts("UI_Easter2023Gift", UI_Easter2023Gift::kTemplate,
                                       ProgressGiftWindow::Discount::None);

ProgressGiftWindow::Variant variant() {
    ProgressGiftWindow::Variant v;
    v.rules.key = 105;
    v.rules.maxPoints = 6000;
    v.rules.freeShop = 53;
    v.rules.firstShop = 161;
    v.rules.discountSteps = false;
    v.rules.counter = &PlayerData::m_Easter2023Num;
    v.rules.mask = &PlayerData::mEaster2023GiftReceiveState;
    v.panelHeight = 0;
    v.hasCountdown = false;
    v.clearsPanelFlag = true;
    // One size for every icon, since no size by reward id is given here.
    v.iconSize = engine::Vec2{30.f, 30.f};
    v.parts = &kParts;
    return v;
}

}  // namespace

UI_Easter2023Gift::UI_Easter2023Gift() : ProgressGiftWindow(variant()) {}

UI_Easter2023Gift* UI_Easter2023Gift::showDialog(int32_t id) {
    auto* w = openGift<UI_Easter2023Gift>(kTemplate);
    // The opener can give null, so the id is stored only on a window that exists.
    if (w) w->m_id = id;
    return w;
}
