#pragma once

#include <string>
#include <string_view>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/template/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

// Small look-ups of scene and window parts by path, shared by every screen. A missing part gives
// nullptr or does nothing, so a scene without an optional part still runs.
namespace nodes {

inline engine::Node* at(const engine::Node* base, std::string_view path) {
    return base ? base->find(path) : nullptr;
}

// The component T of the part at path; an empty path means base itself.
template <class T>
T* comp(const engine::Node* base, std::string_view path) {
    engine::Node* n = path.empty() ? const_cast<engine::Node*>(base) : at(base, path);
    return n ? n->getComponent<T>() : nullptr;
}

inline void setActive(const engine::Node* base, std::string_view path, bool active) {
    if (engine::Node* n = at(base, path)) n->setActive(active);
}

inline bool isShown(const engine::Node* base, std::string_view path) {
    engine::Node* n = at(base, path);
    return n && n->activeSelf();
}

inline void setText(const engine::Node* base, std::string_view path, std::string_view text) {
    if (auto* t = comp<engine::Text>(base, path)) t->setText(text);
}

inline void setInteractable(const engine::Node* base, std::string_view path, bool on) {
    if (auto* b = comp<engine::Button>(base, path)) b->interactable = on;
}

inline void setSprite(const engine::Node* base, std::string_view path, std::string_view sprite) {
    if (auto* img = comp<engine::Image>(base, path)) img->setSprite(sprite);
}

inline void setSprite(engine::Node* n, std::string_view sprite) {
    if (auto* img = n ? n->getComponent<engine::Image>() : nullptr) img->setSprite(sprite);
}

// A copy of the window template at path under parent (the top of the scene without one), as its
// component T. Null, logged and with nothing left behind, when it cannot be built or lacks T.
template <class T>
T* openWindow(std::string_view path, engine::Node* parent = nullptr) {
    engine::Node* n = engine::Templates::instantiate(path, parent);
    T* window = n ? n->getComponent<T>() : nullptr;
    if (!window) {
        engine::Log::error("cannot open " + std::string(path));
        if (n) n->destroy();
    }
    return window;
}

// Replaces every tap of the button at path by one action.
template <class F>
void onTap(const engine::Node* base, std::string_view path, F action) {
    if (auto* b = comp<engine::Button>(base, path)) {
        b->onClick.clear();
        b->onClick.add(std::move(action));
    }
}

// Adds an action to what the scene already bound.
template <class F>
void addTap(const engine::Node* base, std::string_view path, F action) {
    if (auto* b = comp<engine::Button>(base, path)) b->onClick.add(std::move(action));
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

// A label and a number ("x" and 12 give "x12"); built by appending, which keeps GCC's string
// checks quiet.
inline std::string numbered(std::string_view label, long long n) {
    std::string out;
    out.reserve(label.size() + 20);
    out.append(label);
    out.append(std::to_string(n));
    return out;
}

}  // namespace nodes
