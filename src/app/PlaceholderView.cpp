#include "app/PlaceholderView.h"

#include "engine/template/Registry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/MianCamera.h"
#include "player/PlayerData.h"
#include "round/GameManager.h"

namespace {
engine::Registrar<PlaceholderView> reg("PlaceholderView", [](auto& t) {
    t.field("mStatus", &PlaceholderView::mStatus)
        .field("mButtonImage", &PlaceholderView::mButtonImage)
        .handler("keyTap", &PlaceholderView::keyTap)
        .handler("keyPlayRound", &PlaceholderView::keyPlayRound);
});
}  // namespace

void PlaceholderView::start() {
    // The scene root has run the start-up sequence by now (it comes first in the scene).
    const bool ok = MianCamera::startupError().empty();
    if (engine::Text* t = mStatus.get())
        t->text = ok ? "Coins " + std::to_string(PlayerData::Money()) + "  Chips " +
                           std::to_string(PlayerData::Chip())
                     : "The game data did not load: " + MianCamera::startupError();
}

void PlaceholderView::keyTap() {
    ++mTaps;
    // The button answers each tap by changing its candy colour.
    if (engine::Image* img = mButtonImage.get())
        img->setSprite((mTaps % 2) ? "Sprite/UI/Common/btn_green" : "Sprite/btn_play");
    if (engine::Text* t = mStatus.get()) t->text = "Taps: " + std::to_string(mTaps);
}

void PlaceholderView::keyPlayRound() {
    GameManager::startRound(0, GameMode_normal, 2, 1);
}
