// Lobby operations that the pop-up chain, the card chooser, the featured modes, the video
// rewards, the tutorials and the lobby animations fill in. Until they are part of the game each
// does the least that keeps the lobby usable.

#include "core/Global.h"
#include "core/GuidView.h"
#include "lobby/MissionView.h"
#include "player/PlayerData.h"

void MissionView::showVipRewardEffect() {}
void MissionView::showSpinTeach() {}
void MissionView::showNewGameTeach(int32_t /*idx*/) {}
void MissionView::showIconAnim() {}
void MissionView::showMapFishAnim() {}
void MissionView::showBirdSpineAnima(engine::Node* /*bird*/) {}
void MissionView::FlyItem() {}
void MissionView::showBuyDaubTeach() {}

void MissionView::showWelcome(const std::string& /*text*/, int32_t /*city*/,
                              std::function<void()> close, engine::Node* /*target*/,
                              bool /*mask*/) {
    if (close) close();
}

// The hole is placed while the buttons may still be sliding in; after the wait it is put back on
// its target, or the full-screen mask would swallow every tap. A mask closed meanwhile is skipped.
engine::Routine MissionView::flushGuidView(float delay, engine::Node* mask) {
    engine::Ref<engine::Node> ref(mask);
    co_await engine::WaitSeconds{delay};
    if (engine::Node* m = ref.get()) {
        if (auto* guide = m->getComponent<GuidView>()) guide->updateClip();
    }
}
