// The starter gift over the lobby, played through its real buttons and drawn with the shipped
// art: the shower, the one claim across a restart, and the host's hint that removes both.
// BINGO_LOOK_DIR=folder keeps the pictures.

#include "rewards/ui_freeReward.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/sdl/OffscreenTarget.h"
#include "engine/sdl/Renderer.h"
#include "engine/ui/Image.h"
#include "lobby/LobbyFixture.h"
#include "rewards/StarterReward.h"
#include "support/LookSupport.h"

namespace {

using engine::Node;

class StarterGiftTest : public LobbyTest {
  protected:
    void SetUp() override {
        LobbyTest::SetUp();
        ASSERT_TRUE(target_.ok());
        returningPlayer(2);
        PlayerData::mSpinTeach = true;
        PlayerData::isGetDailySignRew = true;
    }

    int tokens(const char* animationPrefix) const {
        int n = 0;
        Node* gift = find("ui_freeReward(Clone)");
        if (!gift) return 0;
        for (Node* c : gift->children()) {
            if (c->name() != "spine_gold(Clone)" || c->destroyRequested()) continue;
            auto* anim = c->getComponent<engine::SkeletonAnimation>();
            n += anim && anim->currentAnimation().rfind(animationPrefix, 0) == 0;
        }
        return n;
    }

    // How much the shade image at path darkens the drawn frame at the screen's edge: the
    // brightness there with the shade over that without it, in one frame.
    float shadeFactor(const std::string& path) {
        auto* shade = find(path)->getComponent<engine::Image>();
        const engine::Color kept = shade->color;
        auto brightness = [this] {
            target_.renderer().render();
            float sum = 0;
            for (float x : {40.0f, 480.0f, 920.0f})
                if (auto c = target_.renderer().pixel({x, 530})) sum += c->r + c->g + c->b;
            return sum;
        };
        const float shaded = brightness();
        shade->color.a = 0;
        const float plain = brightness();
        shade->color = kept;
        return plain > 0 ? shaded / plain : 1;
    }

    engine::OffscreenTarget target_{960, 540};
};

TEST_F(StarterGiftTest, TheShowerFallsThenTheClaimPaysThePackOnce) {
    ASSERT_NE(enterLobby(), nullptr);
    run(0.6);
    ui_freeReward* gift = ui_freeReward::showDialog(lobby->node());
    ASSERT_NE(gift, nullptr);
    run(1.1);
    EXPECT_EQ(tokens("stake_"), 16);
    EXPECT_EQ(tokens("gold_"), 16);
    looktest::draw(target_.renderer(), "starter_gift");
    EXPECT_NEAR(shadeFactor("ui_freeReward(Clone)/Panel"), 1 - 180.0f / 255, 0.05f)
        << "the gift dims the lobby";
    looktest::expectPictures(target_.renderer(), gift->node(),
                             {"Panel/bg", "Panel/bg/Button", "Panel/bg/item0/icon"});
    run(5.0);
    EXPECT_EQ(tokens(""), 0);  // every token has gone

    const int money = PlayerData::Money();
    const int chips = PlayerData::Chip();
    const int boom = PlayerData::mItemNum[3];
    tap("ui_freeReward(Clone)/Panel/bg/Button");
    tap("ui_freeReward(Clone)/Panel/bg/Button");
    EXPECT_EQ(PlayerData::Money(), money + 1000);
    EXPECT_EQ(PlayerData::Chip(), chips + 200);
    EXPECT_EQ(PlayerData::mItemNum[3], boom + 8);
    EXPECT_EQ(textAt("UI_Choose/Title/moneyBg/Text").empty(), false);

    // The host's hint ignores a tap while it opens; the next one removes it and the gift.
    Node* hint = find("UI_welcome(Clone)");
    ASSERT_NE(hint, nullptr);
    tap("UI_welcome(Clone)/Panel");
    run(0.05);
    EXPECT_NE(find("UI_welcome(Clone)"), nullptr);
    run(1.2);
    looktest::draw(target_.renderer(), "starter_hint");
    EXPECT_NEAR(shadeFactor("UI_welcome(Clone)/Panel"), 0.7f, 0.05f) << "the hint dims the lobby";
    tap("UI_welcome(Clone)/Panel");
    run(1.2);
    EXPECT_EQ(find("UI_welcome(Clone)"), nullptr);
    EXPECT_EQ(find("ui_freeReward(Clone)"), nullptr);

    // After a restart the gift is not offered again.
    PlayerData::resetState();
    PlayerData::loadFromFile();
    EXPECT_TRUE(StarterReward::taken());
    EXPECT_EQ(ui_freeReward::showDialog(lobby->node()), nullptr);
    EXPECT_FALSE(StarterReward::claim());
}

}  // namespace
