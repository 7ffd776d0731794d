/*
 * Configures the Independence Day gift as a Variant for the shared window, with discount steps
 * whose badge flies once per tier, and registers and opens that window.
 */
#include "events/UI_IndependenceGift.h"

#include "engine/template/Registry.h"
#include "player/PlayerData.h"

static engine::Registrar<UI_IndependenceGift> registerUI_IndependenceGift(
    "UI_IndependenceGift",
    [](auto& t) { t.field("mCountdownEnd", &ProgressGiftWindow::mCountdownEnd); });

namespace {

const ProgressGiftWindow::Parts kParts("UI_IndependenceGift", UI_IndependenceGift::kTemplate,
                                       ProgressGiftWindow::Discount::OncePerTier);

ProgressGiftWindow::Variant variant() {
    ProgressGiftWindow::Variant v;
    v.rules.key = 101;
    v.rules.maxPoints = 2500;
    v.rules.freeShop = 49;
    v.rules.firstShop = 144;
    v.rules.discountSteps = true;
    v.rules.counter = &PlayerData::m_IndependenceItemNum;
    v.rules.mask = &PlayerData::mIndependenceGiftReceiveState;
    v.rules.badgePrefix = "Sprite/UI/independe/gift_independence_";
    v.panelHeight = -25;
    v.hasCountdown = false;
    v.clearsPanelFlag = true;
    v.discount = ProgressGiftWindow::Discount::OncePerTier;
    // Width and height by reward id, here 31 by 40 for 109; iconSize stays unset, so other ids get
    // no size from the Variant.
    v.iconSizes = {{109, {31.f, 40.f}}, {10, {33.3f, 31.8f}}};
    // A pointer to the static lists above, which last as long as the program.
    v.parts = &kParts;
    return v;
}

}  // namespace

UI_IndependenceGift::UI_IndependenceGift() : ProgressGiftWindow(variant()) {}

UI_IndependenceGift* UI_IndependenceGift::showDialog(int32_t id) {
    auto* w = openGift<UI_IndependenceGift>(kTemplate);
    if (w) w->m_id = id;
    return w;
}
