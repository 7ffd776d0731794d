#include "events/UI_Easter2023Gift.h"

#include "engine/template/Registry.h"
#include "player/PlayerData.h"

static engine::Registrar<UI_Easter2023Gift> registerUI_Easter2023Gift("UI_Easter2023Gift",
                                                                      [](auto& t) {
                                                                          OfferWindow::describe(t);
                                                                      });

int32_t UI_Easter2023Gift::points() const {
    return PlayerData::m_Easter2023Num;
}
