#include "round/RoundIntents.h"

#include <span>

namespace roundIntents {

namespace {

RoundCard* cardOf(RoundState& s, int k) {
    if (k < 0 || k >= static_cast<int>(s.cards.size())) return nullptr;
    return &s.cards[static_cast<size_t>(k)];
}

}  // namespace

DaubOutcome daub(RoundState& s, CellRef cell, bool closed) {
    RoundCard* card = cardOf(s, cell.board);
    if (!card || closed) return {};
    const bool called = ballDraw::isCalled(s.balls, card->card.number(cell.col, cell.row));
    const DaubOutcome out{daubs::judge(*card, cell.col, cell.row, called,
                                       daubs::isForced(s.daubs, cell), s.paused && s.end.over)};
    switch (out.press) {
        case daubs::Press::unmark:
            daubs::unmark(*card, cell.col, cell.row);
            break;
        case daubs::Press::wrong:
            daubs::block(*card);
            break;
        case daubs::Press::accept:
            daubs::accept(s.daubs, *card, cell);
            break;
        case daubs::Press::refused:
            break;
    }
    return out;
}

DaubFollows followDaub(RoundState& s, CellRef cell, bool countsLines, bool tutorial) {
    DaubFollows f;
    const int k = cell.board;
    RoundCard* card = cardOf(s, k);
    if (card && countsLines) {
        const std::vector<int>& counts = s.daubs.linesPerCard;
        f.linesBefore = k < static_cast<int>(counts.size()) ? counts[static_cast<size_t>(k)] : 0;
        f.newLines = daubs::newLines(s.daubs, *card, k, cell.col, cell.row, f.lines);
        for (int i = 0; i < f.newLines; ++i) daubs::countLine(s.daubs, k);
        daubs::recordLines(s.daubs, k);
    }
    if (tutorial) f.lessonEnds = lessons::daubed(s.lessons);
    return f;
}

ClaimOutcome claim(RoundState& s, int k, int& roomBingos) {
    RoundCard* card = cardOf(s, k);
    if (!card) return {};
    ClaimOutcome out{true, daubs::claimByHand(s.daubs, *card, k), 0};
    if (out.claim != daubs::Claim::claimed) return out;
    out.lines = s.daubs.linesPerCard[static_cast<size_t>(k)];
    roundEnd::takeRoomBingo(roomBingos);
    daubs::countBingo(s.daubs);
    return out;
}

}  // namespace roundIntents
