#pragma once

#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

#include "core/RoundResult.h"
#include "engine/scene/Object.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine {
class Canvas;
class Component;
class GridLayoutGroup;
class Node;
class Slider;
}  // namespace engine

// The end of a round on screen: the end bar with its ribbon, the controls sliding off, the cards
// regrouping and shrinking away, the praise badge, the daub-alert offer, the pause panel and the
// results screen. It shows what the round's end decides and decides nothing.
class EndSequence {
  public:
    // The cards of the round: the grid of the large cards (or, without one, their holder) and
    // the preview's holder of the other pair.
    struct Cards {
        engine::GridLayoutGroup* grid = nullptr;
        engine::Node* holder = nullptr;
        engine::Node* preview = nullptr;
        int count = 0;

        engine::Node* root() const;
    };

    // owner runs the tweens and timers and holds the round's scene.
    void bind(engine::Component* owner) { owner_ = owner; }

    // The end bar fills over seconds while the ribbon plays; full runs once it is full. Without
    // a bar only the wait runs. The room's count goes.
    engine::Tween startBar(engine::Slider* bar, float seconds, std::function<void()> full);
    static void hideBar(engine::Slider* bar);
    // The pause panel holds the running bar and its ribbon; false when the bar was not running.
    bool holdBar(engine::Tween& bar, float& ribbonTimeScale) const;
    void releaseBar(engine::Tween& bar, float ribbonTimeScale) const;

    // The controls slide off the screen, and these of the round's own with them (up: the badges
    // that leave upwards).
    void slideControlsOff(std::initializer_list<engine::Node*> left,
                          std::initializer_list<engine::Node*> right,
                          std::initializer_list<engine::Node*> up) const;
    // A control leaves the screen: it slides by `by` and fades as it goes.
    static engine::Tween slideBy(engine::Node* control, float byX, float byY);
    static float slideDistance();
    // The cards gather in the middle, the preview's pair beside the large one.
    static void regroupCards(const Cards& cards);
    // The perfect round's badge drops in, and goes before the cards shrink.
    void showPraise() const;
    void hidePraise() const;
    // The card still moves (regrouping, shrinking or shaking).
    static bool moves(const engine::Node* card);
    // Bingo covers showing (the copy of a card's cover, and the card it covers) and the cards'
    // shakes after a line.
    using Covers = std::vector<std::pair<engine::Ref<engine::Node>, engine::Ref<engine::Node>>>;
    using Shakes = std::vector<std::pair<engine::Ref<engine::Node>, engine::Sequence>>;
    // A cover still plays or waits for its claim; those gone, stopped or played out, or whose
    // card is gone, are dropped.
    static bool coversPlay(Covers& covers);
    // A card still shakes; shakes whose card is gone or whose tween was killed are dropped.
    static bool cardsShake(Shakes& shakes);
    // The cards shrink away into the middle.
    static void shrinkCards(const Cards& cards);
    // Cards done once complete close at once.
    static void closeCards(const Cards& cards);

    // The daub alert's offer (its shop row); closed runs when it closes without a purchase, when
    // the purchase's reward is collected, or at once when the offer cannot open.
    void openOffer(int shopRow, std::function<void()> closed) const;

    // The pause panel over the round: resume runs on its close, continued once its continue has
    // played out (with the panel it closed), quit and help on their buttons.
    struct PauseActions {
        std::function<void()> resume;
        std::function<void(engine::Node* panel)> continued;
        std::function<void()> quit;
        std::function<void()> help;
    };
    engine::Node* openPausePanel(PauseActions actions) const;

    // The results screen over the canvas, handed the round's result; false when it could not be
    // built, the winnings then granted without it and the way back to the lobby shown.
    bool openResults(engine::Canvas* canvas, const RoundResult& result) const;

  private:
    engine::Node* part(const char* path) const;
    engine::Node* root() const;

    engine::Component* owner_ = nullptr;
};
