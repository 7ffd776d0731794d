/*
 * Fills in the album window's hooks for the pet event: opened() picks and sizes the backdrop,
 * keySale() opens a gift window, and keyClose() makes an offer whose callback leads to
 * closePanel(). The callbacks hold a Ref and test it, because the album may be gone before they
 * run.
 */
#include "events/ui_collectionPet.h"

#include "core/GameData.h"
#include "engine/template/Registry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "events/EventExitOffer.h"
#include "player/NativeMethd.h"
#include "shop/UI_CommonGiftWnd.h"

static engine::Registrar<ui_collectionPet> registerCollectionPet("ui_collectionPet");

namespace {

const AlbumWindow::Parts kParts("ui_collectionPet", ui_collectionPet::kTemplate, {"bg/bg"}, true);

}  // namespace

void ui_collectionPet::opened() {
    // The backdrop covers the canvas at its own aspect ratio.
    auto* bg = kParts.canvas.comp<engine::Image>(mRoot.get(), "bg/bg");
    auto* canvas = engine::RectTransform::of(mRoot.get());
    if (!bg || !canvas) return;
    if (const ActiveEvent* e = event()) {
        const auto* ui = GameData::mActiveEventUIData.find(e->dataid);
        if (ui && *ui) bg->setSprite((*ui)->m_bgIcon);
    }
    auto* rt = bg->rectTransform();
    const engine::Rect c = canvas->rect();
    const float a = rt->sizeDelta.y > 0 ? rt->sizeDelta.x / rt->sizeDelta.y : 1.f;
    // Width is fitted first, and height takes over if that would leave a gap: a 2000 x 1000
    // backdrop (a = 2) on a 1600 x 900 canvas would be 800 high, so it becomes 1800 x 900.
    rt->sizeDelta = c.w / a < c.h ? engine::Vec2{c.h * a, c.h} : engine::Vec2{c.w, c.w / a};
}

void ui_collectionPet::keySale() {
    NativeMethd::onEvent("event5_sale_tap", "param,1");
    if (UI_CommonGiftWnd* w = UI_CommonGiftWnd::showDialog(41)) {
        engine::Ref<ui_collectionPet> self(this);
        w->mCloseCallBack.push_back([self] {
            if (self) self->JudgePage();
        });
    }
}

void ui_collectionPet::keyClose() {
    engine::Ref<ui_collectionPet> self(this);
    event_exit_offer::offer(mRoot.get(), 102, [self] {
        if (self) self->closePanel();
    });
}

void ui_collectionPet::closePanel() {
    NativeMethd::onEvent("event5_close", "param,1");
    closeWindow();
}

const AlbumWindow::Parts& ui_collectionPet::parts() const {
    return kParts;
}
