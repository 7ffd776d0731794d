/*
 * Turns a reward id and a count into a change of the player's state. The reward table gives the id
 * its kind, and the kind picks the call that adds it; only event items look at the id again to
 * find their counter. The trade board's form handles two kinds itself and passes the others to the
 * general grant.
 */
#include "rewards/RewardGrant.h"

#include "core/GameData.h"
#include "core/Global.h"
#include "engine/base/Random.h"
#include "player/PlayerData.h"
#include "rewards/ItemIndex.h"

int32_t RewardGrant::kindOf(int32_t id) {
    const reward* row = GameData::mRewardTable.find(id);
    return row ? row->rewardType : rewardType_none;
}

// Returns a reference so that the caller can add to the counter in place. Several ids share one
// counter, and ids not listed, Thank_Acorn among them, fall to m_tradePuzzle.
int32_t& RewardGrant::eventCounter(int32_t id) {
    switch (id) {
        case Thank_Leaves:
        case Merry_Item2:
        case Summer_Item2:
        case Jounery_Item2:
            return PlayerData::m_increaseItem;
        case Black_Friday:
            return PlayerData::m_blackFridayItemNum;
        case Week_Item:
            return PlayerData::m_weekendItem;
        case Independence_Item:
            return PlayerData::m_IndependenceItemNum;
        case ChristmasStocking_Item:
            return PlayerData::m_christmas2022Num;
        case EasterEgg_Item:
            return PlayerData::m_Easter2023Num;
        default:
            return PlayerData::m_tradePuzzle;
    }
}

void RewardGrant::grantAllRandom(int32_t n) {
    for (int32_t i = 0; i < n; ++i) {
        // The upper bound is exclusive. Drawing again on the two excluded items keeps the other
        // eight equally likely; a count of zero or less draws nothing.
        int32_t k = engine::Random::range(0, 10);
        while (k == flash || k == time_cd) k = engine::Random::range(0, 10);
        PlayerData::addItem(k, 1, true);
    }
}

bool RewardGrant::grant(int32_t id, int32_t n) {
    switch (kindOf(id)) {
        case rewardType_Gold:
            PlayerData::addMoney(n, true);
            return true;
        case rewardType_Chip:
            PlayerData::addChip(n, true);
            return true;
        case rewardType_GameItem:
            PlayerData::addItem(id, n, true);
            return true;
        case rewardType_LevelRandom:
            Global::levelRandomItem(id, n);
            return true;
        case rewardType_AllRandom:
            grantAllRandom(n);
            return true;
        case rewardType_Ticked:
            PlayerData::addTicket(n, true);
            return true;
        case rewardType_Tips:
            PlayerData::addTipTimes(n, true);
            return true;
        case rewardType_ActiveItem:
            eventCounter(id) += n;
            // The counter was changed directly, not through an add call that saves, so the save is
            // made here.
            PlayerData::saveToFile();
            return true;
        default:
            return false;
    }
}

bool RewardGrant::grantPieces(int32_t id, int32_t n) {
    const int32_t kind = kindOf(id);
    if (kind == rewardType_LevelRandom) return false;
    if (kind == rewardType_ActiveItem) {
        // Bypasses eventCounter, so an item with a counter of its own, such as Week_Item, also
        // counts as pieces here. Nothing is saved at this point.
        PlayerData::m_tradePuzzle += n;
        return true;
    }
    return grant(id, n);
}
