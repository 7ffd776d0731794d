/*
 * Runs the settings window: it opens with a fade and a growing panel, then reacts to the buttons.
 * start() reads both audio switches, repairs their stored values and sets the button pictures. A
 * tap on a switch updates the picture, the AudioManager flag, the member and the stored setting
 * together, and keyExit writes both members once more, so member and setting must not drift apart.
 * The rate and follow buttons record the tap in PlayerData and save it.
 */
#include "lobby/optionView.h"

#include "core/AudioManager.h"
#include "core/GameData.h"
#include "core/Global.h"
#include "core/Nodes.h"
#include "core/Parts.h"
#include "engine/base/Settings.h"
#include "engine/scene/Node.h"
#include "engine/template/Registry.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "lobby/MissionView.h"
#include "player/FaceBookUtils.h"
#include "player/NativeMethd.h"
#include "player/PlayerData.h"

using namespace nodes;

static engine::Registrar<optionView> registerOptionView("optionView", [](auto& t) {
    t.handler("keyMusic", &optionView::keyMusicTap)
        .handler("keyClip", &optionView::keyClipTap)
        .handler("keyRate", &optionView::keyRate)
        .handler("keyToFollow", &optionView::keyToFollow)
        .handler("keyExit", &optionView::keyExit);
});

namespace {

const PartList kParts("optionView", optionView::kTemplate, "",
                      {"Panel", "bg", "bg/buttonContinue", "bg/buttonQuit", "bg/btn_facebook",
                       "bg/btn_rate", "bg/VoiceBg/Button", "bg/musicBg/Button"});

}  // namespace

namespace {

constexpr float kDimAlpha = 180.0f / 255.0f;
constexpr float kSmall = 0.75f;

// The music of the scene on screen: the lobby's own, or the room's (or its mode's) in a round.
std::string sceneMusic() {
    // A MissionView on the canvas means the lobby is on screen. Otherwise the current room
    // decides, and an unknown room falls back to the lobby's track.
    engine::Node* canvas = engine::Node::findInScene("Canvas");
    if (canvas && canvas->getComponent<MissionView>()) return "bgm_level";
    const levelData* room = GameData::mLevelData.find(Global::mCurFightLevel);
    if (!room) return "bgm_level";
    // A mode's own track needs three things: a mode other than the normal one, mode data in the
    // room and an entry for this mode. If one is missing, the room's track is used.
    if (Global::mCurGameMode != GameMode_normal && room->m_newModeData)
        if (const NewModeConfig* mode =
                room->m_newModeData->find(Global::getDataIdByModeId(Global::mCurGameMode)))
            return mode->music;
    return room->music;
}

}  // namespace

const char* optionView::musicSprite(bool on) {
    return on ? "Sprite/UI/Option/icon_music_1" : "Sprite/UI/Option/icon_music_2";
}

const char* optionView::soundSprite(bool on) {
    return on ? "Sprite/UI/Option/icon_sound_1" : "Sprite/UI/Option/icon_sound_2";
}

// Saves at once, so a switch is kept even if the window is never closed through keyExit.
void optionView::store(std::string_view key, int32_t value) {
    engine::Settings::setInt(key, value);
    engine::Settings::save();
}

void optionView::start() {
    engine::Node* self = node();
    engine::Node* bg = kParts.at(self, "bg");
    if (bg) bg->setActive(false);
    // Used as the end of the fade, or called directly when there is no image to fade, so the panel
    // appears either way. It holds a NodeRef because the window may be gone by the time the fade
    // ends.
    auto grow = [bgRef = engine::NodeRef(bg)] {
        if (!bgRef) return;
        bgRef->setActive(true);
        bgRef->setLocalScale({kSmall, kSmall, 1});
        engine::Tweens::scale(bgRef.get(), 1.0f, 0.4f).setEase(engine::Ease::OutBack);
    };
    if (auto* dim = kParts.comp<engine::Image>(self, "Panel")) {
        dim->color = engine::Color(0, 0, 0, 0);
        engine::Tweens::fade(dim, kDimAlpha, 0.15f).onComplete(grow);
    } else {
        grow();
    }
    // popIn activates the buttons it animates, so a hidden pair must not reach it. The state of
    // the first button decides for both.
    if (engine::Node* pause = kParts.at(self, "bg/buttonContinue"); pause && pause->activeSelf())
        popIn("bg/buttonContinue", "bg/buttonQuit");
    if (engine::Node* follow = kParts.at(self, "bg/btn_facebook"); follow && follow->activeSelf())
        popIn("bg/btn_facebook", "bg/btn_rate");

    faceBookUtils = &FaceBookUtils::Instance();
    // A stored switch that is missing or damaged reads as on and is stored so at once.
    for (auto [key, field] :
         {std::pair{"isMusicOn", &isMusicOn}, std::pair{"isSoundOn", &isSoundOn}}) {
        *field = PlayerData::audioSwitch(key);
        // Compares the raw setting with the cleaned value: a stored 7 that reads as 1 differs and
        // is overwritten with 1. A matching value causes no write.
        if (!engine::Settings::hasKey(key) || engine::Settings::getInt(key, -1) != *field)
            store(key, *field);
    }
    mSoundBtn = kParts.at(self, "bg/VoiceBg/Button");
    mMusicBtn = kParts.at(self, "bg/musicBg/Button");
    setSprite(mSoundBtn.get(), "", soundSprite(isSoundOn == 1));
    setSprite(mMusicBtn.get(), "", musicSprite(isMusicOn == 1));
}

// Two buttons grow in together a moment after the window.
void optionView::popIn(std::string_view first, std::string_view second) {
    std::vector<engine::NodeRef> buttons;
    for (std::string_view path : {first, second})
        if (engine::Node* b = kParts.at(node(), path)) {
            // Hidden during the delay, so the buttons are not seen standing still before they
            // grow.
            b->setActive(false);
            b->setLocalScale({kSmall, kSmall, 1});
            buttons.emplace_back(b);
        }
    excuteDelay(0.15f, [buttons] {
        for (const engine::NodeRef& b : buttons) {
            if (!b) continue;
            engine::Tweens::scale(b.get(), 1.0f, 0.6f).setEase(engine::Ease::OutBack);
            b->setActive(true);
        }
    });
}

void optionView::excuteDelay(float delay, std::function<void()> action) {
    // The wrapper makes an empty action harmless when the delay ends.
    delayCall(delay, [action = std::move(action)] {
        if (action) action();
    });
}

// The flag in AudioManager is already changed when the player is stopped or started. Switching on
// picks the track anew through sceneMusic, since the window is used both in the lobby and in a
// round.
void optionView::keyMusic(engine::Node* button) {
    AudioManager::playAudio("se_click");
    if (button) engine::Tweens::kill(button, true);
    // Read again on every tap, so two quick taps toggle twice.
    const int32_t current = PlayerData::audioSwitch("isMusicOn");
    int32_t next = 1;
    if (current == 1) {
        setSprite(button, "", musicSprite(false));
        AudioManager::m_musicEnable = false;
        AudioManager::stopMusic(AudioManager::m_commonPlayer);
        next = 0;
    } else {
        setSprite(button, "", musicSprite(true));
        AudioManager::m_musicEnable = true;
        AudioManager::playMusic(AudioManager::m_commonPlayer, sceneMusic());
    }
    isMusicOn = next;
    store("isMusicOn", next);
}

// The click is requested before the switch changes, so it still falls under the old setting.
void optionView::keyClip(engine::Node* button) {
    AudioManager::playAudio("se_click");
    if (button) engine::Tweens::kill(button, true);
    const int32_t next = PlayerData::audioSwitch("isSoundOn") == 1 ? 0 : 1;
    setSprite(button, "", soundSprite(next == 1));
    AudioManager::m_soundEnable = next == 1;
    isSoundOn = next;
    store("isSoundOn", next);
}

void optionView::keyRate() {
    AudioManager::playAudio("se_click");
    NativeMethd::onEvent("tap_rate", "param,1");
    NativeMethd::Rate();
    // Set regardless of what the player does with the rating request, as Rate() reports nothing
    // back here.
    PlayerData::noMoreRateForever = true;
    PlayerData::saveToFile();
}

void optionView::keyToFollow() {
    AudioManager::playAudio("se_click");
    NativeMethd::onEvent("tap_facebook", "param,1");
    PlayerData::mFollowFacebook = true;
    // Saved before the follow call, so the record does not depend on the player coming back from
    // it.
    PlayerData::saveToFile();
    FaceBookUtils::FollowFaceBook();
}

void optionView::keyExit() {
    AudioManager::playAudio("se_click");
    Global::isOpenUIPanel = false;
    // Both values are written first and saved together; store() would save once for each.
    engine::Settings::setInt("isMusicOn", isMusicOn);
    engine::Settings::setInt("isSoundOn", isSoundOn);
    engine::Settings::save();
    destroy();
}
