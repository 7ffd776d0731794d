#pragma once

// The save file as one ordered table: every stored field once, with its encoding, whether a
// shorter file may lack it, what it falls back to then, and how its value is brought into range
// after a read. The writer and the reader both walk this table, so a field is added, moved or
// changed in one place.

#include <cstdint>
#include <span>
#include <string_view>

#include "engine/base/BinaryIO.h"
#include "engine/base/DateTime.h"
#include "player/Collection.h"
#include "player/LevelManager.h"
#include "player/PlayerState.h"

namespace save_fields {

// How a field is laid out in the file.
enum class SaveType : uint8_t {
    I32,
    I64,
    F64,
    Bool,
    Text,
    Date,           // the "en-US" general form of a date and time
    InvariantDate,  // the invariant form of a date and time
    WholeSeconds,   // a double kept as a whole 32-bit number
    Minutes,        // a time span as a double count of minutes
    Version,        // the writer's data version: written, read past
    FixedInts,      // 32-bit numbers without a count
    List,           // a 32-bit count, then the entries
    Map,            // a 32-bit count, then key and value pairs
    Block,          // another part's own layout
};

// Whether a shorter file, written before the field existed, may end before it.
enum class Presence : uint8_t {
    Required,  // always there: a file that ends before it is damaged
    EndsFile,  // a file may end before it; nothing after it is then read, no fallback runs
    Opens,     // opens an optional group: the group is read only while data remains
    InGroup,   // read with the group the fields before it opened
};

// What the writer encodes and the reader fills: the player state, the city records, the album.
struct SaveSource {
    const PlayerState& player;
    const LevelMap& levels;
    const Collection& album;
};
struct SaveTarget {
    PlayerState& player;
    LevelMap& levels;
    Collection& album;
};

struct SaveField {
    int row;                // its place in the file, from 1
    std::string_view name;  // the member it stores
    SaveType type;
    Presence presence;
    void (*write)(engine::BinaryWriter&, const SaveSource&);
    void (*read)(engine::BinaryReader&, const SaveTarget&);  // throws engine::ReadError
    // When a shorter file lacks it; none keeps the value the target held before the read.
    void (*absent)(const SaveTarget&) = nullptr;
    // After the field, whether it was read or absent (a migration or a padding).
    void (*settle)(const SaveTarget&) = nullptr;
    // Brings a read value into its meaningful range (a damaged or edited file).
    void (*clamp)(PlayerState&, engine::DateTime now) = nullptr;
};

// Every field in file order.
std::span<const SaveField> table();

// The whole file.
void writeAll(engine::BinaryWriter& w, const SaveSource& s);
// Reads over the target, which holds what the fields absent from a shorter file keep. Throws
// engine::ReadError naming the field on damaged data.
void readAll(engine::BinaryReader& r, const SaveTarget& t);

// The fields of one row, read as a whole (no field of it may be missing).
void writeRow(engine::BinaryWriter& w, const SaveSource& s, int row);
void readRow(engine::BinaryReader& r, const SaveTarget& t, int row);

// Every field's clamp, in file order.
void clampAll(PlayerState& s, engine::DateTime now);

// The state a save writes: the player class fixed by the first save that finds it unset, and
// the per-city counters of an older file moved from their lists into the maps.
void prepareForSave(PlayerState& s);

}  // namespace save_fields
