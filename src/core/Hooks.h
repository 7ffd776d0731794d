#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/base/OrderedMap.h"

namespace engine {
class Node;
}

// Every hook of the game: a call from a lower layer (player, core) or from one screen into a
// module it must not include. installGameHooks() (app/GameHooks.cpp) fills them all at start-up;
// each says who fills it and who calls it. A hook that nothing fills yet says so.

namespace hooks {
// Logs, once per hook until it is filled or cleared, that a call found it empty.
void reportEmpty(std::string_view name, bool& reported);
}  // namespace hooks

// One hook: a named slot for a function. Calling it while empty does nothing (a non-void one
// gives a value-initialised result) and logs the hook's name once.
template <class Signature>
class Hook;

template <class R, class... Args>
class Hook<R(Args...)> {
  public:
    explicit Hook(const char* name) : name_(name) {}

    template <class F>
    requires std::is_constructible_v<std::function<R(Args...)>, F> Hook& operator=(F&& f) {
        fn_ = std::forward<F>(f);
        reported_ = false;
        return *this;
    }
    Hook& operator=(std::nullptr_t) {
        fn_ = nullptr;
        reported_ = false;
        return *this;
    }

    // Whether it is filled; asking does not count as a call.
    explicit operator bool() const { return static_cast<bool>(fn_); }
    // Whether it is filled, for a caller that has its own way on without it: an empty one is
    // logged as a call that found nothing.
    bool ready() const {
        if (!fn_) hooks::reportEmpty(name_, reported_);
        return static_cast<bool>(fn_);
    }

    template <class... A>
    R operator()(A&&... args) const {
        if (fn_) return fn_(std::forward<A>(args)...);
        hooks::reportEmpty(name_, reported_);
        if constexpr (!std::is_void_v<R>) return R{};
    }

    std::string_view name() const { return name_; }

  private:
    const char* name_;
    std::function<R(Args...)> fn_;
    mutable bool reported_ = false;
};

// What the player state reports to services outside it: analytics, attribution and the
// secondary statistics service.
struct PlayerHooks {
    // Fills: NativeMethd::onEvent. Calls: PlayerData::onEvent, for every analytics event with its
    // "name,value;..." parameter text.
    static inline Hook<void(std::string_view key, std::string_view param)> onEvent{
        "PlayerHooks::onEvent"};
    // Fills: SDKSendEventManager::AFLevelUpEvent. Calls: PlayerData on a level-up to 2..10.
    static inline Hook<void(std::string_view event, std::string_view value)> afLevelUp{
        "PlayerHooks::afLevelUp"};
    // Fills: SDKSendEventManager::AFVideoCountEvent. Calls: PlayerData's video counter.
    static inline Hook<void()> afVideoCount{"PlayerHooks::afVideoCount"};
    // Fills: AttributionTokens, which sends the milestone's token. Calls: PlayerData, by milestone
    // name: "level_2", "level_4", "level_5", "level_7", "level_10", "level_12", "level_15",
    // "level_20", "level_25", "second_city", "video_5".
    static inline Hook<void(std::string_view milestone)> attributionMilestone{
        "PlayerHooks::attributionMilestone"};
    // Fills: nothing yet (the secondary statistics service is not part of the game). Calls:
    // PlayerData and the round's hint button, only while Global::statsEnable is set.
    static inline Hook<void(std::string_view name)> statsEvent{"PlayerHooks::statsEvent"};

    static void clear() {
        onEvent = nullptr;
        afLevelUp = nullptr;
        afVideoCount = nullptr;
        attributionMilestone = nullptr;
        statsEvent = nullptr;
    }
};

// The shared reward window, for the modules below the reward screens.
struct RewardWindowHook {
    using RewardMap = engine::OrderedMap<int32_t, int32_t>;

    // Fills: UI_GeneralRewardWindow::showBeerDialog(rewards, onClosed, false, true): it grants
    // every entry (reward id -> amount), shows them and runs onClosed (when set) once the player
    // has closed it. Calls: the social windows and the scene root's reward dialog.
    static inline Hook<void(const RewardMap& rewards, std::function<void()> onClosed)>
        showBeerDialog{"RewardWindowHook::showBeerDialog"};

    // False (and nothing granted) while no reward window is there: a caller then leaves its
    // reward unpaid, to be paid once the window exists.
    static bool show(const RewardMap& rewards, std::function<void()> onClosed) {
        if (!showBeerDialog.ready()) return false;
        showBeerDialog(rewards, std::move(onClosed));
        return true;
    }

    static void clear() { showBeerDialog = nullptr; }
};

// Start-up steps whose services belong to modules above the scene root and the loader.
struct StartupHooks {
    // Fills: ActiveEventManager::init, which takes the event table and chooses the current timed
    // event from the player's level and the device clock. Calls: MianCamera's start-up.
    static inline Hook<void()> initActiveEvents{"StartupHooks::initActiveEvents"};
    // Fills: nothing yet (the attribution service's persistent object is not part of the game).
    // Calls: MianCamera's start-up, with the developer key and app id from the settings.
    static inline Hook<void(std::string_view devKey, std::string_view appId)> setUpAttribution{
        "StartupHooks::setUpAttribution"};
    // Fills: AnalyticsEventSink::createSdkObject, the persistent "sdk" object with the analytics
    // sink. Calls: GameLoader::initData once every table has loaded.
    static inline Hook<void()> createSdkObject{"StartupHooks::createSdkObject"};

    static void clear() {
        initActiveEvents = nullptr;
        setUpAttribution = nullptr;
        createSdkObject = nullptr;
    }
};

// What the scene root's reward dialog asks of the lobby.
struct SceneRootHooks {
    // Fills: installGameHooks, the open lobby's own coin-and-chip burst (MissionView::BoomCoin).
    // Calls: MianCamera's reward dialog after a lobby video's reward.
    static inline Hook<void()> lobbyBoomCoin{"SceneRootHooks::lobbyBoomCoin"};
    // Fills: tests only; empty, the lobby is open when the scene's "Canvas" carries MissionView.
    // Asks: MianCamera's reward dialog.
    static inline Hook<bool()> isLobbyOpen{"SceneRootHooks::isLobbyOpen"};

    static void clear() {
        lobbyBoomCoin = nullptr;
        isLobbyOpen = nullptr;
    }
};

// What the results screen asks of the lobby, the shop and the event scheduler. An empty one
// means the feature is not there, and the screen goes on as if it had nothing to offer.
struct SettlementServices {
    // Fills: the kind of ActiveEventManager's current timed event, -1 when none is on. Calls: the
    // results' event bonus, through eventKind().
    static inline Hook<int()> currentEventKind{"SettlementServices::currentEventKind"};

    // Fills: RateView::ShowDialog(parent, isChoose, false); onExit runs once when the prompt has
    // gone. False when no prompt was opened. Calls: the results, before the way back.
    static inline Hook<bool(engine::Node* parent, bool isChoose, std::function<void()> onExit)>
        showRatePrompt{"SettlementServices::showRatePrompt"};

    // Fills: UI_CommonGiftWnd::showDialog(shopId) with its canvas sorted at sortingOrder; onClosed
    // runs once it has closed, onTaken when the offer was taken. False when no window was opened.
    // Calls: the results' coupon offer.
    static inline Hook<bool(int shopId, int sortingOrder, std::function<void()> onClosed,
                            std::function<void()> onTaken)>
        showCouponOffer{"SettlementServices::showCouponOffer"};

    static int eventKind() { return currentEventKind.ready() ? currentEventKind() : -1; }

    static void clear() {
        currentEventKind = nullptr;
        showRatePrompt = nullptr;
        showCouponOffer = nullptr;
    }
};

// Empties every hook (tests, and before filling them again).
inline void clearGameHooks() {
    PlayerHooks::clear();
    RewardWindowHook::clear();
    StartupHooks::clear();
    SceneRootHooks::clear();
    SettlementServices::clear();
}
