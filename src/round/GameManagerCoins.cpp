// What a counted line shows: the card shakes and throws showers of coins that fly off the
// screen. Decoration only; the settlement pays for the lines.

#include <utility>
#include <vector>

#include "core/Global.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "round/Claims.h"
#include "round/GameManager.h"

engine::Routine GameManager::DelayPlayChipAni(int boardIdx) {
    co_await engine::WaitSeconds{1.5};
    engine::Node* card = cardNode(boardIdx);
    if (!ClaimEffects::mayShake(card, m_boardWithShakeTweener)) co_return;
    claimEffects_.burstCoins(claims::showerX(Global::mBoradNum, boardIdx));
    claimEffects_.startShake(card, boardGridGroup.get(), m_boardWithShakeTweener);
    claimEffects_.shakeBackground(backgroundImage.get());
    std::vector<engine::Node*> cells;
    for (int c = 0; c < 25; ++c) cells.push_back(cellNode(boardIdx, c / 5, c % 5));
    claimEffects_.wobbleChecks(cells, mCards[static_cast<size_t>(boardIdx)].checkShown);
}

engine::Routine GameManager::createBingoMoney(float time, engine::Vec3 targetPos) {
    return claimEffects_.showerCoins(time, targetPos);
}

engine::Routine GameManager::moveTheBingoMoney(float time, engine::Ref<engine::Node> coin) {
    return claimEffects_.flyCoinHome(time, std::move(coin));
}

void GameManager::playAnimTxt(engine::Slider* slider, float /*startnum*/, float num,
                              std::function<void()> ua) {
    ClaimEffects::showBarAt(slider, num, ua);
}
