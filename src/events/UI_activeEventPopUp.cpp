#include "events/UI_activeEventPopUp.h"

#include "engine/template/Registry.h"

static engine::Registrar<UI_activeEventPopUp> registerUI_activeEventPopUp(
    "UI_activeEventPopUp", [](auto& t) { OfferWindow::describe(t); });

UI_activeEventPopUp* UI_activeEventPopUp::showDialog(int32_t type, int32_t kind) {
    UI_activeEventPopUp* w = open<UI_activeEventPopUp>(kTemplate, nullptr);
    if (w) {
        w->mType = type;
        w->mKind = kind;
    }
    return w;
}

std::string UI_activeEventPopUp::description() const {
    return "A new event has started: play rounds to collect its pieces!";
}

void UI_activeEventPopUp::start() {
    OfferWindow::start();
    if (engine::Node* body = panel())
        if (engine::Node* enter = body->find("btnClaim")) enter->setActive(true);
}
