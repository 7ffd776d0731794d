/*
 * Maps a claim's line count and the round's mode to the names and numbers that present it; nothing
 * is stored, and the animation name is the key from which title and the tutorial event are
 * derived.
 */
#include "round/Claims.h"

#include "round/RoundEnd.h"

namespace claims {

std::string animation(int lines) {
    if (lines == 2) return "double";
    if (lines == 3) return "triple";
    if (lines == 4) return "quad";
    if (lines > 4) return "jackpot";
    return "bingo";
}

std::string coverAnimation(int lines, GameMode mode) {
    return roundEnd::cardsDoneWhenComplete(mode) ? "bingo_idle" : animation(lines);
}

std::string title(const std::string& animation) {
    if (animation == "double") return "DOUBLE!";
    if (animation == "triple") return "TRIPLE!";
    if (animation == "quad") return "QUAD!";
    if (animation == "jackpot") return "JACKPOT!";
    if (animation == "bingo_idle") return "COMPLETE!";
    return "BINGO!";
}

bool plainCover(GameMode mode, int lines) {
    return (mode == GameMode_normal || mode == GameMode_treasure2) && lines < 3;
}

// With 0 bingos before, this gives bingo_1_02; with 3, bingo_4_02; from 4 on, bingo_5_02.
std::string sound(int bingosBefore) {
    return bingosBefore < 4 ? "bingo_" + std::to_string(bingosBefore + 1) + "_02"
                            : std::string("bingo_5_02");
}

// Cards count from 0, so cards 0 and 2 share the negative x, 1 and 3 the positive one.
float showerX(int cards, int card) {
    if (cards == 1) return 0;
    return card % 2 == 1 ? 193.0f : -168.0f;
}

Record record(int lines, GameMode mode, bool tutorialOver, bool tutorialRound) {
    Record r;
    if (tutorialOver) {
        if (lines == 2) r.count = BingoCount::doubles;
        if (lines == 3) r.count = BingoCount::triples;
        if (lines == 4) r.count = BingoCount::quads;
        if (lines > 4) r.count = BingoCount::jackpots;
    }
    if (tutorialRound) {
        const std::string name = coverAnimation(lines, mode);
        // The plain name stands alone to avoid a doubled word; "double" gives
        // teach2_count_doublebingo.
        r.event = name == "bingo" ? "teach2_count_bingo" : "teach2_count_" + name + "bingo";
    }
    return r;
}

}  // namespace claims
