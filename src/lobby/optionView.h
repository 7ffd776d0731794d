#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "core/BaseUI.h"
#include "engine/scene/Object.h"

namespace engine {
class Node;
}
class FaceBookUtils;

// The settings window "Prefabs/UI_Option": the music and sound switches, kept equal to their
// stored settings, and in the lobby the rate and follow buttons. Its opener fades and destroys
// the window; the component only opens its parts, reacts to its buttons and stores the
// switches.
class optionView : public zub::UI::BaseUI {
  public:
    static constexpr const char* kTemplate = "Prefabs/UI_Option";

    FaceBookUtils* faceBookUtils = nullptr;
    int32_t isMusicOn = 1;
    int32_t isSoundOn = 1;
    engine::Ref<engine::Node> mMusicBtn;  // "bg/musicBg/Button"
    engine::Ref<engine::Node> mSoundBtn;  // "bg/VoiceBg/Button"

    // The switch pictures.
    static const char* musicSprite(bool on);
    static const char* soundSprite(bool on);

    void keyMusic(engine::Node* button);
    void keyClip(engine::Node* button);
    void keyMusicTap() { keyMusic(mMusicBtn.get()); }
    void keyClipTap() { keyClip(mSoundBtn.get()); }
    void keyRate();
    void keyToFollow();
    void keyExit();
    void excuteDelay(float delay, std::function<void()> action);

  protected:
    void start() override;

  private:
    void popIn(std::string_view first, std::string_view second);
    static void store(std::string_view key, int32_t value);
};
