/*
 * Opens the weekend offer on the shared offer window, adding a line with the player's star count,
 * read from PlayerData each time description() is called, and passing the close on to
 * closeCallBack if one is set.
 */
#include "shop/UI_WeekendGift.h"

#include "engine/base/Culture.h"
#include "engine/template/Registry.h"
#include "player/PlayerData.h"

static engine::Registrar<UI_WeekendGift> registerUI_WeekendGift("UI_WeekendGift", [](auto& t) {
    OfferWindow::describe(t);
});

UI_WeekendGift* UI_WeekendGift::showDialog(engine::Node* parent) {
    return open<UI_WeekendGift>(kTemplate, parent);
}

std::string UI_WeekendGift::description() const {
    return "Weekend stars collected: " + engine::culture::formatInt(PlayerData::m_weekendItem);
}

void UI_WeekendGift::closed() {
    if (closeCallBack) closeCallBack();
}
