// The settings window opened from the lobby: the switches reach the sound and their stored
// settings at once, a damaged setting reads as on, and rate and follow.

#include "lobby/optionView.h"
#include "LobbyWindowFixture.h"
#include "engine/base/Settings.h"
#include "engine/ui/Image.h"

// Opens the settings from a running lobby and reads a switch by its picture: the sprite ending in
// 1 is on, the one ending in 2 is off.
class OptionViewTest : public LobbyWindowTest {
  protected:
    engine::Node* openSettings() {
        lobby->keySetting();
        steps(1);
        return find("UI_Option(Clone)");
    }
    std::string picture(engine::Node* window, const char* path) {
        return window->find(path)->getComponent<engine::Image>()->sprite;
    }
};

TEST_F(OptionViewTest, AFreshInstallStoresBothSwitchesOnAndShowsThemOn) {
    ASSERT_NE(quietLobby(), nullptr);
    // Nothing may be stored yet, otherwise the values below would not prove that opening the
    // window writes them.
    ASSERT_FALSE(engine::Settings::hasKey("isMusicOn"));
    engine::Node* window = openSettings();
    ASSERT_NE(window, nullptr);
    // The fallback of -1 tells a missing setting apart from a stored 0.
    EXPECT_EQ(engine::Settings::getInt("isMusicOn", -1), 1);
    EXPECT_EQ(engine::Settings::getInt("isSoundOn", -1), 1);
    EXPECT_EQ(picture(window, "bg/musicBg/Button"), "Sprite/UI/Option/icon_music_1");
    EXPECT_EQ(picture(window, "bg/VoiceBg/Button"), "Sprite/UI/Option/icon_sound_1");
    // Written to the settings file at once, not only at exit.
    engine::Settings::resetForTests();
    // Memory has just been emptied, so the value that follows can only come from the file.
    engine::Settings::load();
    EXPECT_EQ(engine::Settings::getInt("isMusicOn", -1), 1);
}

TEST_F(OptionViewTest, TheSwitchesReachTheSoundAndTheirSettingsAtOnce) {
    ASSERT_NE(quietLobby(), nullptr);
    engine::AudioSource* music = AudioManager::m_commonPlayer.get();
    ASSERT_NE(music, nullptr);
    AudioManager::playMusic(AudioManager::m_commonPlayer, "bgm_round");
    // Music has to be playing beforehand, or its silence after the tap would prove nothing.
    ASSERT_TRUE(music->isPlaying());
    engine::Node* window = openSettings();
    ASSERT_NE(window, nullptr);
    // Lets the window finish its entrance before its buttons are pressed.
    run(0.6);

    press(window, "bg/musicBg/Button");
    EXPECT_FALSE(AudioManager::m_musicEnable);
    EXPECT_FALSE(music->isPlaying());
    EXPECT_EQ(picture(window, "bg/musicBg/Button"), "Sprite/UI/Option/icon_music_2");
    press(window, "bg/VoiceBg/Button");
    EXPECT_FALSE(AudioManager::m_soundEnable);
    EXPECT_EQ(picture(window, "bg/VoiceBg/Button"), "Sprite/UI/Option/icon_sound_2");
    engine::Settings::resetForTests();
    engine::Settings::load();
    EXPECT_EQ(engine::Settings::getInt("isMusicOn", -1), 0);
    EXPECT_EQ(engine::Settings::getInt("isSoundOn", -1), 0);
    // The next start applies them.
    AudioManager::m_musicEnable = AudioManager::m_soundEnable = true;
    // Both flags were just forced on, so finding them off afterwards shows that the stored zeros
    // were applied.
    PlayerData::loadAudioSetting();
    EXPECT_FALSE(AudioManager::m_musicEnable);
    EXPECT_FALSE(AudioManager::m_soundEnable);

    // Two quick taps toggle twice.
    press(window, "bg/musicBg/Button");
    // Music is off at this point, so three taps go on, off, on. If one of them were swallowed, the
    // switch would end off.
    press(window, "bg/musicBg/Button");
    press(window, "bg/musicBg/Button");
    EXPECT_TRUE(AudioManager::m_musicEnable);
    EXPECT_EQ(engine::Settings::getInt("isMusicOn", -1), 1);
    press(window, "bg/VoiceBg/Button");
    EXPECT_TRUE(AudioManager::m_soundEnable);
}

TEST_F(OptionViewTest, ADamagedStoredSwitchReadsAsOn) {
    // Two kinds of damage: a text where a number belongs, and a number that is neither 0 nor 1.
    const auto damage = [](int kind) {
        if (kind == 0)
            engine::Settings::setString("isMusicOn", "loud");
        else
            engine::Settings::setInt("isMusicOn", 7);
    };
    for (int kind : {0, 1}) {
        SCOPED_TRACE(kind);
        damage(kind);
        // The damaged value is loaded before the window exists, so reading it as on does not
        // depend on the window.
        PlayerData::loadAudioSetting();
        EXPECT_TRUE(AudioManager::m_musicEnable);
        ASSERT_NE(quietLobby(), nullptr);
        engine::Node* window = openSettings();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->getComponent<optionView>()->isMusicOn, 1);
        // Opening the window also replaces the damaged entry with a proper 1, so the setting is
        // repaired without a tap.
        EXPECT_EQ(engine::Settings::getInt("isMusicOn", -1), 1);
        EXPECT_EQ(picture(window, "bg/musicBg/Button"), "Sprite/UI/Option/icon_music_1");
        // The first tap turns it off, as for any switch that is on.
        run(0.6);
        press(window, "bg/musicBg/Button");
        EXPECT_EQ(engine::Settings::getInt("isMusicOn", -1), 0);
        // Takes the lobby and the shared flags back to a fresh start, so the second kind of damage
        // does not run on what the first one left.
        leaveLobby();
        engine::Engine::reset();
        Global::isOpenUIPanel = false;
        AudioManager::m_musicEnable = true;
    }
}

TEST_F(OptionViewTest, RateAndFollowMarkThePlayerAndExitBringsTheLobbyBack) {
    ASSERT_NE(quietLobby(), nullptr);
    // Starts from false so that the tap on the follow button is what sets it.
    PlayerData::mFollowFacebook = false;
    engine::Node* window = openSettings();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(Global::isOpenUIPanel);
    run(0.6);
    // Opened from the lobby, the window offers rating and hides the button for continuing a round.
    EXPECT_TRUE(window->find("bg/btn_rate")->activeSelf());
    EXPECT_FALSE(window->find("bg/buttonContinue")->activeSelf());
    press(window, "bg/btn_rate");
    EXPECT_TRUE(PlayerData::noMoreRateForever);
    EXPECT_EQ(eventCount("tap_rate"), 1);
    press(window, "bg/btn_facebook");
    EXPECT_TRUE(PlayerData::mFollowFacebook);
    EXPECT_EQ(eventCount("tap_facebook"), 1);
    // Clears the player in memory and reads the save again, so both marks must have been written
    // when the buttons were tapped.
    PlayerData::resetState();
    PlayerData::loadFromFile();
    EXPECT_TRUE(PlayerData::noMoreRateForever);
    EXPECT_TRUE(PlayerData::mFollowFacebook);

    press(window, "bg/btnExit");
    // The flag drops with the press itself, while the window takes up to 0.6 s more to disappear.
    EXPECT_FALSE(Global::isOpenUIPanel);
    run(0.6);
    EXPECT_EQ(find("UI_Option(Clone)"), nullptr);
    EXPECT_TRUE(lobby->m_btnIsShow);
}

TEST_F(OptionViewTest, InARoundMusicComesBackWithTheRoomsOwnClip) {
    // No lobby: the window is the round's pause panel.
    Global::mCurFightLevel = 2;
    Global::mCurGameMode = GameMode_normal;
    engine::Node* camera = engine::Node::create("Main Camera");
    auto* source = camera->addComponent<engine::AudioSource>();
    // Without a lobby the test supplies the shared music source itself, on a camera it creates.
    AudioManager::m_commonPlayer = AudioManager::Source(source);
    engine::Node* window = engine::Templates::instantiate(optionView::kTemplate);
    ASSERT_NE(window, nullptr);
    steps(1);
    auto* view = window->getComponent<optionView>();
    // The first tap turns music off and the second turns it on again; the second has to choose a
    // clip, as none was set here.
    view->keyMusicTap();
    EXPECT_FALSE(source->isPlaying());
    view->keyMusicTap();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->clip, "audio/" + GameData::mLevelData.find(2)->music);
    // Guards the data as well: if level 2 used this clip, the check above could not tell the
    // room's own music from it.
    EXPECT_NE(source->clip, "audio/bgm_level");
    // The shared source would otherwise still refer to this test's camera after the test has
    // ended.
    AudioManager::m_commonPlayer = {};
}
