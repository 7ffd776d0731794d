#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/GameLoader.h"
#include "core/Global.h"
#include "engine/base/Resources.h"
#include "player/PlayerData.h"
#include "support/LoadedState.h"
#include "support/TestUserFolder.h"

namespace testsupport {

// The shipped tables loaded and a new player whose saves go to a temporary user folder; both
// cleared again after the test.
class ShippedTablesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Resources::setDataDir(BINGO_DATA_DIR);
        clearLoadedState();
        ASSERT_TRUE(zub::Common::GameLoader::initData(&error_)) << error_;  // the save follows
        Global::mWritePath = folder_.path().string() + "/playerData";
        PlayerData::resetState();
        PlayerData::setSaveEnabled(true);
    }
    void TearDown() override {
        PlayerData::resetState();
        clearLoadedState();
    }

    TestUserFolder folder_;
    std::string error_;
};

}  // namespace testsupport
