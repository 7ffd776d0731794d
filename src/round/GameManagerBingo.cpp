// Line checks, the bingo covers with their automatic claim, and the card's bingo button.

#include <algorithm>
#include <string>
#include <vector>

#include "core/AudioManager.h"
#include "core/Global.h"
#include "player/NativeMethd.h"
#include "player/PlayerData.h"
#include "round/Claims.h"
#include "round/GameManager.h"
#include "round/RoundIntents.h"

namespace {

constexpr int kBadBingoSeconds = 10;

// Raises at most one of the room's counters. The event is sent separately, so a record that counts
// as none can still report one.
void keepRecord(const claims::Record& r, int room) {
    switch (r.count) {
        case claims::BingoCount::doubles:
            PlayerData::AddGetDoubleBingo(room, 1);
            break;
        case claims::BingoCount::triples:
            PlayerData::AddGetTrippleBingo(room, 1);
            break;
        case claims::BingoCount::quads:
            PlayerData::AddGetQuadBingo(room, 1);
            break;
        case claims::BingoCount::jackpots:
            PlayerData::AddGetJackporBingo(room, 1);
            break;
        case claims::BingoCount::none:
            break;
    }
    if (!r.event.empty()) NativeMethd::onEvent(r.event, "param,1");
}

}  // namespace

std::string GameManager::bingoAnimationName(int lines) {
    return claims::animation(lines);
}

// The arguments come as column, row, board, while the cell reference wants the board first. Keep
// the order in mind when adding a call.
void GameManager::checkBingo(int colidx, int rolidx, int boardIdx) {
    showNewLines(boardIdx,
                 roundIntents::followDaub(state_, {boardIdx, colidx, rolidx}, true, false));
}

void GameManager::showNewLines(int board, const roundIntents::DaubFollows& f) {
    for (int i = 0; i < f.newLines; ++i) {
        playPointsAnimation(board, f.lines[static_cast<size_t>(i)]);
        // Each new line asks for a cover with its own running total. With one line before and two
        // new ones the calls pass 2 and then 3; once the first has put up a cover, the second
        // finds the card taken and returns.
        showClaimCover(board, f.linesBefore + i + 1);
    }
}

void GameManager::playPointsAnimation(int boardIdx, CardLine line) {
    // Bit c of the mask stands for column c / 5 and row c % 5, so bit 13 is column 2, row 3. Only
    // cells whose bit is set and whose node exists get the line effect.
    const uint32_t fresh = daubs::markLine(mCards[static_cast<size_t>(boardIdx)], line);
    std::vector<engine::Node*> cells;
    for (int c = 0; c < 25; ++c)
        if ((fresh >> c) & 1u)
            if (engine::Node* cell = cellNode(boardIdx, c / 5, c % 5)) cells.push_back(cell);
    ClaimEffects::markLineCells(cells);
    startRoutine(DelayPlayChipAni(boardIdx));
}

engine::Node* GameManager::keyOfValueInBoardWithBingoEffect(engine::Node* val) const {
    return CardsPresenter::coverOf(val, m_boardWithBingoEffect);
}

// Uses the line count the card has now. An index outside mCanBingo is ignored.
void GameManager::playBingoAnimation(int idx) {
    if (idx < 0 || idx >= static_cast<int>(mCanBingo.size())) return;
    showClaimCover(idx, mCanBingo[static_cast<size_t>(idx)]);
}

void GameManager::showClaimCover(int idx, int lines) {
    engine::Node* card = cardNode(idx);
    if (!card) return;
    for (const auto& entry : m_boardWithBingoEffect)
        if (entry.second.get() == card) return;  // one cover, and one claim, at a time
    // Comes after the guard above, so a request for a card that is already covered does not
    // vibrate.
    NativeMethd::vibrate(80);

    const GameMode mode = Global::mCurGameMode;
    engine::Node* cover =
        claimEffects_.addCover(card, claims::plainCover(mode, lines), cardsDoneWhenComplete(mode));
    if (!cover) return;
    // This entry marks the card as busy: the guard above reads it, and so does the wait before the
    // round is left. coverDone takes it out again.
    m_boardWithBingoEffect.emplace_back(cover, card);

    // The record is kept when the cover goes up, not when the claim is made after the delay.
    keepRecord(claims::record(lines, mode, PlayerData::mTeachLastStep, PlayerData::mTeachGame2),
               Global::mCurFightLevel);
    startRoutine(playAnimationDelay(kClaimDelay, claims::coverAnimation(lines, mode), cover));
    showBingoCheer();
}

// The name is taken by value because the routine outlives the caller's temporary string. The cover
// is held through a Ref and looked up only after the wait, since it may have changed meanwhile.
engine::Routine GameManager::playAnimationDelay(float t, std::string animationName,
                                                engine::Ref<engine::Node> mask) {
    co_await engine::WaitSeconds{t};
    AudioManager::playAudio(claims::sound(mBingoNum));
    engine::Node* cover = mask.get();
    ClaimEffects::playCover(cover, animationName, [this, mask] { coverDone(mask); });
    // The claim is made once the animation has been started and does not wait for its end; taking
    // the cover off is left to coverDone.
    claimOne();
    ClaimEffects::wobbleCover(cover);
}

// Goes on only if coverClaim accepts. The count is flushed before the end check, and a second time
// only if that check leaves the round running.
void GameManager::claimOne() {
    if (!roundIntents::coverClaim(state_, Global::mBingoCount)) return;
    flushBingoCount();
    checkGameOver();
    if (!mGameOver) flushBingoCount();
}

void GameManager::coverDone(engine::Ref<engine::Node> mask) {
    auto it = std::find_if(m_boardWithBingoEffect.begin(), m_boardWithBingoEffect.end(),
                           [&](const auto& e) { return e.first == mask; });
    // A cover that is no longer listed has been settled already, so a repeated call changes
    // nothing.
    if (it == m_boardWithBingoEffect.end()) return;
    // Copied before the erase, which invalidates the iterator. Once the entry is gone the card can
    // take a new cover.
    engine::Ref<engine::Node> card = it->second;
    m_boardWithBingoEffect.erase(it);
    ClaimEffects::settleCover(mask.get(), card.get(), cardsDoneWhenComplete(Global::mCurGameMode));
}

void GameManager::keyBingo(int idx) {
    const roundIntents::ClaimOutcome out = roundIntents::claim(state_, idx, Global::mBingoCount);
    // An unanswered press leaves no trace, not even the click sound.
    if (!out.answered) return;
    RoundLessons::drop(mTeach);  // the pointer at the button has done its job
    AudioManager::playAudio("se_click");
    if (out.claim == daubs::Claim::bad) {
        startRoutine(BadBingo(idx));
        return;
    }
    // A spent claim gets the click and nothing more. A bad one has started its countdown above,
    // and what remains is a win.
    if (out.claim == daubs::Claim::spent) return;
    AudioManager::playAudio("se_win");
    ClaimEffects::showButtonClaim(cardNode(idx), claims::animation(out.lines));
    flushBingoCount();
    checkGameOver();
}

void GameManager::showBadBingoTimer(int index, int value) {
    ClaimEffects::showBadClaim(cardNode(index), value);
}

engine::Routine GameManager::BadBingo(int index) {
    // Shows 10 down to 0, which is eleven calls with ten waits of a second between them. The break
    // at 0 saves a last wait after the final value.
    for (int left = kBadBingoSeconds; left >= 0; --left) {
        showBadBingoTimer(index, left);
        if (left == 0) break;
        co_await engine::WaitSeconds{1};
    }
}
