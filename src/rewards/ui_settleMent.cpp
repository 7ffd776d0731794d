#include "rewards/ui_settleMent.h"

#include "engine/scene/Engine.h"
#include "engine/template/Registry.h"

static engine::Registrar<ui_settleMent> registerSettleMent("ui_settleMent");

void ui_settleMent::setBaseBonus(int32_t keyNum, const BoardBingoMap& mBingoBoardNum,
                                 bool doubleExp, bool doubleMoney, const UsedItem& usedItem,
                                 int32_t actionPuzzleCount) {
    m_keyNum = keyNum;
    m_bingoBoardNum = mBingoBoardNum;
    m_doubleExp = doubleExp;
    isDoubleMoney = doubleMoney;
    itemBouns = usedItem;
    ActivityPuzzleCount = actionPuzzleCount;
    // The results screen itself follows; until then the round goes straight back to the lobby.
    engine::SceneManager::loadScene("Mission");
}
