// Lobby operations that the pop-up chain, the card chooser, the featured modes, the video
// rewards, the tutorials and the lobby animations fill in. Until they are part of the game each
// does the least that keeps the lobby usable.

#include "core/Global.h"
#include "core/GuidView.h"
#include "lobby/MissionView.h"
#include "player/PlayerData.h"

void MissionView::showVipRewardEffect() {}
void MissionView::showIconAnim() {}
void MissionView::showMapFishAnim() {}
void MissionView::showBirdSpineAnima(engine::Node* /*bird*/) {}
void MissionView::FlyItem() {}
