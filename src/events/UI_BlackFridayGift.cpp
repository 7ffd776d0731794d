/*
 * Describes the Black Friday kind of progress gift: it registers the window with its countdown
 * field and hands the base class one Variant holding the rules, the look and the parts.
 */
#include "events/UI_BlackFridayGift.h"

#include "engine/template/Registry.h"
#include "player/PlayerData.h"

static engine::Registrar<UI_BlackFridayGift> registerUI_BlackFridayGift(
    "UI_BlackFridayGift",
    [](auto& t) { t.field("mCountdownEnd", &ProgressGiftWindow::mCountdownEnd); });

namespace {

const ProgressGiftWindow::Parts kParts("UI_BlackFridayGift", UI_BlackFridayGift::kTemplate,
                                       ProgressGiftWindow::Discount::EveryStep);

ProgressGiftWindow::Variant variant() {
    ProgressGiftWindow::Variant v;
    v.rules.key = 101;
    v.rules.maxPoints = 2500;
    v.rules.freeShop = 43;
    v.rules.firstShop = 108;
    v.rules.discountSteps = true;
    // A pointer, so the gift works on the player's own counter and not on a copy taken when the
    // window is built.
    v.rules.counter = &PlayerData::m_blackFridayItemNum;
    v.rules.mask = nullptr;
    v.rules.badgePrefix = "Sprite/UI/bf/gift_bf_";
    v.panelHeight = -25;
    v.hasCountdown = true;
    v.clearsPanelFlag = true;
    // The same step style kParts was built with; the two must change together.
    v.discount = ProgressGiftWindow::Discount::EveryStep;
    v.iconSizes = {{105, {31.f, 40.f}}, {10, {33.3f, 31.8f}}};
    v.parts = &kParts;
    return v;
}

}  // namespace

UI_BlackFridayGift::UI_BlackFridayGift() : ProgressGiftWindow(variant()) {}

UI_BlackFridayGift* UI_BlackFridayGift::showDialog(int32_t id) {
    auto* w = openGift<UI_BlackFridayGift>(kTemplate);
    if (w) w->m_id = id;
    return w;
}
