#pragma once

#include <string>
#include <vector>

// Wires the game's scenes and services into the platform layer's application loop.
class GameApp {
  public:
    static int run(const std::vector<std::string>& args);
    static void registerScenes();
    // The start-up checks of the folders: the data folder holds the tables and the user
    // folder can be written. False with a message for the player.
    static bool checkFolders(std::string* error);
};
