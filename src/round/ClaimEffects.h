#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"
#include "engine/tween/Sequence.h"

namespace engine {
class Component;
class GridLayoutGroup;
class Image;
class Node;
class Slider;
}  // namespace engine

// What a claim shows on screen: the card's bingo cover with its title, the line's cells turning,
// the card's shake with its showers of coins flying off to the coin counter, the bingo button's
// own cover and the bad claim's lock. It shows the claims and decides nothing.
class ClaimEffects {
  public:
    // owner runs the tweens and routines and holds the round's scene.
    void bind(engine::Component* owner) { owner_ = owner; }

    // A copy of the card's cover over the card at its size on screen, hidden until it plays; the
    // plain cover for small claims, a dark one for a card that closes. Null without a cover.
    engine::Node* addCover(engine::Node* card, bool plain, bool closing) const;
    // The cover plays its animation under its title; done runs when it has played (at once
    // when it has no animation).
    static void playCover(engine::Node* cover, const std::string& animation,
                          std::function<void()> done);
    static void wobbleCover(engine::Node* cover);
    // The cover showed and its animation has ended or was stopped; a hidden cover still waits
    // for its claim.
    static bool coverPlayedOut(const engine::Node* cover);
    // A cover that has played stays on its card, or goes.
    static void settleCover(engine::Node* cover, engine::Node* card, bool staysOnCard);
    // The card's own cover for a claim by its bingo button.
    static void showButtonClaim(engine::Node* card, const std::string& animation);
    // The bad claim's lock with its seconds left; hidden at none.
    static void showBadClaim(engine::Node* card, int secondsLeft);

    // The cells of a counted line turn into line cells.
    static void markLineCells(const std::vector<engine::Node*>& cells);
    // The cards' shakes after a line, each with its card.
    using Shakes = std::vector<std::pair<engine::Ref<engine::Node>, engine::Sequence>>;
    static bool isShaking(const engine::Node* card, const Shakes& shakes);
    // A line's shake and coins play on a card that shows large, in the grid of cards, and that
    // is not shaking already: a card in the preview of a four-card round shows none.
    static bool mayShake(const engine::Node* card, const Shakes& shakes);
    // The card shakes; settled runs when its shake ends, before the card goes back in place.
    engine::Sequence shakeCard(engine::Node* card, engine::GridLayoutGroup* grid,
                               std::function<void()> settled) const;
    // The card shakes, kept in shakes until its shake ends.
    void startShake(engine::Node* card, engine::GridLayoutGroup* grid, Shakes& shakes) const;
    void shakeBackground(engine::Image* background) const;
    // The marks of the card's line cells wobble after the shake: cells in card order, lineCells a
    // bit per cell.
    void wobbleChecks(const std::vector<engine::Node*>& cells, uint32_t lineCells) const;
    // Showers of coins burst around the card's side of the screen, one after another.
    void burstCoins(float x) const;
    // A shower of coins bursts at the point after the delay and flies home.
    engine::Routine showerCoins(float delay, engine::Vec3 at) const;
    engine::Routine flyCoinHome(float delay, engine::Ref<engine::Node> coin) const;

    // A bar of kBarSteps steps shows value of them; done runs once it shows.
    static constexpr float kBarSteps = 20;
    static void showBarAt(engine::Slider* bar, float value, const std::function<void()>& done);

  private:
    engine::Node* root() const;

    engine::Component* owner_ = nullptr;
};
