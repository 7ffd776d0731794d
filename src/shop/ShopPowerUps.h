#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

class PartList;

namespace engine {
class Component;
}

// The power-up panel both shops carry: the stock of each power-up in use, by grade (epic, rare,
// common, as the reward rows 13, 14 and 15 list them), and the gains a pack adds floating up
// over their lines.
class ShopPowerUps {
  public:
    // Counts by line: for each grade (0 epic, 1 rare, 2 common) the line position to the number
    // of times the text names a power-up of that line. Empty pieces, retired power-ups and ids
    // without a line count for nothing; the walk ends at the first of them when stopAtGap.
    using Counts = std::map<int, int>[3];
    static void count(const std::string& itemids, bool stopAtGap, Counts& out);

    // What a shop lists of its panel (from the panel's node) and of a line (from the line's).
    static std::vector<std::string_view> panelPaths();
    static std::vector<std::string_view> linePaths();

    // Fills the three grade contents under panel with lines of linePath; a retired power-up gets
    // no line and its stock moves to the one that took its place. panelParts and lineParts are
    // the shop's lists of the panel and of a line; they outlive this.
    void fill(engine::Node* panel, const PartList& panelParts, const std::string& linePath,
              const PartList& lineParts, const std::string& iconPrefix,
              const std::string& iconSuffix);
    // The effect of a pack: each counted grade's title flashes (epic, rare, common in turn),
    // "+n" floats over each counted line and the stock numbers are rewritten 0.6 s later.
    void effect(const std::string& itemids, bool stopAtGap, engine::Component* owner);
    // Rewrites every line's stock number.
    void refresh() const;

    engine::Node* content(int grade) const { return contents_[grade].get(); }

  private:
    engine::Ref<engine::Node> panel_;
    engine::Ref<engine::Node> contents_[3];
    const PartList* panelParts_ = nullptr;
    const PartList* lineParts_ = nullptr;
};
