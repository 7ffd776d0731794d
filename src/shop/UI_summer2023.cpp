#include "shop/UI_summer2023.h"

#include "engine/template/Registry.h"

static engine::Registrar<UI_summer2023> registerUI_summer2023("UI_summer2023", [](auto& t) {
    OfferWindow::describe(t);
});

UI_summer2023* UI_summer2023::ShowDialog() {
    UI_summer2023* w = open<UI_summer2023>(kTemplate, nullptr);
    if (w) w->mShopId = 59;
    return w;
}

void UI_summer2023::closed() {
    for (auto& action : std::vector(mCloseCallBack))
        if (action) action();
}
