#include "events/UI_christmas2022Gift.h"

#include "engine/template/Registry.h"
#include "player/PlayerData.h"

static engine::Registrar<UI_christmas2022Gift> registerUI_christmas2022Gift(
    "UI_christmas2022Gift", [](auto& t) { OfferWindow::describe(t); });

int32_t UI_christmas2022Gift::points() const {
    return PlayerData::m_christmas2022Num;
}
