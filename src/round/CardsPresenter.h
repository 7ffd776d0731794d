#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Object.h"
#include "engine/tween/Sequence.h"
#include "round/BingoCard.h"

namespace engine {
class Component;
class GridLayoutGroup;
class Node;
class RectTransform;
class Text;
}  // namespace engine

// The round's cards on screen: each card's node and cells with their numbers and marks, the
// markers of what lies under the cells, the daubs' effects, and a four-card round's large pair
// and preview of the other pair. It shows the cards' state and decides nothing.
class CardsPresenter {
  public:
    using Cells = std::array<std::array<engine::Ref<engine::Node>, 5>, 5>;  // [col][row]
    using Problem = std::function<void(const std::string&)>;
    static constexpr int kLarge = -1;  // a card's place in the large area, not the preview

    // What every card of a round wears, from the room's skin.
    struct Look {
        std::string prefab;                           // the card's template
        std::string board, star, bingoButton, check;  // pictures
        bool skinned = false;                         // the skin has a row: decorations apply
        std::string topDecor, underDecor;             // decoration templates, "" for none
        std::string winSkeleton;
        int room = 0, cards = 0;
        bool nativeMarks = false;  // daub marks at their picture's own size
        bool bigMarks = false;
        bool treasure4 = false;  // the fourth treasure mode's tray and bar show
    };

    // root: the round's node; owner: the round, which the slides and effects live with;
    // problem: reports a flaw in the game's data once.
    void bind(engine::Node* root, engine::Component* owner, Problem problem);
    // The large area's grid, set up by the scene on its first frame.
    void bindGrid();

    // Each dealt card's cells.
    std::map<int, Cells> cells;
    // The large cards' area and its grid, the preview of the other pair and its labels.
    engine::Ref<engine::Node> area, preview;
    engine::Ref<engine::RectTransform> areaRect;
    engine::Ref<engine::GridLayoutGroup> grid;
    engine::Ref<engine::Text> label1, label2;

    engine::Node* card(int board) const;
    engine::Node* cell(int board, int col, int row) const;

    // --- dealing ---
    // A card built from the look's template (the plain card when that does not build) in the
    // large area or the preview; null when none builds.
    engine::Node* build(const Look& look, bool large);
    // Dresses a built card: its look, its place (large, or the preview's slot), its numbers with
    // the top decoration's details, and the touches of its cells and bingo button.
    void dress(engine::Node* card, int board, const Look& look, int previewSlot,
               std::span<const std::pair<std::string_view, bool>> decorDetails,
               const BingoCard& numbers, const std::function<void(int col, int row)>& touch,
               const std::function<void()>& claim);
    // A card in the preview, left (slot 0) or right (slot 1).
    static void placeMiniature(engine::Node* card, int slot);
    // The card shows its own win animation.
    bool showsWin(int board) const;
    // The bingo covers on screen: a copy of a card's "bingoMask" and the card it covers.
    using Covers = std::vector<std::pair<engine::Ref<engine::Node>, engine::Ref<engine::Node>>>;
    // A bingo cover shows over the card: its first cover copy still there, or its own win
    // animation. What power-ups, hints and marks pass by is what the screen shows at that moment.
    bool coverShows(int board, const Covers& covers) const;
    // The dealt cards without a cover showing, in card order.
    std::vector<int> uncoveredCards(const Covers& covers) const;
    // The first cover copy laid over the card, while it is there.
    static engine::Node* coverOf(const engine::Node* card, const Covers& covers);
    // The card's column glow, which the lessons point with.
    engine::Node* columnGlow(engine::Node* card) const;

    // --- daubs ---
    void showDaubed(int board, int col, int row) const;
    void showUnmarked(int board, int col, int row) const;
    // The number stands still at its rest scale, in black.
    void restoreNumber(int board, int col, int row, engine::Vec3 scale) const;
    // A power-up's daub lands: the cell's number stands at its rest size again.
    void settleNumber(int board, int col, int row) const;
    // Where a trail to the cell ends: its world position, fallback without the cell.
    engine::Vec3 cellPosition(int board, int col, int row, engine::Vec3 fallback) const;
    // The cell's daub mark pops in and wobbles.
    void popMark(int board, int col, int row) const;
    static void popMark(engine::Node* mark);
    // The accepted daub's effect, and the treasure modes' own when given.
    void playDaubEffects(int board, int col, int row, engine::Node* effect,
                         engine::Node* treasureEffect) const;
    void hideMark(int board, int col, int row, const char* mark) const;
    // The card's shield swallows touches while a wrong daub blocks it.
    void setShield(int board, bool on) const;
    // The wrong daub's cross pops on the cell and floats up above the cards.
    void popWrongMarker(int board, int col, int row) const;

    // --- buried items ---
    // The picture of a buried item of that kind.
    static std::string markerSprite(int kind);
    // The marker of a buried item under the cell, a copy of tpl with that picture.
    engine::Node* layMarker(int board, int col, int row, engine::Node* tpl,
                            const std::string& sprite) const;
    // The burying effect of kind on the cell; landed runs when it is over (at once without one).
    void playBuryEffect(int board, int col, int row, int kind, std::function<void()> landed) const;
    // A trail flies from one world point to another; arrive runs when it lands.
    void flyTrail(engine::Vec3 from, engine::Vec3 to, engine::Node* holder,
                  std::function<void()> arrive) const;
    // A few trails fly from the cell to target (none without either).
    void flyTrailsFrom(int board, int col, int row, engine::Node* target,
                       engine::Node* holder) const;
    // The cell's marker (slot, its handle) shows an item with that picture: a marker laid there
    // before goes, since the cell's latest item is the one it holds.
    void replaceMarker(engine::Ref<engine::Node>& slot, int board, int col, int row,
                       engine::Node* tpl, const std::string& sprite) const;
    // A found item's marker leaves its cell's slot (its handle) and comes to the front; null
    // without one.
    static engine::Node* liftMarker(engine::Ref<engine::Node>& slot);
    // The sounds of a find of that kind.
    static void playFindSound(int kind);
    // The find's effect plays on the marker, whose picture gives way to the label.
    static void revealMarker(engine::Node* marker, const char* effect, const std::string& label);
    // The bomb goes off over its card; its marker stays, without its picture.
    void explodeMarker(engine::Node* marker, int board) const;
    // The event's piece shows its picture; none: the mark's stays.
    static void showPiece(engine::Node* marker, const std::optional<std::string>& sprite);
    // A found item's marker rises off the card and goes.
    void flyOff(engine::Node* marker) const;

    // --- the pairs of a four-card round ---
    // The cards are still sliding from the last swap.
    bool sliding() const;
    bool hasPreview() const;
    // The cards' shakes after a line, each with its card.
    using Shakes = std::vector<std::pair<engine::Ref<engine::Node>, engine::Sequence>>;
    // The switch is heard: the large cards' grid lays them out again (a claim's effect or the end
    // may have held it), the lists of the last swap empty and the switch's sound plays.
    void showSwitch(std::vector<engine::Ref<engine::Node>>& previewed,
                    std::vector<engine::Ref<engine::Node>>& large) const;
    // The pairs swap. The lists take the preview's cards and the large ones, in order; each large
    // card leaves its place with its cover and without its shake. The preview's cards go large
    // and the large ones into the preview, whose labels become labels; the large area slides in
    // from the right or the left, the preview from above.
    void swapPairs(std::vector<engine::Ref<engine::Node>>& previewed,
                   std::vector<engine::Ref<engine::Node>>& large, const Covers& covers,
                   Shakes& shakes, std::pair<const char*, const char*> labels,
                   bool fromRight) const;
    // The card list's page opens or closes; true when it opens, none without a page.
    static std::optional<bool> togglePage(engine::Node* page);
    // The card list's two icons under icons show these labels.
    static void labelPage(engine::Node* icons, std::pair<const char*, const char*> labels);

    // A point in canvas units from the large area's centre, with the area's size.
    struct AreaPoint {
        float dx = 0, dy = 0, w = 0, h = 0;
    };
    std::optional<AreaPoint> areaPoint(engine::Vec2 p) const;

  private:
    // A large card leaves its place with its cover (none without one) and without its shake.
    static void leaveLarge(engine::Node* card, engine::Node* cover, Shakes& shakes);

    engine::Ref<engine::Node> root_;
    engine::Component* owner_ = nullptr;
    Problem problem_;
};
