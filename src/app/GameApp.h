#pragma once

#include <string>
#include <vector>

// Wires the game's scenes and services into the platform layer's application loop.
class GameApp {
  public:
    static int run(const std::vector<std::string>& args);
    static void registerScenes();
};
