// The two guides of the card chooser: the first game's, which points a new player at Play with
// two cards, and the new mode's, which leads through the treasure button, the rules page and back
// the first time a city offers a treasure mode.

#include <string>

#include "core/AudioManager.h"
#include "core/GameData.h"
#include "core/Global.h"
#include "core/GuidView.h"
#include "core/Nodes.h"
#include "core/Parts.h"
#include "core/WelcomeBubble.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/base/Settings.h"
#include "engine/template/Templates.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "lobby/UI_ChooseCard.h"
#include "player/NativeMethd.h"
#include "player/PlayerData.h"

using namespace nodes;

namespace {

// Remembers that the first game's tap gift was paid, so leaving the guide and coming back does
// not pay it again.
constexpr const char* kTapGiftPaid = "firstGameTapGift";
// Chips paid on the first card tap of the first game's guide; the stored flag above keeps it to a
// single payment.
constexpr int32_t kTapGift = 40;

// The guides' copies, each looked up from its own top node.
const PartList kGuideParts("UI_ChooseCard guide", GuidView::kTemplate, "",
                           {"focusTarget", "animation", "txtbg/catRight"});
const PartList kWelcomeParts = welcome_bubble::parts("UI_ChooseCard welcome");

// Makes a copy of a template and resets its offset and scale, so it sits at the parent's origin
// whatever the template had stored. Gives null when no copy was made.
engine::Node* createAt(const char* path, engine::Node* parent) {
    engine::Node* n = engine::Templates::instantiate(path, parent);
    if (!n) return nullptr;
    n->setLocalPosition({0, 0, 0});
    n->setLocalScale({1, 1, 1});
    return n;
}

// The new mode's steps aim without the opening animation, which leaves the hole where it was and
// the mask taking every touch; open the hole on the target so its tap gets through.
void aimAt(GuidView* guide, engine::Node* target, engine::Component* canvas) {
    guide->setTargetObject(target, canvas, true);
    guide->updateClip();
}

// Chooses the host's skeleton data by city: city 3 loads guideGirl/girl_3, and a negative city
// falls back to girl_0. Nothing happens when no skeleton is found.
void hostData(engine::Node* host, int32_t city) {
    if (auto* anim = comp<engine::SkeletonAnimation>(host, ""))
        anim->setDataPath("guideGirl/girl_" + std::to_string(city < 0 ? 0 : city));
}

}  // namespace

// The rect of the chooser's parent, which most guide steps hand over with their target;
// guideOnInfo passes the chooser's own rect instead.
engine::Component* UI_ChooseCard::parentCanvas() const {
    return engine::RectTransform::of(node()->parent());
}

// Decides which guides start. The two checks are independent, so one call can start both. The new
// mode's guide needs a room row with non-empty m_newModeData, isLevelEnter set and mIsTeachNewMode
// still false. Ads are held back first, whichever guide runs.
void UI_ChooseCard::runTeach() {
    canShowNextAds = false;
    if (PlayerData::mTeachGame2) firstGameGuide();
    const levelData* row = room();
    const bool modes = row && row->m_newModeData && !row->m_newModeData->empty();
    if (PlayerData::mIsTeachNewMode || !modes || !isLevelEnter) return;
    newModeGuide();
}

// --- first game ---

void UI_ChooseCard::firstGameGuide() {
    engine::Node* play = part("mask/choosecard/Play");
    if (engine::Node* panel = createAt(GuidView::kTemplate, node())) {
        if (auto* guide = panel->getComponent<GuidView>()) {
            guide->setTargetObject(play, parentCanvas(), false);
            engine::Ref<GuidView> ref(guide);
            // The guide can be destroyed before the delayed call arrives, so the callback holds a
            // Ref and tests it instead of keeping the raw pointer.
            delayCall(0, [ref] {
                if (ref) ref->updateClip();
            });
            startRoutine(keepGuideOn(ref, engine::Ref<engine::Node>(play)));
        }
        if (engine::Node* focus = kGuideParts.at(panel, "focusTarget"); focus && play) {
            // This must come before the hand is placed, because the hand is offset from the local
            // position it leaves: a focus at (100, 200, 0) puts the hand at (140, 140, 0).
            focus->setPosition(play->position());
            auto* frame = engine::RectTransform::of(focus);
            auto* button = engine::RectTransform::of(play);
            // The frame is 16 units wider and taller than the button. A 200 by 80 button gives 216
            // by 96, drawn as 259.2 by 115.2 once the scale settles at 1.2.
            if (frame && button) frame->setSize(button->size() + engine::Vec2{16, 16});
            // Starting at ten times its size, the frame closes in on Play over one second.
            focus->setLocalScale({10, 10, 10});
            focus->setActive(true);
            engine::Tweens::scale(focus, 1.2f, 1.0f);
            // The hand points at Play too.
            if (engine::Node* hand = kGuideParts.at(panel, "animation"))
                hand->setLocalPosition(focus->localPosition() + engine::Vec3{40, -60, 0});
        }
    }
    engine::Node* welcome = createAt(welcome_bubble::kTemplate, node());
    if (engine::Node* bg = kWelcomeParts.at(welcome, "bg")) {
        kWelcomeParts.setActive(welcome, "Panel", false);
        bg->setActive(true);
        bg->setLocalScale({0, 0, 0});
        kWelcomeParts.setText(welcome, "bg/Text", "Let's start enjoying the game with Two Cards!");
        engine::Ref<engine::Node> host(kWelcomeParts.at(welcome, "catRightAnim"));
        // The host enters only after the bubble has finished growing. Its resting place is read
        // before it is moved 450 units aside, so the slide ends exactly where the template put it.
        engine::Tweens::scale(bg, 1.0f, 0.1f).setEase(engine::Ease::OutBack).onComplete([host] {
            if (!host) return;
            const engine::Vec3 home = host->localPosition();
            host->setLocalPosition(home + engine::Vec3{450, 0, 0});
            host->setActive(true);
            engine::Tweens::moveLocal(host.get(), home, 0.7f);
        });
    }
    NativeMethd::onEvent("show_start", "param,1");
}

// A window opened beside the chooser slides it away and back; the hole, placed in the canvas's
// space, would stay where the target was and the mask would take every tap.
engine::Routine UI_ChooseCard::keepGuideOn(engine::Ref<GuidView> guide,
                                           engine::Ref<engine::Node> target) {
    // Waits for the target to come to rest and updates the hole once, not on every frame of the
    // movement. With x at 0 on entry and 30, 60, 60 on the next frames, the third of them, the
    // first without a change, calls updateClip.
    engine::Vec3 last = target ? target->position() : engine::Vec3{};
    bool moving = false;
    while (guide && target) {
        co_await engine::NextFrame{};
        // Either object may have gone during the wait, so both are tested again before the
        // position is read.
        if (!guide || !target) co_return;
        const engine::Vec3 now = target->position();
        if (now != last) {
            last = now;
            moving = true;
        } else if (moving) {
            moving = false;
            guide->updateClip();
        }
    }
}

// Only the chips are limited to one payment; the animation and the event run on every call.
void UI_ChooseCard::firstGameCardTap() {
    if (!engine::Settings::getInt(kTapGiftPaid, 0)) {
        // The flag is stored before the chips are added, so a later tap finds it set and pays
        // nothing.
        engine::Settings::setInt(kTapGiftPaid, 1);
        PlayerData::addChip(kTapGift, true);
    }
    if (auto* two = comp<engine::SkeletonAnimation>(part("mask/choosecard/TwoCards/spine"), ""))
        two->setAnimation(0, "2_2", false);
    NativeMethd::onEvent("tap_start", "param,1");
}

// --- new mode ---

void UI_ChooseCard::newModeGuide() {
    // The bubble is placed beside the chooser, under its parent, while the guide panel further
    // down goes under the chooser itself.
    engine::Node* welcome = createAt(welcome_bubble::kTemplate, node()->parent());
    welcome_ = welcome;
    engine::Node* bg = kWelcomeParts.at(welcome, "bg");
    engine::Node* host = kWelcomeParts.at(welcome, "catRightAnim");
    auto* bgRect = engine::RectTransform::of(bg);
    if (bg && bgRect && host) {
        hostData(host, levelId);
        // The host stays hidden until it has been moved to the start of its slide, otherwise it
        // could show at its resting place first.
        host->setActive(false);
        bg->setActive(true);
        // The template's own position is the end of the slide: a bubble at x 50 is put at 350 and
        // eases back to 50.
        const engine::Vec2 home = bgRect->anchoredPosition();
        bgRect->setAnchoredPosition(home + engine::Vec2{300, 0});
        kWelcomeParts.setText(welcome, "bg/Text",
                              "Congratulations! You find a new bingo mode! Let's Try!");
        engine::Node* panel = kWelcomeParts.at(welcome, "Panel");
        auto* shade = comp<engine::Image>(panel, "");
        if (shade && !PlayerData::mTeach) engine::Tweens::fade(shade, 0.8f, 1.0f);
        engine::Tweens::anchorPosX(bgRect, home.x, 0.4f).setEase(engine::Ease::OutBack);
        const engine::Vec3 hostHome = host->localPosition();
        host->setLocalPosition(hostHome - engine::Vec3{0, 450, 0});
        host->setActive(true);
        engine::Tweens::moveLocal(host, hostHome, 0.7f);
        engine::Ref<UI_ChooseCard> self(this);
        engine::Ref<engine::Node> ref(welcome);
        if (shade)
            engine::Tweens::fade(shade, 0.3f, 1.0f).onComplete([self, ref] {
                // The tap that closes the bubble is attached only when this fade ends, so tapping
                // the shade earlier does not dismiss it. Both the chooser and the bubble may be
                // gone by then, hence the two Refs.
                engine::Node* w = ref.get();
                if (!self || !w) return;
                kWelcomeParts.onTap(w, "Panel", [self, ref] {
                    if (self && ref) self->closeNewModeWelcome(ref.get());
                });
            });
    }

    engine::Node* panel = createAt(GuidView::kTemplate, node());
    if (!panel) return;
    // From here until guideOnBack clears it, this reference is what tells the later steps that the
    // guide is running.
    mTeachPanel = panel;
    if (auto* guide = panel->getComponent<GuidView>()) {
        aimAt(guide, part("choose_mode/btn_treasure"), parentCanvas());
        // The first step shows no text of its own; guideOnModeChosen turns the text panel on. The
        // mask colour has zero alpha, so the guide adds no darkening.
        if (guide->mTxtPanel) guide->mTxtPanel->setActive(false);
        guide->setMaskColor(engine::Color{0, 0, 0, 0});
    }
    hostData(kGuideParts.at(panel, "txtbg/catRight"), levelId);
}

void UI_ChooseCard::closeNewModeWelcome(engine::Node* welcome) {
    AudioManager::playAudio("se_click");
    engine::Node* bg = kWelcomeParts.at(welcome, "bg");
    // A tap during the entrance is ignored, and so is a second tap while the bubble leaves, since
    // both slides run on its rect. The node is checked as well as the rect because either can be
    // the object a tween runs on.
    if (!bg || engine::Tweens::isTweening(bg) ||
        engine::Tweens::isTweening(engine::RectTransform::of(bg)))
        return;
    if (auto* title = kWelcomeParts.comp<engine::Image>(welcome, "bg/title"))
        title->setEnabled(false);
    if (engine::Node* host = kWelcomeParts.at(welcome, "catRightAnim"))
        engine::Tweens::moveLocal(host, host->localPosition() - engine::Vec3{0, 450, 0}, 0.5f);
    if (auto* rt = engine::RectTransform::of(bg)) {
        engine::Ref<engine::Node> ref(welcome);
        // The whole welcome copy, host included, is destroyed when the bubble's 0.3 second slide
        // ends.
        engine::Tweens::anchorPosX(rt, rt->anchoredPosition().x + 300, 0.3f).onComplete([ref] {
            if (ref) ref->destroy();
        });
    }
}

// The gate for the steps below: it gives null without a live teach panel or in the normal game
// mode, so the chooser can call those steps at any time and they do nothing outside the guide.
GuidView* UI_ChooseCard::newModeGuideView() const {
    if (!mTeachPanel || Global::mCurGameMode == GameMode_normal) return nullptr;
    return mTeachPanel->getComponent<GuidView>();
}

// Moves the guide from the treasure button to InfoBtn. The arrow is hidden while the target
// changes and returns half a second later, if the guide still exists.
void UI_ChooseCard::guideOnModeChosen() {
    GuidView* guide = newModeGuideView();
    if (!guide) return;
    if (guide->mArrow) guide->mArrow->setActive(false);
    guide->setTouchEnable(false);
    engine::Ref<GuidView> ref(guide);
    engine::Ref<engine::Node> info(part("InfoBtn"));
    delayCall(0.5, [ref] {
        if (ref && ref->mArrow) ref->mArrow->setActive(true);
    });
    if (guide->mTxtPanel) guide->mTxtPanel->setActive(true);
    guide->setDescrib("Here to check the new mode rule!", 0);
    aimAt(guide, info.get(), parentCanvas());
}

// Clears the arrow and text between two steps; guideOnInfo brings back the arrow but leaves the
// text hidden.
void UI_ChooseCard::guideInfoTapped() {
    GuidView* guide = newModeGuideView();
    if (!guide) return;
    if (guide->mArrow) guide->mArrow->setActive(false);
    if (guide->mTxtPanel) guide->mTxtPanel->setActive(false);
    guide->setTouchEnable(false);
}

void UI_ChooseCard::guideOnInfo() {
    GuidView* guide = newModeGuideView();
    if (!guide) return;
    engine::Ref<GuidView> ref(guide);
    delayCall(0.5, [ref] {
        if (ref && ref->mArrow) ref->mArrow->setActive(true);
    });
    // BackBtn is aimed at relative to the chooser's own rect, unlike the earlier targets, which
    // use the parent's.
    aimAt(guide, part("BackBtn"), engine::RectTransform::of(node()));
}

void UI_ChooseCard::guideOnBack() {
    if (!newModeGuideView()) return;
    mTeachPanel->destroy();
    mTeachPanel = {};
    // Marked as taught at this last step and not when the guide opens, so leaving halfway does not
    // count as having seen it.
    PlayerData::mIsTeachNewMode = true;
}
