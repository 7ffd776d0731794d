/*
 * Keeps the album progress in one shared instance and moves it to and from the player's save data.
 * The piece counts are created on first access from the album configuration, and AddSuiPian
 * changes them through the pointer that getDescribeNum returns. AddDebris works on PlayerData
 * instead; both save the player file after a change.
 */
#include "player/Collection.h"

#include <array>

#include "core/GameData.h"
#include "player/PlayerData.h"
#include "player/PlayerDataDetail.h"

namespace {

// Upper bound of a count in the album block; the data bounds it further.
constexpr int32_t kMaxEntries = 1 << 20;

}  // namespace

// Double-checked creation: the acquire load pairs with the release store, so a thread that sees
// the pointer also sees the finished object. The second check, under the lock, keeps two threads
// arriving together from creating two instances.
Collection& Collection::Instance() {
    Collection* instance = s_instance.load(std::memory_order_acquire);
    if (instance != nullptr) return *instance;
    std::lock_guard lock(Padlock);
    instance = s_instance.load(std::memory_order_relaxed);
    if (instance == nullptr) {
        s_owner = std::make_unique<Collection>();
        instance = s_owner.get();
        s_instance.store(instance, std::memory_order_release);
    }
    return *instance;
}

void Collection::AddDebris(int32_t num) {
    // The sum goes into m_tradePuzzle; allDebris is not touched here.
    PlayerData::m_tradePuzzle = player_detail::addClamped(PlayerData::m_tradePuzzle, num);
    PlayerData::saveToFile();
}

int32_t Collection::GetDebrisNum() {
    return PlayerData::m_tradePuzzle;
}

int32_t Collection::isGetTwoReward(int32_t page) const {
    if (page == 0) return FirstBoxIsLinqqu;
    if (page == 1) return SecondBoxIsLingqu;
    return -1;
}

void Collection::RefreshPage(int32_t page, int32_t state) {
    if (page == 0) FirstBoxIsLinqqu = state;
    if (page == 1) SecondBoxIsLingqu = state;
}

// With targetNum 3, an item at 2 goes to 3 and is saved; the next call returns false and writes
// nothing. Only list[0] is used, and a negative or too large index is refused before it reaches
// the vector.
bool Collection::AddSuiPian(int32_t page, const std::vector<int32_t>& list, int32_t targetNum) {
    std::vector<int32_t>* pieces = getDescribeNum(page);
    if (pieces == nullptr || list.empty() || list[0] < 0 ||
        static_cast<size_t>(list[0]) >= pieces->size())
        return false;
    int32_t& count = (*pieces)[static_cast<size_t>(list[0])];
    if (count >= targetNum) return false;
    count += 1;
    PlayerData::saveToFile();
    return true;
}

std::vector<int32_t>* Collection::getDescribeNum(int32_t page) {
    // Built only while the map is empty, so loaded progress is not overwritten with zeros.
    if (correspondingPageReward.empty()) {
        const auto& rounds = GameData::mCollectionActivityData;
        for (int32_t r = 0; r < static_cast<int32_t>(rounds.size()); ++r) {
            const auto* round = rounds.find(r);
            if (round == nullptr || !*round) continue;
            size_t items = 0;
            // The items of all pages share one flat list: pages of 4 and 5 items give 9 zeros, and
            // the first item of the second page has index 4. Missing pages add nothing.
            for (const auto& pageEntry : (*round)->pageDIc) {
                if (pageEntry.second) items += pageEntry.second->ItemDatas.size();
            }
            correspondingPageReward.set(r, std::vector<int32_t>(items, 0));
        }
    }
    return correspondingPageReward.find(page);
}

// The emptied map makes the next getDescribeNum build fresh zero lists. The version and the event
// pieces in PlayerData stay.
void Collection::ClearData() {
    allDebris = 0;
    curLevel = 0;
    FirstBoxIsLinqqu = 0;
    SecondBoxIsLingqu = 0;
    correspondingPageReward.clear();
}

namespace {

// The album's numbers in file order, ahead of its pages; the writer and the reader both walk it.
constexpr std::array<int32_t Collection::*, 5> kSavedNumbers = {
    &Collection::version, &Collection::allDebris, &Collection::curLevel,
    &Collection::FirstBoxIsLinqqu, &Collection::SecondBoxIsLingqu};

}  // namespace

// Writes the five numbers, the number of rounds, then for each round its key, its length and its
// counts. One round 0 with pieces 2 and 0 becomes 1, 0, 2, 2, 0 after the five numbers.
// LoadFromData must read in the same order.
void Collection::SaveToFile(engine::BinaryWriter& writer) const {
    for (int32_t Collection::*field : kSavedNumbers) writer.writeI32(this->*field);
    writer.writeI32(static_cast<int32_t>(correspondingPageReward.size()));
    for (const auto& [round, pieces] : correspondingPageReward) {
        writer.writeI32(round);
        writer.writeI32(static_cast<int32_t>(pieces.size()));
        for (int32_t count : pieces) writer.writeI32(count);
    }
}

void Collection::LoadFromData(engine::BinaryReader& reader) {
    // A file written before albums existed ends here.
    if (reader.atEnd()) return;
    for (int32_t Collection::*field : kSavedNumbers) this->*field = reader.readI32();
    // A round takes at least 8 bytes, its key and its length, and each piece count below takes 4.
    const int32_t rounds = reader.readCount(kMaxEntries, 8);
    for (int32_t i = 0; i < rounds; ++i) {
        const int32_t round = reader.readI32();
        const int32_t n = reader.readCount(kMaxEntries, 4);
        std::vector<int32_t> pieces;
        pieces.reserve(static_cast<size_t>(n));
        for (int32_t k = 0; k < n; ++k) pieces.push_back(reader.readI32());
        correspondingPageReward.set(round, std::move(pieces));
    }
}
