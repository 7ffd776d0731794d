// What a counted line shows: the card shakes and throws showers of coins that fly off the
// screen. Decoration only; the settlement pays for the lines.

#include <algorithm>
#include <array>
#include <string>

#include "core/Global.h"
#include "core/Nodes.h"
#include "core/freeDropInUI.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/base/Random.h"
#include "engine/scene/Screen.h"
#include "engine/template/Templates.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "round/GameManager.h"

namespace {

struct Shower {
    float delay, dx, y;
};
constexpr std::array<Shower, 8> kShowers = {{{0.1f, 40, -60},
                                             {0.2f, 40, -60},
                                             {0.3f, 40, -140},
                                             {0.4f, 40, -140},
                                             {0.5f, -40, -60},
                                             {0.6f, -40, -60},
                                             {0.2f, -40, -140},
                                             {0.1f, -40, -140}}};
// Where the coins end their flight: the coin counter's corner of the screen.
constexpr engine::Vec3 kCoinsHome{314, 205, 0};

}  // namespace

bool GameManager::isShaking(const engine::Node* card) const {
    return std::any_of(m_boardWithShakeTweener.begin(), m_boardWithShakeTweener.end(),
                       [card](const auto& e) { return e.first.get() == card; });
}

engine::Routine GameManager::DelayPlayChipAni(int boardIdx) {
    co_await engine::WaitSeconds{1.5};
    engine::Node* card = cardNode(boardIdx);
    if (!card || !card->parent() || card->parent()->name() != "boards" || isShaking(card))
        co_return;
    const float x = Global::mBoradNum == 1 ? 0.0f : (boardIdx % 2 == 1 ? 193.0f : -168.0f);
    for (const Shower& s : kShowers) startRoutine(createBingoMoney(s.delay, {x + s.dx, s.y, 0}));

    if (boardGridGroup) boardGridGroup->setEnabled(false);
    auto* rt = engine::RectTransform::of(card);
    const engine::Vec2 home = rt ? rt->anchoredPosition() : engine::Vec2{};
    engine::Sequence shake = engine::Tweens::sequence();
    for (float s : {0.9f, 1.1f, 1.0f, 1.0f})
        shake.append(engine::Tweens::scale(card, {s, s, 1}, 0.1f));
    struct Turn {
        float at, angle, seconds;
    };
    for (const Turn& t :
         {Turn{0.1f, 4, 0.1f}, Turn{0.2f, 0, 0.1f}, Turn{0.3f, -3, 0.1f}, Turn{0.4f, 2, 0.1f},
          Turn{0.5f, -1, 0.08f}, Turn{0.58f, 0.5f, 0.1f}, Turn{0.66f, 0, 0.08f}})
        shake.insert(t.at, engine::Tweens::rotateZ(card, t.angle, t.seconds));
    shake.setDelay(0.2f).setOwner(this);

    engine::Ref<engine::Node> cardRef(card);
    engine::Tweens::shakePosition(card, 1.3f, 3, 10, 90)
        .setDelay(0.2f)
        .setOwner(this)
        .onComplete([this, cardRef, home] {
            auto it = std::find_if(m_boardWithShakeTweener.begin(), m_boardWithShakeTweener.end(),
                                   [&](const auto& e) { return e.first == cardRef; });
            if (it != m_boardWithShakeTweener.end()) {
                it->second.kill();
                m_boardWithShakeTweener.erase(it);
            }
            if (boardGridGroup) boardGridGroup->setEnabled(true);
            if (engine::Node* c = cardRef.get())
                if (auto* r = engine::RectTransform::of(c)) r->setAnchoredPosition(home);
        });
    m_boardWithShakeTweener.emplace_back(cardRef, shake);

    if (engine::Image* bg = backgroundImage.get()) {
        engine::Tweens::kill(bg->node(), true);
        engine::Tweens::shakePosition(bg->node(), 0.6f, 10, 10, 90).setOwner(this);
    }
    const CardState& state = mCards[static_cast<size_t>(boardIdx)];
    for (int c = 0; c < 25; ++c) {
        engine::Node* cell = cellNode(boardIdx, c / 5, c % 5);
        const bool lineCell = (state.checkShown >> c) & 1u;
        if (!cell || !(lineCell || nodes::isShown(cell, "pointMask"))) continue;
        engine::Node* check = cell->find("check");
        if (!check) continue;
        engine::Sequence wobble = engine::Tweens::sequence();
        wobble.appendInterval(1.2f);
        for (float angle : {-10.0f, 0.0f, 10.0f, 0.0f})
            wobble.append(engine::Tweens::rotateZ(check, angle, 0.05f));
        wobble.setOwner(this);
    }
}

engine::Routine GameManager::createBingoMoney(float time, engine::Vec3 targetPos) {
    co_await engine::WaitSeconds{time};
    engine::Node* tpl = part("spine_gold");
    if (!tpl) co_return;
    engine::Rng& rng = engine::Random::global();
    const int coins = rng.rangeInclusive(5, 9);
    for (int i = 0; i < coins; ++i) {
        engine::Node* coin = engine::Templates::clone(tpl, node());
        if (!coin) co_return;
        coin->setActive(true);
        const float s = rng.range(0.4f, 0.8f);
        coin->setLocalScale({s, s, 0});
        coin->setLocalPosition(targetPos);
        if (auto* anim = coin->getComponent<engine::SkeletonAnimation>())
            anim->setAnimation(0, "stake_1", true);
        freeDropInUI::create(coin, {0, -2200}, {-9999, -420},
                             {static_cast<float>(rng.rangeInclusive(-600, 599)),
                              static_cast<float>(rng.rangeInclusive(0, 1299))},
                             0);
        const engine::Vec3 spread{static_cast<float>(rng.rangeInclusive(-170, 169)),
                                  static_cast<float>(rng.rangeInclusive(-170, 169)), 0};
        engine::Ref<engine::Node> ref(coin);
        const float fly = rng.range(0.1f, 0.3f);
        engine::Tweens::moveLocal(coin, targetPos + spread, rng.range(0.3f, 0.9f))
            .setOwner(this)
            .onComplete([this, ref, fly] { startRoutine(moveTheBingoMoney(fly, ref)); });
    }
}

engine::Routine GameManager::moveTheBingoMoney(float time, engine::Ref<engine::Node> coin) {
    co_await engine::WaitSeconds{time};
    engine::Node* c = coin.get();
    if (!c) co_return;
    // The coins swing out past the lower-left corner of the canvas before they fly home.
    engine::Rng& rng = engine::Random::global();
    const engine::Vec2 canvas = engine::Screen::canvasSize();
    const engine::Vec3 corner{-static_cast<float>(static_cast<int>(canvas.x) / 2) +
                                  static_cast<float>(rng.rangeInclusive(50, 99)),
                              -static_cast<float>(static_cast<int>(canvas.y) / 2) -
                                  static_cast<float>(rng.rangeInclusive(50, 99)),
                              0};
    if (auto* drop = c->getComponent<freeDropInUI>()) drop->setEnabled(false);
    engine::Sequence flight = engine::Tweens::sequence();
    flight.append(engine::Tweens::moveLocal(c, corner, rng.range(0.4f, 0.8f)))
        .append(engine::Tweens::moveLocal(c, kCoinsHome, rng.range(0.4f, 0.8f)))
        .setOwner(this)
        .onComplete([coin] {
            if (engine::Node* n = coin.get()) n->destroy();
        });
}

void GameManager::playAnimTxt(engine::Slider* slider, float /*startnum*/, float num,
                              std::function<void()> ua) {
    if (slider) slider->setValue(num / 20);
    if (ua) ua();
}
