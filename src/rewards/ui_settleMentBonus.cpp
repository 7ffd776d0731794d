// What a round earned: the winnings, their grant and the share-out of the chests.
#include <algorithm>
#include <limits>

#include "core/GameData.h"
#include "core/Global.h"
#include "core/Hooks.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "player/LevelManager.h"
#include "player/NativeMethd.h"
#include "player/PlayerData.h"
#include "rewards/LevelUpRecord.h"
#include "rewards/ui_settleMent.h"

namespace {

constexpr int kLastCityRoom = 99;
constexpr int kCollectMerryKind = 3;  // its event item icon is drawn larger

int32_t clampToInt32(int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, 0, std::numeric_limits<int32_t>::max()));
}

// Truncation toward zero of a single-precision value, held inside the 32-bit range.
int32_t truncFloat(float v) {
    if (!(v > 0)) return 0;
    if (v >= 2147483520.0f) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(v);
}

const CollectReward* collectRow(int32_t city, int32_t star) {
    const auto* rows = GameData::mCollectReward.find(city);
    if (rows == nullptr || star < 0 || static_cast<size_t>(star) >= rows->size()) return nullptr;
    return (*rows)[static_cast<size_t>(star)].get();
}

engine::Vec3 localOf(engine::Node* root, std::string_view path) {
    engine::Node* n = root ? root->find(path) : nullptr;
    return n ? n->localPosition() : engine::Vec3{};
}

engine::Vec3 worldOf(engine::Node* n) {
    return n ? n->position() : engine::Vec3{};
}

}  // namespace

void ui_settleMent::setBaseBonus(int32_t keyNum, const BoardBingoMap& mBingoBoardNum,
                                 bool doubleExp, bool doubleMoney, const UsedItem& usedItem,
                                 int32_t actionPuzzleCount) {
    if (winningsGranted_) {
        engine::Log::error("ui_settleMent::setBaseBonus: the round's results came twice");
        return;
    }
    winningsGranted_ = true;
    isDoubleMoney = doubleMoney;
    if (!setCollectContext() ||
        !computeWinnings(keyNum, mBingoBoardNum, doubleExp, usedItem, actionPuzzleCount)) {
        // Nothing sound can be shown or granted: the round ends without winnings.
        clearWinnings();
        backMain();
        return;
    }
    grantWinnings();
    countStatistics();
    if (!withoutScreen_) startOpeningSequence();
}

void ui_settleMent::grantWithoutScreen(int32_t keyNum, const BoardBingoMap& mBingoBoardNum,
                                       bool doubleExp, bool doubleMoney, const UsedItem& usedItem,
                                       int32_t actionPuzzleCount) {
    engine::Node* holder = engine::Node::create("UI_SettleMent (no screen)");
    auto* settle = holder->addComponent<ui_settleMent>();
    settle->withoutScreen_ = true;
    settle->setBaseBonus(keyNum, mBingoBoardNum, doubleExp, doubleMoney, usedItem,
                         actionPuzzleCount);
    holder->destroy();
}

void ui_settleMent::clearWinnings() {
    mExpNonus = mMoneyBonus = mChipBonus = mChestBonus = mBingoNum = 0;
    ActivityPuzzleCount = 0;
    initialChip.clear();
    mChipBonus1.clear();
    itemBouns = {};
}

bool ui_settleMent::setCollectContext() {
    const int32_t room = Global::mCurFightLevel;
    if (room >= 0 && room <= kLastCityRoom) {
        collectLevel = LevelManager::getCollectLevel(room);
        const CollectReward* row = collectRow(room, collectLevel);
        if (row == nullptr) {
            engine::Log::error("ui_settleMent: no collection row of city " + std::to_string(room) +
                               " at star level " + std::to_string(collectLevel));
            return false;
        }
        m_maxArray = row->m_condition;
        const float rate = 1.0f + static_cast<float>(row->m_buffValue / 100);
        if (collectLevel >= 1) m_coinsRate = rate;
        if (collectLevel >= 2) m_chipRate = rate;
        return true;
    }
    const int32_t city = PlayerData::mCityCount - 1;
    const CollectReward* row = collectRow(city, LevelManager::getCollectLevel(city));
    if (row == nullptr) {
        engine::Log::error("ui_settleMent: no collection row of the last city " +
                           std::to_string(city));
        return false;
    }
    m_maxArray = row->m_condition;
    return true;
}

std::optional<ui_settleMent::RoomRow> ui_settleMent::roomRow(bool& baseCoins) const {
    const int32_t room = Global::mCurFightLevel;
    const levelData* level = GameData::mLevelData.find(room);
    if (level == nullptr) {
        engine::Log::error("ui_settleMent: no level row for room " + std::to_string(room));
        return std::nullopt;
    }
    const GameMode mode = Global::mCurGameMode;
    baseCoins = mode >= GameMode_normal && mode <= GameMode_treasure4;
    if (mode < GameMode_treasure1 || mode > GameMode_treasure4)
        return RoomRow{level->mRewardMoney, level->mPrice, level->ratio};
    const NewModeConfig* config = level->m_newModeData
                                      ? level->m_newModeData->find(Global::getDataIdByModeId(mode))
                                      : nullptr;
    if (config == nullptr) {
        engine::Log::error("ui_settleMent: room " + std::to_string(room) + " has no mode " +
                           std::to_string(static_cast<int>(mode)));
        return std::nullopt;
    }
    return RoomRow{config->mRewardMoney, config->mPrice, config->ratio};
}

bool ui_settleMent::computeWinnings(int32_t keyNum, const BoardBingoMap& boards, bool doubleExp,
                                    const UsedItem& usedItem, int32_t actionPuzzleCount) {
    bool baseCoins = false;
    const std::optional<RoomRow> row = roomRow(baseCoins);
    if (!row) return false;
    ActivityPuzzleCount = actionPuzzleCount;
    itemBouns = usedItem;

    int64_t num = 0;
    for (const auto& [card, lines] : boards) num += std::max(lines, 0);
    int64_t coins = 0;
    if (num >= 1 && baseCoins)
        coins = int64_t{row->rewardMoney} + Global::mExtraMoneyBouns +
                num * int64_t{Global::mExtraBingoMoneyBouns};
    mExpNonus = clampToInt32(int64_t{keyNum} * (doubleExp ? 2 : 1));
    for (int32_t bag : usedItem.usedMoneyBouns) coins += int64_t{bag} * (isDoubleMoney ? 2 : 1);
    if (Global::mCurFightLevel <= kLastCityRoom) mChestBonus = std::max(usedItem.boxCount, 0);
    mBingoNum = clampToInt32(num);

    // The chips of a line follow the room's price; the product is taken in single precision.
    const int32_t unit = truncFloat(row->ratio * static_cast<float>(row->price));
    int64_t chips = 0;
    listBetTiers(boards, unit, chips);

    const int64_t bet = Global::mRatioNum;
    mMoneyBonus = clampToInt32(bet * truncFloat(m_coinsRate * static_cast<float>(coins)));
    mChipBonus = clampToInt32(
        bet * truncFloat(m_chipRate * static_cast<float>(chips + Global::mExtraChipBouns)));
    return true;
}

void ui_settleMent::listBetTiers(const BoardBingoMap& boards, int32_t unit, int64_t& chips) {
    for (int tier = 1; tier <= 5; ++tier) {
        int64_t count = 0;
        for (const auto& [card, lines] : boards) {
            if (tier < 5 && lines >= tier) ++count;
            if (tier == 5 && lines >= 5) count += lines - 4;
        }
        if (count == 0) break;
        const int64_t tierChips = count * unit;
        initialChip.push_back(clampToInt32(tierChips));
        mChipBonus1.push_back(clampToInt32(tierChips * Global::mRatioNum));
        chips += tierChips;
    }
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
    const int32_t room = Global::mCurFightLevel;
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
    const int32_t city = Global::mCurFightLevel;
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
    const int32_t city = Global::mCurFightLevel;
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
    d.targetPos = worldOf(screen ? screen->find("flyPos2") : nullptr);
    d.sizeDetail = kind == kCollectMerryKind ? 0.6f : 1.0f;
    list.push_back(d);
    return list;
}
