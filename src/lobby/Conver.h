#pragma once

#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"
#include "lobby/UI_Notice.h"
#include "player/services/RecordInfo.h"

namespace engine {
class Button;
}

// The title scene, on the title picture (an animated picture and a button at once). It shows
// the notice, plays the title music and the intro, and once the notice is accepted and 2.5 s
// have passed either waits for a tap (an account is known) or offers the account panel: sign in
// through the social network (restoring the account's cloud backup when there is one), sign in
// with Apple on iPhones, or play as a guest. Every way on ends in keyStart, which loads the
// lobby. While a sign-in or restore is under way the account buttons are off.
class Conver : public engine::Component {
  public:
    static constexpr double kTapDelay = 2.5;
    static constexpr const char* kNextScene = "Mission";

    engine::Ref<UI_Notice> mNotice;
    bool mInEvent = false;

    void keyStart();
    void GetFacebookPlayerInfo();

    // What the title is doing, for the screen and the tests.
    enum class Stage { Notice, Tap, AccountPanel, SigningIn, Leaving };
    Stage stage() const { return stage_; }

  protected:
    void start() override;
    void onDestroy() override;

  private:
    engine::Routine tapRoutine();
    void showTap();
    void showAccountPanel();
    void tapHandler();
    void socialLogin();
    void setSigningIn(bool pending);
    engine::Button* accountButton(const char* name) const;
    engine::Node* sibling(const char* name) const;

    // The cloud-backup and social completions; they reach the live title only.
    static void onLogin(const std::string& result);
    static void onRecordInfo(bool connected, std::optional<RecordInfo> record);
    static void onDownload(bool success);
    static Conver* live();

    Stage stage_ = Stage::Notice;
    bool handlersInstalled_ = false;
    bool loginInstalled_ = false;
    static inline engine::Ref<Conver> sLive;
};
