/*
 * Plays a burst of currency tokens in two independent ways. A collection run makes a container
 * node, fills it with tokens and moves them from a coroutine that spreads them, drops them and
 * draws them to one target point. The routine id marks the run as busy, so a second start is
 * ignored until the routine ends by itself or is stopped; both ways out destroy the container, and
 * the tokens with it. The other burst throws stake tokens onto the canvas and shares no state with
 * the run.
 */
#include "rewards/FlyCollection.h"

#include <algorithm>
#include <string>

#include "core/CurrencyTokens.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/base/Random.h"
#include "engine/scene/Engine.h"
#include "engine/template/Registry.h"
#include "engine/template/Templates.h"
#include "engine/ui/RectTransform.h"

static engine::Registrar<FlyCollection> registerFlyCollection("FlyCollection", [](auto& t) {
    t.field("maxIcon", &FlyCollection::maxIcon)
        .field("minIcon", &FlyCollection::minIcon)
        .field("maxCurrency", &FlyCollection::maxCurrency)
        .field("range", &FlyCollection::range)
        .field("timeToBoom", &FlyCollection::timeToBoom)
        .field("timeToFall", &FlyCollection::timeToFall)
        .field("timeToCollect", &FlyCollection::timeToCollect)
        .handler("clickBtn", &FlyCollection::clickBtn)
        .handler("BoomCoin", &FlyCollection::BoomCoin)
        .handler("StopAni", &FlyCollection::StopAni);
});

namespace {
constexpr float kDropDistance = 700;
}

// Without a parent both lookups are skipped: a null pos makes clickBtn do nothing, and a null
// prefab makes the tokens plain nodes. The found prefab is switched off because it serves only as
// a template to clone.
void FlyCollection::start() {
    startPos_ = node()->position();
    engine::Node* parent = node()->parent();
    if (parent) pos = parent->find("Title/chipBg/icon");
    if (parent && parent->parent()) prefab = parent->parent()->find("spine_gold");
    if (prefab) prefab->setActive(false);
}

int FlyCollection::tokenCount(int count) const {
    // The division drops the remainder before multiplying. With the defaults, 20 gives 0 * 10 = 0
    // and is raised to 3, while 120 gives 2 * 10 = 20 and is cut to 10. A maxCurrency of zero or
    // less skips the division and gives maxIcon.
    int n = maxCurrency > 0 ? (count / maxCurrency) * maxIcon : maxIcon;
    if (n > maxIcon) n = maxIcon;
    if (n < minIcon) n = minIcon;
    return n;
}

void FlyCollection::clickBtn() {
    if (!pos) return;
    BoombToCollectCurrency(20, pos->position());
}

void FlyCollection::BoombToCollectCurrency(int count, engine::Vec3 to) {
    if (ani != 0) return;
    CreateParent();
    ani = startRoutine(effect(tokenCount(count), to));
}

void FlyCollection::StopAni() {
    if (ani == 0) return;
    // Stopping the routine keeps effect from reaching its own clean-up, so the container and the
    // id are reset here instead.
    stopAllRoutines();
    ani = 0;
    if (parentOfCurrency) parentOfCurrency->destroy();
    parentOfCurrency = nullptr;
}

void FlyCollection::CreateParent() {
    engine::Node* container = engine::Node::create("parentOfCurrency", node());
    container->setPosition(startPos_);
    parentOfCurrency = container;
}

engine::Node* FlyCollection::CreateCurrencyObj() {
    engine::Node* container = parentOfCurrency.get();
    if (!container) return nullptr;
    engine::Node* token = prefab ? engine::Templates::clone(prefab.get(), container)
                                 : engine::Node::create("token", container);
    // The template was switched off in start, so its copy has to be switched on.
    token->setActive(true);
    token->setPosition(container->position());
    token->setLocalScale({1, 1, 0});
    if (auto* anim = token->getComponent<engine::SkeletonAnimation>())
        anim->setAnimation(0, "2", true);
    return token;
}

// Gives an empty list once the container is gone, which turns the loops of effect into no-ops.
std::vector<engine::Node*> FlyCollection::liveTokens() const {
    engine::Node* container = parentOfCurrency.get();
    return container ? container->children() : std::vector<engine::Node*>{};
}

engine::Routine FlyCollection::effect(int n, engine::Vec3 to) {
    for (int i = 0; i < n; ++i) CreateCurrencyObj();
    auto& eng = engine::Engine::get();

    // One random goal a token, within range of where it stands; the index ties a goal to its
    // token.
    std::vector<engine::Vec3> targets;
    for (engine::Node* t : liveTokens()) {
        engine::Vec2 r = engine::Random::insideUnitCircle() * range;
        engine::Vec3 p = t->position();
        targets.push_back({p.x + r.x, p.y + r.y, p.z});
    }
    for (float timer = 0; timer < timeToBoom;) {
        timer += eng.deltaTime();
        const float f = std::min(1.0f, timer / timeToBoom);
        auto tokens = liveTokens();
        for (size_t i = 0; i < tokens.size() && i < targets.size(); ++i) {
            // The step starts from the current position, not the first one, so the spread closes
            // in faster than linearly. With frames of 0.1 s and timeToBoom 0.4, f is 0.25, then
            // 0.5: a quarter of the way, then half of the rest, 62.5% in all. The last frame has f
            // = 1 and lands on the goal.
            engine::Vec3 p = tokens[i]->position();
            tokens[i]->setPosition(p + (targets[i] - p) * f);
        }
        co_await engine::NextFrame{};
    }

    std::vector<engine::Vec3> from;
    for (engine::Node* t : liveTokens()) from.push_back(t->position());
    for (float timer = 0; timer < timeToCollect;) {
        timer += eng.deltaTime();
        // The fall is complete after timeToFall, but the loop lasts for timeToCollect. With the
        // defaults a token is 350 down at 0.3 s, 700 down at 0.6 s, and rests there until 0.8 s.
        const float drop = kDropDistance * std::min(1.0f, timer / timeToFall);
        auto tokens = liveTokens();
        for (size_t i = 0; i < tokens.size() && i < from.size(); ++i)
            tokens[i]->setPosition(from[i] + engine::Vec3{0, -drop, 0});
        co_await engine::NextFrame{};
    }

    // The flight starts from where the fall ended, so the positions are taken again. They stay
    // fixed during the loop, which makes this movement linear.
    from.clear();
    for (engine::Node* t : liveTokens()) from.push_back(t->position());
    for (float timer = 0; timer < timeToCollect;) {
        timer += eng.deltaTime();
        const float f = std::min(1.0f, timer / timeToCollect);
        auto tokens = liveTokens();
        for (size_t i = 0; i < tokens.size() && i < from.size(); ++i)
            tokens[i]->setPosition(from[i] + (to - from[i]) * f);
        co_await engine::NextFrame{};
    }

    if (parentOfCurrency) parentOfCurrency->destroy();
    parentOfCurrency = nullptr;
    // Frees the guard in BoombToCollectCurrency, so the next run can start.
    ani = 0;
}

void FlyCollection::BoomCoin() {
    engine::Node* canvas = engine::Node::findInScene("Canvas");
    for (int i = 0; i < 20; ++i) {
        const int k = engine::Random::rangeInclusive(1, 7);
        engine::Node* token = currency_tokens::spawn(canvas, false, "stake_" + std::to_string(k));
        // A failed spawn ends the whole burst, not just this token.
        if (!token) return;
        if (auto* rt = engine::RectTransform::of(token)) rt->setAnchoredPosition({0, 0});
        const float s = engine::Random::range(0.7f, 1.0f);
        token->setLocalScale({s, s, s});
        currency_tokens::throwOut(token);
    }
}
