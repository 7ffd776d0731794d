#pragma once

#include <string>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/template/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// Small lookups of the lobby's scene objects by path; a missing object is simply skipped, so
// a scene without an optional part still runs.
namespace lobby_nodes {

inline engine::Node* at(const engine::Node* base, std::string_view path) {
    return base ? base->find(path) : nullptr;
}

template <class T>
T* comp(const engine::Node* base, std::string_view path) {
    engine::Node* n = path.empty() ? const_cast<engine::Node*>(base) : at(base, path);
    return n ? n->getComponent<T>() : nullptr;
}

inline void setActive(const engine::Node* base, std::string_view path, bool active) {
    if (engine::Node* n = at(base, path)) n->setActive(active);
}

inline void setText(const engine::Node* base, std::string_view path, std::string_view text) {
    if (auto* t = comp<engine::Text>(base, path)) t->setText(text);
}

inline void setSprite(const engine::Node* base, std::string_view path, std::string_view sprite) {
    if (auto* img = comp<engine::Image>(base, path)) img->setSprite(sprite);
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

}  // namespace lobby_nodes
