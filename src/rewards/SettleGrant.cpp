/*
 * Pays a round's winnings into the player's data. grant adds lines, coins, chips and experience,
 * notes a level gained, then hands the chests to sharePieces, and saves once at the end.
 * sharePieces fills the city's slots one chest at a time, rereading the stored counts after each
 * piece, and sends what finds no place to the overflow. The collection tables are flat lists
 * shared by all cities and indexed through keyOf.
 */
#include "rewards/SettleGrant.h"

#include <algorithm>
#include <limits>

#include "core/Global.h"
#include "player/NativeMethd.h"
#include "player/PlayerData.h"
#include "rewards/LevelUpRecord.h"
#include "rewards/SettleWinnings.h"

namespace settleGrant {

namespace {

constexpr int32_t kSlots = 6;

int32_t clampToInt32(int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, 0, std::numeric_limits<int32_t>::max()));
}

// Six keys per city: city 2, slot 3 is key 15. A negative result wraps to a huge size_t, which the
// callers' size checks then turn away.
size_t keyOf(int32_t city, int32_t p) {
    return static_cast<size_t>(city * kSlots + p);
}

int32_t held(size_t key) {
    return key < PlayerData::mCollect.size() ? PlayerData::mCollect[key] : 0;
}

// p also indexes c.max, so it must lie in 0 to 5.
bool isFull(const Chests& c, int32_t p) {
    return held(keyOf(c.city, p)) >= c.max[static_cast<size_t>(p)];
}

// Gives -1 when all open slots are full, even if slots not yet open still have room.
int32_t firstOpen(const Chests& c) {
    for (int32_t p = 0; p < c.openSlots && p < kSlots; ++p)
        if (!isFull(c, p)) return p;
    return -1;
}

void addToOverflow(int32_t city, int32_t chests) {
    // The city's overflow is a single count, kept under the key of its slot 0.
    const size_t key = keyOf(city, 0);
    if (key >= PlayerData::mOverFlowCollect.size()) return;
    int32_t& overflow = PlayerData::mOverFlowCollect[key];
    overflow = clampToInt32(int64_t{overflow} + chests);
}

void addPiece(const Chests& c, int32_t key, PieceShare& s) {
    const int32_t p = key - c.city * kSlots;
    // Taken before the piece is added, so a building is marked and queued only by the piece that
    // completes it, not by a later one.
    const bool wasFull = isFull(c, p);
    PlayerData::addCollect(c.city, key, false, 0);
    if (!wasFull && isFull(c, p)) {
        if (c.celebrate) Global::mBuildCollectIndex.push_back(key);
        if (static_cast<size_t>(key) < PlayerData::mCollectBuildItem.size())
            PlayerData::mCollectBuildItem[static_cast<size_t>(key)] = true;
    }
    s.counts[key] += 1;
}

}  // namespace

std::optional<PieceShare> sharePieces(const Chests& c) {
    // An empty result means there was nothing to share; a share whose chests all overflowed is
    // still returned.
    if (c.city < 0 || c.city > kLastCityRoom || c.chests < 1) return std::nullopt;
    PieceShare s;
    for (int32_t p = 0; p < kSlots; ++p)
        s.heldBefore[static_cast<size_t>(p)] = held(keyOf(c.city, p));
    if (const int32_t p = firstOpen(c); p >= 0) {
        s.lastKey = c.city * kSlots + p;
        s.keys.push_back(s.lastKey);
        // The first open slot is listed with a count of 0 before any piece is added, so the loop
        // below does not list its key twice.
        s.counts.set(s.lastKey, 0);
    }
    if (isFull(c, kSlots - 1)) {
        // The collection is complete: every chest, and whatever the last piece held beyond its
        // maximum, goes to the city's overflow count.
        addToOverflow(c.city, held(keyOf(c.city, kSlots - 1)) + c.chests - c.max[kSlots - 1]);
        return s;
    }
    for (int32_t chest = 0; chest < c.chests; ++chest) {
        // Stays on one slot until it is full. With a maximum of 10 and 9 held, three chests put
        // one piece here and two in the next open slot, if that has room.
        if (s.lastKey < 0 || isFull(c, s.lastKey - c.city * kSlots)) {
            const int32_t p = firstOpen(c);
            if (p < 0) {
                // No piece left to fill: this chest and all after it overflow.
                addToOverflow(c.city, c.chests - chest);
                break;
            }
            s.lastKey = c.city * kSlots + p;
            if (!s.counts.contains(s.lastKey)) s.keys.push_back(s.lastKey);
        }
        addPiece(c, s.lastKey, s);
    }
    return s;
}

std::optional<PieceShare> grant(const RoundResult& result, const SettleWinnings& won) {
    // Read before addExp, which may raise mLevel; the comparison below needs the old value.
    const int32_t before = PlayerData::mLevel;
    LevelUpRecord::noteLevelBefore(before);
    PlayerData::addBingoNum(won.bingos, false);
    PlayerData::addMoney(won.coins, false);
    PlayerData::addChip(won.chips, false);
    PlayerData::addExp(won.exp, false);
    if (PlayerData::mLevel > before) {
        PlayerData::m_isLevelUp = true;
        LevelUpRecord::remember();
    }
    std::optional<PieceShare> pieces = sharePieces({.city = result.room,
                                                    .chests = won.chests,
                                                    .max = won.maxArray,
                                                    .openSlots = Global::mMaxBuildNum,
                                                    .celebrate = won.collectLevel <= 0});
    // Comes after the share-out, so this save holds the pieces and the overflow along with the
    // winnings.
    PlayerData::saveToFile();
    return pieces;
}

void countStatistics(const RoundResult& result, const SettleWinnings& won) {
    // Sent ahead of the tutorial check, so a round without a line is reported even when the room's
    // statistics are skipped.
    if (won.bingos == 0 && !PlayerData::mTeachGame2) NativeMethd::onEvent("count_ognib", "param,1");
    if (!PlayerData::mTeachLastStep) return;
    PlayerData::AddEarnCoins(result.room, won.coins);
    PlayerData::AddEarnCredits(result.room, won.chips);
    PlayerData::AddGetCollection(result.room, won.chests);
}

int32_t shownHeld(int32_t city, int p, int32_t max) {
    const size_t key = keyOf(city, p);
    if (key >= PlayerData::mCollect.size()) return 0;
    // A reference on purpose: the lowered count is written back to the player's data, not just
    // shown. Nothing is saved here.
    int32_t& stored = PlayerData::mCollect[key];
    stored = std::min(stored, max);
    return stored;
}

}  // namespace settleGrant
