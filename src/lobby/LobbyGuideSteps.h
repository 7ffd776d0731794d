#pragma once

// How far a player is through the lobby's guided steps after the tutorial round: the pointer on
// the shop, then the pointer on the tasks. A step ends when its target is used and is saved at
// once, so a step already done never comes back on a later start, even after a quit half way.
namespace lobby_guide {

enum class Step { Shop = 0, Tasks = 1, Done = 2 };

Step current();
// The shop was opened from its pointer: the tasks come next.
void shopUsed();
// The tasks were opened from their pointer: the lobby points at nothing more.
void tasksUsed();
// A new player starts from the first step.
void reset();

}  // namespace lobby_guide
