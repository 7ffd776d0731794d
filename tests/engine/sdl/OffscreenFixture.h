#pragma once

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../ui/UiTestSupport.h"
#include "engine/sdl/OffscreenTarget.h"
#include "support/TestDataFolder.h"

namespace offscreentest {

// A 960 x 540 offscreen picture over a data folder of its own, with the interface helpers.
class OffscreenTest : public uitest::UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        ASSERT_TRUE(target_.ok());
    }

    // A PNG of one colour under the data folder.
    void putPng(const std::string& rel, int w, int h, SDL_Color c) {
        std::filesystem::create_directories((data_.path() / rel).parent_path());
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(s, nullptr);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a));
        ASSERT_EQ(IMG_SavePNG(s, (data_.path() / rel).string().c_str()), 0);
        SDL_FreeSurface(s);
    }

    testsupport::TestDataFolder data_;
    engine::OffscreenTarget target_{960, 540};
};

}  // namespace offscreentest
