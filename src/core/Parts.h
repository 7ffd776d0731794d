#pragma once

#include <initializer_list>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"

// The parts a window or scene component looks up by path, listed in one place next to the
// component. Every list registers itself; a test resolves each against its template or scene, so
// a renamed part fails there, and at run time a missing part is logged once with its path.
class PartList {
  public:
    // owner: the component's type; source: the template ("Prefabs/UI_Rate") or scene
    // ("Scenes/Mission") it lives in; at: the path of its node there ("" for the top node);
    // paths: every part it looks up, from its own node.
    PartList(const char* owner, const char* source, const char* at,
             std::initializer_list<std::string_view> paths);
    // For the kinds of a shared window base: the base's parts and the kind's own, in one list.
    PartList(const char* owner, const char* source, const char* at,
             std::vector<std::string_view> paths);
    ~PartList();
    PartList(const PartList&) = delete;
    PartList& operator=(const PartList&) = delete;

    // The part at path under base (the component's node); null, and logged once, when missing.
    // A path the list lacks is logged as an error: every lookup goes through the list. An empty
    // path means base itself.
    engine::Node* at(const engine::Node* base, std::string_view path) const;
    // The part's component T; null, and logged once, when the part or its component is missing.
    // An empty path means base itself.
    template <class T>
    T* comp(const engine::Node* base, std::string_view path) const {
        engine::Node* n = at(base, path);
        T* c = n ? n->getComponent<T>() : nullptr;
        if (n && !c) report(path, "lacks its component");
        return c;
    }

    // The shared look-ups of nodes.h, through the list: a missing part is logged once, and the
    // call does nothing.
    void setActive(const engine::Node* base, std::string_view path, bool active) const;
    bool isShown(const engine::Node* base, std::string_view path) const;
    void setText(const engine::Node* base, std::string_view path, std::string_view text) const;
    void setSprite(const engine::Node* base, std::string_view path, std::string_view sprite) const;
    void setInteractable(const engine::Node* base, std::string_view path, bool on) const;
    // Replaces every tap of the button at path by one action.
    template <class F>
    void onTap(const engine::Node* base, std::string_view path, F action) const {
        if (auto* b = comp<engine::Button>(base, path)) {
            b->onClick.clear();
            b->onClick.add(std::move(action));
        }
    }
    // Adds an action to what the template already bound.
    template <class F>
    void addTap(const engine::Node* base, std::string_view path, F action) const {
        if (auto* b = comp<engine::Button>(base, path)) b->onClick.add(std::move(action));
    }

    const char* owner() const { return owner_; }
    const char* source() const { return source_; }
    const char* where() const { return at_; }
    const std::vector<std::string_view>& paths() const { return paths_; }

    // Every registered list.
    static const std::vector<const PartList*>& all();

  private:
    void report(std::string_view path, const char* what, bool error = false) const;

    const char* owner_;
    const char* source_;
    const char* at_;
    std::vector<std::string_view> paths_;
    mutable std::mutex mutex_;
    mutable std::set<std::string, std::less<>> reported_;
};
