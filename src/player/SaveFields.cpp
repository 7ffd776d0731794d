// The save file's fields: little-endian, in one fixed order. Later fields are optional; a reader
// that meets the end of the data before a group keeps the values it already holds.

#include "player/SaveFields.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/Global.h"
#include "player/PlayerDataDetail.h"

using engine::BinaryReader;
using engine::BinaryWriter;
using engine::DateTime;
using engine::ReadError;

namespace save_fields {
namespace {

// Upper bound of a list whose length only the data limits.
constexpr int32_t kMaxEntries = 1 << 22;
constexpr int32_t kMaxGiftWords = 1024;  // far beyond any shop table

// Drops the fraction toward zero and limits the result to 32 bits: 12.9 gives 12, -3.7 gives -3
// and 1e12 gives 2147483647. NaN is answered first and the clamp is done on the double, because
// casting NaN or a value out of range to an integer is undefined in C++.
int32_t wholeNumber(double v) {
    if (std::isnan(v)) return 0;
    return player_detail::clampInt32(
        static_cast<int64_t>(std::clamp(std::trunc(v), double{std::numeric_limits<int32_t>::min()},
                                        double{std::numeric_limits<int32_t>::max()})));
}

// Text that is no date ends the load here rather than leaving a default in its place; readAll adds
// the field's name to the message.
DateTime parseDate(const std::string& text) {
    if (auto d = DateTime::parse(text)) return *d;
    throw ReadError("bad date text \"" + text + "\"");
}

// Does not return: callers go straight on to use the count after calling it.
void badCount(int32_t n) {
    throw ReadError("bad count " + std::to_string(n));
}

// ---- encodings of one value ----

struct I32 {
    static constexpr SaveType kType = SaveType::I32;
    // The least an entry takes in the file. List hands it to readCount for the ByPosition and
    // Append fills, so an encoding without kMinBytes does not compile as an element of such a
    // list.
    static constexpr size_t kMinBytes = 4;
    static void put(BinaryWriter& w, int32_t v) { w.writeI32(v); }
    static int32_t get(BinaryReader& r) { return r.readI32(); }
};

// A masked balance: stored as its plain value.
struct Guarded {
    static constexpr SaveType kType = SaveType::I32;
    static void put(BinaryWriter& w, const GuardedInt& v) { w.writeI32(v.get()); }
    static GuardedInt get(BinaryReader& r) { return GuardedInt(r.readI32()); }
};

struct I64 {
    static constexpr SaveType kType = SaveType::I64;
    static void put(BinaryWriter& w, int64_t v) { w.writeI64(v); }
    static int64_t get(BinaryReader& r) { return r.readI64(); }
};

struct F64 {
    static constexpr SaveType kType = SaveType::F64;
    static constexpr size_t kMinBytes = 8;
    static void put(BinaryWriter& w, double v) { w.writeF64(v); }
    static double get(BinaryReader& r) { return r.readF64(); }
};

struct Bool {
    static constexpr SaveType kType = SaveType::Bool;
    static constexpr size_t kMinBytes = 1;
    static void put(BinaryWriter& w, bool v) { w.writeBool(v); }
    static bool get(BinaryReader& r) { return r.readBool(); }
};

struct Text {
    static constexpr SaveType kType = SaveType::Text;
    static void put(BinaryWriter& w, const std::string& v) { w.writeString(v); }
    static std::string get(BinaryReader& r) { return r.readString(); }
};

struct Date {
    static constexpr SaveType kType = SaveType::Date;
    // The text varies in length, so this is only a lower bound for the entries of a date list.
    static constexpr size_t kMinBytes = 1;
    static void put(BinaryWriter& w, const DateTime& d) { w.writeString(d.toString()); }
    static DateTime get(BinaryReader& r) { return parseDate(r.readString()); }
};

// Read as any date; the writer keeps the invariant form.
struct InvariantDate {
    static constexpr SaveType kType = SaveType::InvariantDate;
    static void put(BinaryWriter& w, const DateTime& d) { w.writeString(d.toInvariantString()); }
    // Reading goes through the same parser as Date, so DateTime::parse has to accept both text
    // forms.
    static DateTime get(BinaryReader& r) { return Date::get(r); }
};

// A time kept in double precision in memory; the file keeps whole seconds.
struct WholeSeconds {
    static constexpr SaveType kType = SaveType::WholeSeconds;
    // The fraction is lost with each save and load: 90.7 is written as 90 and comes back as 90.0.
    static void put(BinaryWriter& w, double v) { w.writeI32(wholeNumber(v)); }
    static double get(BinaryReader& r) { return r.readI32(); }
};

struct Minutes {
    static constexpr SaveType kType = SaveType::Minutes;
    static void put(BinaryWriter& w, const engine::TimeSpan& v) { w.writeF64(v.totalMinutes()); }
    // Written with its fraction but read back as whole minutes: 1.75 returns as 1. Infinity and
    // NaN become 0, so a damaged number cannot reach the time span.
    static engine::TimeSpan get(BinaryReader& r) {
        const double minutes = r.readF64();
        return engine::TimeSpan::fromMinutes(std::isfinite(minutes) ? std::trunc(minutes) : 0);
    }
};

// ---- codecs of one member ----

template <class E, auto M>
struct Scalar {
    // M is a pointer to a member of PlayerState given as a template argument. Each member thus
    // gets its own pair of static functions, whose plain addresses can stand in the table without
    // any object behind them.
    static constexpr SaveType kType = E::kType;
    static void write(BinaryWriter& w, const SaveSource& s) { E::put(w, s.player.*M); }
    static void read(BinaryReader& r, const SaveTarget& t) { t.player.*M = E::get(r); }
};

// How a counted list is read back.
enum class Fill {
    ByPosition,         // into the list as it stands; a count beyond its length is damage
    ByPositionChecked,  // the same, and the file may stop inside the entries
    Append,             // appended
    AppendChecked,      // appended while data remains, up to the count
    ReplaceChecked,     // the list emptied first, then appended while data remains
};

template <class E, Fill F, auto M>
struct List {
    static constexpr SaveType kType = SaveType::List;
    // The count written is the length held now, also for arrays of fixed length. The fill mode
    // affects reading alone, so changing it leaves the bytes of the file as they are.
    static void write(BinaryWriter& w, const SaveSource& s) {
        const auto& list = s.player.*M;
        w.writeI32(static_cast<int32_t>(list.size()));
        for (const auto& v : list) E::put(w, v);
    }
    static void read(BinaryReader& r, const SaveTarget& t) {
        auto& list = t.player.*M;
        if constexpr (F == Fill::ByPosition) {
            // The list's own length is the limit, so a list that can grow must have its size
            // before this runs, as readAll arranges for mItemGetTime. Slots past the count keep
            // what they hold: a count of 10 for the 12 slots of mItemNum leaves slots 10 and 11
            // alone.
            const int32_t n = r.readCount(static_cast<int32_t>(list.size()), E::kMinBytes);
            for (int32_t i = 0; i < n; ++i) list[static_cast<size_t>(i)] = E::get(r);
        } else if constexpr (F == Fill::ByPositionChecked) {
            // The count is read plainly, since here the entries may run out before it is reached.
            // The sign is tested first, because a negative number cast to size_t would turn into a
            // huge one.
            const int32_t n = r.readI32();
            if (n < 0 || static_cast<size_t>(n) > list.size())
                throw ReadError("count " + std::to_string(n) + " beyond a list of " +
                                std::to_string(list.size()));
            for (int32_t i = 0; i < n && !r.atEnd(); ++i) list[static_cast<size_t>(i)] = E::get(r);
        } else if constexpr (F == Fill::Append) {
            // Entries go behind those already held. Reading a file with 3 entries into a target
            // that has 3 gives 6, so a load needs a state whose appended lists are still empty.
            const int32_t n = r.readCount(kMaxEntries, E::kMinBytes);
            for (int32_t i = 0; i < n; ++i) list.push_back(E::get(r));
        } else {
            // m_canMakeBeerItem starts with five zeros; without the clear, five saved entries
            // would land behind them and make ten. The list is emptied before the count is
            // examined, so a bad count leaves it empty.
            if constexpr (F == Fill::ReplaceChecked) list.clear();
            const int32_t n = r.readI32();
            if (n < 0 || n > kMaxEntries) badCount(n);
            for (int32_t i = 0; i < n && !r.atEnd(); ++i) list.push_back(E::get(r));
        }
    }
};

// 32-bit numbers without a count; a checked list may stop at the end of the data.
template <bool Checked, auto M>
struct Fixed {
    // With no count in the file, the length of the array in PlayerState is part of the format. The
    // 15 numbers of playCustomsPassCount take 60 bytes; making that array longer would swallow the
    // start of the fields behind it in existing files.
    static constexpr SaveType kType = SaveType::FixedInts;
    static void write(BinaryWriter& w, const SaveSource& s) {
        for (int32_t v : s.player.*M) w.writeI32(v);
    }
    static void read(BinaryReader& r, const SaveTarget& t) {
        for (int32_t& v : t.player.*M) {
            // The end is looked for between numbers, and those not reached keep their held values.
            if (Checked && r.atEnd()) return;
            v = r.readI32();
        }
    }
};

void putIntMap(BinaryWriter& w, const engine::OrderedMap<int32_t, int32_t>& map) {
    w.writeI32(static_cast<int32_t>(map.size()));
    for (const auto& [key, value] : map) {
        w.writeI32(key);
        w.writeI32(value);
    }
}

void getIntMap(BinaryReader& r, engine::OrderedMap<int32_t, int32_t>& map) {
    // Eight bytes are the least per entry: four for the key and four for the value.
    const int32_t n = r.readCount(kMaxEntries, 8);
    for (int32_t i = 0; i < n; ++i) {
        // The key is read in a statement of its own. C++ does not fix the order in which arguments
        // are evaluated, so two reads inside one call could swap key and value. Keys that the file
        // does not name stay in the map.
        const int32_t key = r.readI32();
        map.set(key, r.readI32());
    }
}

template <auto M>
struct IntMap {
    static constexpr SaveType kType = SaveType::Map;
    static void write(BinaryWriter& w, const SaveSource& s) { putIntMap(w, s.player.*M); }
    static void read(BinaryReader& r, const SaveTarget& t) { getIntMap(r, t.player.*M); }
};

// These aliases bind the encoding and leave the member as the one open parameter, which is the
// shape MEMBER needs for its Codec argument.
template <auto M>
using Int = Scalar<I32, M>;
template <auto M>
using Balance = Scalar<Guarded, M>;
template <auto M>
using Long = Scalar<I64, M>;
template <auto M>
using Double = Scalar<F64, M>;
template <auto M>
using Flag = Scalar<Bool, M>;
template <auto M>
using Str = Scalar<Text, M>;
template <auto M>
using When = Scalar<Date, M>;
template <auto M>
using InvariantWhen = Scalar<InvariantDate, M>;
template <auto M>
using Seconds = Scalar<WholeSeconds, M>;
template <auto M>
using Span = Scalar<Minutes, M>;

// ---- codecs of their own ----

// The writer's data version: kept for other readers, not used by this one.
struct DataVersion {
    static constexpr SaveType kType = SaveType::Version;
    static void write(BinaryWriter& w, const SaveSource& s) { w.writeString(s.player.CurVersion); }
    // The text has to be consumed even though it is dropped, or the next field would start in the
    // middle of it. CurVersion keeps the value it holds, and that is what the next save writes.
    static void read(BinaryReader& r, const SaveTarget&) { r.readString(); }
};

// An empty text keeps the date held.
struct InviteStart {
    static constexpr SaveType kType = SaveType::Date;
    static void write(BinaryWriter& w, const SaveSource& s) {
        Date::put(w, s.player.mRecivedInviteStartTime);
    }
    static void read(BinaryReader& r, const SaveTarget& t) {
        const std::string start = r.readString();
        if (!start.empty()) t.player.mRecivedInviteStartTime = parseDate(start);
    }
};

// Per room, the rounds played per game mode; a mode is one byte.
struct PlaysByMode {
    static constexpr SaveType kType = SaveType::List;
    static void write(BinaryWriter& w, const SaveSource& s) {
        w.writeI32(static_cast<int32_t>(s.player.playNewModePassCount.size()));
        for (const ModePlayCountMap& room : s.player.playNewModePassCount) {
            w.writeI32(static_cast<int32_t>(room.size()));
            for (const auto& [mode, count] : room) {
                // A mode has to fit in one byte; a GameMode value above 255 would be cut here and
                // read back as another mode.
                w.writeByte(static_cast<uint8_t>(mode));
                w.writeI32(count);
            }
        }
    }
    static void read(BinaryReader& r, const SaveTarget& t) {
        // The minimum sizes follow the layout: a room takes at least the 4 bytes of its own count,
        // and a mode takes 5, one for the mode and four for its number of plays. Rooms are
        // appended, so the target's list should be empty beforehand.
        const int32_t rooms = r.readCount(kMaxEntries, 4);
        for (int32_t i = 0; i < rooms; ++i) {
            ModePlayCountMap room;
            const int32_t modes = r.readCount(kMaxEntries, 5);
            for (int32_t k = 0; k < modes; ++k) {
                // The byte is cast without a check against the known modes, so a mode this build
                // does not know stays in the map and is written again by the next save.
                const auto mode = static_cast<GameMode>(r.readByte());
                room.set(mode, r.readI32());
            }
            t.player.playNewModePassCount.push_back(std::move(room));
        }
    }
};

// Activation times by event id; the file may stop inside the entries.
struct ActiveTimes {
    static constexpr SaveType kType = SaveType::Map;
    static void write(BinaryWriter& w, const SaveSource& s) {
        w.writeI32(static_cast<int32_t>(s.player.m_activeTime.size()));
        for (const auto& [id, when] : s.player.m_activeTime) {
            w.writeI32(id);
            Date::put(w, when);
        }
    }
    static void read(BinaryReader& r, const SaveTarget& t) {
        // Read without a minimum entry size, because the data may end before the count is used up.
        // Entries already read are then kept.
        const int32_t n = r.readI32();
        if (n < 0 || n > kMaxEntries) badCount(n);
        for (int32_t i = 0; i < n && !r.atEnd(); ++i) {
            const int32_t id = r.readI32();
            t.player.m_activeTime.set(id, Date::get(r));
        }
    }
};

// The one-time bits of ids from 64 on: a word count, then the words. A later build may keep
// more words than this one knows: they are read past and left out.
struct GiftHighWords {
    static constexpr SaveType kType = SaveType::List;
    static void write(BinaryWriter& w, const SaveSource& s) {
        w.writeI32(static_cast<int32_t>(s.player.mGiftHigh.size()));
        for (uint64_t word : s.player.mGiftHigh) w.writeI64(static_cast<int64_t>(word));
    }
    static void read(BinaryReader& r, const SaveTarget& t) {
        auto& words = t.player.mGiftHigh;
        const int32_t n = r.readCount(kMaxGiftWords, 8);
        // The loop runs over the file's count and not the array's length, so that the next row
        // starts at the right byte. With a count of 3, words 0 and 1 are stored and the third is
        // read and dropped; with a count of 1, word 1 keeps its held value.
        for (int32_t i = 0; i < n; ++i) {
            const auto word = static_cast<uint64_t>(r.readI64());
            if (static_cast<size_t>(i) < words.size()) words[static_cast<size_t>(i)] = word;
        }
    }
};

// The per-city lists of the task block in their file order (today's, then the total), and the
// maps that replaced them; map i holds what list i held.
template <class State>
auto cityLists(State& s) {
    // The order here is the order in the file, and it must match cityMaps entry by entry, since
    // prepareForSave pairs the two by index. Swapping two lines would load one counter into
    // another without any error. With a const state the pointers come out const, so one function
    // serves both reading and writing.
    return std::array{&s.UsePropTimesInIslandList,    &s.t_UsePropTimesInIslandList,
                      &s.DaubBingosInIslandList,      &s.t_DaubBingosInIslandList,
                      &s.PlayMatchsInIslandList,      &s.t_PlayMatchsInIslandList,
                      &s.EarnCoinsInIslandList,       &s.t_EarnCoinsInIslandList,
                      &s.EarnCreditsInIslandList,     &s.t_EarnCreditsInIslandList,
                      &s.GetDoubleBingoInIslandList,  &s.t_GetDoubleBingoInIslandList,
                      &s.GetTrippleBingoInIslandList, &s.t_GetTrippleBingoInIslandList,
                      &s.GetQuadBingoInIslandList,    &s.t_GetQuadBingoInIslandList,
                      &s.GetJackpotBingoInIslandList, &s.t_GetJackpotBingoInIslandList,
                      &s.GetCollectionsInIslandList,  &s.t_GetCollectionsInIslandList};
}

template <class State>
auto cityMaps(State& s) {
    // Also the file order of row 85. A new counter has to go into both functions at the same
    // index, and it changes the layout of rows 51 and 85.
    return std::array{&s.UsePropTimesInIslandDic,    &s.t_UsePropTimesInIslandDic,
                      &s.DaubBingosInIslandDic,      &s.t_DaubBingosInIslandDic,
                      &s.PlayMatchsInIslandDic,      &s.t_PlayMatchsInIslandDic,
                      &s.EarnCoinsInIslandDic,       &s.t_EarnCoinsInIslandDic,
                      &s.EarnCreditsInIslandDic,     &s.t_EarnCreditsInIslandDic,
                      &s.GetDoubleBingoInIslandDic,  &s.t_GetDoubleBingoInIslandDic,
                      &s.GetTrippleBingoInIslandDic, &s.t_GetTrippleBingoInIslandDic,
                      &s.GetQuadBingoInIslandDic,    &s.t_GetQuadBingoInIslandDic,
                      &s.GetJackpotBingoInIslandDic, &s.t_GetJackpotBingoInIslandDic,
                      &s.GetCollectionsInIslandDic,  &s.t_GetCollectionsInIslandDic};
}

// The lists interleaved by city: for each city, its entry of every list.
struct CityLists {
    static constexpr SaveType kType = SaveType::FixedInts;
    static void write(BinaryWriter& w, const SaveSource& s) {
        const auto lists = cityLists(s.player);
        // The city is the outer loop. There are 20 lists, so the number for city 3 in list 4
        // (PlayMatchsInIslandList) is number 3 * 20 + 4 = 64 of the block, counted from 0. The 10
        // cities make 200 numbers, or 800 bytes, with no count before them.
        for (size_t city = 0; city < lists[0]->size(); ++city) {
            for (const CityCounterList* list : lists) w.writeI32((*list)[city]);
        }
    }
    static void read(BinaryReader& r, const SaveTarget& t) {
        const auto lists = cityLists(t.player);
        for (size_t city = 0; city < lists[0]->size(); ++city) {
            for (CityCounterList* list : lists) (*list)[city] = r.readI32();
        }
    }
};

struct CityMaps {
    static constexpr SaveType kType = SaveType::Map;
    static void write(BinaryWriter& w, const SaveSource& s) {
        // Each map carries its own count, so 20 empty maps still take 80 bytes. Cities are stored
        // by key here, which frees this row from the ten positions of the older lists.
        for (const CityCounterMap* map : cityMaps(s.player)) putIntMap(w, *map);
    }
    static void read(BinaryReader& r, const SaveTarget& t) {
        for (CityCounterMap* map : cityMaps(t.player)) getIntMap(r, *map);
    }
};

struct CityRecords {
    // The block gets no length of its own in this row. LevelManager's reader therefore has to
    // consume exactly what its writer produced, or the rows behind it are read from the wrong
    // place; the same holds for the album's pair below.
    static constexpr SaveType kType = SaveType::Block;
    static void write(BinaryWriter& w, const SaveSource& s) {
        LevelManager::writeWithBinary(w, s.levels);
    }
    static void read(BinaryReader& r, const SaveTarget& t) {
        LevelManager::readWithBinary(r, t.levels);
    }
};

struct Album {
    static constexpr SaveType kType = SaveType::Block;
    static void write(BinaryWriter& w, const SaveSource& s) { s.album.SaveToFile(w); }
    static void read(BinaryReader& r, const SaveTarget& t) { t.album.LoadFromData(r); }
};

// ---- fallbacks, migrations and clamps ----

void drawTasks(const SaveTarget& t) {
    // Hangs on the first field of row 51 alone, so the tasks are drawn once for a missing block
    // and not once per field.
    player_detail::drawDailyTasks(t.player);
}

void migrateAchievements(const SaveTarget& t) {
    // Called at row 63, after row 51 had its turn, so the achievement states by position are
    // already loaded if the file has them. Moving the map's row ahead of that block would migrate
    // from defaults.
    player_detail::migrateAchievements(t.player);
}

void noShopFreeGift(const SaveTarget& t) {
    // An absent field normally keeps the value held by the target; this one is reset, so a flag
    // already set there does not survive a file that lacks the row.
    t.player.mIsShopDailyFreeGiftGet = false;
}

void noGiftToday(const SaveTarget& t) {
    // Row 145 shares the presence of row 144, so a file without them resets the flag and the id
    // together.
    t.player.mTodayGiftId = -1;
}

void padCollect(const SaveTarget& t) {
    auto& collect = t.player.mCollect;
    // Grows the list and never shortens it: a file with more entries than there are rows keeps
    // them. Afterwards an index below collectRowCount() is in range.
    if (collect.size() < player_detail::collectRowCount())
        collect.resize(player_detail::collectRowCount(), 0);
}

void padRooms(const SaveTarget& t) {
    auto& rooms = t.player.playNewModePassCount;
    // As a settle hook this also runs when row 77 is absent, so a file that ends before that row
    // still gets an empty map per room.
    if (rooms.size() < player_detail::roomRowCount()) rooms.resize(player_detail::roomRowCount());
}

// The hint used to be a timer; a file from then gets a stock of hint uses instead.
void hintTimerToUses(const SaveTarget& t) {
    // Hung on row 49 although the timer is row 13: run any earlier, the stock set here would be
    // overwritten by the read of mTipTimes. A timer of 300 with 3 uses in the file ends as 24
    // uses. The timer becomes -1, which fails this test, so the next load does not hand out the
    // stock again.
    if (t.player.mTipTime <= 1.0) return;
    t.player.mTipTime = -1.0;
    t.player.mTipTimes = 24;
}

template <auto M>
void notBelowZero(PlayerState& s, DateTime) {
    // One template serves plain numbers and guarded balances; the latter have to go through get
    // and set. A stored -5 becomes 0, and positive values pass unchanged. The date parameter is
    // there to fit the signature of the clamp hook.
    auto& v = s.*M;
    if constexpr (std::is_same_v<std::remove_reference_t<decltype(v)>, GuardedInt>)
        v.set(std::max(0, v.get()));
    else
        v = std::max(0, v);
}

void stockNotBelowZero(PlayerState& s, DateTime) {
    // Each slot is judged by itself, so one negative stock does not disturb the others.
    for (int32_t& stock : s.mItemNum) stock = std::max(0, stock);
}

int32_t levelInRange(int32_t level) {
    // Kept apart from clampLevel so that clampExp can apply the same range to a level not yet
    // corrected.
    return std::clamp(level, 1, player_detail::kTopLevel);
}

void clampLevel(PlayerState& s, DateTime) {
    s.mLevel = levelInRange(s.mLevel);
}

// Below what the level needs; the level as its own clamp leaves it.
void clampExp(PlayerState& s, DateTime) {
    // mExp stands before mLevel in the table, so clampAll gets here while the level may still be
    // out of range. A level of 3 allows 0 to 149; a damaged level of 0 counts as 1 and allows 0 to
    // 49. Using the raw level 0 would give an upper bound of -1, below the lower one.
    s.mExp.set(std::clamp(s.mExp.get(), 0, levelInRange(s.mLevel) * 50 - 1));
}

void saleNotAfterNow(PlayerState& s, DateTime now) {
    // A start in the future, as after the device clock was set back, is pulled to now; earlier
    // dates stay as they are.
    if (s.mNewPlayerShopTime > now) s.mNewPlayerShopTime = now;
}

// ---- the table ----

struct Hooks {
    // Stands in for the read when readAll finds the field's group missing; without it the target
    // keeps its value.
    void (*absent)(const SaveTarget&) = nullptr;
    // Runs in readAll after the field was read or found absent, so it may rely on this field and
    // those above it, but not on later ones.
    void (*settle)(const SaveTarget&) = nullptr;
    // Called from clampAll alone and given just the player state and the time. Table rows name
    // these hooks by designated initialisers, which C++ wants in declaration order, so reordering
    // the three breaks rows that set two, such as row 49.
    void (*clamp)(PlayerState&, DateTime) = nullptr;
};

template <class C>
constexpr SaveField field(int row, std::string_view name, Presence presence, Hooks hooks = {}) {
    // Takes the addresses of the codec's static functions, so the table is constant data needing
    // no start-up code. The values are positional and have to follow the member order of
    // SaveField.
    return {row,      name,         C::kType,     presence,   &C::write,
            &C::read, hooks.absent, hooks.settle, hooks.clamp};
}

// One member: its name is the member's own.
#define MEMBER(row, Codec, member, presence, ...) \
    field<Codec<&PlayerState::member>>(row, #member, Presence::presence, Hooks{__VA_ARGS__})
// Separate from MEMBER because List takes an encoding and a fill mode besides the member. The
// member's name is turned into text for error messages; the file holds no names, so renaming a
// member leaves the format alone.
#define LIST(row, E, fill, member, presence, ...)                                      \
    field<List<E, Fill::fill, &PlayerState::member>>(row, #member, Presence::presence, \
                                                     Hooks{__VA_ARGS__})

template <auto M>
using FixedInts = Fixed<false, M>;
template <auto M>
using FixedIntsChecked = Fixed<true, M>;

// The order of the entries is the file format: no field carries a tag, so an entry inserted,
// removed or moved shifts the bytes after it for every existing file. New fields go at the end as
// Opens, where older files have simply run out. An InGroup entry shares the presence decided by
// the nearest entry above that is not InGroup. Entries with the same row number form one block for
// writeRow and readRow.
constexpr SaveField kFields[] = {
    MEMBER(1, Balance, mMoney, Required, .clamp = notBelowZero<&PlayerState::mMoney>),
    MEMBER(2, Balance, mChip, Required, .clamp = notBelowZero<&PlayerState::mChip>),
    MEMBER(3, Balance, mExp, Required, .clamp = clampExp),
    MEMBER(4, Int, mLevel, Required, .clamp = clampLevel),
    LIST(5, I32, ByPosition, mItemNum, Required, .clamp = stockNotBelowZero),
    MEMBER(6, Int, mBingoCount, Required),
    MEMBER(7, Int, mCardCount, Required),
    MEMBER(8, Seconds, mCreateTime, Required),
    MEMBER(9, Int, mCityCount, Required),
    MEMBER(10, Int, mFinishCollect, Required),
    MEMBER(11, Str, mHeadIcon, Required),
    LIST(12, I32, Append, mCollect, Required, .settle = padCollect),
    MEMBER(13, Double, mTipTime, Required),
    MEMBER(14, Double, mDefenTime, Required),
    MEMBER(15, Double, mLastDay, Required),
    // One completion day per city item, by position.
    LIST(16, I32, ByPosition, mItemGetTime, EndsFile),
    MEMBER(17, Seconds, mLastRecoveTime, InGroup),
    MEMBER(18, Flag, mTeach, EndsFile),
    MEMBER(19, Flag, mTeachGame2, Opens),
    MEMBER(20, Flag, mTeachGame3, InGroup),
    MEMBER(21, Flag, mTeachGame4, Opens),
    MEMBER(22, When, mLastSignInTime, Opens),
    MEMBER(23, Int, continuousSignInDay, InGroup),
    MEMBER(24, Flag, isGetDailySignRew, InGroup),
    MEMBER(25, When, mLastSpinBounsTime, Opens),
    MEMBER(26, Int, spinBonusDailyVideo, InGroup),
    MEMBER(27, Flag, noMoreRateToday, Opens),
    MEMBER(28, Flag, noMoreRateForever, InGroup),
    MEMBER(29, Int, maybeLaterCounter, InGroup),
    MEMBER(30, When, lastKeyNoThx, Opens),
    MEMBER(31, Int, playAfterTeach2Count, Opens),
    MEMBER(32, Int, mShopVideoCount, Opens),
    MEMBER(33, When, mLastShopVideoTime, InGroup),
    MEMBER(34, Long, mGift, Opens),
    MEMBER(35, When, m_firstLoginTime, Opens),
    MEMBER(36, Flag, m_isVip, InGroup),
    MEMBER(37, Flag, m_getVipToday, InGroup),
    MEMBER(38, Int, isOldPlayer, Opens),
    MEMBER(39, FixedIntsChecked, playCustomsPassCount, Opens),
    field<DataVersion>(40, "CurVersion", Presence::Opens),
    MEMBER(41, Flag, mCanReciveChip, Opens),
    MEMBER(42, Flag, isBugOneLuckScale, Opens),
    MEMBER(43, Flag, isBugTwoLuckScale, Opens),
    MEMBER(44, When, LeastBugLuckScaleTime, Opens),
    MEMBER(45, Flag, isShowLuckScale, Opens),
    MEMBER(46, Int, mCityPreviewCount, Opens),
    MEMBER(47, Str, mHeadBg, Opens),
    MEMBER(48, Str, mHeadFrame, Opens),
    MEMBER(49, Int, mTipTimes, Opens, .settle = hintTimerToUses,
           .clamp = notBelowZero<&PlayerState::mTipTimes>),
    MEMBER(50, Flag, isOpenTip, Opens),

    // The task and achievement block, whole or absent.
    MEMBER(51, FixedInts, taskList, Opens, .absent = drawTasks),
    MEMBER(51, FixedInts, taskListState, InGroup),
    MEMBER(51, FixedInts, achievementListState, InGroup),
    MEMBER(51, Int, EarnCoins, InGroup),
    MEMBER(51, Int, t_EarnCoins, InGroup),
    MEMBER(51, Int, EarnCredits, InGroup),
    MEMBER(51, Int, t_EarnCredits, InGroup),
    MEMBER(51, Int, UsePropTImes, InGroup),
    MEMBER(51, Int, t_UsePropTImes, InGroup),
    MEMBER(51, Int, DaubBingos, InGroup),
    MEMBER(51, Int, t_DaubBingos, InGroup),
    MEMBER(51, Int, PlayMatchs, InGroup),
    MEMBER(51, Int, t_PlayMatchs, InGroup),
    MEMBER(51, Int, GetDoubleBingo, InGroup),
    MEMBER(51, Int, GetTrippleBingo, InGroup),
    MEMBER(51, Int, GetQuadBingo, InGroup),
    MEMBER(51, Int, GetJackpotBingo, InGroup),
    MEMBER(51, Int, GetCollections, InGroup),
    MEMBER(51, Flag, IsLingquFirstDailyPresent, InGroup),
    MEMBER(51, Flag, IsLingquSecendDailyPresent, InGroup),
    field<CityLists>(51, "InIslandList", Presence::InGroup),
    MEMBER(51, Int, WatchAdsTimes, InGroup),
    MEMBER(51, Int, t_WatchAdsTimes, InGroup),

    MEMBER(52, Flag, mTeachLastStep, Opens),
    LIST(53, Bool, ByPositionChecked, mCollectBuildItem, Opens),
    MEMBER(54, Flag, mIsGiftOver, Opens),
    MEMBER(55, Int, mFreePassBundle, Opens),
    MEMBER(56, Int, mPayPassBundle, Opens),
    MEMBER(57, Flag, mBuyPassBundle, Opens),
    MEMBER(58, Balance, mTicket, Opens, .clamp = notBelowZero<&PlayerState::mTicket>),
    MEMBER(59, Int, m_payCount, Opens),
    MEMBER(60, Flag, mSpinTeach, Opens),
    LIST(61, F64, ByPositionChecked, mGiftCountTime, Opens),
    MEMBER(62, InvariantWhen, mNewPlayerShopTime, Opens, .clamp = saleNotAfterNow),
    // An older file keeps the achievement states by position only.
    MEMBER(63, IntMap, newachievementListState, Opens, .absent = migrateAchievements),
    MEMBER(64, Int, giftbag, Opens),
    MEMBER(65, Flag, isRemoveAds, Opens),
    MEMBER(66, Flag, mSecondGame, Opens),
    MEMBER(67, Int, WatchAdsGetDoubleChip, Opens),
    MEMBER(68, Int, WatchAdsGetItem, Opens),
    MEMBER(69, Int, freeChiptime, Opens),
    MEMBER(70, Int, VipConut, Opens),
    MEMBER(71, Flag, mFollowFacebook, Opens),
    MEMBER(72, Flag, buyTipsToday, Opens),
    MEMBER(73, Str, mAccountId, InGroup),
    MEMBER(74, Str, mAccountType, InGroup),
    MEMBER(75, Str, mAccountName, InGroup),
    MEMBER(76, Flag, mAutoUseItem, InGroup),
    field<PlaysByMode>(77, "playNewModePassCount", Presence::Opens, {.settle = padRooms}),
    MEMBER(78, Flag, mIsTeachNewMode, Opens),
    MEMBER(79, Int, isPopUpToday, Opens),
    MEMBER(80, Int, isFacebookpopup, Opens),
    MEMBER(81, Int, m_beerMakeNum, Opens),
    LIST(82, I32, ReplaceChecked, m_canMakeBeerItem, Opens),
    MEMBER(83, Int, m_freeReceiveState, Opens),
    MEMBER(84, Int, m_payReceiveState, Opens),
    field<CityMaps>(85, "InIslandDic", Presence::Opens),
    field<CityRecords>(86, "m_playerLevelData", Presence::Opens),
    MEMBER(87, Span, OnlineTIme, Opens),
    MEMBER(88, Int, OnlineTimeCount, InGroup),
    MEMBER(89, Flag, m_isLevelUp, Opens),
    MEMBER(90, Flag, IsLingquFirstWeeklyPresent, Opens),
    MEMBER(91, Flag, IsLingquSecondWeeklyPresent, InGroup),
    MEMBER(92, Int, weeklyPoint, InGroup),
    MEMBER(93, Int, m_settleGiftInterval, Opens),
    LIST(94, I32, AppendChecked, mOverFlowCollect, Opens),
    field<Album>(95, "Collection", Presence::Opens),
    MEMBER(96, Int, m_tradePuzzle, Opens),
    MEMBER(97, Int, m_round, Opens),
    MEMBER(98, Int, m_receiveState, Opens),
    field<ActiveTimes>(99, "m_activeTime", Presence::Opens),
    MEMBER(100, Int, m_preActiveEventType, Opens),
    MEMBER(101, Int, m_preActiveEventDataType, Opens),
    MEMBER(102, Int, m_fbFansCount, Opens),
    MEMBER(103, Int, faceBookDailyReward, Opens),
    MEMBER(104, Flag, faceBookClicked, Opens),
    LIST(105, Bool, ByPositionChecked, m_fbReceiveState, Opens),
    MEMBER(106, Int, m_increaseItem, Opens),
    LIST(107, Bool, ByPositionChecked, m_increaseReceiveState, Opens),
    MEMBER(108, Int, m_blackFridayItemNum, Opens),
    MEMBER(109, Int, mRatio, Opens),
    MEMBER(110, Int, mCardNum, Opens),
    MEMBER(111, Int, m_freeRotateSpin, Opens),
    MEMBER(112, Int, m_spinScoreNum, InGroup),
    LIST(113, Date, ByPosition, m_giftDatetime, InGroup),
    LIST(114, I32, ByPosition, m_usedTicketList, InGroup),
    LIST(115, Bool, ByPosition, m_spinReceiveState, InGroup),
    MEMBER(116, Int, m_showOpenNewGame, Opens),
    MEMBER(117, Flag, m_hasPopChooseRate, Opens),
    MEMBER(118, Int, m_mapGiftInterval, Opens),
    MEMBER(119, Int, m_shopPopInterval, Opens),
    MEMBER(120, Int, m_weekendItem, Opens),
    MEMBER(121, Int, m_weekReceiveState, Opens),
    MEMBER(122, When, m_freeTime, Opens),
    MEMBER(123, Int, m_monthDailyCount, Opens),
    MEMBER(124, Int, m_month, Opens),
    MEMBER(125, Int, m_weekendCount, Opens),
    MEMBER(126, Flag, openedFbGroup, Opens),
    MEMBER(127, Int, m_IndependenceItemNum, Opens),
    MEMBER(128, Int, mIndependenceGiftReceiveState, Opens),
    MEMBER(129, Long, mHadDoubleBuy, Opens),
    MEMBER(130, Str, mMyInviteCode, Opens),
    LIST(131, I32, Append, mReceivedInviteReward, InGroup),
    field<InviteStart>(132, "mRecivedInviteStartTime", Presence::InGroup),
    MEMBER(133, Flag, mInviteAccepted, InGroup),
    MEMBER(134, Int, adsBtnShowCount, Opens),
    MEMBER(135, Int, adsCount, Opens),
    MEMBER(136, Int, m_christmas2022Num, Opens),
    MEMBER(137, Int, mChristmas2022GiftReceiveState, InGroup),
    MEMBER(138, Flag, mFollowDiscord, Opens),
    MEMBER(139, Flag, mStpatricksdayGifthasBought, Opens),
    MEMBER(140, Int, exitActivityPageAdsCount, Opens),
    MEMBER(141, Int, m_Easter2023Num, Opens),
    MEMBER(142, Int, mEaster2023GiftReceiveState, InGroup),
    MEMBER(143, Int, mSummerGiftUnlockCount, Opens),
    // Today's shop gift is only trusted from a file that says what it is.
    MEMBER(144, Flag, mIsShopDailyFreeGiftGet, Opens, .absent = noShopFreeGift),
    MEMBER(145, Int, mTodayGiftId, InGroup, .absent = noGiftToday),
    field<GiftHighWords>(146, "mGiftHigh", Presence::Opens),
    MEMBER(147, Flag, mStarterRewardTaken, Opens),
    MEMBER(148, When, m_weekGiftEnd, Opens),
};

#undef LIST
#undef MEMBER

}  // namespace

// The view stays valid for the whole run, as the array behind it is static.
std::span<const SaveField> table() {
    return kFields;
}

// Presence plays no part in writing: each field is written, so a new file has every group.
// prepareForSave is not called here; encodeSave and saveToFile run it first.
void writeAll(BinaryWriter& w, const SaveSource& s) {
    for (const SaveField& f : kFields) f.write(w, s);
}

// Reads straight into the target, which keeps the fields read so far if a later one throws. Values
// are not brought into range here: clampAll is a separate step, which needs the current time.
void readAll(BinaryReader& r, const SaveTarget& t) {
    // The completion days are stored by position into one slot per city item.
    const size_t itemSlots = static_cast<size_t>(std::max(0, Global::mMaxLevel)) * 6;
    // Row 16 is filled by position and refuses a count beyond the list's length, so the slots have
    // to exist first. With mMaxLevel at 10 there are 60 of them; a list that is already longer
    // keeps its length, and a negative maximum counts as 0.
    if (t.player.mItemGetTime.size() < itemSlots) t.player.mItemGetTime.resize(itemSlots, 0);
    // Declared outside the try block so that the handler can still tell which field was being
    // read.
    const SaveField* at = kFields;
    try {
        // Carried from one entry to the next. If the data ends after row 21, row 22 finds the end
        // and sets this to false, rows 23 and 24 follow it without looking, and row 25 looks
        // again.
        bool present = true;
        for (; at != std::end(kFields); ++at) {
            switch (at->presence) {
                case Presence::Required:
                    // The end is not tested for a required field, so data that is too short is
                    // left to the reader to refuse.
                    present = true;
                    break;
                case Presence::EndsFile:
                    // A file may properly end here. The return also passes over the absent and
                    // settle hooks of this field and those below.
                    if (r.atEnd()) return;
                    present = true;
                    break;
                case Presence::Opens:
                    present = !r.atEnd();
                    break;
                case Presence::InGroup:
                    // Keeps the decision of the group's first field. Once a group has begun, its
                    // other fields are read without a test for the end, so a file cannot leave off
                    // between them unless a codec allows for it itself.
                    break;
            }
            if (present)
                at->read(r, t);
            else if (at->absent)
                at->absent(t);
            // Outside the presence test on purpose: the hint conversion and the room padding are
            // needed most for files that lack their rows.
            if (at->settle) at->settle(t);
        }
    } catch (const ReadError& e) {
        // Thrown again as the same type, which parseSave catches, with the field in front: a count
        // of -1 in row 82 reads "m_canMakeBeerItem: bad count -1".
        throw ReadError(std::string(at->name) + ": " + e.what());
    }
}

void writeRow(BinaryWriter& w, const SaveSource& s, int row) {
    // The whole table is walked because several entries may share a row number, as in the task
    // block of row 51. A number that no entry has writes nothing.
    for (const SaveField& f : kFields) {
        if (f.row == row) f.write(w, s);
    }
}

void readRow(BinaryReader& r, const SaveTarget& t, int row) {
    for (const SaveField& f : kFields) {
        // Reads the row as if it were present: no test for the end, and no absent or settle hook.
        // The data must hold the full block as writeRow lays it out.
        if (f.row == row) f.read(r, t);
    }
}

void clampAll(PlayerState& s, DateTime now) {
    // Runs in table order, so a hook that depends on a field further down must allow for its
    // unclamped value, as clampExp does. The city records and the album are not touched.
    for (const SaveField& f : kFields) {
        if (f.clamp) f.clamp(s, now);
    }
}

void prepareForSave(PlayerState& s) {
    // Zero means not decided yet. The first save settles it from the tutorial flag, 1 while
    // mTeachGame2 is still set and 2 otherwise, and later saves keep that answer even when the
    // flag changes.
    if (s.isOldPlayer == 0) s.isOldPlayer = s.mTeachGame2 ? 1 : 2;
    // Every key from its list (the lists hold the totals; a key a map held already is replaced).
    if (!s.UsePropTimesInIslandDic.empty()) return;
    // Reached only while the first map is empty, which stands for the whole set. The copy gives
    // every map the keys 0 to 9, zeros included, so the first map is no longer empty and the next
    // save of this state leaves the maps alone. Without that, counts made in the maps since would
    // be overwritten by the old lists.
    const auto lists = cityLists(s);
    const auto maps = cityMaps(s);
    for (size_t i = 0; i < maps.size(); ++i) {
        for (size_t city = 0; city < lists[i]->size(); ++city)
            maps[i]->set(static_cast<int32_t>(city), (*lists[i])[city]);
    }
}

}  // namespace save_fields
