#pragma once

#include <memory>
#include <string>

#include "engine/host/Host.h"
#include "engine/host/RecordingHost.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "lobby/LobbyFixture.h"
#include "rewards/UI_GeneralRewardWindow.h"
#include "support/PointerTap.h"

// A screen canvas for the small offer panels, the shipped tables, a new player and a store that
// answers when the test says so (or at once with completeAtOnce).
class OfferPanelTest : public LobbyTest {
  protected:
    void SetUp() override {
        LobbyTest::SetUp();
        store = std::make_shared<engine::RecordingStore>();
        store->completeAtOnce.reset();
        engine::Host::setStore(store);
        screen = engine::Node::create("Canvas");
        screen->addComponent<engine::RectTransform>()->setSize({960, 540});
        screen->addComponent<engine::Canvas>();
    }

    // A finger on the part at path under root; fails when something lies on top of it.
    static ::testing::AssertionResult press(engine::Node* root, const std::string& path) {
        return pointertest::tap(root, path);
    }

    std::shared_ptr<engine::RecordingStore> store;
    engine::Node* screen = nullptr;
};
