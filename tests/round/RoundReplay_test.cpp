// A four-card round's frame, its draw calls recorded and replayed through SDL alone: the replay
// leaves the very pixels the renderer drew (what the frame benchmarks compare against).

#include "engine/sdl/OffscreenTarget.h"
#include "round/RoundFixture.h"
#include "support/ReplayCheck.h"

namespace {

class RoundReplayTest : public RoundTest {
  protected:
    engine::OffscreenTarget target_{960, 540};
};

}  // namespace

TEST_F(RoundReplayTest, AReplayedRoundFrameLeavesTheSamePixels) {
    ASSERT_TRUE(target_.ok());
    Global::mBingoCount = 100000;
    ASSERT_NE(enterRound(4), nullptr);
    skipReady();
    for (int i = 0; i < 6; ++i) {  // balls called and daubed, so marks and the rail are drawn
        run(1);
        for (int k = 0; k < 4; ++k) {
            const BingoCard& card = gm->mCards[static_cast<size_t>(k)].card;
            for (int c = 0; c < 25; ++c)
                if (gm->isCalled(card.numbers[static_cast<size_t>(c)]))
                    gm->touchCell(k, c / 5, c % 5);
        }
    }
    replaytest::expectReplayMatches(target_, "a round frame");
}
