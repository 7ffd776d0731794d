#pragma once

#include <string>
#include <string_view>

#include "engine/base/DateTime.h"
#include "rewards/RewardGrant.h"

class PartList;

namespace engine {
class Component;
class Node;
}  // namespace engine

struct shopItem;

// What the single-offer windows share: the contents of a row, their entrance and exit moves,
// and the countdown of a timed pack.
namespace offer_look {

// The row's rewards in row order; a reward id named twice adds up.
RewardMap rowRewards(const shopItem& row);

// A count as an offer shows it: "x5000".
std::string times(int32_t n);

// The picture of a reward id on an offer: its item icon.
std::string rewardIcon(int32_t rewardId);

// The backdrop's image fades from clear to the dim of an open offer, or back to clear.
void dimIn(engine::Node* backdrop, float seconds);
void dimOut(engine::Node* backdrop, float seconds);

// The panel drops in from 600 units above its place.
void dropIn(engine::Node* panel, engine::Component* owner);

// A slot pops in from nothing after its delay.
void popIn(engine::Node* slot, float delay, engine::Component* owner);

// The price line of the small offer panels, "ONLY FOR   4.99$", and the struck former price
// beside it, "     9.99"; a price that cannot be shown leaves only the words.
std::string onlyForText(int32_t cents);
std::string formerText(int32_t cents);

// The entrance of the small offer panels: the backdrop fades in over 0.15 s, the panel grows
// from 0.75 and each of its children but `keep` pops in from nothing after 0.2 s.
void popOpen(engine::Node* backdrop, engine::Node* panel, engine::Component* owner,
             std::string_view keep = {});

// Fills the slots under the window's part at goodsPath (each with "icon" and "num") with the
// row's rewards in order; slots beyond them are hidden. parts is the window's list: it lists each
// slot's "icon" and "num" by its full path.
void fillGoods(const PartList& parts, const engine::Node* window, std::string_view goodsPath,
               const shopItem& row);

// "01d:02h:05m": days and hours only when there are any, minutes always. At or after the end
// nothing is written, so a countdown never goes below zero.
std::string countdownText(engine::TimeSpan left);

}  // namespace offer_look
