// The lessons of the tutorial round: the overlays that point at a cell, the power-up meter or
// the bulb and wait for the player, the cheer panels, the bingo-button pointer, the number
// hints, and the round's message panel.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/AudioManager.h"
#include "core/Global.h"
#include "core/GuidView.h"
#include "core/Nodes.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/template/Templates.h"
#include "engine/tween/Ease.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "player/NativeMethd.h"
#include "player/PlayerData.h"
#include "round/GameManager.h"
#include "round/teachView.h"
#include "shop/UI_GiftPanel.h"
#include "shop/shopView.h"

namespace {

constexpr const char* kPointerPanel = "Prefabs/TeachPanel";
constexpr const char* kCheerPanel = "Prefabs/UI_welcome";
constexpr engine::Color kClearMask{0, 0, 0, 0};
constexpr float kTextDrop = 600;
constexpr float kTextAboveTarget = 170;  // the text panel's centre above a low target
constexpr float kHandReach = 50;         // how far the hand picture reaches from its point
constexpr float kCheerSlide = 300, kGuideTravel = 450;
constexpr const char* kGuide = "SpintAnimaton/round/guide";
constexpr const char* kGuidePicture = "Sprite/UI/lobby/host";  // the game's host
constexpr engine::Vec2 kGuideSize{120, 150};
constexpr double kWindowRetry = 0.25;  // how often a waiting lesson looks for the window gone

// The target's size on screen, in the panel's units.
engine::Vec2 sizeIn(engine::Node* panel, engine::Node* target) {
    auto* rt = engine::RectTransform::of(target);
    if (!rt) return {};
    const engine::Vec3 t = target->lossyScale(), p = panel->lossyScale();
    return {rt->size().x * t.x / (p.x != 0 ? p.x : 1), rt->size().y * t.y / (p.y != 0 ? p.y : 1)};
}

// The middle of the target's rectangle in the panel's space (its pivot may lie elsewhere).
engine::Vec3 centreIn(engine::Node* panel, engine::Node* target) {
    auto* rt = engine::RectTransform::of(target);
    if (!rt) return panel->worldToLocal(target->position());
    const auto c = rt->worldCorners();
    engine::Vec3 local = panel->worldToLocal((c[0] + c[2]) * 0.5f);
    local.z = 0;
    return local;
}

// The focus ring closes in on the target: from ten times its size to a little over it.
engine::Tween closeRingOn(engine::Node* panel, engine::Node* target) {
    engine::Node* ring = panel->find("focusTarget");
    if (!ring || !target) return {};
    if (auto* rt = engine::RectTransform::of(ring)) {
        const engine::Vec2 size = sizeIn(panel, target);
        if (size.x > 0 && size.y > 0) rt->sizeDelta = size;
    }
    ring->setLocalPosition(centreIn(panel, target));
    ring->setLocalScale({10, 10, 10});
    ring->setActive(true);
    return engine::Tweens::scale(ring, 1.2f, 1.0f);
}

// A guide of a lesson: the host's picture, timed by its looping animation.
void loopGuide(engine::Node* panel, const char* path, const char* animation) {
    engine::Node* guide = panel->find(path);
    if (!guide) return;
    guide->setActive(true);
    auto* anim = guide->getComponent<engine::SkeletonAnimation>();
    if (anim && anim->dataPath.empty()) {
        anim->color = engine::Color{1, 1, 1, 0};
        anim->setDataPath(kGuide);
    }
    if (!guide->getComponent<engine::Image>() && !guide->find("cat")) {
        engine::Node* cat = engine::Node::create("cat");
        cat->setParent(guide, false);
        cat->addComponent<engine::RectTransform>()->sizeDelta = kGuideSize;
        auto* img = cat->addComponent<engine::Image>();
        img->sprite = kGuidePicture;
        img->raycastTarget = false;
    }
    if (anim) anim->setAnimation(0, animation, true);
}

// The lesson's hand points at the target from below right; a target near the screen's lower
// edge gets it from above, turned to point down.
void pointHandAt(engine::Node* panel, engine::Node* target) {
    engine::Node* hand = panel->find("animation");
    if (!hand || !target) return;
    const engine::Vec2 size = sizeIn(panel, target);
    const engine::Vec3 centre = centreIn(panel, target);
    const engine::Vec2 area = engine::RectTransform::of(panel)
                                  ? engine::RectTransform::of(panel)->size()
                                  : engine::Vec2{960, 540};
    engine::Vec3 at = centre + engine::Vec3{size.x / 2 + 20, -size.y / 2 - 30, 0};
    const bool below = at.y - kHandReach > -area.y / 2;
    if (!below) at = centre + engine::Vec3{size.x / 2 + 20, size.y / 2 + 30, 0};
    // A target at the right edge is pointed at from its left.
    const bool right = at.x + kHandReach < area.x / 2;
    if (!right) at.x = centre.x - size.x / 2 - 20;
    hand->setLocalPosition(at);
    hand->setLocalScale({right ? 1.f : -1.f, below ? 1.f : -1.f, 1});
    hand->setActive(true);
}

// The text panel drops in from above to its place: its usual one, or above the target when the
// target lies below the middle of the screen (so the text never hides it). The panel's button
// goes with it.
void dropTextPanel(engine::Node* panel, engine::Node* target) {
    auto* rt = engine::RectTransform::of(panel->find("txtbg"));
    if (!rt) return;
    engine::Vec2 home = rt->anchoredPosition();
    if (target) {
        const float targetY = centreIn(panel, target).y;
        if (targetY < 0) {
            const float lift = targetY + kTextAboveTarget - home.y;
            home.y += lift;
            if (engine::Node* exit = panel->find("btn_exit"))
                exit->setLocalPosition(exit->localPosition() + engine::Vec3{0, lift, 0});
        }
    }
    rt->setAnchoredPosition({home.x, home.y + kTextDrop});
    engine::Tweens::anchorPos(rt, home, 0.5f).setEase(engine::Ease::OutBack);
}

}  // namespace

engine::Node* GameManager::openGuide(engine::Node* target, engine::Color mask) {
    engine::Node* panel = engine::Templates::instantiate(kLessonPanel, node());
    if (!panel) return nullptr;
    panel->setLocalPosition({0, 0, 0});
    panel->setLocalScale({1, 1, 0});
    if (auto* guide = panel->getComponent<GuidView>()) {
        guide->setTargetObject(target, mCanvas.get(), false);
        guide->setMaskColor(mask);
    }
    pointHandAt(panel, target);
    return panel;
}

engine::Node* GameManager::openLessonOn(engine::Node* target, const std::string& text,
                                        bool guideOnLeft, std::function<void()> ringClosed) {
    engine::Node* panel = target ? openGuide(target, kClearMask) : nullptr;
    if (!panel) return nullptr;
    nodes::setText(panel, "txtbg/Text", text);
    nodes::setActive(panel, "txtbg", true);
    nodes::setActive(panel, "btn_exit", false);
    nodes::setActive(panel, guideOnLeft ? "txtbg/catRight" : "txtbg/catlLeft", false);
    loopGuide(panel, guideOnLeft ? "txtbg/catlLeft" : "txtbg/catRight", "1");
    dropTextPanel(panel, target);
    engine::Tween ring = closeRingOn(panel, target);
    if (ring && ringClosed)
        ring.setOwner(this).onComplete(std::move(ringClosed));
    else if (ringClosed)
        ringClosed();
    // The target may still be settling (a card sliding in): the hole follows it once it rests.
    if (auto* guide = panel->getComponent<GuidView>())
        startRoutine(flushGuidView(0.5f, engine::Ref<GuidView>(guide)));
    return panel;
}

engine::Routine GameManager::flushGuidView(float dt, engine::Ref<GuidView> gv) {
    co_await engine::WaitSeconds{dt};
    if (GuidView* view = gv.get()) view->updateClip();
}

bool GameManager::windowOpen() const {
    auto shows = [](const engine::Ref<engine::Node>& ref) {
        engine::Node* n = ref.get();
        return n && n->activeInHierarchy();
    };
    lessons::Windows over;
    over.offer = mBuyMessageShowing;
    over.pausePanel = shows(mPausePanel);
    over.message = shows(mMessage);
    over.calledNumbers = shows(allBallsText);
    for (engine::Node* child : node()->children())
        if (!child->destroyRequested() &&
            (child->getComponent<shopView>() || child->getComponent<UI_GiftPanel>()))
            over.shop = true;
    return lessons::windowOpen(over);
}

// --- the power-up meter's lesson ---

void GameManager::showPowerUpLesson() {
    const lessons::Opening opening =
        lessons::meterLesson({mMeterLesson.alive(), mDaubLesson.alive()}, mGameOver, windowOpen());
    if (opening == lessons::Opening::skip) return;
    if (opening == lessons::Opening::wait) {
        // The lesson comes once the window has gone, while its power-up is still unused.
        delayCall(kWindowRetry, [this] {
            if (lessons::meterLessonStillWanted(Global::mShowFirstBouns, mItemReady))
                showPowerUpLesson();
        });
        return;
    }
    mPause = true;
    Global::mShowTeachDaub = true;  // the bulb waits for this lesson
    NativeMethd::onEvent("show_powerups", "param,1");
    engine::Node* target = part("itemProg/itembg");
    engine::Node* panel = openLessonOn(target, "Tap to use the power-ups when it Shines!", true);
    if (!panel) return;
    nodes::setActive(panel, "btn_exit", true);
    if (auto* exit = nodes::comp<engine::Button>(panel, "btn_exit"))
        exit->onClick.add([this] { endMeterLesson(); });
    mMeterLesson = panel;
}

void GameManager::endMeterLesson() {
    engine::Node* panel = mMeterLesson.get();
    if (!panel) return;
    mMeterLesson.reset();
    panel->destroy();
    mPause = false;
    Global::mShowTeachDaub = false;  // the lesson is over: the bulb answers again
    delayCall(1.5, [this] { showDaubTeach(); });
}

// --- the daub-alert lesson ---

void GameManager::showDaubTeach() {
    const lessons::Opening opening =
        lessons::daubAlertLesson({mMeterLesson.alive(), mDaubLesson.alive()},
                                 Global::mShowFirstBouns, mGameOver, windowOpen());
    if (opening == lessons::Opening::skip) return;
    if (opening == lessons::Opening::wait) {
        delayCall(kWindowRetry, [this] { showDaubTeach(); });
        return;
    }
    mPause = true;
    Global::mShowTeachDaub = true;  // the bulb waits until the ring has closed in
    engine::Node* bulb = part("tip_falg");
    auto ringClosed = [this] {
        Global::mShowTeachDaub = false;
        if (auto* back = partComp<engine::Button>("btnBack")) back->interactable = true;
    };
    engine::Node* panel =
        openLessonOn(bulb, "Click the light bulb to activate Daub Alert!", true, ringClosed);
    if (!panel) {
        Global::mShowTeachDaub = false;
        mPause = false;
        return;
    }
    mDaubLesson = panel;
    // Its OK is the way out for a player who has no alert to switch on or does not want one.
    nodes::setActive(panel, "btn_exit", true);
    if (auto* exit = nodes::comp<engine::Button>(panel, "btn_exit"))
        exit->onClick.add([this] {
            if (!Global::mShowTeachDaub) closeDaubLesson();
        });
}

bool GameManager::closeDaubLesson() {
    engine::Node* panel = mDaubLesson.get();
    if (!panel) return false;
    mDaubLesson.reset();
    panel->destroy();
    Global::mShowFirstBouns = true;
    Global::mShowTeachDaub = false;
    mPause = false;
    if (auto* back = partComp<engine::Button>("btnBack")) back->interactable = true;
    return true;
}

// --- cheers ---

void GameManager::showCheer(const std::string& text, bool fromBelow, const char* guideAnimation) {
    engine::Node* panel = engine::Templates::instantiate(kCheerPanel, node());
    if (!panel) return;
    panel->setLocalPosition({0, 0, 0});
    panel->setLocalRotationZ(0);
    panel->setLocalScale({1, 1, 0});
    mPause = true;
    engine::Ref<engine::Node> ref(panel);

    nodes::setText(panel, "bg/Text", text);
    auto* box = engine::RectTransform::of(panel->find("bg"));
    auto slideBox = [box](float from, float to) -> engine::Tween {
        if (!box) return {};
        box->node()->setActive(true);
        box->setAnchoredPosition({from, box->anchoredPosition().y});
        return engine::Tweens::anchorPosX(box, to, 0.4f);
    };
    const float homeX = box ? box->anchoredPosition().x : 0;
    slideBox(homeX + kCheerSlide, homeX);

    auto* guide = engine::RectTransform::of(panel->find("catRightAnim"));
    const engine::Vec2 guideHome = guide ? guide->anchoredPosition() : engine::Vec2{};
    const engine::Vec2 guideAway =
        guideHome + engine::Vec2{0, fromBelow ? -kGuideTravel : kGuideTravel};
    if (guide) {
        guide->setAnchoredPosition(guideAway);
        loopGuide(panel, "catRightAnim", guideAnimation);
        engine::Tweens::anchorPos(guide, guideHome, 0.7f);
    }

    auto* shade = nodes::comp<engine::Image>(panel, "Panel");
    engine::Node* shadeNode = panel->find("Panel");
    if (!shadeNode) return;
    auto* press = shadeNode->getComponent<engine::Button>();
    if (!press) press = shadeNode->addComponent<engine::Button>();
    auto listen = [this, ref, press, guide, guideAway, slideBox, homeX] {
        // The round waits for this tap: say so.
        if (engine::Node* p = ref.get()) nodes::setActive(p, "bg/tapHint", true);
        auto leaving = std::make_shared<bool>(false);
        press->onClick.add([this, ref, guide, guideAway, slideBox, homeX, leaving] {
            engine::Node* p = ref.get();
            engine::Node* bg = p ? p->find("bg") : nullptr;
            if (!p || *leaving || (bg && engine::Tweens::isTweening(bg))) return;
            *leaving = true;
            if (auto* title = nodes::comp<engine::Image>(p, "bg/title")) title->setEnabled(false);
            slideBox(homeX, homeX + kCheerSlide);
            auto finish = [this, ref] {
                mPause = false;
                if (engine::Node* q = ref.get()) q->destroy();
            };
            if (guide)
                engine::Tweens::anchorPos(guide, guideAway, 0.7f).setOwner(this).onComplete(finish);
            else
                finish();
        });
    };
    if (shade)
        engine::Tweens::fade(shade, 0.3f, 1.0f).setOwner(this).onComplete(listen);
    else
        listen();
}

void GameManager::showBingoCheer() {
    if (!lessons::bingoCheerDue(state_.lessons, PlayerData::mTeachGame2)) return;
    showCheer("WOOHOO! More Bingos, More Rewards!", true, "2");
    NativeMethd::onEvent("show_morebingos", "param,1");
}

void GameManager::showWelcomePanel() {
    showCheer("Power-ups provide more chances to fill the cards faster!", false, "1");
}

// --- pointer and hints ---

void GameManager::showKeyBingoTeach() {
    if (engine::Node* waiting = mTeach.get()) waiting->destroy();
    mTeach.reset();
    engine::Node* panel = engine::Templates::instantiate(kPointerPanel, node());
    if (!panel) return;
    panel->setLocalPosition({0, 0, 0});
    panel->setLocalScale({1, 1, 0});
    engine::Node* card = cardNode(0);
    if (auto* pointer = panel->getComponent<teachView>())
        pointer->setTarget(card ? card->find("btnBingo") : nullptr);
    mTeach = panel;
}

void GameManager::showTeachTips(int idx, bool showFirstTeachBoard) {
    std::vector<const BingoCard*> cards(mCards.size(), nullptr);
    for (int k = 0; k < static_cast<int>(mCards.size()); ++k) {
        engine::Node* card = cardNode(k);
        if (card && !nodes::isShown(card, "bingoMask"))
            cards[static_cast<size_t>(k)] = &mCards[static_cast<size_t>(k)].card;
    }
    for (const CellRef& c : lessons::alertCells(state_.balls, cards)) {
        engine::Node* cell = cellNode(c.board, c.col, c.row);
        if (auto* t = nodes::comp<engine::Text>(cell, "Text")) {
            engine::Ref<engine::Text> ref(t);
            engine::Tweens::color(t, {1, 1, 1, 1}, 0.2f)
                .setEase(engine::Ease::Linear)
                .setLoops(5, engine::LoopType::Yoyo)
                .onComplete([ref] {
                    if (engine::Text* x = ref.get()) engine::Tweens::color(x, {0, 0, 0, 1}, 0.2f);
                });
        }
        if (mCards[static_cast<size_t>(c.board)].card.number(c.col, c.row) != idx) continue;
        engine::Node* panel =
            openGuide(cell, showFirstTeachBoard ? engine::Color{0, 0, 0, 0.3f} : kClearMask);
        if (panel) mTeach = panel;
    }
}

// --- the message panel ---

void GameManager::keyShowMessage() {
    AudioManager::playAudio("se_click");
    engine::Node* message = mMessage.get();
    if (!message) return;
    message->setActive(true);
    if (engine::Node* bg = message->find("bg")) {
        bg->setLocalPosition({0, 540, 0});
        engine::Tweens::moveLocalY(bg, 0, 0.5f).setEase(engine::Ease::OutBack);
    }
    message->setAsLastSibling();
}

void GameManager::keyCloseMessage() {
    AudioManager::playAudio("se_click");
    engine::Node* message = mMessage.get();
    if (!message) return;
    engine::Ref<engine::Node> ref(message);
    auto closed = [this, ref] {
        if (engine::Node* panel = mPausePanel.get()) panel->setActive(true);
        if (engine::Node* m = ref.get()) m->setActive(false);
    };
    engine::Node* bg = message->find("bg");
    if (!bg) return closed();
    engine::Tweens::moveLocalY(bg, 540, 0.5f)
        .setEase(engine::Ease::InBack)
        .setOwner(this)
        .onComplete(closed);
}

// --- the tutorial round's set-up ---

void GameManager::startTeachRound() {
    setMeterFill(0.68f);
    // the bomb and the chest the lessons lead to
    layItem(3, {0, 3, 2});
    layItem(2, {0, 1, 1});
    std::vector<engine::Ref<engine::Text>> numbers;
    for (int k = 0; k < std::min(2, static_cast<int>(mCards.size())); ++k)
        for (int c = 0; c < 25; ++c)
            if (auto* t = nodes::comp<engine::Text>(cellNode(k, c / 5, c % 5), "Text")) {
                t->color.a = 0;
                numbers.emplace_back(t);
            }
    auto fadeIn = [numbers] {
        for (const auto& ref : numbers)
            if (engine::Text* t = ref.get()) engine::Tweens::fade(t, 1, 0.3f);
    };
    engine::Node* board = part("boardMask");
    auto* rt = engine::RectTransform::of(board);
    if (!rt) return fadeIn();
    const engine::Vec2 home = rt->anchoredPosition();
    rt->setAnchoredPosition({home.x, home.y - 600});
    engine::Tweens::anchorPos(rt, home, 1)
        .setEase(engine::Ease::OutBack)
        .setOwner(this)
        .onComplete(fadeIn);
}
