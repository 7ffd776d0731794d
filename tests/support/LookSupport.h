#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <string>

#include "engine/scene/Node.h"
#include "engine/sdl/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

// Screens drawn offscreen with the shipped art. BINGO_LOOK_DIR=folder keeps every drawn frame
// there as a picture to look at.
namespace looktest {

// Draws the frame and keeps it as name.png when asked to.
inline void draw(engine::Renderer& renderer, const std::string& name) {
    renderer.render();
    if (const char* dir = std::getenv("BINGO_LOOK_DIR"))
        renderer.savePng((std::filesystem::path(dir) / (name + ".png")).string(), nullptr);
}

// Each named part below root (the whole scene when root is null) shows a picture of the art
// pipeline, not a placeholder.
inline void expectPictures(engine::Renderer& renderer, engine::Node* root,
                           std::initializer_list<const char*> paths) {
    for (const char* path : paths) {
        engine::Node* n = root ? root->find(path) : engine::Node::findInScene(path);
        ASSERT_NE(n, nullptr) << path;
        auto* img = n->getComponent<engine::Image>();
        ASSERT_NE(img, nullptr) << path;
        EXPECT_TRUE(renderer.sprites().hasPicture(img->sprite)) << path << ": " << img->sprite;
    }
}

// A text fits when its laid-out lines take no more room than its rectangle, and wrapping breaks
// inside words only when a word alone is wider than the rectangle.
inline void expectFits(engine::Text* t, const std::string& where) {
    engine::Rect r = t->rectTransform()->rect();
    if (t->horizontalOverflow == engine::HorizontalWrap::Overflow) {
        EXPECT_LE(t->preferredWidth(), r.w + 1) << where << ": \"" << t->text << "\"";
    }
    EXPECT_LE(t->preferredHeight(), r.h + 1) << where << ": \"" << t->text << "\"";
    for (size_t start = 0, end; start < t->text.size(); start = end + 1) {
        end = t->text.find(' ', start);
        if (end == std::string::npos) end = t->text.size();
        std::string saved = t->text;
        t->text = saved.substr(start, end - start);
        float w = t->preferredWidth();
        t->text = saved;
        EXPECT_LE(w, r.w + 1) << where << ": a word of \"" << saved << "\" is wider than its rect";
    }
}

}  // namespace looktest
