/*
 * Puts the round's teaching on screen: lesson panels with a text, a closing ring and a pointing
 * hand, full-panel cheers, blinking hints on cells, and the message box. Panels are instantiated
 * from templates under the owner's node, and their parts are found by path through part lists. The
 * cell, meter and daub-alert lessons all go through openGuide, and the last two add text, ring and
 * an OK button on top. The meter and daub-alert panels are kept in members for their close calls,
 * while other panels are handed back to the caller or end themselves. Delayed callbacks hold Refs
 * and check them, because a node may be gone by then.
 */
#include "round/RoundLessons.h"

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/GuidView.h"
#include "core/Parts.h"
#include "core/WelcomeBubble.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/scene/Node.h"
#include "engine/template/Templates.h"
#include "engine/tween/Ease.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "round/teachView.h"
#include "shop/UI_GiftPanel.h"
#include "shop/shopView.h"

namespace {

constexpr const char* kTipHand = "Prefabs/tipHand";
constexpr float kTipHandSeconds = 5;
// A cell's hint mark per column B to O.
constexpr std::array<const char*, 5> kHintMarks = {"tip_b", "tip_i", "tip_n", "tip_g", "tip_o"};

constexpr const char* kMeterTarget = "itemProg/itembg";
constexpr const char* kBulb = "tip_falg";
constexpr const char* kQuit = "btnBack";
constexpr const char* kCards = "boardMask";
// These paths are looked up from root(), the owner's node, whereas the lesson, cheer, card and
// cell lists below are looked up from a node given at each call.
const PartList kParts("RoundLessons", "Scenes/Game", "Canvas",
                      {kMeterTarget, kBulb, kQuit, kCards});

constexpr const char* kPointerPanel = "Prefabs/TeachPanel";

// A lesson panel's parts, found from the panel.
constexpr const char* kRing = "focusTarget";
constexpr const char* kHand = "animation";
constexpr const char* kTextBox = "txtbg";
constexpr const char* kText = "txtbg/Text";
constexpr const char* kTitle = "txtbg/title";
constexpr const char* kTitleLabel = "txtbg/title/label";
constexpr const char* kGuideRight = "txtbg/catRight";
constexpr const char* kGuideLeft = "txtbg/catlLeft";
constexpr const char* kOk = "btn_exit";
const PartList kLessonParts("RoundLessons lesson", GuidView::kTemplate, "",
                            {kRing, kHand, kTextBox, kText, kTitle, kTitleLabel, kGuideRight,
                             kGuideLeft, kOk});
// A cheer's parts, found from its panel.
constexpr const char* kCheerBox = "bg";
constexpr const char* kCheerText = "bg/Text";
constexpr const char* kCheerTitle = "bg/title";
constexpr const char* kCheerTapHint = "bg/tapHint";
constexpr const char* kCheerGuide = "catRightAnim";
constexpr const char* kCheerShade = "Panel";
const PartList kCheerParts = welcome_bubble::parts("RoundLessons cheer");
// A card's parts the lessons point at or look under, found from the card.
constexpr const char* kBingoButton = "btnBingo";
constexpr const char* kCover = "bingoMask";
const PartList kCardParts("RoundLessons card", "Prefabs/board/board_normal", "",
                          {kBingoButton, kCover});
// A cell's number, and its column's hint mark (each column's cells have their own).
constexpr const char* kNumber = "Text";
const PartList kCellParts("RoundLessons cell", "Prefabs/board/board_normal", "numBg/cell (0)",
                          {kNumber});
// One list per column, indexed by col in showHint. Each names the first cell of its column as the
// sample, and with five cells a column that is cell (col * 5): column 2 has cell (10).
const PartList kHintMarkParts[5] = {
    {"RoundLessons hint B", "Prefabs/board/board_normal", "numBg/cell (0)", {kHintMarks[0]}},
    {"RoundLessons hint I", "Prefabs/board/board_normal", "numBg/cell (5)", {kHintMarks[1]}},
    {"RoundLessons hint N", "Prefabs/board/board_normal", "numBg/cell (10)", {kHintMarks[2]}},
    {"RoundLessons hint G", "Prefabs/board/board_normal", "numBg/cell (15)", {kHintMarks[3]}},
    {"RoundLessons hint O", "Prefabs/board/board_normal", "numBg/cell (20)", {kHintMarks[4]}},
};
// The round's message panel's parts.
constexpr const char* kMessageBox = "bg";
const PartList kMessageParts("RoundLessons message", "Scenes/Game", "Canvas/message",
                             {kMessageBox});
// Fully transparent, for lessons that must not darken the screen around their target.
constexpr engine::Color kClearMask{0, 0, 0, 0};
constexpr float kTextDrop = 600;
constexpr float kTextAboveTarget = 170;  // the text panel's centre above a low target
constexpr float kHandReach = 50;         // how far the hand picture reaches from its point
// How far a cheer's text box slides sideways and its guide travels up or down, both when arriving
// and when leaving.
constexpr float kCheerSlide = 300, kGuideTravel = 450;
constexpr const char* kGuide = "SpintAnimaton/round/guide";
constexpr const char* kGuidePicture = "Sprite/UI/lobby/host";  // the game's host
constexpr engine::Vec2 kGuideSize{120, 150};

// The target's size on screen, in the panel's units.
engine::Vec2 sizeIn(engine::Node* panel, engine::Node* target) {
    // Multiplies the target's own size by its world scale and divides by the panel's. A target 100
    // wide at scale 2 in a panel at scale 0.5 measures 400. Without a rectangle the result is
    // zero, which callers must allow for.
    auto* rt = engine::RectTransform::of(target);
    if (!rt) return {};
    const engine::Vec3 t = target->lossyScale(), p = panel->lossyScale();
    // A panel scaled to zero counts as scale 1 here, which avoids a division by zero.
    return {rt->size().x * t.x / (p.x != 0 ? p.x : 1), rt->size().y * t.y / (p.y != 0 ? p.y : 1)};
}

// The middle of the target's rectangle in the panel's space (its pivot may lie elsewhere).
engine::Vec3 centreIn(engine::Node* panel, engine::Node* target) {
    auto* rt = engine::RectTransform::of(target);
    if (!rt) return panel->worldToLocal(target->position());
    const auto c = rt->worldCorners();
    // Corners 0 and 2 are diagonal opposites, so their average is the middle wherever the pivot
    // sits. Depth is then flattened to keep what is placed there in the panel's plane.
    engine::Vec3 local = panel->worldToLocal((c[0] + c[2]) * 0.5f);
    local.z = 0;
    return local;
}

// The focus ring closes in on the target: from ten times its size to a little over it.
engine::Tween closeRingOn(engine::Node* panel, engine::Node* target) {
    // Returns an empty tween when there is no ring or target. openLessonOn tests for that, since
    // no completion would ever come from it.
    engine::Node* ring = kLessonParts.at(panel, kRing);
    if (!ring || !target) return {};
    if (auto* rt = engine::RectTransform::of(ring)) {
        const engine::Vec2 size = sizeIn(panel, target);
        // A target that reports no size leaves the ring at its template size instead of shrinking
        // it to nothing.
        if (size.x > 0 && size.y > 0) rt->sizeDelta = size;
    }
    ring->setLocalPosition(centreIn(panel, target));
    ring->setLocalScale({10, 10, 10});
    ring->setActive(true);
    // The last scale is a factor on the size just set: a ring 100 wide shrinks from 1000 to 120 in
    // one second.
    return engine::Tweens::scale(ring, 1.2f, 1.0f);
}

// A guide of a lesson: the host's picture, timed by its looping animation.
void loopGuide(const PartList& parts, engine::Node* panel, const char* path,
               const char* animation) {
    // Shared by the lessons and the cheers, which pass their own part list and path. It may run
    // again on the same guide: the skeleton data and the picture are set up only when still
    // absent, and then the animation restarts.
    engine::Node* guide = parts.at(panel, path);
    if (!guide) return;
    guide->setActive(true);
    auto* anim = guide->getComponent<engine::SkeletonAnimation>();
    if (anim && anim->dataPath.empty()) {
        // The skeleton is drawn with zero alpha, so it gives the timing while the picture added
        // below is what the player sees. Its data must be set before setAnimation is called at the
        // end.
        anim->color = engine::Color{1, 1, 1, 0};
        anim->setDataPath(kGuide);
    }
    // the host's picture is made here once, so it is no part of the template
    if (!guide->getComponent<engine::Image>() && !guide->find("cat")) {
        engine::Node* cat = engine::Node::create("cat");
        cat->setParent(guide, false);
        cat->addComponent<engine::RectTransform>()->sizeDelta = kGuideSize;
        auto* img = cat->addComponent<engine::Image>();
        img->sprite = kGuidePicture;
        // The picture must not catch touches meant for what lies beneath it.
        img->raycastTarget = false;
    }
    if (anim) anim->setAnimation(0, animation, true);
}

// The lesson's hand points at the target from below right; a target near the screen's lower
// edge gets it from above, turned to point down.
void pointHandAt(engine::Node* panel, engine::Node* target) {
    engine::Node* hand = kLessonParts.at(panel, kHand);
    if (!hand || !target) return;
    const engine::Vec2 size = sizeIn(panel, target);
    const engine::Vec3 centre = centreIn(panel, target);
    // Falls back to a 960 by 540 area when the panel has no rectangle, so the edge tests still
    // have limits to compare with.
    const engine::Vec2 area = engine::RectTransform::of(panel)
                                  ? engine::RectTransform::of(panel)->size()
                                  : engine::Vec2{960, 540};
    engine::Vec3 at = centre + engine::Vec3{size.x / 2 + 20, -size.y / 2 - 30, 0};
    // Tests whether the whole hand fits above the lower edge. With a panel 540 high and a target
    // 60 high at y -200, the hand would sit at -260 and reach -310, past -270, so it moves above
    // the target to -140.
    const bool below = at.y - kHandReach > -area.y / 2;
    if (!below) at = centre + engine::Vec3{size.x / 2 + 20, size.y / 2 + 30, 0};
    // A target at the right edge is pointed at from its left.
    const bool right = at.x + kHandReach < area.x / 2;
    // Only x changes here, so the choice between above and below stands. With a panel 960 wide and
    // a target 80 wide at x 400, the hand would reach 510, past 480, and goes to 340 instead.
    if (!right) at.x = centre.x - size.x / 2 - 20;
    hand->setLocalPosition(at);
    // The picture is mirrored on each axis that was switched, so it still points towards the
    // target.
    hand->setLocalScale({right ? 1.f : -1.f, below ? 1.f : -1.f, 1});
    hand->setActive(true);
}

// The text panel drops in from above to its place: its usual one, or above the target when the
// target lies below the middle of the screen (so the text never hides it). The panel's button
// goes with it.
void dropTextPanel(engine::Node* panel, engine::Node* target) {
    auto* rt = engine::RectTransform::of(kLessonParts.at(panel, kTextBox));
    if (!rt) return;
    // The resting place has to be read before the box is moved up, as it is the tween's goal.
    engine::Vec2 home = rt->anchoredPosition();
    if (target) {
        const float targetY = centreIn(panel, target).y;
        if (targetY < 0) {
            // The lift is a difference, so that the button can move by the same amount and keep
            // its distance from the text. With the target at -100 and the box at home 0, it is 70.
            // It can be negative when the usual place is higher than needed.
            const float lift = targetY + kTextAboveTarget - home.y;
            home.y += lift;
            if (engine::Node* exit = kLessonParts.at(panel, kOk))
                exit->setLocalPosition(exit->localPosition() + engine::Vec3{0, lift, 0});
        }
    }
    // The box starts 600 above its resting place and drops for half a second; the button was
    // already put in its final position.
    rt->setAnchoredPosition({home.x, home.y + kTextDrop});
    engine::Tweens::anchorPos(rt, home, 0.5f).setEase(engine::Ease::OutBack);
}

}  // namespace

// Null without an owner; part() then returns null as well, so its callers must test the result.
engine::Node* RoundLessons::root() const {
    return owner_ ? owner_->node() : nullptr;
}

engine::Node* RoundLessons::part(const char* path) const {
    engine::Node* r = root();
    return r ? kParts.at(r, path) : nullptr;
}

// The common start of the pointing lessons: it places the panel, gives the guide its target and
// mask, and puts the hand in place. The panel is returned without being remembered, so the caller
// has to keep it in order to close it. With a null target the hand is left as the template has it.
engine::Node* RoundLessons::openGuide(engine::Node* target, engine::Color mask) const {
    engine::Node* panel = engine::Templates::instantiate(GuidView::kTemplate, root());
    if (!panel) return nullptr;
    panel->setLocalPosition({0, 0, 0});
    panel->setLocalScale({1, 1, 0});
    if (auto* guide = panel->getComponent<GuidView>()) {
        guide->setTargetObject(target, canvas_ ? canvas_->get() : nullptr, false);
        guide->setMaskColor(mask);
    }
    pointHandAt(panel, target);
    return panel;
}

engine::Node* RoundLessons::openCellGuide(engine::Node* cell, bool shaded) const {
    return openGuide(cell, shaded ? engine::Color{0, 0, 0, 0.3f} : kClearMask);
}

// Without a target no panel is opened and ringClosed never runs. Otherwise ringClosed runs when
// the ring has closed, or at once when there is no ring to animate. In that second case it runs
// before the panel is returned, so it must not count on the caller already holding it.
engine::Node* RoundLessons::openLessonOn(engine::Node* target, const std::string& text,
                                         bool guideOnLeft, std::function<void()> ringClosed) const {
    engine::Node* panel = target ? openGuide(target, kClearMask) : nullptr;
    if (!panel) return nullptr;
    kLessonParts.setText(panel, kText, text);
    kLessonParts.setActive(panel, kTextBox, true);
    kLessonParts.setActive(panel, kOk, false);
    // The guide on the other side is hidden, so one host shows at a time.
    kLessonParts.setActive(panel, guideOnLeft ? kGuideRight : kGuideLeft, false);
    loopGuide(kLessonParts, panel, guideOnLeft ? kGuideLeft : kGuideRight, "1");
    dropTextPanel(panel, target);
    engine::Tween ring = closeRingOn(panel, target);
    if (ring && ringClosed)
        ring.setOwner(owner_).onComplete(std::move(ringClosed));
    else if (ringClosed)
        ringClosed();
    // The target may still be settling (a card sliding in): the hole follows it once it rests.
    if (auto* guide = panel->getComponent<GuidView>())
        owner_->startRoutine(settleHole(0.5f, engine::Ref<GuidView>(guide)));
    return panel;
}

// The guide is passed by value as a Ref, which lives in the coroutine for the whole wait. A lesson
// closed within that half second leaves it empty and nothing is updated.
engine::Routine RoundLessons::settleHole(float delay, engine::Ref<GuidView> gv) {
    co_await engine::WaitSeconds{delay};
    if (GuidView* view = gv.get()) view->updateClip();
}

// Adds the tap without showing the button, which openLessonOn leaves hidden; offerOk does both.
void RoundLessons::onOk(engine::Node* panel, std::function<void()> ok) {
    if (!panel) return;
    kLessonParts.addTap(panel, kOk, std::move(ok));
}

void RoundLessons::offerOk(engine::Node* panel, std::function<void()> ok) {
    kLessonParts.setActive(panel, kOk, true);
    onOk(panel, std::move(ok));
}

// False when the target is not found or the panel cannot be made; ok is then dropped unused. The
// tap handler added here is just ok, and the stored panel is what closeMeterLesson destroys.
bool RoundLessons::openMeterLesson(const std::string& text, std::function<void()> ok) {
    engine::Node* panel = openLessonOn(part(kMeterTarget), text, true);
    if (!panel) return false;
    offerOk(panel, std::move(ok));
    meterLesson_ = panel;
    return true;
}

bool RoundLessons::openDaubAlertLesson(const std::string& text, std::function<void()> ringClosed,
                                       std::function<void()> ok) {
    engine::Node* panel = openLessonOn(part(kBulb), text, true, std::move(ringClosed));
    if (!panel) return false;
    // Stored after openLessonOn returns, so a ringClosed that ran immediately will have found no
    // daub-alert lesson to close yet.
    daubLesson_ = panel;
    offerOk(panel, std::move(ok));
    return true;
}

// True for the call that really closes the lesson and false when none is open, so repeated calls
// are harmless. The member is emptied before the node is destroyed.
bool RoundLessons::closeMeterLesson() {
    engine::Node* panel = meterLesson_.get();
    if (!panel) return false;
    meterLesson_.reset();
    panel->destroy();
    return true;
}

// Works as closeMeterLesson does, on its own member, so each lesson can be closed while the other
// stays open.
bool RoundLessons::closeDaubAlertLesson() {
    engine::Node* panel = daubLesson_.get();
    if (!panel) return false;
    daubLesson_.reset();
    panel->destroy();
    return true;
}

void RoundLessons::closeCellLesson(engine::Ref<engine::Node> ref,
                                   std::function<void()> done) const {
    engine::Node* panel = ref.get();
    if (!panel) return;
    // The images and texts are disabled as components instead of hiding their nodes. The guide is
    // a child of the text box, so hiding the box would hide the guide that is about to slide away.
    for (const char* p : {kTextBox, kTitle})
        if (auto* img = kLessonParts.comp<engine::Image>(panel, p)) img->setEnabled(false);
    for (const char* p : {kText, kTitleLabel})
        if (auto* text = kLessonParts.comp<engine::Text>(panel, p)) text->setEnabled(false);
    engine::Node* cat = kLessonParts.at(panel, kGuideRight);
    if (!cat) {
        panel->destroy();
        return;
    }
    // The panel has to outlive this slide of 0.7 seconds, since the guide belongs to it.
    engine::Tweens::moveBy(cat, {0, -300, 0}, 0.7f)
        .setEase(engine::Ease::InBack)
        .setOwner(owner_)
        .onComplete([ref, done = std::move(done)] {
            // done runs while the panel still exists. The Ref is read afterwards, so a done that
            // removed the panel itself does no harm.
            if (done) done();
            if (engine::Node* p = ref.get()) p->destroy();
        });
}

// Changes whether the button responds, not whether it is shown. Nothing happens when the button is
// missing.
void RoundLessons::enableQuit(bool on) const {
    if (engine::Node* quit = part(kQuit))
        if (auto* button = quit->getComponent<engine::Button>()) button->interactable = on;
}

// The text box and the guide arrive while the shade fades, then a tap on the shade sends both
// away, runs done and destroys the panel. False means that no panel could be made, and done will
// not be called.
bool RoundLessons::showCheer(const std::string& text, bool fromBelow, const char* guideAnimation,
                             std::function<void()> done) const {
    engine::Node* panel = engine::Templates::instantiate(welcome_bubble::kTemplate, root());
    if (!panel) return false;
    panel->setLocalPosition({0, 0, 0});
    panel->setLocalRotationZ(0);
    panel->setLocalScale({1, 1, 0});
    engine::Ref<engine::Node> ref(panel);

    kCheerParts.setText(panel, kCheerText, text);
    auto* box = engine::RectTransform::of(kCheerParts.at(panel, kCheerBox));
    // Places the box at one x and slides it to another, keeping its y. It is used for both the
    // entrance and the exit, and gives an empty tween when the panel has no box.
    auto slideBox = [box](float from, float to) -> engine::Tween {
        if (!box) return {};
        box->node()->setActive(true);
        box->setAnchoredPosition({from, box->anchoredPosition().y});
        return engine::Tweens::anchorPosX(box, to, 0.4f);
    };
    // Read before the first slide moves the box; the exit needs the same value later. A home of 0
    // gives an entrance from 300 to 0 and an exit from 0 back to 300.
    const float homeX = box ? box->anchoredPosition().x : 0;
    slideBox(homeX + kCheerSlide, homeX);

    auto* guide = engine::RectTransform::of(kCheerParts.at(panel, kCheerGuide));
    const engine::Vec2 guideHome = guide ? guide->anchoredPosition() : engine::Vec2{};
    // The guide leaves by the way it came: this one point is both its start and its final goal,
    // 450 below or above its home.
    const engine::Vec2 guideAway =
        guideHome + engine::Vec2{0, fromBelow ? -kGuideTravel : kGuideTravel};
    if (guide) {
        guide->setAnchoredPosition(guideAway);
        loopGuide(kCheerParts, panel, kCheerGuide, guideAnimation);
        engine::Tweens::anchorPos(guide, guideHome, 0.7f);
    }

    engine::Node* shadeNode = kCheerParts.at(panel, kCheerShade);
    auto* shade = shadeNode ? shadeNode->getComponent<engine::Image>() : nullptr;
    if (!shadeNode) return true;
    auto* press = shadeNode->getComponent<engine::Button>();
    if (!press) press = shadeNode->addComponent<engine::Button>();
    // Runs once the shade has finished fading, so a tap during the fade has no handler here and
    // cannot dismiss the cheer early.
    auto listen = [this, ref, press, guide, guideAway, slideBox, homeX, done] {
        // The round waits for this tap: say so.
        if (engine::Node* p = ref.get()) kCheerParts.setActive(p, kCheerTapHint, true);
        // Kept on the heap so that all copies of the tap handler share one flag. Without it a
        // second tap during the exit would restart the slide and run done twice.
        auto leaving = std::make_shared<bool>(false);
        press->onClick.add([this, ref, guide, guideAway, slideBox, homeX, leaving, done] {
            engine::Node* p = ref.get();
            engine::Node* bg = p ? kCheerParts.at(p, kCheerBox) : nullptr;
            // A tap also counts for nothing while the box is still sliding in, as the exit would
            // otherwise compete with the entrance over its position.
            if (!p || *leaving || (bg && engine::Tweens::isTweening(bg))) return;
            *leaving = true;
            if (auto* title = kCheerParts.comp<engine::Image>(p, kCheerTitle))
                title->setEnabled(false);
            slideBox(homeX, homeX + kCheerSlide);
            // done comes first, while the panel is still there; the Ref is then read again in case
            // done destroyed it.
            auto finish = [ref, done] {
                if (done) done();
                if (engine::Node* q = ref.get()) q->destroy();
            };
            if (guide)
                engine::Tweens::anchorPos(guide, guideAway, 0.7f)
                    .setOwner(owner_)
                    .onComplete(finish);
            else
                finish();
        });
    };
    if (shade)
        engine::Tweens::fade(shade, 0.3f, 1.0f).setOwner(owner_).onComplete(listen);
    else
        listen();
    return true;
}

// The pointer's target is the card's bingo button, or null without a card. The caller gets the
// panel and has to close it.
engine::Node* RoundLessons::openBingoPointer(engine::Node* card) const {
    engine::Node* panel = engine::Templates::instantiate(kPointerPanel, root());
    if (!panel) return nullptr;
    panel->setLocalPosition({0, 0, 0});
    panel->setLocalScale({1, 1, 0});
    if (auto* pointer = panel->getComponent<teachView>())
        pointer->setTarget(card ? kCardParts.at(card, kBingoButton) : nullptr);
    return panel;
}

// A missing card counts as covered, so callers need no null test of their own before hinting.
bool RoundLessons::coveredForHints(const engine::Node* card) {
    return !card || kCardParts.isShown(card, kCover);
}

void RoundLessons::blinkNumber(engine::Node* cell) {
    auto* t = kCellParts.comp<engine::Text>(cell, kNumber);
    if (!t) return;
    engine::Ref<engine::Text> ref(t);
    // Five yoyo passes of 0.2 seconds end on white because the count is odd. The completion step
    // therefore fades the number to black, and the whole blink takes 1.2 seconds.
    engine::Tweens::color(t, {1, 1, 1, 1}, 0.2f)
        .setEase(engine::Ease::Linear)
        .setLoops(5, engine::LoopType::Yoyo)
        .onComplete([ref] {
            if (engine::Text* x = ref.get()) engine::Tweens::color(x, {0, 0, 0, 1}, 0.2f);
        });
}

// Shows the column's mark over the cell and blinks its number, then hides the mark when the
// blinking ends. col must be 0 to 4, for B to O; other values do nothing. numberColor is the
// colour that each blink returns to and the one the number keeps.
void RoundLessons::showHint(engine::Node* cell, int col, int blinks,
                            engine::Color numberColor) const {
    if (!cell) return;
    if (col < 0 || col >= 5) return;
    engine::Node* mark = kHintMarkParts[col].at(cell, kHintMarks[static_cast<size_t>(col)]);
    auto* anim = mark ? mark->getComponent<engine::SkeletonAnimation>() : nullptr;
    if (mark) mark->setActive(true);
    if (anim) {
        // Listeners left from an earlier animation on this mark must not fire for the looping
        // hint.
        anim->clearCompleteListeners();
        anim->setAnimation(0, "1", true);
    }
    auto* text = kCellParts.comp<engine::Text>(cell, kNumber);
    if (!text) return;
    // One blink is 0.35 seconds to white and 0.35 back, so three blinks keep the mark up for 2.1
    // seconds.
    engine::Sequence blink = engine::Tweens::sequence();
    blink.append(engine::Tweens::color(text, {1, 1, 1, 1}, 0.35f))
        .append(engine::Tweens::color(text, numberColor, 0.35f))
        .setLoops(blinks)
        .setOwner(owner_);
    engine::Ref<engine::Node> markRef(mark);
    blink.onComplete([markRef] {
        engine::Node* m = markRef.get();
        if (!m) return;
        if (auto* a = m->getComponent<engine::SkeletonAnimation>()) a->clearTracks();
        m->setActive(false);
    });
}

// Each beat grows the button to 1.3 and brings it back to 1, so it ends at normal size. Three
// beats of 1.1 seconds take 3.3 seconds.
void RoundLessons::pulseSwitch(engine::Node* btn) const {
    if (!btn) return;
    engine::Sequence pulse = engine::Tweens::sequence();
    pulse.append(engine::Tweens::scale(btn, 1.3f, 0.3f).setEase(engine::Ease::OutBack))
        .append(engine::Tweens::scale(btn, 1.0f, 0.8f).setEase(engine::Ease::OutBack))
        .setLoops(3)
        .setOwner(owner_);
}

namespace {

engine::Ref<engine::Node> showHand(engine::Node* parent) {
    engine::Node* hand = parent ? engine::Templates::instantiate(kTipHand, parent) : nullptr;
    if (!hand) return {};
    hand->setLocalPosition({0, 0, 0});
    hand->setLocalScale({1, 1, 1});
    // The hand removes itself after five seconds if nobody drops it sooner. The returned Ref then
    // becomes empty, which drop() copes with.
    hand->destroy(kTipHandSeconds);
    return hand;
}

}  // namespace

// The hand is attached to the progress image's parent, beside the image and not under it, so it
// does not take on the image's own transform.
engine::Ref<engine::Node> RoundLessons::showMeterHand(engine::Image* progress) const {
    return showHand(progress ? progress->node()->parent() : nullptr);
}

engine::Ref<engine::Node> RoundLessons::showBulbHand() const {
    return showHand(part(kBulb));
}

// Empties the caller's reference in every case and returns true only if the node was still there.
// A hand whose time has run out gives false.
bool RoundLessons::drop(engine::Ref<engine::Node>& shown) {
    engine::Node* n = shown.get();
    shown.reset();
    if (!n) return false;
    n->destroy();
    return true;
}

void RoundLessons::slideCardsIn(const std::vector<engine::Node*>& cells) const {
    std::vector<engine::Ref<engine::Text>> numbers;
    for (engine::Node* cell : cells)
        if (auto* t = kCellParts.comp<engine::Text>(cell, kNumber)) {
            // The numbers are made invisible before the slide starts and fade in after it, so they
            // cannot be read while the cards move. Cells without a number are skipped.
            t->color.a = 0;
            numbers.emplace_back(t);
        }
    auto fadeIn = [numbers] {
        for (const auto& ref : numbers)
            if (engine::Text* t = ref.get()) engine::Tweens::fade(t, 1, 0.3f);
    };
    auto* rt = engine::RectTransform::of(part(kCards));
    // With no card area to slide, the numbers must still come back, so they fade in at once.
    if (!rt) return fadeIn();
    const engine::Vec2 home = rt->anchoredPosition();
    rt->setAnchoredPosition({home.x, home.y - 600});
    engine::Tweens::anchorPos(rt, home, 1)
        .setEase(engine::Ease::OutBack)
        .setOwner(owner_)
        .onComplete(fadeIn);
}

lessons::Windows RoundLessons::windowsOver(bool offer, const engine::Ref<engine::Node>& pausePanel,
                                           const engine::Ref<engine::Node>& message,
                                           const engine::Ref<engine::Node>& calledNumbers) const {
    // A window counts when it exists and is active together with its parents; an empty reference
    // or a hidden panel does not.
    auto shows = [](const engine::Ref<engine::Node>& ref) {
        engine::Node* n = ref.get();
        return n && n->activeInHierarchy();
    };
    lessons::Windows over;
    over.offer = offer;
    over.pausePanel = shows(pausePanel);
    over.message = shows(message);
    over.calledNumbers = shows(calledNumbers);
    if (engine::Node* r = root())
        for (engine::Node* child : r->children())
            if (!child->destroyRequested() &&
                (child->getComponent<shopView>() || child->getComponent<UI_GiftPanel>()))
                over.shop = true;
    return over;
}

// The box starts 540 up and drops to the centre. The message also becomes the last sibling, so it
// is drawn over the others under the same parent.
void RoundLessons::showMessage(engine::Node* message) {
    if (!message) return;
    message->setActive(true);
    if (engine::Node* bg = kMessageParts.at(message, kMessageBox)) {
        bg->setLocalPosition({0, 540, 0});
        engine::Tweens::moveLocalY(bg, 0, 0.5f).setEase(engine::Ease::OutBack);
    }
    message->setAsLastSibling();
}

void RoundLessons::closeMessage(engine::Node* message, engine::Ref<engine::Node> pausePanel) const {
    if (!message) return;
    engine::Ref<engine::Node> ref(message);
    // Runs after the box has slid out: the pause panel comes back before the message is hidden. An
    // empty pausePanel simply leaves the message to close.
    auto closed = [pausePanel, ref] {
        if (engine::Node* panel = pausePanel.get()) panel->setActive(true);
        if (engine::Node* m = ref.get()) m->setActive(false);
    };
    engine::Node* bg = kMessageParts.at(message, kMessageBox);
    // Without a box there is nothing to slide, so the switch happens immediately.
    if (!bg) return closed();
    engine::Tweens::moveLocalY(bg, 540, 0.5f)
        .setEase(engine::Ease::InBack)
        .setOwner(owner_)
        .onComplete(closed);
}
