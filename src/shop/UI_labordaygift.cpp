/*
 * Lays one shop row's offer over another panel and pays it here, with closed() passing the end on
 * to CloseCallback if one is set.
 */
#include "shop/UI_labordaygift.h"

#include "core/Nodes.h"
#include "engine/template/Registry.h"

static engine::Registrar<UI_labordaygift> registerLabordaygift("UI_labordaygift", [](auto&) {});

namespace {

const PartList kParts("UI_labordaygift", UI_labordaygift::kTemplate, "",
                      OfferPanel::withSharedParts({}));

}  // namespace

UI_labordaygift* UI_labordaygift::showView(engine::Node* parent, int shopId) {
    return openOver<UI_labordaygift>(kTemplate, parent, shopId);
}

void UI_labordaygift::taken() {
    // The grant comes before the test for movement, so the player is paid whether or not the panel
    // can leave now.
    grantRow();
    // During its own entrance the panel stays, granted, until the player closes it.
    if (!moving()) popOut();
}

void UI_labordaygift::closed() {
    if (CloseCallback) CloseCallback();
}

const PartList& UI_labordaygift::parts() const {
    return kParts;
}
