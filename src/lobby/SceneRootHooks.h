#pragma once

#include <functional>

// What the scene root's reward dialog asks of the lobby, which installs these when it is built.
struct SceneRootHooks {
    // MissionView::BoomCoin: the lobby's own coin-and-chip burst.
    static inline std::function<void()> lobbyBoomCoin;
    // Whether the lobby is open (tests); empty: the scene's "Canvas" carries MissionView.
    static inline std::function<bool()> isLobbyOpen;

    static void clear() {
        lobbyBoomCoin = nullptr;
        isLobbyOpen = nullptr;
    }
};
