#include "shop/ui_luckscale.h"

#include "engine/template/Registry.h"

static engine::Registrar<ui_luckscale> registerui_luckscale("ui_luckscale", [](auto& t) {
    OfferWindow::describe(t);
});

ui_luckscale* ui_luckscale::showDialog(int32_t shopId, engine::Node* parent) {
    ui_luckscale* w = open<ui_luckscale>(kTemplate, parent);
    if (w) w->mShopId = shopId;
    return w;
}

void ui_luckscale::closed() {
    if (mCloseCallback) mCloseCallback();
}
