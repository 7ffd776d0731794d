// One 960 x 540 frame of 300 images (the game's own sprites, some placeholders and plain
// rectangles) and 100 texts in both faces through the software renderer, beside its own SDL
// calls replayed through SDL alone.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "FrameCounters.h"
#include "FrameReplay.h"
#include "engine/base/Resources.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Screen.h"
#include "engine/sdl/OffscreenTarget.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

// The RectTransform goes on first and gets its size and position here, so a caller that adds an
// Image or Text to the returned node finds the rectangle already set.
Node* placed(std::string_view name, Node* parent, Vec2 size, Vec2 pos) {
    Node* n = Node::create(name, parent);
    auto* rt = n->addComponent<RectTransform>();
    rt->sizeDelta = size;
    rt->setAnchoredPosition(pos);
    return n;
}

// The shipped sprites' paths ("Sprite/UI/Common/btn_ok"), in name order.
std::vector<std::string> shippedSprites() {
    std::vector<std::string> names;
    std::filesystem::path root = Resources::dataDir() / "Sprite";
    std::error_code ec;
    // The error_code overloads keep a missing or unreadable folder from throwing: the walk just
    // ends, and the caller gets the names found so far, or none.
    for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (it->path().extension() != ".png") continue;
        std::string rel = std::filesystem::relative(it->path(), Resources::dataDir()).string();
        // Cuts the four characters of ".png", since sprites are named without their extension.
        names.push_back(rel.substr(0, rel.size() - 4));
    }
    // The order of a directory walk is unspecified. Sorting makes an index pick the same sprite in
    // every run, so that runs draw the same frame.
    std::sort(names.begin(), names.end());
    return names;
}

void buildScene() {
    const std::vector<std::string> sprites = shippedSprites();
    Node* root = Node::create("Canvas");
    root->addComponent<RectTransform>();
    root->addComponent<Canvas>();
    for (int i = 0; i < 300; ++i) {
        // Multiplying and wrapping scatters the images without a random generator, so the layout
        // repeats exactly. Image 25 gets x = 925 % 900 - 450 = -425 and y = 1325 % 500 - 250 = 75.
        float x = static_cast<float>((i * 37) % 900) - 450,
              y = static_cast<float>((i * 53) % 500) - 250;
        // Five widths (40 to 88) and three heights (40 to 70) give 15 different sizes.
        Vec2 size{40.f + static_cast<float>(i % 5) * 12, 40.f + static_cast<float>(i % 3) * 15};
        auto* img = placed("Image", root, size, {x, y})->addComponent<Image>();
        // This test comes first and takes 38 of the 300 images, sharing five names (1, 9, 17, 25
        // and 33). The 75 multiples of 4 get no sprite, and the other 187 take shipped ones.
        if (i % 8 == 1)
            img->sprite = "Sprite/bench_" + std::to_string(i % 40);  // placeholders
        else if (i % 4 != 0 && !sprites.empty())
            img->sprite = sprites[static_cast<size_t>(i) % sprites.size()];
        img->color = {1, 1, 1, i % 7 == 0 ? 0.6f : 1.f};
    }
    for (int i = 0; i < 100; ++i) {
        float x = static_cast<float>((i * 71) % 800) - 400,
              y = static_cast<float>((i * 29) % 480) - 240;
        auto* t = placed("Text", root, {160, 30}, {x, y})->addComponent<Text>();
        t->text = "Score " + std::to_string(1000 + i * 17);
        // The sizes cycle through 18, 21 and 24.
        t->fontSize = 18 + i % 3 * 3;
        t->alignment = TextAnchor::MiddleCenter;
        t->outline = i % 5 == 0;
        if (i % 2 == 0) t->font = "display";
    }
}

void BM_RenderFrame(benchmark::State& state) {
    // The library may call this function several times, so each call starts from an empty engine.
    // The data folder must be set before buildScene(), which lists the sprites in it.
    Engine::reset();
    Screen::reset();
    Resources::setDataDir(BINGO_DATA_DIR);
    OffscreenTarget target(960, 540);
    if (!target.ok()) {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    buildScene();
    if (shippedSprites().empty()) {
        state.SkipWithError("no sprites under the data folder");
        return;
    }
    target.renderer().render();  // warms the caches
    // SDL may queue draw calls. Flushing here keeps the warm-up's work out of the first measured
    // frame.
    SDL_RenderFlush(target.sdlRenderer());
    bench::FramePhases phases;
    bench::ReplayBeside replay(target);
    for (auto _ : state) {
        // The flush is part of the measured phase, so the time covers carrying out the SDL calls
        // and not just queuing them.
        phases.draw([&] {
            target.renderer().render();
            SDL_RenderFlush(target.sdlRenderer());
        });
        state.PauseTiming();
        replay.sample();
        state.ResumeTiming();
    }
    // No step phase is measured here, so no "step" counters appear, and "frameMs" equals "drawMs".
    phases.report(state);
    replay.report(state, phases);
    if (const char* out = std::getenv("BINGO_BENCH_SHOT")) target.renderer().savePng(out, nullptr);
    // The scene is dropped while the target still exists; the target itself goes when the function
    // returns.
    Engine::reset();
    Screen::reset();
}

}  // namespace

BENCHMARK(BM_RenderFrame)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
