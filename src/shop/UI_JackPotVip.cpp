/*
 * Sells the VIP card through the shared offer panel, with its own entrance and the extra parts of
 * slot3. A purchase reaches taken(), which pops the panel out, and closed() then hands over to
 * mCloseCallback if one is set. hasVip() needs no open panel, as it only asks PlayerData about the
 * two cards.
 */
#include "shop/UI_JackPotVip.h"

#include "core/Nodes.h"
#include "engine/template/Registry.h"
#include "engine/tween/Ease.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Tween.h"
#include "player/NativeMethd.h"
#include "player/PlayerData.h"
#include "shop/OfferLook.h"

static engine::Registrar<UI_JackPotVip> registerJackPotVip("UI_JackPotVip", [](auto&) {});

namespace {

const PartList kParts("UI_JackPotVip", UI_JackPotVip::kTemplate, "",
                      OfferPanel::withSharedParts({"Panel/Bg/goods/slot3/icon",
                                                   "Panel/Bg/goods/slot3/num"}));

constexpr int kOldVipCard = 31;
constexpr float kEnterSeconds = 0.3f;

}  // namespace

UI_JackPotVip* UI_JackPotVip::m_ShowView(engine::Node* parent) {
    return openOver<UI_JackPotVip>(kTemplate, parent, kVipCard);
}

bool UI_JackPotVip::hasVip() {
    return PlayerData::isBuyShopItem(kVipCard) || PlayerData::isBuyShopItem(kOldVipCard);
}

void UI_JackPotVip::enter() {
    offer_look::dimIn(part("Panel"), kEnterSeconds);
    if (!mRoot) return;
    // Flattened to zero in x and y first, so the tween has something to grow: OutBack carries the
    // panel slightly past full size and settles it at 1 after 0.3 s.
    mRoot->setLocalScale({0, 0, 1});
    engine::Tweens::scale(mRoot, 1.f, kEnterSeconds).setEase(engine::Ease::OutBack).setOwner(this);
}

void UI_JackPotVip::afterBuyTap() {
    if (!tdEvent_buy.empty()) NativeMethd::onEvent(tdEvent_buy, "param,1");
}

void UI_JackPotVip::taken() {
    popOut();
}

void UI_JackPotVip::closed() {
    if (mCloseCallback) mCloseCallback();
}

const PartList& UI_JackPotVip::parts() const {
    return kParts;
}
