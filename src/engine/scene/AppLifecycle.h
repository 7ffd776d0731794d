#pragma once

#include <functional>

namespace engine {

// The application going to the background and coming back, and the window losing and gaining
// the focus, as the backend reports them. Listeners run on the main thread in the order they
// were added.
class AppLifecycle {
  public:
    using Listener = std::function<void(bool)>;

    // paused: true when the application goes to the background.
    static int addPauseListener(Listener listener);
    // hasFocus: false when the window loses the focus.
    static int addFocusListener(Listener listener);
    static void removeListener(int id);

    static void notifyPause(bool paused);
    static void notifyFocus(bool hasFocus);

    static void clearForTests();
};

}  // namespace engine
