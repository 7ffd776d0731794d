// The clips the game ships load in the mixer the windowed game plays them through: short
// effects, and music ("bgm...") as loops of under a minute.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

TEST(ShippedClips, EveryClipLoadsAndIsAShortEffect) {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);  // decoding needs no sound card
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) GTEST_SKIP() << SDL_GetError();
    constexpr int kRate = 44100;
    if (Mix_OpenAudio(kRate, AUDIO_S16SYS, 2, 1024) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        GTEST_SKIP() << Mix_GetError();
    }
    std::vector<std::filesystem::path> clips;
    for (const auto& e : std::filesystem::directory_iterator(BINGO_DATA_DIR "/audio"))
        if (e.path().extension() == ".wav") clips.push_back(e.path());
    EXPECT_GT(clips.size(), 20u);
    for (const auto& clip : clips) {
        Mix_Chunk* c = Mix_LoadWAV(clip.string().c_str());
        ASSERT_NE(c, nullptr) << clip << ": " << Mix_GetError();
        double seconds = static_cast<double>(c->alen) / (kRate * 2 * 2);
        // Music is "bgm_..." or a window's own "..._bgm".
        const std::string stem = clip.stem().string();
        const bool music = stem.starts_with("bgm") || stem.ends_with("_bgm");
        EXPECT_GT(seconds, 0.03) << clip;
        EXPECT_LT(seconds, music ? 60 : 2.5)
            << clip << (music ? " is a short loop" : " is an effect");
        Mix_FreeChunk(c);
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace
