#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/BaseUI.h"

// A one-button message box at the top of the scene.
class MessageDialog : public zub::UI::BaseUI {
  public:
    static constexpr const char* kTemplate = "Prefabs/MsgDialog";

    std::string m_msg;
    // Runs once the box has closed; the caller sets it after opening (may stay empty).
    std::function<void()> m_closeBack;

    // Opens the box with the message; null when the window cannot be built.
    static MessageDialog* showDialog(std::string_view message);
    // The button: the box shrinks away, then m_closeBack runs and the window goes.
    void keyExit();

  protected:
    void start() override;

  private:
    engine::Node* panel() const;

    bool closing_ = false;
};
