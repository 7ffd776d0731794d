/*
 * Resolves part paths below a node and logs each kind of problem once per list and path. The
 * setters and isShown get their node or component through at or comp, and these call report when
 * something is wrong. Each list also enters its address in one shared vector for as long as it
 * lives.
 */
#include "core/Parts.h"

#include <algorithm>
#include <utility>

#include "engine/base/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

// Built on first use, so a list with static storage can register during start-up whatever the
// initialization order of the source files.
std::vector<const PartList*>& registry() {
    static std::vector<const PartList*> lists;
    return lists;
}

}  // namespace

PartList::PartList(const char* owner, const char* source, const char* at,
                   std::initializer_list<std::string_view> paths)
    : PartList(owner, source, at, std::vector<std::string_view>(paths)) {}

// Only pointers and views are kept, so the characters behind owner, source, at and the paths must
// outlive the list.
PartList::PartList(const char* owner, const char* source, const char* at,
                   std::vector<std::string_view> paths)
    : owner_(owner), source_(source), at_(at), paths_(std::move(paths)) {
    registry().push_back(this);
}

PartList::~PartList() {
    auto& lists = registry();
    std::erase(lists, this);
}

const std::vector<const PartList*>& PartList::all() {
    return registry();
}

engine::Node* PartList::at(const engine::Node* base, std::string_view path) const {
    if (path.empty()) return const_cast<engine::Node*>(base);
    // An unlisted path is reported even under a null base, and the search still goes on.
    if (std::find(paths_.begin(), paths_.end(), path) == paths_.end())
        report(path, "is looked up but not listed", true);
    // Without a base nothing was searched, so the part is not reported as missing.
    if (!base) return nullptr;
    engine::Node* n = base->find(path);
    if (!n) report(path, "is missing");
    return n;
}

void PartList::setActive(const engine::Node* base, std::string_view path, bool active) const {
    if (engine::Node* n = at(base, path)) n->setActive(active);
}

bool PartList::isShown(const engine::Node* base, std::string_view path) const {
    engine::Node* n = at(base, path);
    return n && n->activeSelf();
}

void PartList::setText(const engine::Node* base, std::string_view path,
                       std::string_view text) const {
    if (auto* t = comp<engine::Text>(base, path)) t->setText(text);
}

void PartList::setSprite(const engine::Node* base, std::string_view path,
                         std::string_view sprite) const {
    if (auto* img = comp<engine::Image>(base, path)) img->setSprite(sprite);
}

void PartList::setInteractable(const engine::Node* base, std::string_view path, bool on) const {
    if (auto* b = comp<engine::Button>(base, path)) b->interactable = on;
}

void PartList::report(std::string_view path, const char* what, bool error) const {
    // The problem is part of the key: a path logged as unlisted can still be logged once as
    // missing.
    std::string key = std::string(path) + " " + what;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // A repeated key is not inserted and ends the call; the lock is released before logging.
        if (!reported_.insert(key).second) return;
    }
    const std::string line =
        std::string(owner_) + ": the part \"" + std::string(path) + "\" " + what;
    if (error)
        engine::Log::error(line);
    else
        engine::Log::warning(line);
}
