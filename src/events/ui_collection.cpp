#include "events/ui_collection.h"

#include "core/AudioManager.h"
#include "engine/template/Registry.h"
#include "player/NativeMethd.h"

static engine::Registrar<ui_collection> registerCollection("ui_collection");

void ui_collection::opened() {
    if (const ActiveEvent* e = event())
        AudioManager::playMusic(AudioManager::m_commonPlayer, e->getBgMusic());
    // The album's own progress gift is not part of the game yet: no sale button.
    nodes::setActive(mRoot.get(), "content/libao", false);
}

void ui_collection::keySale() {
    AudioManager::playAudio("se_click");
}

void ui_collection::keyClose() {
    AudioManager::playAudio("se_click");
    NativeMethd::onEvent("event3_close", "param,1");
    if (closeact) closeact();
    AudioManager::playMusic(AudioManager::m_commonPlayer, "bgm_level");
    node()->destroy();
}
