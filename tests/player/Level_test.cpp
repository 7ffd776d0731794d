// A city's record in the save file: three 32-bit numbers, little-endian.
#include "player/Level.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

TEST(LevelRecord, IsItsVersionItsCityAndItsStarLevelInThatOrder) {
    Level level(4);
    level.m_curCollectLevel = 2;
    engine::BinaryWriter w;
    level.saveData(w);
    const std::vector<uint8_t> bytes = w.take();
    // 10000001 is 0x00989681, stored with its lowest byte first.
    const std::vector<uint8_t> expected = {0x81, 0x96, 0x98, 0x00,  // 10000001
                                           4,    0,    0,    0,    2, 0, 0, 0};
    EXPECT_EQ(bytes, expected);

    Level read;
    engine::BinaryReader r(bytes);
    read.loadData(r);
    EXPECT_EQ(read, level);
    // loadData must consume exactly its 12 bytes, because in a list of records the next one starts
    // right there.
    EXPECT_TRUE(r.atEnd());
}

TEST(LevelRecord, AShortRecordIsAReadError) {
    // Ten bytes: the star level has only two of its four, so the third read must throw instead of
    // returning a partial number.
    const std::vector<uint8_t> bytes = {0x81, 0x96, 0x98, 0x00, 4, 0, 0, 0, 2, 0};
    Level read;
    engine::BinaryReader r(bytes);
    EXPECT_THROW(read.loadData(r), engine::ReadError);
}

}  // namespace
