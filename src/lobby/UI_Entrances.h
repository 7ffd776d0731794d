#pragma once

#include <cstdint>
#include <functional>

#include "core/BaseUI.h"
#include "engine/scene/Object.h"

namespace engine {
class Node;
}

// The featured-mode side panel of the lobby: two entries, each opening the card chooser for one
// featured room and mode. It slides in from the right and out again when an entry is taken or
// the player closes it.
class UI_Entrances : public zub::UI::BaseUI {
  public:
    static constexpr const char* kTemplate = "Prefabs/uiPrefab/UI_Entrances";

    struct Entry {
        int32_t room;
        int32_t mode;
        const char* event;
        const char* title;  // the mode's name, as its entry and the card chooser show it
    };
    static constexpr Entry kEntries[] = {{102, 3, "featured_1_tap", "GREAT ESCAPE"},
                                         {103, 4, "featured_2_tap", "COIN FEAST"}};
    // The name of the featured room's mode; null for a city room.
    static const char* titleOf(int32_t room) {
        for (const Entry& e : kEntries)
            if (e.room == room) return e.title;
        return nullptr;
    }

    engine::Ref<engine::Node> m_root;     // "panel"
    engine::Ref<engine::Node> m_content;  // "panel/content"
    int32_t m_teachIdx = -1;              // the entry a lobby guide points at; -1: the player's
    std::function<void()> m_panelopen;
    std::function<void()> m_closeCallback;

    static UI_Entrances* showDialog(engine::Node* parent, int32_t teachIdx);
    void keyEntry(int32_t index);
    // The close button, which answers once the panel has slid in.
    void keyClose();
    void closePanel();

  protected:
    void start() override;

  private:
    void bindButtons();
    bool closing_ = false;
    bool bound_ = false;
};
