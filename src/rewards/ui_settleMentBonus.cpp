// What a round earned: the winnings, their grant and the share-out of the chests.
#include <algorithm>
#include <limits>

#include "core/GameData.h"
#include "core/Global.h"
#include "core/Hooks.h"
#include "core/Parts.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "player/LevelManager.h"
#include "player/NativeMethd.h"
#include "player/PlayerData.h"
#include "rewards/LevelUpRecord.h"
#include "rewards/SettleWinnings.h"
#include "rewards/ui_settleMent.h"

namespace {

constexpr int kCollectMerryKind = 3;  // its event item icon is drawn larger

int32_t clampToInt32(int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, 0, std::numeric_limits<int32_t>::max()));
}

// Where the flying icons start and where the event's pieces land, from the screen's "Panel".
const PartList kFlyParts("ui_settleMent fly points", ui_settleMent::kTemplate, "Panel",
                         {"flyPos1", "flyPos2"});

engine::Vec3 localOf(engine::Node* root, std::string_view path) {
    engine::Node* n = kFlyParts.at(root, path);
    return n ? n->localPosition() : engine::Vec3{};
}

engine::Vec3 worldOf(engine::Node* n) {
    return n ? n->position() : engine::Vec3{};
}

}  // namespace

void ui_settleMent::setBaseBonus(int32_t keyNum, const BoardBingoMap& mBingoBoardNum,
                                 bool doubleExp, bool doubleMoney, const UsedItem& usedItem,
                                 int32_t actionPuzzleCount) {
    setBaseBonus(RoundResult::ofCurrentRound(keyNum, mBingoBoardNum, doubleExp, doubleMoney,
                                             usedItem, actionPuzzleCount,
                                             PlayerData::playsSoFar()));
}

void ui_settleMent::setBaseBonus(const RoundResult& result) {
    if (winningsGranted_) {
        engine::Log::error("ui_settleMent::setBaseBonus: the round's results came twice");
        return;
    }
    winningsGranted_ = true;
    result_ = result;
    isDoubleMoney = result.doubleMoney;
    const std::optional<SettleWinnings> won =
        settleWinnings(result, CollectStanding::forRoom(result.room));
    if (!won) {
        // Nothing sound can be shown or granted: the round ends without winnings.
        clearWinnings();
        backMain();
        return;
    }
    showWinnings(*won);
    grantWinnings();
    countStatistics();
    if (!withoutScreen_) startOpeningSequence();
}

void ui_settleMent::grantWithoutScreen(int32_t keyNum, const BoardBingoMap& mBingoBoardNum,
                                       bool doubleExp, bool doubleMoney, const UsedItem& usedItem,
                                       int32_t actionPuzzleCount) {
    grantWithoutScreen(RoundResult::ofCurrentRound(keyNum, mBingoBoardNum, doubleExp, doubleMoney,
                                                   usedItem, actionPuzzleCount,
                                                   PlayerData::playsSoFar()));
}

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

void ui_settleMent::grantWinnings() {
    const int32_t before = PlayerData::mLevel;
    LevelUpRecord::noteLevelBefore(before);
    // Everything the round won goes into one save: a kill at any moment keeps all of it or
    // none of it, and the chest's pieces are the player's before the chest opens on screen.
    PlayerData::addBingoNum(mBingoNum, false);
    PlayerData::addMoney(mMoneyBonus, false);
    PlayerData::addChip(mChipBonus, false);
    PlayerData::addExp(mExpNonus, false);
    if (PlayerData::mLevel > before) {
        PlayerData::m_isLevelUp = true;
        LevelUpRecord::remember();
    }
    sharePieces();
    PlayerData::saveToFile();
}

void ui_settleMent::countStatistics() {
    if (mBingoNum == 0 && !PlayerData::mTeachGame2) NativeMethd::onEvent("count_ognib", "param,1");
    if (!PlayerData::mTeachLastStep) return;
    const int32_t room = result_.room;
    PlayerData::AddEarnCoins(room, mMoneyBonus);
    PlayerData::AddEarnCredits(room, mChipBonus);
    PlayerData::AddGetCollection(room, mChestBonus);
}

bool ui_settleMent::isFull(int32_t city, int32_t p) const {
    const auto key = static_cast<size_t>(city * 6 + p);
    const int32_t held = key < PlayerData::mCollect.size() ? PlayerData::mCollect[key] : 0;
    return held >= m_maxArray[static_cast<size_t>(p)];
}

void ui_settleMent::addPiece(int32_t city, int32_t key,
                             engine::OrderedMap<int32_t, int32_t>& counts) {
    const int32_t p = key - city * 6;
    const bool wasFull = isFull(city, p);
    PlayerData::addCollect(city, key, false, 0);
    if (!wasFull && isFull(city, p)) {
        if (collectLevel <= 0) Global::mBuildCollectIndex.push_back(key);
        if (static_cast<size_t>(key) < PlayerData::mCollectBuildItem.size())
            PlayerData::mCollectBuildItem[static_cast<size_t>(key)] = true;
    }
    counts[key] += 1;
}

void ui_settleMent::addToOverflow(int32_t city, int32_t chests) {
    const auto key = static_cast<size_t>(city * 6);
    if (key >= PlayerData::mOverFlowCollect.size()) return;
    int32_t& overflow = PlayerData::mOverFlowCollect[key];
    overflow = clampToInt32(int64_t{overflow} + chests);
}

void ui_settleMent::sharePieces() {
    const int32_t city = result_.room;
    if (city < 0 || city > kLastCityRoom || mChestBonus < 1) return;
    for (int p = 0; p < 6; ++p) {
        const auto key = static_cast<size_t>(city * 6 + p);
        shownHeld_[static_cast<size_t>(p)] =
            key < PlayerData::mCollect.size() ? PlayerData::mCollect[key] : 0;
    }
    piecesShared_ = true;
    const auto firstOpen = [&]() -> int32_t {
        for (int32_t p = 0; p < Global::mMaxBuildNum && p < 6; ++p)
            if (!isFull(city, p)) return p;
        return -1;
    };
    engine::OrderedMap<int32_t, int32_t>& counts = pieceCounts_;
    mCollectIndex = -1;
    if (const int32_t p = firstOpen(); p >= 0) {
        mCollectIndex = city * 6 + p;
        mCollectIndexList.push_back(mCollectIndex);
        counts.set(mCollectIndex, 0);
    }
    if (isFull(city, 5)) {
        // The collection is complete: every chest, and whatever the last piece held beyond its
        // maximum, goes to the city's overflow count.
        const auto last = static_cast<size_t>(city * 6 + 5);
        const int32_t held = last < PlayerData::mCollect.size() ? PlayerData::mCollect[last] : 0;
        addToOverflow(city, held + mChestBonus - m_maxArray[5]);
        return;
    }
    for (int32_t chest = 0; chest < mChestBonus; ++chest) {
        if (mCollectIndex < 0 || isFull(city, mCollectIndex - city * 6)) {
            const int32_t p = firstOpen();
            if (p < 0) {
                // No piece left to fill: this chest and all after it overflow.
                addToOverflow(city, mChestBonus - chest);
                break;
            }
            mCollectIndex = city * 6 + p;
            if (!counts.contains(mCollectIndex)) mCollectIndexList.push_back(mCollectIndex);
        }
        addPiece(city, mCollectIndex, counts);
    }
}

std::vector<FlyPropData> ui_settleMent::calculateSuiPianNum() {
    const int32_t city = result_.room;
    std::vector<FlyPropData> list;
    if (city < 0 || city > kLastCityRoom || mChestBonus < 1) return list;
    engine::Node* screen = mRoot.get();
    for (int32_t key : mCollectIndexList) {
        const int32_t p = key - city * 6;
        FlyPropData d;
        d.propId = 0;
        d.iconPath = "Sprite/UI/Collection/scene_" + std::to_string(city + 1) + "_collection_" +
                     std::to_string(p + 1);
        d.num = pieceCounts_.get(key);
        d.startPos = localOf(screen, "flyPos1");
        d.targetPos = worldOf(slot(p));
        d.propIdx = p;
        list.push_back(d);
    }
    return list;
}

std::vector<FlyPropData> ui_settleMent::GetFlyActivity() {
    std::vector<FlyPropData> list;
    const int kind = SettlementServices::eventKind();
    if (kind < 0 || ActivityPuzzleCount <= 0) return list;
    FlyPropData d;
    d.propId = 1;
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
