#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "engine/base/Math.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace uitest {

// An empty world at the reference screen size with a root "Canvas"; frames are stepped by hand
// with an exact dt.
class UiTest : public ::testing::Test {
  protected:
    static constexpr double kDt = 1.0 / 64.0;

    void SetUp() override {
        engine::Engine::reset();
        engine::Screen::reset();
        canvasNode = engine::Node::create("Canvas");
        canvasRect = canvasNode->addComponent<engine::RectTransform>();
        canvas = canvasNode->addComponent<engine::Canvas>();
    }
    void TearDown() override {
        engine::Engine::reset();
        engine::Screen::reset();
    }

    void steps(int n) {
        for (int i = 0; i < n; ++i) engine::Engine::get().step(kDt);
    }
    // Whole frames covering the given seconds.
    void run(double seconds) { steps(static_cast<int>(seconds / kDt + 0.5)); }
    // Frames until the game clock reaches t (the first frame at or past it).
    void runUntil(double t) {
        while (engine::Engine::get().time() < t - 1e-9) engine::Engine::get().step(kDt);
    }
    static double now() { return engine::Engine::get().time(); }

    // A rectangle node of the given size at a local position.
    engine::RectTransform* rectNode(std::string_view name, engine::Node* parent, engine::Vec2 size,
                                    engine::Vec2 position = {}) {
        engine::Node* n = engine::Node::create(name, parent);
        auto* rt = n->addComponent<engine::RectTransform>();
        rt->sizeDelta = size;
        n->setLocalPosition({position.x, position.y, 0});
        return rt;
    }

    engine::Node* canvasNode = nullptr;
    engine::RectTransform* canvasRect = nullptr;
    engine::Canvas* canvas = nullptr;
};

}  // namespace uitest
