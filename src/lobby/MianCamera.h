#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/BaseUI.h"
#include "engine/base/DateTime.h"
#include "engine/scene/Node.h"
#include "engine/scene/Object.h"
#include "engine/scene/Screen.h"

struct shopItem;

// The scene root of the title, lobby and round scenes, on each scene's camera object. Every
// scene start it sets the number culture, caps the render size on phones and makes its audio
// source the game's shared sound source; the first root of a run performs the start-up
// sequence; every frame it counts play time, saves every 60 s, counts down the online bonus
// and turns the back key into a quit confirmation. Its static operations grant and show the
// rewards given outside the reward window, with the coin and chip effects.
class MianCamera : public zub::UI::BaseUI {
  public:
    static constexpr const char* kQuitTemplate = "Prefabs/quitcanvas";
    static constexpr const char* kRewardTemplate = "Prefabs/UI_Window";
    static constexpr float kAutosaveSeconds = 60;

    int scaleWidth = 0;
    int scaleHeight = 0;
    float temptime = 0;   // towards the next one-second step of the online countdown
    float temptime1 = 0;  // towards the next one-minute step
    engine::TimeSpan onesecond = engine::TimeSpan::fromSeconds(1);
    engine::TimeSpan onemin = engine::TimeSpan::fromMinutes(1);
    bool isShow = false;  // this root's quit confirmation is on screen
    // Seconds since the last autosave, shared by every scene root of the run.
    static inline float savet = 0;

    // --- start-up ---
    // The render size a phone screen of w x h pixels is capped at, before the parity step;
    // none when the screen is no wider than that.
    static std::optional<engine::Resolution> renderTarget(int w, int h);
    // Runs the once-per-run start-up sequence unless it ran already. False when the
    // configuration did not load: nothing later runs and saving stays off for the run.
    static bool runStartup();
    static const std::string& startupError() { return startupError_; }
    static void resetForTests();

    // --- reward grants (the scene's "Canvas" holds the dialogs and effects) ---
    // Coins and chips dialog: grants what it shows and plays the bursts. Every caller passes
    // itemId -1 (no item slot).
    static void showReward(int money, int chip, int itemId, int itemCount,
                           std::function<void()> callback, int randomItem);
    // Grants a shop row's contents by its shop type, doubled on the first money-priced taking
    // of a row that allows it.
    static void showShopRewardDialog(const shopItem& sp, bool isCheckDouble);
    // The pack dialog of what a grant gave for a pack row.
    static void showReward(const shopItem& sp, const std::string& itemids, bool test,
                           const std::string& tipCount, bool isShowDouble);
    static void boomCoinsEffect();
    static void boomChipsEffect();

    // The doubling of a shop grant: 1 on the first money-priced taking of a row below 64 that
    // allows it (and then marks the row), else 0.
    static int takeDoubling(const shopItem& sp, bool isCheckDouble);
    // Whether the next money-priced taking of the row would be doubled (nothing is marked).
    static bool firstTakingDoubles(const shopItem& sp);

    // Opens the quit confirmation (the back key does it once per open confirmation).
    void openQuitConfirm();
    engine::Node* quitConfirm() const { return quitCanvas_.get(); }

  protected:
    void awake() override;
    void start() override;
    void update(float dt) override;
    void onDestroy() override;

  private:
    void capRenderSize();
    void countOnlineTime(float dt);
    void quitGame();
    static void setUpAds();
    // The configuration did not load: the reason on screen, and its button ends the run.
    static void showStartupStop();

    engine::NodeRef quitCanvas_;
    int pauseListener_ = 0;
    int focusListener_ = 0;

    static inline std::string startupError_;
    static inline engine::NodeRef stopDialog_;  // the message of a start-up that stopped
};
