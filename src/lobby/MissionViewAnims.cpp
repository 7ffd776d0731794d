// The lobby's celebrations of rewards: tokens burst out and fall, fly to the title bar's counters,
// the counter boxes bounce and the counters count up. They show amounts the player already holds
// and grant nothing. Also the map's decorative loops: fish, birds and the buttons' icons.

#include <string>

#include "core/CurrencyTokens.h"
#include "core/Global.h"
#include "core/Nodes.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/base/Culture.h"
#include "engine/base/Random.h"
#include "engine/scene/Engine.h"
#include "engine/template/Templates.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "lobby/CounterRoll.h"
#include "lobby/MissionView.h"
#include "player/PlayerData.h"

using namespace nodes;

namespace {

// Tokens per burst; BoomCoin can run two bursts, so up to 32 tokens may be on screen at once.
constexpr int kBurstTokens = 16;
constexpr int kFlyTokens = 20;
// Seconds until a burst token is destroyed. No tween completion removes these tokens, so this
// timer is what clears them away.
constexpr float kBurstLife = 5.0f;
// Seconds per step of moneyRollRise, independent of the frame rate.
constexpr float kRiseStep = 0.05f;

// shownNumber reads this text back through the same culture helpers, so the two must agree on the
// number format.
std::string numberText(int64_t n) {
    return engine::culture::formatInt(n);
}

// The number a counter shows; 0 when it shows none.
int64_t shownNumber(const engine::Text* text) {
    // A missing text and one that does not parse as a number both give 0, so a count that starts
    // from here begins at zero instead of failing.
    int64_t n = 0;
    if (!text || !engine::culture::parseInt64(text->text, n)) return 0;
    return n;
}

// Null gives the world origin, so a token whose counter has gone still gets a destination,
// finishes its flight and is destroyed.
engine::Vec3 worldOf(const engine::Node* n) {
    return n ? n->position() : engine::Vec3{};
}

// Completion listeners of a decorative loop replace whatever the object listened to before.
engine::SkeletonAnimation* loopAnim(engine::Node* n) {
    // The loops below restart themselves from their own completion listener. Without the clearing,
    // each round would add another listener to the same object and one completion would start
    // several rounds.
    auto* anim = n ? n->getComponent<engine::SkeletonAnimation>() : nullptr;
    if (anim) anim->clearCompleteListeners();
    return anim;
}

}  // namespace

// --- bursts and flights ---

void MissionView::burst(bool coin) {
    for (int i = 0; i < kBurstTokens; ++i) {
        // The prefix picks the kind and the random number the variant, for example "gold_3" or
        // "stake_3".
        const std::string anim =
            (coin ? "gold_" : "stake_") + std::to_string(engine::Random::range(1, 8));
        engine::Node* token = currency_tokens::spawn(node(), coin, anim);
        // A failed spawn ends the whole burst; tokens already thrown stay until their timer runs
        // out.
        if (!token) return;
        if (auto* rt = engine::RectTransform::of(token)) rt->setAnchoredPosition({0, 0});
        token->setLocalScale({1, 1, 1});
        currency_tokens::throwOut(token);
        token->destroy(kBurstLife);
    }
}

void MissionView::BoomCoin() {
    burst(false);
    // The flag adds the gold burst to the one that always plays. It is only read here; FlyItem
    // clears it once the counters start.
    if (Global::mIsADs) burst(true);
    Global::mShowFlyChip = true;
}

void MissionView::flyTokens(bool coin, const char* target) {
    engine::Node* from = part("UI_Choose/flyPos");
    engine::Node* to = part(target);
    if (!from || !to) return;
    // Both ends are fixed once for the whole flight, so the tokens do not follow a target that
    // moves afterwards. showRewardFlyAnim reads its target later for that reason.
    const engine::Vec3 start = worldOf(from);
    const engine::Vec3 end = worldOf(to);
    for (int i = 0; i < kFlyTokens; ++i) {
        engine::Node* token = currency_tokens::spawn(node(), coin, coin ? "gold_1" : "stake_1");
        if (!token) return;
        token->setPosition(start);
        const float s = engine::Random::range(0.5f, 0.7f);
        token->setLocalScale({s, s, s});
        const engine::Vec3 scatter{static_cast<float>(engine::Random::range(-100, 300)),
                                   static_cast<float>(engine::Random::range(-150, 20)), 0};
        // The callbacks run after this method has returned and the token may be gone by then, so
        // they hold a Ref and test it instead of keeping the raw pointer.
        engine::Ref<engine::Node> ref(token);
        // The flight has two stages: a short hop to a random spot around the start, then the long
        // move to the target, which destroys the token on arrival. The random durations spread the
        // landings from about 1.1 to 2.2 seconds after launch.
        engine::Tweens::moveBy(token, scatter, engine::Random::range(0.1f, 0.2f))
            .onComplete([ref, end] {
                engine::Node* t = ref.get();
                if (!t) return;
                engine::Tweens::scale(t, 0.5f, 1.5f);
                engine::Tweens::move(t, end, engine::Random::range(1.0f, 2.0f))
                    .setEase(engine::Ease::OutCubic)
                    .onComplete([ref] {
                        if (ref) ref->destroy();
                    });
            });
    }
}

engine::Routine MissionView::FlyItem() {
    co_await engine::WaitSeconds{2.2f};
    // The balance already includes the reward, so the count starts a fixed amount below it: 1000
    // money counts from 700 to 1000. The clamp keeps a small balance from starting negative: 250
    // money counts from 0, not from -50.
    const int64_t chipStart = std::max<int64_t>(0, int64_t{PlayerData::Chip()} - 10);
    const int64_t coinStart = std::max<int64_t>(0, int64_t{PlayerData::Money()} - 300);
    flyTokens(false, "chipPos");
    flyTokens(true, "moneyPos");
    // The first token lands about 1.1 seconds after launch. Starting the 1.5 second count at 0.8
    // makes it run until roughly 2.3, which spans all the landings.
    co_await engine::WaitSeconds{0.8f};
    bounceBox(part("UI_Choose/Title/chipBg"));
    playAnimTxt(comp<engine::Text>(part("UI_Choose/Title/chipBg/Text"), ""), chipStart,
                PlayerData::Chip());
    Global::mIsADs = false;
    bounceBox(part("UI_Choose/Title/moneyBg"));
    playAnimTxt(comp<engine::Text>(part("UI_Choose/Title/moneyBg/Text"), ""), coinStart,
                PlayerData::Money());
}

void MissionView::showVipRewardEffect() {
    startRoutine(vipRewardEffect());
}

// The chips-only variant of FlyItem. It counts from the number on the counter instead of a fixed
// amount below the balance, so there is a visible count only if the title bar has not been
// refreshed to the new balance beforehand.
engine::Routine MissionView::vipRewardEffect() {
    burst(false);
    co_await engine::WaitSeconds{2.2f};
    flyTokens(false, "chipPos");
    co_await engine::WaitSeconds{0.8f};
    bounceBox(part("UI_Choose/Title/chipBg"));
    auto* text = comp<engine::Text>(part("UI_Choose/Title/chipBg/Text"), "");
    playAnimTxt(text, shownNumber(text), PlayerData::Chip());
}

// The start is a local position under the lobby's node, not a world position. Coins and chips get
// the same random number of tokens, each kind flying to its own counter box.
void MissionView::showRewardFlyAnim(engine::Vec3 start) {
    // A scene may keep the coin animation beside the lobby's canvas instead of in it.
    engine::Node* source = at(node()->parent(), "spine_gold");
    if (!source) source = part("spine_gold");
    const int n = engine::Random::range(17, 26);
    for (bool coin : {true, false}) {
        engine::Node* box = part(coin ? "UI_Choose/Title/moneyBg" : "UI_Choose/Title/chipBg");
        for (int i = 0; i < n; ++i) {
            // One source object serves both kinds; the animation chosen below tells them apart.
            // Without a source, the token helper is told which kind to make.
            engine::Node* token = source ? engine::Templates::clone(source, node())
                                         : currency_tokens::spawn(node(), coin, "1");
            if (!token) return;
            // A clone may come from a source that is kept hidden, so it is switched on explicitly.
            token->setActive(true);
            token->setLocalPosition(start);
            const float s = engine::Random::range(0.5f, 0.7f);
            token->setLocalScale({s, s, s});
            if (auto* anim = token->getComponent<engine::SkeletonAnimation>())
                anim->setAnimation(0, coin ? "1" : "2", true);
            const engine::Vec3 scatter{static_cast<float>(engine::Random::range(-125, 126)),
                                       static_cast<float>(engine::Random::range(-125, 126)), 0};
            engine::Ref<engine::Node> ref(token);
            engine::Ref<engine::Node> boxRef(box);
            engine::Tweens::moveBy(token, scatter, engine::Random::range(0.5f, 0.8f))
                .onComplete([ref, boxRef] {
                    engine::Node* t = ref.get();
                    if (!t) return;
                    // The counter is read when the flight starts: the bar may have moved.
                    engine::Tweens::move(t, worldOf(boxRef.get()),
                                         engine::Random::range(1.0f, 1.5f))
                        .setEase(engine::Ease::OutCubic)
                        .onComplete([ref] {
                            if (ref) ref->destroy();
                        });
                });
        }
    }
}

// --- counters ---

void MissionView::bounceBox(engine::Node* box) {
    if (!box) return;
    // A bounce already under way ends first, so the box comes to rest where it was.
    engine::Tweens::kill(box, true);
    // This must be read after the kill. Read in the middle of a bounce, a box resting at 100 might
    // report 104, come to rest there and creep upwards with each reward.
    const float rest = box->localPosition().y;
    // Five rounds of 0.3 seconds take 1.5 seconds, as long as the count in playAnimTxt that starts
    // beside it.
    engine::Tweens::sequence()
        .append(engine::Tweens::moveLocalY(box, rest + 6, 0.15f))
        .append(engine::Tweens::moveLocalY(box, rest, 0.15f))
        .setLoops(5, engine::LoopType::Restart);
}

void MissionView::playAnimTxt(engine::Text* txt, int64_t from, int64_t to) {
    if (!txt) return;
    // Written at once, so the counter does not show its old number until the tween's first update.
    txt->setText(numberText(from));
    engine::Ref<engine::Text> ref(txt);
    engine::Tweens::value<float>(txt, 0.0f, 1.0f, 1.5f, [ref, from, to](float f) {
        if (ref) ref->setText(numberText(counter_roll::rolled(from, to, f)));
    }).onComplete([ref, to] {
        // The last write uses the exact target, so the final number does not depend on the
        // rounding of a float fraction.
        if (ref) ref->setText(numberText(to));
    });
}

// The path is taken by value because the routine outlives its caller: moneyRiseUp passes a local
// string that is gone after the first wait.
engine::Routine MissionView::moneyRollRise(int64_t start, int64_t amount, std::string path) {
    co_await engine::WaitSeconds{0.8f};
    counter_roll::StepRise rise(start, amount);
    // Steps keep their pace whatever the frame rate: several may fall in one frame.
    float due = 0;
    while (!rise.ended()) {
        co_await engine::NextFrame{};
        due += static_cast<float>(engine::Engine::get().deltaTime());
        // Whole steps are taken and the remainder is carried over: a frame of 0.12 seconds gives
        // two steps and leaves 0.02 for the next. The end is tested here too, so a long frame
        // cannot step past it.
        for (; due >= kRiseStep && !rise.ended(); due -= kRiseStep) rise.step();
        setText(part(path), "", numberText(rise.shown()));
    }
    // Ending and reaching are separate tests: a rise that ended without reaching its total leaves
    // the bar as the last step wrote it.
    if (rise.reached()) {
        flushTitle();
        // The title bar shows the player's balance; the rise ends on the total it counted.
        setText(part(path), "", numberText(rise.shown()));
    }
}

void MissionView::moneyRiseUp() {
    const std::string path = "UI_Choose/Title/chipBg/Text";
    auto* text = comp<engine::Text>(part(path), "");
    // The rise acts on the chip counter and continues from the number shown there, not from the
    // player's balance.
    startRoutine(moneyRollRise(shownNumber(text), 40, path));
}

// --- decorative loops ---

void MissionView::showMapFishAnim() {
    static constexpr const char* kFish[] = {"UI_Choose/scrollView/content/effectBehind/fishSpine1",
                                            "UI_Choose/scrollView/content/effectBehind/fishSpine2",
                                            "UI_Choose/scrollView/content/effectBehind/fishSpine3"};
    static constexpr const char* kSwims[] = {"yu1", "yu2", "yu3"};
    engine::SkeletonAnimation* fish[3];
    // All three are looked up before any listener is added, because each listener needs the fish
    // that follows it.
    for (int i = 0; i < 3; ++i) fish[i] = loopAnim(part(kFish[i]));
    for (int i = 0; i < 3; ++i) {
        // A missing fish leaves before the first clip is started below, so the relay does not
        // begin at all.
        if (!fish[i]) return;
        const int next = (i + 1) % 3;
        engine::Ref<MissionView> self(this);
        engine::Ref<engine::SkeletonAnimation> nextFish(fish[next]);
        // The fish swim in a relay: the end of "yu1" on the first starts "yu2" on the second, then
        // "yu3" on the third. After the third, the whole method runs again, which looks the fish
        // up afresh and renews their listeners.
        fish[i]->addCompleteListener([self, nextFish, i, next](const std::string& name) {
            if (name != kSwims[i] || !self) return;
            if (next == 0) return self->showMapFishAnim();
            if (nextFish) nextFish->setAnimation(0, kSwims[next], false);
        });
    }
    fish[0]->setAnimation(0, kSwims[0], false);
}

void MissionView::showBirdSpineAnima(engine::Node* bird) {
    engine::SkeletonAnimation* anim = loopAnim(bird);
    if (!anim) return;
    // The three clips are queued on one track, none of them looping, so each one completes and the
    // next can follow.
    anim->setAnimation(0, "niao1", false);
    anim->addAnimation(0, "niao2", false, 10);
    anim->addAnimation(0, "niao3", false, 10);
    engine::Ref<MissionView> self(this);
    engine::Ref<engine::Node> ref(bird);
    anim->addCompleteListener([self, ref](const std::string& name) {
        // The listener hears every clip's end. Restarting on "niao1" or "niao2" would cut off the
        // clips still queued, so only the last one begins a new round.
        if (name == "niao3" && self && ref) self->showBirdSpineAnima(ref.get());
    });
}

void MissionView::showMapBirdAnim() {
    birdInTurn(0);
}

// Shows bird k alone, plays its own clip once and hands over to the next. k must be 0 to 2, as it
// indexes the list of birds; after bird 2, (2 + 1) % 3 returns to bird 0. A bird without an
// animation ends the relay.
void MissionView::birdInTurn(int k) {
    static constexpr const char* kBirds[] = {"UI_Choose/scrollView/content/effectFront/birdSpine1",
                                             "UI_Choose/scrollView/content/effectFront/birdSpine2",
                                             "UI_Choose/scrollView/content/effectFront/birdSpine3"};
    for (int i = 0; i < 3; ++i) setActive(part(kBirds[i]), "", i == k);
    engine::SkeletonAnimation* anim = loopAnim(part(kBirds[k]));
    if (!anim) return;
    const std::string name = "niao" + std::to_string(k + 1);
    engine::Ref<MissionView> self(this);
    anim->addCompleteListener([self, name, k](const std::string& done) {
        if (done == name && self) self->birdInTurn((k + 1) % 3);
    });
    anim->setAnimation(0, name, false);
}

// Plays one icon at a time; the argument is the icon that has just finished. With four icons, the
// one at index 3 is followed by index 0. Null, or an icon that is not in the list, starts the
// search at index 0.
void MissionView::showIconAnim(engine::SkeletonAnimation* icon) {
    const int count = static_cast<int>(mIconSpines.size());
    if (count == 0) return;
    int next = 0;
    for (int i = 0; i < count; ++i)
        if (icon && mIconSpines[static_cast<size_t>(i)].get() == icon) next = (i + 1) % count;
    // Icons that the scene lacks are passed over; with none at all nothing plays.
    for (int tries = 0; tries < count; ++tries, next = (next + 1) % count) {
        // The search covers the list once and ends on the icon that has just played, so a single
        // visible icon follows itself. If none is visible, the loop stops until this method is
        // called again.
        engine::SkeletonAnimation* anim = mIconSpines[static_cast<size_t>(next)].get();
        // A hidden button would never finish its turn.
        if (!anim || !anim->node()->activeInHierarchy()) continue;
        anim->clearCompleteListeners();
        anim->timeScale = 1;
        // The name is copied into the listener, so only the end of the clip started here passes
        // the turn on.
        const std::string name = anim->animationName.empty() ? "idle" : anim->animationName;
        engine::Ref<MissionView> self(this);
        engine::Ref<engine::SkeletonAnimation> ref(anim);
        anim->addCompleteListener([self, ref, name](const std::string& done) {
            if (done == name && self && ref) self->showIconAnim(ref.get());
        });
        anim->setAnimation(0, name, false);
        return;
    }
}
