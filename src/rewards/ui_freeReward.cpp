/*
 * Shows a one-time gift window, throws tokens over it and pays the gift on a claim. start() fades
 * in the dimmer, pops the panel and starts shower(); keyClaim() pays, shrinks the window and hands
 * over to the welcome hint. The window is destroyed when the hint has been dismissed, and
 * m_closeBack runs after that.
 */
#include "rewards/ui_freeReward.h"

#include "core/AudioManager.h"
#include "core/CurrencyTokens.h"
#include "core/Nodes.h"
#include "core/Parts.h"
#include "core/freeDropInUI.h"
#include "engine/base/Random.h"
#include "engine/template/Registry.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "lobby/MissionView.h"
#include "rewards/StarterReward.h"
#include "rewards/WelcomeHint.h"

static engine::Registrar<ui_freeReward> registerFreeReward("ui_freeReward", [](auto& t) {
    t.handler("keyClaim", &ui_freeReward::keyClaim);
});

namespace {

const PartList kParts("ui_freeReward", ui_freeReward::kTemplate, "",
                      {"Panel", "Panel/bg", "Panel/bg/Button"});

constexpr float kDim = 180.0f / 255.0f;
constexpr int kTokensEach = 16;
constexpr double kTokenLife = 5;

}  // namespace

// Null means either that the gift was already taken or that the window couldn't be opened, so
// callers must be ready for it.
ui_freeReward* ui_freeReward::showDialog(engine::Node* canvas) {
    if (StarterReward::taken()) return nullptr;
    return nodes::openWindow<ui_freeReward>(kTemplate, canvas);
}

void ui_freeReward::start() {
    engine::Node* bg = kParts.at(node(), "Panel/bg");
    if (bg) bg->setActive(false);
    engine::NodeRef bgRef(bg);
    if (auto* dim = kParts.comp<engine::Image>(node(), "Panel")) {
        dim->color = {0, 0, 0, 0};
        // The panel stays hidden until the dimmer has reached its alpha of 180/255, about 0.71;
        // then it pops in with the sound.
        engine::Tweens::fade(dim, kDim, 0.15f).onComplete([bgRef] {
            if (!bgRef) return;
            bgRef->setLocalScale({0.25f, 0.25f, 1});
            bgRef->setActive(true);
            engine::Tweens::scale(bgRef.get(), 1.0f, 0.8f).setEase(engine::Ease::OutBack);
            AudioManager::playAudio("wow");
        });
    }
    mClaimBtn = kParts.comp<engine::Button>(node(), "Panel/bg/Button");
    nodes::onTap(kParts.at(node(), "Panel/bg/Button"), "", [this] { keyClaim(); });
    startRoutine(shower());
}

// The clip is one of seven picked at random, "gold_1" to "gold_7" for a coin and "stake_1" to
// "stake_7" otherwise.
void ui_freeReward::throwToken(bool coin) {
    const std::string anim =
        (coin ? "gold_" : "stake_") + std::to_string(engine::Random::rangeInclusive(1, 7));
    engine::Node* token = currency_tokens::spawn(node(), coin, anim);
    if (!token) return;
    currency_tokens::throwOut(token);
    engine::NodeRef ref(token);
    // A token goes once it has come to rest, and in any case after its five seconds.
    if (auto* drop = token->getComponent<freeDropInUI>())
        drop->m_cmptCallback = [ref] {
            if (ref) ref->destroy();
        };
    token->destroy(kTokenLife);
}

engine::Routine ui_freeReward::shower() {
    // The wait lets the panel appear first; then 16 tokens of each kind, 32 in all, are thrown
    // without a pause between them.
    co_await engine::WaitSeconds{1};
    for (int i = 0; i < kTokensEach; ++i) throwToken(false);
    for (int i = 0; i < kTokensEach; ++i) throwToken(true);
}

void ui_freeReward::keyClaim() {
    if (claimed_) return;
    // Set before the payment, so a second tap while the window shrinks doesn't pay again.
    claimed_ = true;
    AudioManager::playAudio("se_click");
    StarterReward::claim();
    engine::Node* parent = node()->parent();
    if (auto* lobby = parent ? parent->getComponent<MissionView>() : nullptr) lobby->flushTitle();
    // The window is only scaled to nothing here and lives on until the hint's callback destroys
    // it.
    engine::Tweens::scale(node(), 0.0f, 0.5f);
    if (engine::Node* t = nodes::at(parent, "TeachPanel2(Clone)")) t->destroy();
    if (engine::Node* w = nodes::at(parent, "UI_welcome(Clone)")) w->destroy();
    engine::NodeRef self(node());
    // The callback is moved out of the window into the lambda, because it has to run after the
    // window's destroy.
    welcome_hint::show(parent, [self, done = std::move(m_closeBack)] {
        if (self) self->destroy();
        if (done) done();
    });
}
