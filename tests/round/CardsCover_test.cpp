// Which cards a bingo cover hides: the cover copies a claim lays over a card and the card's own
// win animation, as the cards on screen answer it, and the hints that pass such a card by.

#include <vector>

#include "engine/template/Templates.h"
#include "round/RoundFixture.h"

namespace {

// The fixture runs a round and can cover a card by hand. A copy goes under the card's parent and
// not under the card, so looking up "bingoMask" on the card still gives its own mask. The copy is
// also entered in m_boardWithBingoEffect together with its card, which ties it to the card it
// hides.
class CardsCoverTest : public RunningRoundTest {
  protected:
    // A copy of the card's "bingoMask" laid over it, as a claim lays one.
    engine::Node* coverCopy(int board) {
        engine::Node* card = gm->cardNode(board);
        engine::Node* copy = engine::Templates::clone(card->find("bingoMask"), card->parent());
        copy->setActive(true);
        gm->m_boardWithBingoEffect.emplace_back(copy, card);
        return copy;
    }
};

// Either kind of cover is enough on its own, and cards are judged one by one: a copy over card 0
// leaves card 1 open.
TEST_F(CardsCoverTest, ACardIsCoveredByALiveCoverCopyOrItsOwnWinAnimation) {
    enum class Cover { none, ownMask, copy, destroyedCopy };
    struct Case {
        const char* what;
        Cover on0, on1;
        std::vector<int> uncovered;
    };
    const Case cases[] = {
        {"no cover", Cover::none, Cover::none, {0, 1}},
        {"the card's own win animation", Cover::none, Cover::ownMask, {0}},
        {"a cover copy", Cover::copy, Cover::none, {1}},
        {"a copy gone before its end", Cover::destroyedCopy, Cover::none, {0, 1}},
        {"both kinds", Cover::copy, Cover::ownMask, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The round is shared by all cases, so the list and both masks are reset first; otherwise
        // a cover from one case would hide a card in the next.
        gm->m_boardWithBingoEffect.clear();
        for (int k : {0, 1}) {
            gm->cardNode(k)->find("bingoMask")->setActive(false);
            switch (k == 0 ? c.on0 : c.on1) {
                case Cover::ownMask:
                    gm->cardNode(k)->find("bingoMask")->setActive(true);
                    break;
                case Cover::copy:
                    coverCopy(k);
                    break;
                case Cover::destroyedCopy:
                    // The copy is destroyed after it was entered in the list, and one step runs
                    // before the check. An entry whose copy is gone must not keep the card hidden.
                    coverCopy(k)->destroy();
                    steps(1);
                    break;
                case Cover::none:
                    break;
            }
        }
        for (int k : {0, 1}) {
            const bool open =
                std::find(c.uncovered.begin(), c.uncovered.end(), k) != c.uncovered.end();
            EXPECT_EQ(gm->isCardCovered(k), !open) << "card " << k;
        }
        // Indexes without a card answer false, so the question may be asked for any board number.
        EXPECT_FALSE(gm->isCardCovered(2)) << "a card the round does not deal";
        EXPECT_FALSE(gm->isCardCovered(-1));
    }
}

TEST_F(CardsCoverTest, TheHintPassesByACardUnderACoverCopy) {
    const int on0 = number(0, 1, 1);
    // The two called numbers have to differ so that each card gets a call of its own. If card 1
    // has the first number at its first choice of cell, the cell next to it is used instead.
    const int on1 = number(1, 3, 3) == on0 ? number(1, 3, 4) : number(1, 3, 3);
    call(on0);
    call(on1);
    auto boardsOf = [this] {
        std::vector<int> boards;
        for (const auto& cell : gm->tipCells()) boards.push_back(cell.board);
        return boards;
    };
    auto has = [](const std::vector<int>& v, int k) {
        return std::find(v.begin(), v.end(), k) != v.end();
    };
    const std::vector<int> before = boardsOf();
    // Both cards must be hinted before the cover goes on; otherwise card 1 could be absent
    // afterwards for some other reason.
    ASSERT_TRUE(has(before, 0) && has(before, 1));
    coverCopy(1);
    // The hints are asked for again with no new call in between, so the cover is the only thing
    // that has changed.
    const std::vector<int> after = boardsOf();
    EXPECT_TRUE(has(after, 0));
    EXPECT_FALSE(has(after, 1)) << "the covered card is left out";
}

}  // namespace
