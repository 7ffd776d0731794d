#pragma once

#include <string>
#include <string_view>

#include "../EngineTestSupport.h"
#include "engine/scene/Input.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace uitest {

// A 960 x 540 screen (one pixel per canvas unit, world (0,0) at pixel (480, 270)) and helpers
// that build interface trees.
class UiTest : public enginetest::EngineTest {
  protected:
    static constexpr float kFontFallbackSize = 10;  // with a missing font: advance 6, lines 12

    void SetUp() override {
        EngineTest::SetUp();
        engine::Screen::reset();
        engine::Input::clear();
    }
    void TearDown() override {
        engine::Screen::reset();
        EngineTest::TearDown();
    }

    static engine::Node* canvas(std::string_view name, int sortingOrder = 0,
                                engine::Node* parent = nullptr) {
        engine::Node* n = engine::Node::create(name, parent);
        n->addComponent<engine::RectTransform>();
        auto* c = n->addComponent<engine::Canvas>();
        c->sortingOrder = sortingOrder;
        return n;
    }
    // A centred rectangle of the given size at pos in its parent.
    static engine::RectTransform* rect(engine::Node* n, engine::Vec2 size, engine::Vec2 pos = {}) {
        auto* rt = engine::RectTransform::of(n);
        if (!rt) rt = n->addComponent<engine::RectTransform>();
        rt->sizeDelta = size;
        rt->setAnchoredPosition(pos);
        return rt;
    }
    static engine::Node* box(std::string_view name, engine::Node* parent, engine::Vec2 size,
                             engine::Vec2 pos = {}) {
        engine::Node* n = engine::Node::create(name, parent);
        rect(n, size, pos);
        return n;
    }
    static engine::Image* image(std::string_view name, engine::Node* parent, engine::Vec2 size,
                                engine::Vec2 pos = {}) {
        return box(name, parent, size, pos)->addComponent<engine::Image>();
    }
    // World canvas units to screen pixels on the default screen.
    static engine::Vec2 px(float x, float y) { return engine::Screen::worldToScreen({x, y}); }

    void tap(engine::Vec2 screen) {
        engine::Input::feedPointerPress(screen);
        engine::Input::feedPointerRelease(screen);
        steps(1);
    }
};

}  // namespace uitest
