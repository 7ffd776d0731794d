#include "shop/UI_CommonGiftWnd.h"

#include "engine/template/Registry.h"

static engine::Registrar<UI_CommonGiftWnd> registerUI_CommonGiftWnd("UI_CommonGiftWnd",
                                                                    [](auto& t) {
                                                                        OfferWindow::describe(t);
                                                                    });

UI_CommonGiftWnd* UI_CommonGiftWnd::showDialog(int32_t shopId) {
    UI_CommonGiftWnd* w = open<UI_CommonGiftWnd>(kTemplate, nullptr);
    if (w) w->mShopId = shopId;
    return w;
}

void UI_CommonGiftWnd::taken() {
    if (mRewardCallBack) mRewardCallBack();
}

void UI_CommonGiftWnd::closed() {
    for (auto& action : std::vector(mCloseCallBack))
        if (action) action();
}
