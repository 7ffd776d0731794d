// The round's result handed to the screen: the winnings shown and granted, the chests' flight.

#include "core/GameData.h"
#include "core/Hooks.h"
#include "core/Parts.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "player/PlayerData.h"
#include "rewards/SettleGrant.h"
#include "rewards/SettleWinnings.h"
#include "rewards/ui_settleMent.h"

namespace {

constexpr int kCollectMerryKind = 3;  // its event item icon is drawn larger

// Where the flying icons start and where the event's pieces land, from the screen's "Panel".
const PartList kFlyParts("ui_settleMent fly points", ui_settleMent::kTemplate, "Panel",
                         {"flyPos1", "flyPos2"});

// Gives the position relative to the node's parent. An element that isn't found yields a zero
// vector instead of a null dereference, so the flight still gets a start point.
engine::Vec3 localOf(engine::Node* root, std::string_view path) {
    engine::Node* n = kFlyParts.at(root, path);
    return n ? n->localPosition() : engine::Vec3{};
}

// Takes a null node too and then answers with the zero vector, so callers can pass a lookup result
// straight in.
engine::Vec3 worldOf(engine::Node* n) {
    return n ? n->position() : engine::Vec3{};
}

}  // namespace

void ui_settleMent::setBaseBonus(int32_t keyNum, const BoardBingoMap& mBingoBoardNum,
                                 bool doubleExp, bool doubleMoney, const UsedItem& usedItem,
                                 int32_t actionPuzzleCount) {
    // The play counts are read here, at the moment of the call, and travel inside the result from
    // then on.
    setBaseBonus(RoundResult::ofCurrentRound(keyNum, mBingoBoardNum, doubleExp, doubleMoney,
                                             usedItem, actionPuzzleCount,
                                             PlayerData::playsSoFar()));
}

void ui_settleMent::setBaseBonus(const RoundResult& result) {
    // The winnings go into the player's data, so a second call would pay the same round out again.
    if (winningsGranted_) {
        engine::Log::error("ui_settleMent::setBaseBonus: the round's results came twice");
        return;
    }
    // Set before anything is worked out, so a round that ends without winnings also counts as
    // settled and a later call is turned away.
    winningsGranted_ = true;
    result_ = result;
    isDoubleMoney = result.doubleMoney;
    // Empty when the result can't be settled; the branch below then leaves without granting or
    // counting anything.
    const std::optional<SettleWinnings> won =
        settleWinnings(result, CollectStanding::forRoom(result.room));
    if (!won) {
        // Nothing sound can be shown or granted: the round ends without winnings.
        clearWinnings();
        backMain();
        return;
    }
    // result_ must already be filled, because showWinnings and grantWinnings both read it. The
    // opening sequence comes last, once the amounts and the shared-out pieces are in place.
    showWinnings(*won);
    grantWinnings(*won);
    settleGrant::countStatistics(result_, *won);
    if (!withoutScreen_) startOpeningSequence();
}

void ui_settleMent::grantWithoutScreen(int32_t keyNum, const BoardBingoMap& mBingoBoardNum,
                                       bool doubleExp, bool doubleMoney, const UsedItem& usedItem,
                                       int32_t actionPuzzleCount) {
    grantWithoutScreen(RoundResult::ofCurrentRound(keyNum, mBingoBoardNum, doubleExp, doubleMoney,
                                                   usedItem, actionPuzzleCount,
                                                   PlayerData::playsSoFar()));
}

// Runs the normal path on a temporary node that carries the component. withoutScreen_ has to be
// set before setBaseBonus, which checks it to skip the opening sequence, and the node is destroyed
// once the grant is done.
void ui_settleMent::grantWithoutScreen(const RoundResult& result) {
    engine::Node* holder = engine::Node::create("UI_SettleMent (no screen)");
    auto* settle = holder->addComponent<ui_settleMent>();
    settle->withoutScreen_ = true;
    settle->setBaseBonus(result);
    holder->destroy();
}

void ui_settleMent::clearWinnings() {
    mExpNonus = mMoneyBonus = mChipBonus = mChestBonus = mBingoNum = 0;
    ActivityPuzzleCount = 0;
    initialChip.clear();
    mChipBonus1.clear();
    itemBouns = {};
}

// Only copies values for display; nothing is granted here. The items and event pieces come from
// the round's result, the rest from the computed winnings.
void ui_settleMent::showWinnings(const SettleWinnings& won) {
    mExpNonus = won.exp;
    mMoneyBonus = won.coins;
    mChipBonus = won.chips;
    mChestBonus = won.chests;
    mBingoNum = won.bingos;
    m_coinsRate = won.coinsRate;
    m_chipRate = won.chipRate;
    collectLevel = won.collectLevel;
    m_maxArray = won.maxArray;
    initialChip = won.tierChips;
    mChipBonus1 = won.tierChipsAtBet;
    itemBouns = result_.itemsWon;
    ActivityPuzzleCount = result_.eventPieces;
}

void ui_settleMent::grantWinnings(const SettleWinnings& won) {
    std::optional<settleGrant::PieceShare> pieces = settleGrant::grant(result_, won);
    // With no pieces shared out, piecesShared_ stays false and the key list and counts stay as
    // they were.
    if (!pieces) return;
    shownHeld_ = pieces->heldBefore;
    piecesShared_ = true;
    mCollectIndex = pieces->lastKey;
    mCollectIndexList.insert(mCollectIndexList.end(), pieces->keys.begin(), pieces->keys.end());
    pieceCounts_ = std::move(pieces->counts);
}

// Builds one entry per key in mCollectIndexList, so grantWinnings must have run first. The list is
// empty when the room is not a city or no chest was won.
std::vector<FlyPropData> ui_settleMent::calculateSuiPianNum() {
    const int32_t city = result_.room;
    std::vector<FlyPropData> list;
    if (city < 0 || city > kLastCityRoom || mChestBonus < 1) return list;
    engine::Node* screen = mRoot.get();
    for (int32_t key : mCollectIndexList) {
        // Keys number the pieces through all cities, six to a city. In room 2, key 15 gives p = 15
        // - 12 = 3, and the icon path, which counts from 1, ends in scene_3_collection_4.
        const int32_t p = key - city * 6;
        FlyPropData d;
        d.propId = 0;
        d.iconPath = "Sprite/UI/Collection/scene_" + std::to_string(city + 1) + "_collection_" +
                     std::to_string(p + 1);
        d.num = pieceCounts_.get(key);
        // The start is a local position but the target is a world position, so the two can't be
        // compared or swapped without converting.
        d.startPos = localOf(screen, "flyPos1");
        d.targetPos = worldOf(slot(p));
        d.propIdx = p;
        list.push_back(d);
    }
    return list;
}

std::vector<FlyPropData> ui_settleMent::GetFlyActivity() {
    std::vector<FlyPropData> list;
    // A negative kind means no event is on.
    const int kind = SettlementServices::eventKind();
    if (kind < 0 || ActivityPuzzleCount <= 0) return list;
    FlyPropData d;
    d.propId = 1;
    // Checks both that the kind has an entry and that the entry isn't null. Otherwise the icon
    // path stays unset, but the item is still returned with its count.
    if (const auto* ui = GameData::mActiveEventUIData.find(kind); ui && *ui)
        d.iconPath = (*ui)->m_itemIcon;
    d.num = ActivityPuzzleCount;
    engine::Node* screen = mRoot.get();
    d.startPos = localOf(screen, "flyPos1");
    d.targetPos = worldOf(kFlyParts.at(screen, "flyPos2"));
    d.sizeDetail = kind == kCollectMerryKind ? 0.6f : 1.0f;
    list.push_back(d);
    return list;
}
