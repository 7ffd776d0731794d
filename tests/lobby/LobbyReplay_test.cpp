// The lobby's frame, its draw calls recorded and replayed through SDL alone: the replay leaves
// the very pixels the renderer drew (what the frame benchmarks compare against).

#include "engine/sdl/OffscreenTarget.h"
#include "lobby/LobbyFixture.h"
#include "support/ReplayCheck.h"

namespace {

class LobbyReplayTest : public LobbyTest {
  protected:
    engine::OffscreenTarget target_{960, 540};
};

}  // namespace

TEST_F(LobbyReplayTest, AReplayedLobbyFrameLeavesTheSamePixels) {
    ASSERT_TRUE(target_.ok());
    returningPlayer(10);
    ASSERT_NE(enterLobby(), nullptr);
    run(5);  // settled, its tweens running
    replaytest::expectReplayMatches(target_, "a lobby frame");
}
