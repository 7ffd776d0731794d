#pragma once

#include <initializer_list>

namespace engine {
class Node;
}

// The round's controls around the cards: the panel of called numbers that opens over the
// preview and lights each called number, and the slide-in of the cards and controls as the
// round opens. It shows what the round decides and decides nothing.
class RoundControls {
  public:
    // The called numbers' panel and the buttons that open and close it; the card switch gives
    // way to it.
    struct CalledNumbers {
        engine::Node* panel = nullptr;
        engine::Node* open = nullptr;
        engine::Node* close = nullptr;
        engine::Node* cardSwitch = nullptr;
    };
    // Opens or closes the panel; switchShown: the card switch shows while the panel is closed.
    static void showCalledNumbers(const CalledNumbers& parts, bool open, bool switchShown);
    // Lights the ball's number in the called numbers' panel.
    static void showCalled(engine::Node* panel, int ball);

    // The opening: the cards rise in, the controls on the left and right slide in from their
    // side and those at the top drop in.
    static void enter(engine::Node* cards, std::initializer_list<engine::Node*> left,
                      std::initializer_list<engine::Node*> right,
                      std::initializer_list<engine::Node*> top);
    static void enterFromLeft(engine::Node* control);
    static void enterFromRight(engine::Node* control);
};
