#pragma once

#include <string>
#include <string_view>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

// Small look-ups of the round's scene objects by path; a missing part gives nullptr or does
// nothing, so a trimmed-down scene still plays.
namespace roundnodes {

template <class T>
T* part(const engine::Node* root, std::string_view path) {
    engine::Node* n = root ? root->find(path) : nullptr;
    return n ? n->getComponent<T>() : nullptr;
}

inline void setActive(const engine::Node* root, std::string_view path, bool on) {
    if (engine::Node* n = root ? root->find(path) : nullptr) n->setActive(on);
}

inline bool isShown(const engine::Node* root, std::string_view path) {
    engine::Node* n = root ? root->find(path) : nullptr;
    return n && n->activeSelf();
}

// A new picture under parent at its sprite's own size; it lets pointer presses through.
inline engine::Node* picture(const char* name, engine::Node* parent, const std::string& sprite) {
    engine::Node* n = engine::Node::create(name, parent);
    n->addComponent<engine::RectTransform>();
    auto* img = n->addComponent<engine::Image>();
    img->sprite = sprite;
    img->raycastTarget = false;
    img->setNativeSize();
    return n;
}

// A one-shot effect: the animation's node goes once the animation ends.
inline void destroyWhenDone(engine::SkeletonAnimation* anim) {
    engine::Ref<engine::Node> ref(anim->node());
    anim->addCompleteListener([ref](const std::string&) {
        if (engine::Node* n = ref.get()) n->destroy();
    });
}

inline void setSprite(engine::Node* n, const std::string& sprite) {
    if (auto* img = n ? n->getComponent<engine::Image>() : nullptr) img->sprite = sprite;
}

// A label and a number ("x" and 12 give "x12"); built by appending, which keeps GCC's string
// checks quiet.
inline std::string numbered(std::string_view label, long long n) {
    std::string out;
    out.reserve(label.size() + 20);
    out.append(label);
    out.append(std::to_string(n));
    return out;
}

inline void setText(const engine::Node* root, std::string_view path, const std::string& text) {
    if (auto* t = part<engine::Text>(root, path)) t->text = text;
}

}  // namespace roundnodes
