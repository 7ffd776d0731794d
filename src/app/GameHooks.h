#pragma once

// Fills every hook of core/Hooks.h with the module that serves it. The game calls it once, before
// the first scene; tests call it to run with the game's own wiring.
void installGameHooks();
