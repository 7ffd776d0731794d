#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/base/BinaryIO.h"
#include "engine/base/OrderedMap.h"

// Progress of the collection album events: the round reached, the state of its two pages and
// the pieces collected per album item. One live instance; the save file carries it as a block.
class Collection {
  public:
    Collection() = default;

    static Collection& Instance();

    // Album round (0-based) to the pieces of each item of its pages, in page order.
    engine::OrderedMap<int32_t, std::vector<int32_t>> correspondingPageReward;
    int32_t allDebris = 0;
    int32_t curLevel = 0;
    int32_t FirstBoxIsLinqqu = 0;   // page 0: 0 collecting, 1 reward ready, 2 claimed
    int32_t SecondBoxIsLingqu = 0;  // page 1
    int32_t version = 1;

    // Event pieces live in PlayerData::m_tradePuzzle; adding saves the player file.
    static void AddDebris(int32_t num);
    static int32_t GetDebrisNum();
    // State of page 0 or 1; -1 for any other page.
    int32_t isGetTwoReward(int32_t page) const;
    void RefreshPage(int32_t page, int32_t state);
    // list[0] is the item index in round page. False when the item already has targetNum pieces
    // (or does not exist); otherwise one piece more, a save, and true.
    bool AddSuiPian(int32_t page, const std::vector<int32_t>& list, int32_t targetNum);
    // The stored piece list of a round, built for the running album when the map is empty;
    // null for a round the map does not hold.
    std::vector<int32_t>* getDescribeNum(int32_t page);
    void ClearData();

    void SaveToFile(engine::BinaryWriter& writer) const;
    // Reads nothing at the end of the data; throws engine::ReadError on a damaged block.
    void LoadFromData(engine::BinaryReader& reader);

    bool operator==(const Collection&) const = default;

  private:
    static inline std::atomic<Collection*> s_instance{nullptr};
    static inline std::unique_ptr<Collection> s_owner;
    static inline std::mutex Padlock;
};
