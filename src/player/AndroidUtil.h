#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/host/NativeHost.h"

// A host class reached by name. Calls throw engine::HostCallError when the class, field or
// method is missing or the host throws.
class AndroidJavaClass {
  public:
    explicit AndroidJavaClass(std::string className) : className_(std::move(className)) {}

    const std::string& className() const { return className_; }
    // A static method, on the object in the static field `field` when one is named.
    engine::HostValue call(std::string_view field, std::string_view method,
                           const std::vector<engine::HostValue>& args = {}) const;
    // The value of a static field.
    engine::HostValue getStatic(std::string_view field) const;

  private:
    std::string className_;
};

// The Android plumbing: the current activity, work for the Android UI thread, toasts and the
// device information.
class AndroidUtil {
  public:
    // The host application's own activity, and the engine's player class that keeps the
    // current activity.
    static constexpr const char* kHostActivity = "com.quorvo.cardhall.zubActivity";
    static constexpr const char* kPlayerClass = "com.quorvo.engine.PlayerActivity";

    static inline engine::HostValue _activity;               // none until fetched
    static inline std::optional<AndroidJavaClass> _build;    // "android.os.Build"
    static inline engine::HostValue _messagebox, _settings;  // never filled

    // The current activity, fetched once and kept; a failed fetch gives what is kept (possibly
    // none) and is tried again on the next use.
    static engine::HostValue acitivity();
    static AndroidJavaClass GetClass(std::string_view className);
    // The game's UI work runs on the main thread's queue, as the Android UI thread would run
    // it: the call returns at once and the action runs at the start of the next frame.
    static void RunOnUiThread(std::function<void()> onRun);
    // A long toast, shown from the UI thread; any failure is swallowed.
    static void Toast(std::string_view msg);

    static const AndroidJavaClass& build();
    // Device model, brand and maker; empty when the host does not answer.
    static std::string MODEL();
    static std::string BRAND();
    static std::string MANUFACTURER();
    static std::string getVersionNameAndCode();
    static void OpenUrl(std::string_view /*e_mail*/) {}

    static void resetForTests();

  private:
    static std::string buildText(std::string_view field);
};
