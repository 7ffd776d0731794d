#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/Parts.h"
#include "engine/base/DateTime.h"
#include "engine/base/Math.h"
#include "events/ProgressGift.h"

namespace engine {
class Node;
class Slider;
class Text;
}  // namespace engine
struct ScoreReward;

// How the progress gift windows draw what their rules say: the reward items of a row, the
// milestones along the bar with their state, the countdown text and the dimmed backdrop.
namespace progress_gift_look {

inline constexpr const char* kFreeButton = "Sprite/UI/Common/btn_green";
inline constexpr const char* kBuyButton = "Sprite/UI/progressGift/btn_buy";
inline constexpr const char* kSaleAnimation = "sale";

// The parts of a pack row, alike in every progress gift's template and the weekend gift's.
namespace pack_row {
inline constexpr const char* kReward = "reward";
inline constexpr const char* kGlow = "eff";  // a discounted pack's glow
inline constexpr const char* kBuy = "btn_buy";
inline constexpr const char* kPrice = "btn_buy/txt";
inline constexpr const char* kTag = "tag";
inline constexpr const char* kTagText = "tag/txt";
}  // namespace pack_row

// One reward item of a row: a copy of the item template under container with the reward's
// picture and "x" + count; the icon takes size and position when given.
engine::Node* addItem(engine::Node* container, const char* itemTemplate, int32_t rewardId,
                      int32_t count, std::optional<engine::Vec2> size,
                      std::optional<engine::Vec2> anchor);

// Destroys every child of the node at once, the last first.
void clear(engine::Node* parent);
// The bar jumps to `from` and runs to `to` in a second.
void fillBar(engine::Slider* bar, float from, float to);
// The label counts from one number to the other in a second and a half.
void countUp(engine::Text* txt, int from, int to);

// The lists of a window's bar: the bar's own parts (the milestone mark and the marks' holder)
// and the mark's, which every copy of it has. bar and mark are their paths in source.
struct BarParts {
    BarParts(const char* owner, const char* source, const char* bar, const char* mark);
    PartList bar;
    PartList mark;
};

// One mark per milestone along the bar ("steps/step" + p, copies of the bar's "stepMark"), at
// its share of the full bar, labelled with its points.
void layOutSteps(engine::Node* bar, const BarParts& parts,
                 const std::vector<const ScoreReward*>& steps, int32_t maxPoints);
// A mark shows its milestone locked, reached and waiting, or claimed; a discount step shows a
// price tag instead of a gift.
void showStep(engine::Node* bar, const BarParts& parts, size_t p, const ScoreReward& step,
              ProgressGift::StepState state);
std::string stepSprite(const ScoreReward& step, ProgressGift::StepState state);

// "-20%"; empty for no discount.
std::string offLabel(int percent);

// "02d:05m": days and hours only when there are any, minutes always; empty at or after the end.
std::string countdown(engine::TimeSpan left);

void dimIn(engine::Node* backdrop, float seconds);
void dimOut(engine::Node* backdrop, float seconds);

}  // namespace progress_gift_look
