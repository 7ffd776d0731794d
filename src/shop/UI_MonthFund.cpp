#include "shop/UI_MonthFund.h"

#include "engine/template/Registry.h"

static engine::Registrar<UI_MonthFund> registerUI_MonthFund("UI_MonthFund", [](auto& t) {
    OfferWindow::describe(t);
});

UI_MonthFund* UI_MonthFund::showDialog(engine::Node* parent) {
    UI_MonthFund* w = open<UI_MonthFund>(kTemplate, parent);
    if (w) w->mShopId = 45;
    return w;
}

void UI_MonthFund::start() {
    tdEvent_buy = isMapEnter ? "monthprime_map_buy" : "monthprime_auto_tap";
    OfferWindow::start();
}

void UI_MonthFund::closed() {
    if (closeCallBack) closeCallBack();
}
