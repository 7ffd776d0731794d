#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/sdl/DrawRecorder.h"
#include "engine/sdl/OffscreenTarget.h"

// A frame drawn while its SDL calls are recorded, and the record replayed through SDL alone over
// an output painted a colour no frame shows: both must leave the same pixels.
namespace replaytest {

// Every pixel of the output, ARGB, row by row.
inline std::vector<uint32_t> outputPixels(engine::OffscreenTarget& target) {
    std::vector<uint32_t> pixels(static_cast<size_t>(target.width() * target.height()));
    SDL_Renderer* sdl = target.sdlRenderer();
    SDL_RenderSetViewport(sdl, nullptr);
    SDL_RenderSetClipRect(sdl, nullptr);
    EXPECT_EQ(SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                                   target.width() * 4),
              0)
        << SDL_GetError();
    return pixels;
}

// How many pixels differ, and where the first one is ("" when none does).
inline std::string difference(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b,
                              int width) {
    size_t differ = 0, first = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (a[i] != b[i] && differ++ == 0) first = i;
    if (differ == 0 && a.size() == b.size()) return "";
    return std::to_string(differ) + " pixels differ, the first at (" +
           std::to_string(first % static_cast<size_t>(width)) + ", " +
           std::to_string(first / static_cast<size_t>(width)) + ")";
}

// Draws the scene as it stands with a recorder, replays the record, and compares the pictures;
// returns the record for further checks.
inline engine::DrawRecorder expectReplayMatches(engine::OffscreenTarget& target,
                                                const std::string& what) {
    engine::DrawRecorder recording;
    target.renderer().setRecorder(&recording);
    target.renderer().render();
    target.renderer().setRecorder(nullptr);
    SDL_RenderFlush(target.sdlRenderer());
    const std::vector<uint32_t> drawn = outputPixels(target);

    SDL_Renderer* sdl = target.sdlRenderer();
    SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(sdl, 255, 0, 255, 255);
    SDL_RenderClear(sdl);
    SDL_RenderFlush(sdl);
    EXPECT_NE(outputPixels(target), drawn) << what << ": the output was painted over";
    // The replay sets every texture's modulation itself.
    for (const engine::DrawRecorder::Call& c : recording.calls())
        if (c.texture) {
            SDL_SetTextureColorMod(c.texture, 0, 255, 0);
            SDL_SetTextureAlphaMod(c.texture, 77);
        }

    recording.replay(sdl);
    SDL_RenderFlush(sdl);
    EXPECT_EQ(difference(outputPixels(target), drawn, target.width()), "") << what;
    EXPECT_FALSE(recording.empty()) << what;
    return recording;
}

}  // namespace replaytest
