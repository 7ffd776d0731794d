/*
 * Adds a one-time sale to the shared offer panel, resting on a single flag in PlayerData. start()
 * greys the button when the flag is set, canBuy() refuses while it is, and taken() pays the row,
 * sets the flag and saves.
 */
#include "shop/UI_StpatricksdayGift.h"

#include "core/Nodes.h"
#include "engine/template/Registry.h"
#include "player/PlayerData.h"

static engine::Registrar<UI_StpatricksdayGift> registerStpatricksdayGift("UI_StpatricksdayGift",
                                                                         [](auto&) {});

namespace {

const PartList kParts("UI_StpatricksdayGift", UI_StpatricksdayGift::kTemplate, "",
                      OfferPanel::withSharedParts({}));

}  // namespace

UI_StpatricksdayGift* UI_StpatricksdayGift::showView(engine::Node* parent, int shopId) {
    return openOver<UI_StpatricksdayGift>(kTemplate, parent, shopId);
}

void UI_StpatricksdayGift::start() {
    OfferPanel::start();
    if (PlayerData::mStpatricksdayGifthasBought) greyBuyButton();
}

bool UI_StpatricksdayGift::canBuy() const {
    return !PlayerData::mStpatricksdayGifthasBought;
}

// Changes only the look and the label; the refusal to sell again rests on canBuy().
void UI_StpatricksdayGift::greyBuyButton() {
    if (auto* img = parts().comp<engine::Image>(node(), "Panel/Bg/buyBtn")) img->grey = true;
    parts().setText(node(), "Panel/Bg/buyBtn/price", "Have Bought");
    parts().setActive(node(), "Panel/Bg/buyBtn/discount", false);
}

void UI_StpatricksdayGift::taken() {
    grantRow();
    greyBuyButton();
    // Must come before the save, or the file would not hold it and the gift would be on sale again
    // after a restart.
    PlayerData::mStpatricksdayGifthasBought = true;
    PlayerData::saveToFile();
    // No pop-out is started on top of a move already running; the panel then stays, with its
    // button grey.
    if (!moving()) popOut();
}

void UI_StpatricksdayGift::closed() {
    if (mCloseCallBack) mCloseCallBack();
}

const PartList& UI_StpatricksdayGift::parts() const {
    return kParts;
}
