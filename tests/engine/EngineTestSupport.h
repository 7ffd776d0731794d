#pragma once

#include <gtest/gtest.h>

#include "engine/scene/Engine.h"

namespace enginetest {

// Every test starts from an empty world and steps frames by hand with an exact dt.
class EngineTest : public ::testing::Test {
  protected:
    static constexpr double kDt = 1.0 / 64.0;
    void SetUp() override { engine::Engine::reset(); }
    void TearDown() override { engine::Engine::reset(); }
    void steps(int n, double dt = kDt) {
        for (int i = 0; i < n; ++i) engine::Engine::get().step(dt);
    }
};

}  // namespace enginetest
