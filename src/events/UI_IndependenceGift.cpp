#include "events/UI_IndependenceGift.h"

#include "engine/template/Registry.h"
#include "player/PlayerData.h"

static engine::Registrar<UI_IndependenceGift> registerUI_IndependenceGift(
    "UI_IndependenceGift", [](auto& t) { OfferWindow::describe(t); });

int32_t UI_IndependenceGift::points() const {
    return PlayerData::m_IndependenceItemNum;
}
