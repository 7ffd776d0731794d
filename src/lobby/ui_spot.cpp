/*
 * Shows a card with the player's tip count over a darkened background and closes it when claimed.
 * start() chains the card's growth to the end of the fade and binds the button. claim() runs once:
 * it may place a guide mask on the shop's exit button, then destroys the card and calls
 * m_closeCallback. The mask has to come before the destroy, because pointAtShopExit finds the
 * lobby through the card's parent.
 */
#include "lobby/ui_spot.h"

#include "core/AudioManager.h"
#include "core/Global.h"
#include "core/GuidView.h"
#include "core/Nodes.h"
#include "core/Parts.h"
#include "engine/template/Registry.h"
#include "engine/template/Templates.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiTweens.h"
#include "lobby/MissionView.h"
#include "player/NativeMethd.h"
#include "player/PlayerData.h"
#include "shop/ui_shopAllItem.h"

using namespace nodes;

static engine::Registrar<ui_spot> registerSpot("ui_spot", [](auto& t) {
    t.handler("claim", &ui_spot::claim);
});

namespace {
constexpr float kDim = 180.0f / 255.0f;
const PartList kParts("ui_spot", ui_spot::kTemplate, "",
                      {"Panel", "Panel/bg", "Panel/bg/light", "Panel/bg/Button",
                       "Panel/bg/count/Text"});
// The shop the light panel's last step points into.
const PartList kShopParts("ui_spot shop", ui_shopAllItem::kTemplate, "", {"bg/btnExit"});
}  // namespace

void ui_spot::start() {
    engine::Node* card = kParts.at(node(), "Panel/bg");
    if (card) card->setActive(false);
    engine::Ref<engine::Node> cardRef(card);
    if (auto* dim = kParts.comp<engine::Image>(node(), "Panel")) {
        dim->color = engine::Color{0, 0, 0, 0};
        engine::Tweens::fade(dim, kDim, 0.15f).setOwner(this).onComplete([cardRef] {
            // The card may have been destroyed during the fade, so the Ref is checked before use.
            engine::Node* c = cardRef.get();
            if (!c) return;
            c->setLocalScale({0.25f, 0.25f, 1});
            c->setActive(true);
            engine::Tweens::scale(c, 1.0f, 0.5f).setEase(engine::Ease::OutBack);
        });
    } else if (card) {
        card->setActive(true);
    }
    if (engine::Node* light = kParts.at(node(), "Panel/bg/light"))
        engine::Tweens::rotateBy(light, -180, 2.0f)
            .setEase(engine::Ease::Linear)
            .setLoops(-1, engine::LoopType::Restart)
            .setOwner(this);
    mClaimBtn = kParts.at(node(), "Panel/bg/Button");
    engine::Ref<ui_spot> self(this);
    onTap(mClaimBtn.get(), "", [self] {
        if (self) self->claim();
    });
    setText(kParts.at(node(), "Panel/bg/count/Text"), "",
            "x " + std::to_string(PlayerData::mTipTimes));
}

void ui_spot::claim() {
    // Both the registered handler and the tap bound in start() lead here, so the flag keeps the
    // callback and the event to a single run.
    if (claimed_) return;
    claimed_ = true;
    AudioManager::playAudio("se_click");
    if (!PlayerData::mTeach && !PlayerData::mTeachGame2 && Global::mFirstTimeAfterTeach) {
        pointAtShopExit();
        NativeMethd::onEvent("tap_claim", "param,1");
    }
    // Moved into a local first, because the member belongs to the node destroyed on the next line.
    std::function<void()> done = std::move(m_closeCallback);
    node()->destroy();
    if (done) done();
}

// The last step in the shop: the mask goes on its close button, and closing the shop takes it.
void ui_spot::pointAtShopExit() {
    engine::Node* lobbyNode = node()->parent();
    auto* lobby = lobbyNode ? lobbyNode->getComponent<MissionView>() : nullptr;
    // The shop may have been closed meanwhile.
    engine::Node* shop = at(lobbyNode, "UI_Shop(Clone)");
    if (!lobby || !shop) return;
    engine::Node* mask = engine::Templates::instantiate(GuidView::kTemplate, lobbyNode);
    if (!mask) return;
    mask->setLocalPosition({0, 0, 0});
    mask->setLocalScale({1, 1, 1});
    // If the mask cannot be aimed it is removed again, so it does not stay over the lobby without
    // a target.
    if (!lobby->aimMask(mask, kShopParts.at(shop, "bg/btnExit"),
                        MissionView::TeachMask::shopExit())) {
        mask->destroy();
        return;
    }
    if (auto* window = shop->getComponent<ui_shopAllItem>()) {
        engine::Ref<engine::Node> ref(mask);
        // Added to the shop's list, so callbacks already there still run. The Ref covers a mask
        // that was removed earlier.
        window->mCloseCallback.push_back([ref] {
            if (ref) ref->destroy();
        });
    }
}
