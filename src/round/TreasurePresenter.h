#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Object.h"

namespace engine {
class Component;
class Node;
class Slider;
}  // namespace engine

// The treasure modes on the round's cards: mode 1's collect bar and the finds flying into it,
// the treasures popping on their cells, the flags of modes 2 and 3 walking from cell to cell and
// running off, and mode 4's pieces dropping into the card's display and its bar counting up.
// It shows the treasure state and decides nothing.
class TreasurePresenter {
  public:
    // The card node of a card and one of its cells, as the round lays them out.
    struct Cards {
        std::function<engine::Node*(int card)> card;
        std::function<engine::Node*(int card, int col, int row)> cell;
    };

    // owner runs the effects' tweens and delays and holds the flying finds.
    void bind(engine::Component* owner, Cards cards);
    // A new round: no flag, no run.
    void reset();

    // --- mode 1 ---
    // The card's collect bar in the skin's look (none: the card's own), a dimmed slot per kind.
    void showCollectBar(int card, const std::string* skinBoard,
                        const std::vector<std::string>& icons, int kinds);
    // A find pops on its cell and flies into its slot, which lights up.
    void showFoundIngredient(int kind, int card, int col, int row, const std::string& sprite);

    // --- modes 2 and 3 ---
    // The card's flag takes its place on the centre; mode 3's stands by.
    void placeFlag(int card, bool runner);
    // A treasure pops on its daubed cell, as high as the cell.
    void showTreasure(int card, int col, int row, const std::string& sprite);
    // One step of the card's flag onto the cell at pos, facing the way it goes, then arrived.
    void step(int card, int pos, float scale, const char* animation, std::function<void()> arrived);
    // Mode 2: the flag is on the treasure's cell at pos: the treasure goes, the flag cheers.
    void showTreasureReached(int card, int pos);
    // Mode 3: the flag keeps where its last step took it, for its run off the card.
    void keepRunPosition(int card);
    // Mode 3: the flag runs off the card the way given and fades.
    void runOff(int card, std::array<int, 2> away);
    engine::Node* flag(int card) const;

    // --- mode 4 ---
    // A find pops on its cell and opens into pieces that drop into the card's display, spread
    // wide for a find of many; landed runs once, when the first piece lands (at once when the
    // find has no pieces to show).
    void showOpenedFind(int card, int col, int row, const std::string& sprite,
                        const std::vector<std::string>& pieceSprites, int pieces, bool spread,
                        std::function<void()> landed);
    // The card's bar shows its points out of full, counted up from what its label showed.
    void showPoints(int card, int points, int full);
    // The bar's fill moves from one count to another.
    void countUp(engine::Slider* slider, int from, int to, float full);

    // The flags and the mode-3 runs' last and run-off positions, by card.
    std::map<int, engine::Ref<engine::Node>> flags;
    std::map<int, engine::Vec3> lastPos, offset;

  private:
    bool cellInFrame(int card, int pos, engine::Vec3& local) const;
    void dropPiece(int card, int col, engine::Node* from, int piece, bool manyPieces,
                   const std::vector<std::string>& sprites, engine::Ref<engine::Node> icon,
                   std::shared_ptr<std::function<void()>> landed);

    engine::Component* owner_ = nullptr;
    Cards cards_;
};
