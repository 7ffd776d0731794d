// The lobby's tutorials: the host's message bubble (also the lobby's message box), the masks that
// let only one button through, the first run's way to the first city, the wheel's and the new
// featured mode's introductions.

#include <algorithm>
#include <string>

#include "core/AudioManager.h"
#include "core/Global.h"
#include "core/GuidView.h"
#include "core/Nodes.h"
#include "core/Parts.h"
#include "core/WelcomeBubble.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/base/Resources.h"
#include "engine/scene/Screen.h"
#include "engine/template/Registry.h"
#include "engine/template/Templates.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiTweens.h"
#include "lobby/LobbyGuideSteps.h"
#include "lobby/LobbyTeachAim.h"
#include "lobby/MissionView.h"
#include "lobby/ui_spot.h"
#include "player/NativeMethd.h"
#include "player/PlayerData.h"
#include "rewards/ui_freeReward.h"
#include "shop/ui_shopAllItem.h"

using namespace nodes;

namespace {

constexpr const char* kBubble = welcome_bubble::kTemplate;
constexpr const char* kMask = GuidView::kTemplate;
constexpr const char* kPointer = "Prefabs/TeachPanel";
constexpr int32_t kHosts = 9;  // "guideGirl/girl_0" to "girl_8"
constexpr float kHostDrop = 450;
constexpr float kHoleDelay = 0.2f;

// The copies the tutorials put over the lobby, each looked up from its own top node.
const PartList kBubbleParts = welcome_bubble::parts("MissionView bubble");
const PartList kMaskParts("MissionView mask", kMask, "",
                          {"focusTarget", "animation", "animationCircle", "Button"});
const PartList kPointerParts("MissionView pointer", kPointer, "", {"point", "hand"});
// The windows a tutorial points into, from their top nodes.
const PartList kWheelParts("MissionView wheel", MissionView::sWheelWindow, "",
                           {"MainPanel/btn_rotate"});
const PartList kShopParts("MissionView shop", ui_shopAllItem::kTemplate, "",
                          {"bg/ScrollView/Content/shopViewItemPanel"});
const PartList kSpotParts("MissionView light panel", ui_spot::kTemplate, "", {"Panel/bg/Button"});

// A copy of a template as the last child of parent, at its origin and full size.
engine::Node* createUnder(const char* path, engine::Node* parent) {
    engine::Node* n = engine::Templates::instantiate(path, parent);
    if (!n) {
        engine::Log::warning(std::string("the lobby cannot show ") + path);
        return nullptr;
    }
    n->setAsLastSibling();
    n->setLocalPosition({0, 0, 0});
    n->setLocalScale({1, 1, 1});
    return n;
}

bool moving(engine::Node* n) {
    return n && (engine::Tweens::isTweening(n) ||
                 engine::Tweens::isTweening(engine::RectTransform::of(n)));
}

std::string hostSkeleton(int32_t host) {
    return "guideGirl/girl_" + std::to_string(std::clamp(host, 0, kHosts - 1));
}

// The host comes up from below (or in from the side) to where the template puts it.
void bringHost(engine::Node* host, engine::Vec3 from) {
    if (!host) return;
    const engine::Vec3 home = host->localPosition();
    host->setLocalPosition(home + from);
    host->setActive(true);
    engine::Tweens::moveLocal(host, home, 0.7f);
}

// The bubble's speech box slides in from the right.
void slideIn(engine::Node* bg) {
    auto* rt = engine::RectTransform::of(bg);
    if (!rt) return;
    bg->setActive(true);
    const engine::Vec2 home = rt->anchoredPosition();
    rt->setAnchoredPosition(home + engine::Vec2{300, 0});
    engine::Tweens::anchorPosX(rt, home.x, 0.4f).setEase(engine::Ease::OutBack);
}

// The bubble's speech box pops up from nothing.
engine::Tween popIn(engine::Node* bg) {
    bg->setActive(true);
    bg->setLocalScale({0, 0, 1});
    return engine::Tweens::scale(bg, 1.0f, 0.3f).setEase(engine::Ease::OutBack);
}

void titleOff(engine::Node* bubble) {
    if (auto* title = kBubbleParts.comp<engine::Image>(bubble, "bg/title"))
        title->setEnabled(false);
}

// The ring and the hand of a mask, on the target as it is on screen now.
void placeRingAndHand(engine::Node* mask, engine::Node* target, bool ringJump, bool hand,
                      bool animate) {
    lobby_teach::Aim aim;
    if (!lobby_teach::aimAt(target, mask, aim)) return;
    if (engine::Node* ring = kMaskParts.at(mask, "focusTarget")) {
        ring->setLocalPosition({aim.centre.x, aim.centre.y, 0});
        if (auto* rt = engine::RectTransform::of(ring))
            rt->setSize(aim.size + engine::Vec2{20, 20});
        if (animate) {
            if (ringJump) ring->setLocalScale({10, 10, 10});
            ring->setActive(true);
            engine::Tweens::scale(ring, 1.0f, 1.0f);
        }
    }
    engine::Node* pointer = kMaskParts.at(mask, "animation");
    if (!pointer) return;
    pointer->setActive(hand);
    if (!hand) return;
    const engine::Vec2 c = lobby_teach::handCentre(aim);
    engine::Tweens::kill(pointer, false);
    engine::Tweens::moveLocal(pointer, {c.x, c.y, 0}, animate ? 0.5f : 0.2f);
}

// The pointer panel's frame over a button with its hand beside it.
void pointAt(engine::Node* pointer, engine::Node* target) {
    engine::Node* frame = kPointerParts.at(pointer, "point");
    lobby_teach::Aim aim;
    if (!frame || !lobby_teach::aimAt(target, frame->parent(), aim)) return;
    frame->setLocalPosition({aim.centre.x, aim.centre.y, 0});
    if (auto* rt = engine::RectTransform::of(frame)) rt->setSize(aim.size);
    if (engine::Node* hand = kPointerParts.at(pointer, "hand")) {
        const engine::Vec2 c = lobby_teach::handCentre(aim);
        hand->setLocalPosition({c.x - 40, c.y + 60, 0});  // its picture hangs at (40, -60)
    }
}

// The components of a window that could take a handler by this name.
void callHandler(engine::Node* window, const char* name) {
    if (!window) return;
    for (const auto& c : window->components())
        if (const engine::TypeInfo* type = engine::Registry::of(*c))
            if (const engine::HandlerSpec* h = type->handler(name)) return h->call(*c, "");
}

}  // namespace

// --- the host's bubble ---

void MissionView::showWelcome(const std::string& text, int32_t city, std::function<void()> close,
                              engine::Node* target, bool mask) {
    hideBtns(true);
    engine::Node* bubble = createUnder(kBubble, node());
    if (!bubble) {
        // Nothing to read: the flow goes on as if it had been read.
        if (target) target->destroy();
        if (close) close();
        return;
    }
    engine::Node* host = kBubbleParts.at(bubble, "catRightAnim");
    if (auto* anim = kBubbleParts.comp<engine::SkeletonAnimation>(bubble, "catRightAnim"))
        anim->setDataPath(hostSkeleton(city));
    if (host) host->setActive(false);
    engine::Node* bg = kBubbleParts.at(bubble, "bg");
    kBubbleParts.setText(bubble, "bg/Text", text);
    slideIn(bg);
    bringHost(host, {0, -kHostDrop, 0});

    engine::Ref<MissionView> self(this);
    engine::Ref<engine::Node> ref(bubble);
    engine::Ref<engine::Node> extra(target);
    auto tapped = [self, ref, extra, close = std::move(close)] {
        if (self && ref) self->closeWelcome(ref.get(), extra.get(), close);
    };
    auto* shade = kBubbleParts.comp<engine::Image>(bubble, "Panel");
    if (!shade) return kBubbleParts.onTap(bubble, "Panel", tapped);
    // A tap during the entrance is ignored: the bubble takes taps once its shade has settled.
    kBubbleParts.onTap(bubble, "Panel", [] {});
    engine::Tweens::fade(shade, mask ? 0.3f : 0.0f, 1.0f).onComplete([ref, tapped] {
        if (ref) kBubbleParts.onTap(ref.get(), "Panel", tapped);
    });
}

void MissionView::closeWelcome(engine::Node* bubble, engine::Node* target,
                               const std::function<void()>& close) {
    AudioManager::playAudio("se_click");
    if (lobbyEntry::buttonsBackAfterWelcome(tutorialFlags(), Global::isOpenCard)) showBtns(true);
    if (target) target->destroy();
    engine::Node* bg = kBubbleParts.at(bubble, "bg");
    if (moving(bg)) return;
    titleOff(bubble);
    if (engine::Node* host = kBubbleParts.at(bubble, "catRightAnim"))
        engine::Tweens::moveLocal(host, host->localPosition() - engine::Vec3{0, kHostDrop, 0},
                                  0.5f);
    auto* rt = engine::RectTransform::of(bg);
    engine::Ref<MissionView> self(this);
    engine::Ref<engine::Node> ref(bubble);
    auto done = [self, ref, close] {
        if (close) close();
        if (ref) ref->destroy();
        if (!self) return;
        if (PlayerData::mTeachGame2 && !self->mMoveMap && self->mAfterMove)
            self->continueFirstRun(ref.get());
    };
    if (!rt) return done();
    engine::Tweens::anchorPosX(rt, rt->anchoredPosition().x + 300, 0.3f).onComplete(done);
}

// --- the first run ---

void MissionView::firstRunContinuation() {
    // Once per visit: the first city's mask and the second bubble last until a city is entered.
    if (mWelcomePanel) return;
    showFirstTeach();
    engine::Node* bubble = createUnder(kBubble, node());
    if (!bubble) return;
    mWelcomePanel = bubble;
    kBubbleParts.setActive(bubble, "Panel", false);
    engine::Node* host = kBubbleParts.at(bubble, "catRightAnim");
    if (host) host->setActive(false);
    engine::Node* bg = kBubbleParts.at(bubble, "bg");
    // The first city and its PLAY button sit at the lower left: the words go to the right.
    if (auto* rt = engine::RectTransform::of(bg)) rt->setAnchoredPosition({200, 40});
    if (host) host->setLocalPosition({330, -150, 0});
    kBubbleParts.setText(bubble, "bg/Text", "Let's head to Kyoto! Tap on the island!");
    slideIn(bg);
    bringHost(host, {0, -kHostDrop, 0});
    NativeMethd::onEvent("show_kyoto", "param,1");
}

void MissionView::continueFirstRun(engine::Node* leaving) {
    if (firstCityInView(leaving)) return firstRunContinuation();
    // A window opened meanwhile (the shop during the flight) lies over the city: a mask now
    // would cover the window's close while the window covers the city, leaving nothing to tap.
    startRoutine(firstRunWhenCityInView());
}

bool MissionView::firstCityInView(const engine::Node* leaving) const {
    engine::Node* play = firstCityPlay();
    engine::RectTransform* rt = engine::RectTransform::of(play);
    if (!rt) return true;  // nothing to aim at: the step ends by itself
    const auto c = rt->worldCorners();
    const engine::Vec2 centre =
        engine::Screen::worldToScreen({(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2});
    // The topmost graphic there that is not the leaving bubble's takes the next tap.
    for (const engine::Graphic* g : engine::EventSystem::raycastAll(centre)) {
        const engine::Node* n = g->node();
        if (leaving && (n == leaving || n->isChildOf(leaving))) continue;
        return n == play || n->isChildOf(play);
    }
    return true;
}

engine::Routine MissionView::firstRunWhenCityInView() {
    engine::WaitUntil clear{[this] { return firstCityInView(nullptr); }};
    co_await clear;
    firstRunContinuation();
}

void MissionView::showFirstTeach() {
    if (auto* scroll = missionScroll.get()) {
        scroll->horizontal = false;
        scroll->vertical = false;
        if (auto* img = scroll->node()->getComponent<engine::Image>()) img->raycastTarget = false;
    }
    if (auto* content = mapContent())
        if (auto* img = content->node()->getComponent<engine::Image>()) img->raycastTarget = false;
    engine::Node* mask = createUnder(kMask, node());
    if (!mask) return;
    mTeachPanel = mask;
    teachGone_ = nullptr;
    // The first city's PLAY button is what the new player taps; the city itself is locked for
    // the first run.
    engine::Node* play = firstCityPlay();
    if (!aimMask(mask, play, TeachMask::firstCity())) return endTeach(mask);
    engine::Node* circle = kMaskParts.at(mask, "animationCircle");
    if (auto* guide = mask->getComponent<GuidView>(); guide && circle) {
        guide->mArrow = circle;
        lobby_teach::Aim aim;
        if (lobby_teach::aimAt(play, mask, aim))
            circle->setLocalPosition({aim.centre.x, aim.centre.y, 0});
        circle->setLocalScale({10, 10, 10});
        circle->setActive(true);
        engine::Tweens::scale(circle, 1.0f, 1.0f);
    }
}

// --- masks ---

bool MissionView::aimMask(engine::Node* mask, engine::Node* target, const TeachMask& row) {
    auto* guide = mask ? mask->getComponent<GuidView>() : nullptr;
    if (!guide || !target || !target->activeInHierarchy()) return false;
    // The ring already draws the eye: the hole need not wait long before it lets a tap through.
    guide->delatTime = kHoleDelay;
    guide->setTargetObject(target, engine::RectTransform::of(node()), row.holeTween);
    guide->setMaskColor(engine::Color{0, 0, 0, 0});
    if (guide->mTxtPanel) guide->mTxtPanel->setActive(false);
    // The mask's own button would cover the middle of the screen; no lobby step uses it.
    kMaskParts.setActive(mask, "Button", false);
    placeRingAndHand(mask, target, row.ringJump, row.hand, true);
    if (row.realign) startRoutine(flushGuidView(0.5f, mask));
    return true;
}

// A mask whose target has gone ends its step instead of blocking the screen.
void MissionView::endTeach(engine::Node* mask) {
    if (!mask) return;
    if (mTeachPanel.get() == mask) {
        mTeachPanel = {};
        // The step cannot be taken any more: it counts as done, so it does not come back.
        if (auto done = std::move(teachGone_)) done();
    }
    mask->destroy();
}

// The hole is placed while the buttons may still be sliding in; after the wait it is put back on
// its target, or the full-screen mask would swallow every tap. A mask closed meanwhile is
// skipped; a mask whose target went meanwhile goes too.
engine::Routine MissionView::flushGuidView(float delay, engine::Node* mask) {
    engine::Ref<engine::Node> ref(mask);
    co_await engine::WaitSeconds{delay};
    engine::Node* m = ref.get();
    auto* guide = m ? m->getComponent<GuidView>() : nullptr;
    if (!guide) co_return;
    engine::Node* target = guide->mTarget.get();
    if (!target || !target->activeInHierarchy()) {
        endTeach(m);
        co_return;
    }
    guide->updateClip();
    engine::Node* hand = kMaskParts.at(m, "animation");
    placeRingAndHand(m, target, false, hand && hand->activeSelf(), false);
}

// --- the wheel ---

bool MissionView::spinTeachReady() const {
    // The tutorial ends with the wheel's first spin; without a wheel to open it cannot end.
    return !spinTaught_ && m_spinBtn && m_spinBtn->activeInHierarchy() &&
           engine::Resources::templateFile(sWheelWindow).has_value();
}

void MissionView::showSpinTeach() {
    spinTaught_ = true;
    engine::Node* mask = createUnder(kMask, node());
    engine::Ref<engine::Node> maskRef(mask);
    if (mask && !aimMask(mask, m_spinBtn.get(), TeachMask::spin())) {
        endTeach(mask);
        return showBigMapDialog3lv();
    }
    engine::Node* bubble = createUnder(kBubble, node());
    if (!bubble) {
        endTeach(maskRef.get());
        return showBigMapDialog3lv();
    }
    engine::Node* host = kBubbleParts.at(bubble, "catRightAnim");
    if (host) host->setActive(false);
    engine::Node* bg = kBubbleParts.at(bubble, "bg");
    kBubbleParts.setText(bubble, "bg/Text", "The lucky spin is coming");
    engine::Ref<engine::Node> hostRef(host);
    if (bg)
        popIn(bg).onComplete([hostRef] {
            if (hostRef) bringHost(hostRef.get(), {0, -kHostDrop, 0});
        });
    engine::Ref<MissionView> self(this);
    engine::Ref<engine::Node> ref(bubble);
    kBubbleParts.onTap(bubble, "Panel", [self, ref, maskRef] {
        engine::Node* b = ref.get();
        engine::Node* box = kBubbleParts.at(b, "bg");
        if (!self || !b || !box || engine::Tweens::isTweening(box)) return;
        AudioManager::playAudio("se_click");
        engine::Node* h = kBubbleParts.at(b, "catRightAnim");
        PlayerData::saveToFile();
        auto shut = [self, ref, maskRef] {
            engine::Node* box2 = kBubbleParts.at(ref.get(), "bg");
            auto end = [self, ref, maskRef] {
                if (ref) ref->destroy();
                if (maskRef) maskRef->destroy();
                if (!self) return;
                self->keySpinBonus(true);
                self->startRoutine(self->KeySpinBonusTeach());
            };
            if (!box2) return end();
            engine::Tweens::scale(box2, 0.0f, 0.3f).onComplete(end);
        };
        if (!h) return shut();
        engine::Tweens::moveLocal(h, h->localPosition() - engine::Vec3{0, kHostDrop, 0}, 0.5f)
            .onComplete(shut);
    });
}

engine::Routine MissionView::KeySpinBonusTeach() {
    co_await engine::WaitSeconds{2.8f};
    engine::Node* wheel = at(node(), "UI_SpinBonus(Clone)");
    // The wheel did not open or was closed meanwhile: nothing to point at.
    if (!wheel) co_return;
    // Over the wheel, which draws above the lobby.
    engine::Node* pointer = createUnder(kPointer, wheel);
    if (!pointer) co_return;
    pointAt(pointer, kWheelParts.at(wheel, "MainPanel/btn_rotate"));
    engine::Ref<engine::Node> wheelRef(wheel);
    engine::Ref<engine::Node> ref(pointer);
    kPointerParts.onTap(pointer, "point", [wheelRef, ref] {
        callHandler(wheelRef.get(), "keyPointToStartSpin");
        if (ref) ref->destroy();
    });
}

// --- the tutorial's end ---

// The first tutorial ends with the round: its gift waits for the player in the lobby until
// claimed, even after a quit; the guided steps begin once its hint has been read.
void MissionView::afterTutorial() {
    if (lobby_guide::current() == lobby_guide::Step::Shop)
        if (ui_freeReward* gift = ui_freeReward::showDialog(node())) {
            engine::Ref<MissionView> self(this);
            gift->m_closeBack = [self] {
                if (self) self->bulbGuide();
            };
            return;
        }
    bulbGuide();
}

// --- the bulbs ---

void MissionView::bulbGuide() {
    focusMission();
    switch (lobby_guide::current()) {
        case lobby_guide::Step::Shop:
            break;
        case lobby_guide::Step::Tasks:
            return showTaskTeach();
        case lobby_guide::Step::Done:
            return;
    }
    engine::Node* mask = createUnder(kMask, node());
    if (!mask) return;
    mTeachPanel = mask;
    teachGone_ = [] { lobby_guide::shopUsed(); };
    if (!aimMask(mask, part("UI_Choose/keyShop"), TeachMask::shopButton())) return endTeach(mask);
    NativeMethd::onEvent("show_bulb", "param,1");
}

bool MissionView::shopTeachDue() {
    return lobbyEntry::shopLessonDue(tutorialFlags(), Global::mFirstTimeAfterTeach,
                                     lobby_guide::current());
}

void MissionView::showBuyDaubTeach() {
    engine::Node* shop = at(node(), "UI_Shop(Clone)");
    auto* window = shop ? shop->getComponent<ui_shopAllItem>() : nullptr;
    engine::Node* item = window && !window->closing()
                             ? kShopParts.at(shop, "bg/ScrollView/Content/shopViewItemPanel")
                             : nullptr;
    // The shop was closed before its bulbs came into view: the tasks step follows its close.
    if (!item) return;
    engine::Node* mask = createUnder(kMask, node());
    if (!mask) return;
    mTeachPanel = mask;
    teachGone_ = nullptr;
    if (!aimMask(mask, item, TeachMask::shopItem())) return endTeach(mask);

    engine::Node* bubble = createUnder(kBubble, node());
    if (!bubble) return lightPanel();
    engine::Node* bg = kBubbleParts.at(bubble, "bg");
    engine::Node* host = kBubbleParts.at(bubble, "catRightAnim");
    kBubbleParts.setText(bubble, "bg/Text", "The light bulb indicates the mark prompt.");
    engine::Ref<engine::Node> hostRef(host);
    if (bg) {
        bg->setActive(true);
        bg->setLocalScale({0, 0, 1});
        engine::Tweens::scale(bg, 1.0f, 0.1f).onComplete([hostRef] {
            engine::Node* h = hostRef.get();
            if (!h) return;
            if (auto* anim = h->getComponent<engine::SkeletonAnimation>())
                anim->setAnimation(0, "1", true);
            bringHost(h, {kHostDrop, 0, 0});
        });
    }
    engine::Ref<MissionView> self(this);
    engine::Ref<engine::Node> ref(bubble);
    auto tapped = [self, ref] {
        engine::Node* b = ref.get();
        engine::Node* box = kBubbleParts.at(b, "bg");
        if (!self || !b || !box || engine::Tweens::isTweening(box)) return;
        AudioManager::playAudio("se_click");
        titleOff(b);
        engine::Tweens::scale(box, 0.0f, 0.3f).onComplete([self, ref] {
            engine::Node* h = kBubbleParts.at(ref.get(), "catRightAnim");
            auto next = [self, ref] {
                if (ref) ref->destroy();
                if (self) self->lightPanel();
            };
            if (!h) return next();
            engine::Tweens::moveLocal(h, h->localPosition() + engine::Vec3{kHostDrop, 0, 0}, 0.7f)
                .onComplete(next);
        });
    };
    kBubbleParts.onTap(bubble, "Panel", [] {});
    if (auto* shade = kBubbleParts.comp<engine::Image>(bubble, "Panel"))
        engine::Tweens::fade(shade, 0.0f, 1.0f).onComplete([ref, tapped] {
            if (ref) kBubbleParts.onTap(ref.get(), "Panel", tapped);
        });
}

// The light panel with its mask on the panel's button.
void MissionView::lightPanel() {
    if (mTeachPanel) mTeachPanel->destroy();
    mTeachPanel = {};
    engine::Node* panel = createUnder(ui_spot::kTemplate, node());
    auto* spot = panel ? panel->getComponent<ui_spot>() : nullptr;
    if (!spot) return;
    engine::Node* mask = createUnder(kMask, node());
    if (!mask) return;
    mTeachPanel = mask;
    teachGone_ = nullptr;
    engine::Ref<MissionView> self(this);
    spot->m_closeCallback = [self] {
        if (!self || !self->mTeachPanel) return;
        self->mTeachPanel->destroy();
        self->mTeachPanel = {};
    };
    if (!aimMask(mask, kSpotParts.at(panel, "Panel/bg/Button"), TeachMask::lightPanel()))
        return endTeach(mask);
    // The card pops in: the hole goes on its button once it has settled.
    startRoutine(flushGuidView(0.7f, mask));
}

// The tasks step: after the shop, or on a later start when the shop step is done.
void MissionView::showTaskTeach() {
    if (!lobbyEntry::tasksLessonDue(Global::mFirstTimeAfterTeach, lobby_guide::current())) return;
    if (engine::Node* spot = at(node(), "UI_lightPanle(Clone)")) spot->destroy();
    if (mTeachPanel) mTeachPanel->destroy();
    engine::Node* mask = createUnder(kMask, node());
    if (!mask) return;
    mTeachPanel = mask;
    teachGone_ = [] { lobby_guide::tasksUsed(); };
    if (!aimMask(mask, m_tasks.get(), TeachMask::tasks())) return endTeach(mask);
    if (auto* guide = mask->getComponent<GuidView>(); guide && guide->mTxtPanel) {
        guide->mTxtPanel->setActive(true);
        guide->setDescrib("Here to Get Huge Rewards and excellent achievements!", 0);
    }
}

// --- a featured mode newly open ---

void MissionView::showNewGameTeach(int32_t idx) {
    engine::Node* mask = createUnder(kMask, node());
    engine::Ref<engine::Node> maskRef(mask);
    if (mask && !aimMask(mask, m_newGameBtn.get(), TeachMask::newMode())) endTeach(mask);
    engine::Node* bubble = createUnder(kBubble, node());
    if (!bubble) {
        if (maskRef) maskRef->destroy();
        return;
    }
    engine::Node* host = kBubbleParts.at(bubble, "catRightAnim");
    if (host) host->setActive(false);
    engine::Node* bg = kBubbleParts.at(bubble, "bg");
    kBubbleParts.setText(bubble, "bg/Text", "A special mode opened! Check it!");
    // The mode button is at the right: the words come in from the left.
    if (auto* rt = engine::RectTransform::of(bg)) rt->setAnchoredPosition({-60, -60});
    engine::Ref<engine::Node> hostRef(host);
    if (bg)
        popIn(bg).onComplete([hostRef] {
            if (hostRef) bringHost(hostRef.get(), {-kHostDrop, 0, 0});
        });
    engine::Ref<MissionView> self(this);
    engine::Ref<engine::Node> ref(bubble);
    kBubbleParts.onTap(bubble, "Panel", [self, ref, maskRef, idx] {
        engine::Node* b = ref.get();
        engine::Node* box = kBubbleParts.at(b, "bg");
        if (!self || !b || !box || engine::Tweens::isTweening(box)) return;
        AudioManager::playAudio("se_click");
        auto shut = [self, ref, maskRef, idx] {
            auto end = [self, ref, maskRef, idx] {
                if (ref) ref->destroy();
                if (maskRef) maskRef->destroy();
                if (!self) return;
                self->keyModeEntrance(idx);
                NativeMethd::onEvent("teach_featured_" + std::to_string(idx + 1) + "_tap",
                                     "param,1");
            };
            engine::Node* box2 = kBubbleParts.at(ref.get(), "bg");
            if (!box2) return end();
            engine::Tweens::scale(box2, 0.0f, 0.3f).onComplete(end);
        };
        engine::Node* h = kBubbleParts.at(b, "catRightAnim");
        if (!h) return shut();
        engine::Tweens::moveLocal(h, h->localPosition() - engine::Vec3{kHostDrop, 0, 0}, 0.5f)
            .onComplete(shut);
    });
}
