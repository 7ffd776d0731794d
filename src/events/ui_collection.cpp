#include "events/ui_collection.h"

#include "core/AudioManager.h"
#include "engine/template/Registry.h"
#include "events/ui_chrismasgift.h"
#include "player/NativeMethd.h"

static engine::Registrar<ui_collection> registerCollection("ui_collection");

namespace {

const AlbumWindow::Parts kParts("ui_collection", ui_collection::kTemplate, {}, false);

}  // namespace

void ui_collection::opened() {
    const ActiveEvent* e = event();
    if (e) AudioManager::playMusic(AudioManager::m_commonPlayer, e->getBgMusic());
    // The sale is the event's gift: without the event there is nothing to sell.
    nodes::setActive(part("content/libao"), "", e != nullptr);
}

void ui_collection::keySale() {
    AudioManager::playAudio("se_click");
    const ActiveEvent* e = event();
    if (!e) return;
    if (ui_chrismasgift* gift = ui_chrismasgift::showDialog(*e)) {
        engine::Ref<ui_collection> self(this);
        // The album's pages may have changed with what the gift gave.
        gift->mCloseCallBack = [self] {
            if (self) self->JudgePage();
        };
    }
    NativeMethd::onEvent("event3_sale_tap", "param,1");
}

void ui_collection::keyClose() {
    AudioManager::playAudio("se_click");
    NativeMethd::onEvent("event3_close", "param,1");
    if (closeact) closeact();
    AudioManager::playMusic(AudioManager::m_commonPlayer, "bgm_level");
    node()->destroy();
}

const AlbumWindow::Parts& ui_collection::parts() const {
    return kParts;
}
