/*
 * Shows a message box with one button, built from a template. showDialog creates the box and
 * stores the text, start() fills in the parts and grows the panel, and keyExit shrinks it, runs
 * m_closeBack and destroys the box.
 */
#include "player/MessageDialog.h"

#include "core/AudioManager.h"
#include "core/Parts.h"
#include "engine/base/Log.h"
#include "engine/template/Registry.h"
#include "engine/template/Templates.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

static engine::Registrar<MessageDialog> registerMessageDialog("MessageDialog");

namespace {

constexpr const char* kPanel = "Canvas/buyMessage/bg";
constexpr const char* kText = "Canvas/buyMessage/bg/bg_2/Text";
constexpr const char* kButton = "Canvas/buyMessage/bg/btnExit";
// From the box's top node.
const PartList kParts("MessageDialog", MessageDialog::kTemplate, "", {kPanel, kText, kButton});
constexpr float kSeconds = 0.5f;

}  // namespace

MessageDialog* MessageDialog::showDialog(std::string_view message) {
    engine::Node* node = engine::Templates::instantiate(kTemplate);
    MessageDialog* dialog = node ? node->getComponent<MessageDialog>() : nullptr;
    if (!dialog) {
        engine::Log::error(std::string("cannot open ") + kTemplate);
        // A template without the component would otherwise leave a box that nothing can close.
        if (node) node->destroy();
        return nullptr;
    }
    // start() copies m_msg into the text part, so a later change would not show.
    dialog->m_msg = message;
    return dialog;
}

engine::Node* MessageDialog::panel() const {
    return kParts.at(node(), kPanel);
}

void MessageDialog::start() {
    if (auto* t = kParts.comp<engine::Text>(node(), kText)) t->setText(m_msg);
    if (auto* b = kParts.comp<engine::Button>(node(), kButton))
        b->onClick.add([this] { keyExit(); });
    if (engine::Node* bg = panel()) {
        bg->setLocalScale({0, 0, 0});
        engine::Tweens::scale(bg, 1.0f, kSeconds).setEase(engine::Ease::OutBack);
    }
}

void MessageDialog::keyExit() {
    // A second tap while the box closes must not run the caller's callback twice.
    if (closing_) return;
    closing_ = true;
    AudioManager::playAudio("se_click");
    // The box may be destroyed while the tween runs, so the completion checks this reference
    // instead of using a bare pointer.
    engine::Ref<MessageDialog> self(this);
    auto finish = [self] {
        if (!self) return;
        // Copied because the callback may destroy the box, and m_closeBack with it; hence also the
        // second check of self.
        std::function<void()> callback = self->m_closeBack;
        if (callback) callback();
        if (self) self->node()->destroy();
    };
    engine::Node* bg = panel();
    // Without a panel there is no tween to finish, so the box closes at once.
    if (!bg) return finish();
    // A tap during the opening half second would leave two tweens pulling the scale in opposite
    // directions.
    engine::Tweens::kill(bg);
    engine::Tweens::scale(bg, 0.0f, kSeconds).setEase(engine::Ease::InBack).onComplete(finish);
}
