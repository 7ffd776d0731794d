/*
 * Reaches Java classes by name through the native host and wraps the few Android services the game
 * needs. AndroidJavaClass only keeps a class name and forwards each call; AndroidUtil builds on
 * it, keeps the activity and the build class after their first use, and hands UI work to the main
 * queue.
 */
#include "player/AndroidUtil.h"

#include <variant>

#include "engine/base/MainQueue.h"
#include "engine/host/Host.h"

engine::HostValue AndroidJavaClass::call(std::string_view field, std::string_view method,
                                         const std::vector<engine::HostValue>& args) const {
    return engine::Host::native().call(className_, field, method, args);
}

// A field is read with the same host call as a method: the object name is empty and the field's
// name stands in the method's place.
engine::HostValue AndroidJavaClass::getStatic(std::string_view field) const {
    return engine::Host::native().call(className_, "", field, {});
}

engine::HostValue AndroidUtil::acitivity() {
    // std::monostate means nothing was fetched yet. A throwing fetch leaves _activity unassigned,
    // so the next call tries again.
    if (!std::holds_alternative<std::monostate>(_activity)) return _activity;
    try {
        _activity = GetClass(kPlayerClass).getStatic("currentActivity");
    } catch (...) {
    }
    return _activity;
}

AndroidJavaClass AndroidUtil::GetClass(std::string_view className) {
    return AndroidJavaClass(std::string(className));
}

void AndroidUtil::RunOnUiThread(std::function<void()> onRun) {
    // An empty function is ignored instead of being queued.
    if (onRun) engine::MainQueue::post(std::move(onRun));
}

void AndroidUtil::Toast(std::string_view msg) {
    // The text is copied because the action runs after this call has returned, when the caller's
    // view may no longer be valid. The try block sits inside the action for the same reason.
    RunOnUiThread([text = std::string(msg)] {
        try {
            engine::Host::native().toast(text);
        } catch (...) {
        }
    });
}

// The reference stays valid until resetForTests empties _build.
const AndroidJavaClass& AndroidUtil::build() {
    if (!_build) _build.emplace("android.os.Build");
    return *_build;
}

std::string AndroidUtil::buildText(std::string_view field) {
    try {
        engine::HostValue v = build().getStatic(field);
        // A value that is not a string is treated like a failed call and gives an empty text.
        if (const auto* text = std::get_if<std::string>(&v)) return *text;
    } catch (...) {
    }
    return {};
}

std::string AndroidUtil::MODEL() {
    return buildText("MODEL");
}
std::string AndroidUtil::BRAND() {
    return buildText("BRAND");
}
std::string AndroidUtil::MANUFACTURER() {
    return buildText("MANUFACTURER");
}

std::string AndroidUtil::getVersionNameAndCode() {
    return engine::Host::native().appVersion();
}

void AndroidUtil::resetForTests() {
    _activity = {};
    _build.reset();
}
