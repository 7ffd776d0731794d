/*
 * Keeps the text of a one-line entry and passes its changes to the display and to listeners.
 * Typing and backspace both go through setText, which applies the limit, stores, refreshes the
 * display and then raises onValueChanged. Focus itself is held by the EventSystem, and this class
 * asks for it there.
 */
#include "engine/ui/InputField.h"

#include "engine/template/Registry.h"
#include "engine/template/TemplateEvents.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RichText.h"

namespace engine {

static Registrar<InputField> reg("InputField", [](auto& t) {
    t.field("interactable", &InputField::interactable);
    t.field("text", &InputField::text);
    t.field("textComponent", &InputField::textComponent);
    t.field("placeholder", &InputField::placeholder);
    t.field("characterLimit", &InputField::characterLimit);
});

// Template handlers take no argument, so the adapters drop the text. Clearing empties the whole
// event, including listeners added from code.
[[maybe_unused]] static const bool events = [] {
    TemplateEvents::add(
        "InputField", "onEndEdit",
        [](Component& c, std::function<void()> fn) {
            static_cast<InputField&>(c).onEndEdit.add([fn](const std::string&) { fn(); });
        },
        [](Component& c) { static_cast<InputField&>(c).onEndEdit.clear(); });
    TemplateEvents::add(
        "InputField", "onValueChanged",
        [](Component& c, std::function<void()> fn) {
            static_cast<InputField&>(c).onValueChanged.add([fn](const std::string&) { fn(); });
        },
        [](Component& c) { static_cast<InputField&>(c).onValueChanged.clear(); });
    return true;
}();

void InputField::setText(std::string_view t) {
    std::u32string chars = decodeUtf8(t);
    // Counted in decoded characters, not bytes, so the cut cannot split a UTF-8 sequence.
    if (characterLimit > 0 && chars.size() > static_cast<size_t>(characterLimit))
        chars.resize(static_cast<size_t>(characterLimit));
    std::string next = encodeUtf8(chars);
    if (next == text) return;
    text = std::move(next);
    refreshDisplay();
    onValueChanged.invoke(text);
}

bool InputField::isFocused() const {
    return EventSystem::get().focused() == this;
}

void InputField::focus() {
    if (isInteractable()) EventSystem::get().setFocus(this);
}

void InputField::endEdit() {
    if (!isFocused()) return;
    // Focus goes first, so a listener that calls endEdit again returns at the check above.
    EventSystem::get().setFocus(nullptr);
    onEndEdit.invoke(text);
}

void InputField::typeText(std::string_view utf8) {
    std::string filtered;
    for (char c : utf8)
        if (c != '\n' && c != '\r') filtered += c;  // one line only
    setText(text + filtered);
}

void InputField::backspace() {
    std::u32string chars = decodeUtf8(text);
    if (chars.empty()) return;
    chars.pop_back();
    setText(encodeUtf8(chars));
}

void InputField::pointerClick(PointerEventData& e) {
    if (e.button == 0) focus();
}

// Disabling a focused field also raises onEndEdit.
void InputField::onDisable() {
    endEdit();
}

// Also run from lateUpdate, which shows a text that was written to the field directly.
void InputField::refreshDisplay() {
    if (Text* t = textComponent.get()) t->text = text;
    if (Graphic* p = placeholder.get()) p->setEnabled(text.empty());
}

}  // namespace engine
