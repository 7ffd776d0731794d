/*
 * Hands the arguments after the program name to GameApp::run, whose result becomes the exit code.
 */
#include <string>
#include <vector>

#include "app/GameApp.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return GameApp::run(args);
}
