// Treasure mode 4 in the round: the card's bar counts the points of its finds up to 20.

#include "round/GameManager.h"

void GameManager::refreshMode4Bar(int boardId) {
    if (auto points = treasure::mode4Points(state_.treasure, boardId))
        treasureView_.showPoints(boardId, (*points)[0], (*points)[1]);
}

void GameManager::playAnimTxt(engine::Slider* slider, int from, int to) {
    treasureView_.countUp(slider, from, to,
                          static_cast<float>(treasure::mode4Goal(state_.treasure, 20)));
}
