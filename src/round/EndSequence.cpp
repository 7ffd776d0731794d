/*
 * Drives the tweens, panels and windows that close a round, one step per method, while the caller
 * decides the order and when to go on. The methods keep no progress of their own: the one member
 * is owner_, which bind() must set before controls can be found or tweens given an owner. Steps
 * report back through the returned tween, a callback, or the polls moves(), coversPlay() and
 * cardsShake(). For two or more cards regroupCards() has to come before shrinkCards(), because it
 * switches the grid off and centres the anchors that the shrink relies on. Missing parts are
 * mostly skipped, so a round can still end on an incomplete scene.
 */
#include "round/EndSequence.h"

#include <memory>
#include <string>
#include <utility>

#include "core/AudioManager.h"
#include "core/Nodes.h"
#include "core/Parts.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/base/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/template/Templates.h"
#include "engine/tween/Ease.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiTweens.h"
#include "player/MessageDialog.h"
#include "rewards/ui_settleMent.h"
#include "round/ClaimEffects.h"
#include "shop/UI_GiftPanel.h"

namespace {

constexpr const char* kRibbon = "end_anima";
constexpr const char* kRoomCount = "lasyBingoBg";
constexpr const char* kEndGame = "lasyBingoBg/endGame";
constexpr const char* kPerfectBadge = "img_perefectdaub";
// bg_allballs and bg_Allball are two separate controls, so neither entry is a duplicate.
constexpr std::initializer_list<const char*> kLeaveLeft = {
    "bg_allballs", "btn_change", "btnBack", "btnOption", "bg_Allball", "closeAllballs"};
// the meter's shop buttons go with the meter
constexpr std::initializer_list<const char*> kLeaveRight = {"itemProg", "tip_falg", "btn_shopFlash",
                                                            "btn_shopCool"};
constexpr const char* kRail = "ballMask";

// Holds each path that part() is asked for below, the two leave lists included. A control added to
// one of those lists belongs here too.
const PartList kParts("EndSequence", "Scenes/Game", "Canvas",
                      {kRibbon, kRoomCount, kEndGame, kPerfectBadge, "bg_allballs", "btn_change",
                       "btnBack", "btnOption", "bg_Allball", "closeAllballs", "itemProg",
                       "tip_falg", "btn_shopFlash", "btn_shopCool", kRail});

// The round's own option panel: the lobby's settings panel is a window of its own.
constexpr const char* kPausePanel = "Prefabs/UI_GameOption";
constexpr const char* kContinue = "bg/buttonContinue";
constexpr const char* kQuit = "bg/buttonQuit";
constexpr const char* kClose = "bg/btnExit";
constexpr const char* kHelp = "bg/btnHelp";
constexpr const char* kPanelBox = "bg";
constexpr const char* kPanelTitle = "bg/titleBg";
constexpr const char* kPanelShade = "Panel";
// The lobby's buttons of the panel have no place in a round.
constexpr std::initializer_list<const char*> kLobbyOnly = {"bg/btn_rate", "bg/btn_facebook", kClose,
                                                           "bg/face"};
const PartList kPauseParts("EndSequence", kPausePanel, "",
                           {kContinue, kQuit, kClose, kHelp, kPanelBox, kPanelTitle, kPanelShade,
                            "bg/btn_rate", "bg/btn_facebook", "bg/face"});

constexpr const char* kSettlement = "Prefabs/UI_SettleMent";
constexpr const char* kRewardWindow = "UI_Window(Clone)";
constexpr const char* kRewardCollect = "Button";
const PartList kRewardParts("EndSequence reward", "Prefabs/UI_Window", "", {kRewardCollect});

// Distances are in anchored units. One duration serves both the slide and the fade, so a control
// is fully transparent just as it stops.
constexpr float kSlide = 300, kSlideUp = 200, kSlideSeconds = 1.5f;
constexpr float kRegroupSeconds = 0.8f;
// Length of the ribbon animation at time scale 1; startBar() divides it by the bar's seconds to
// get the playing speed.
constexpr float kRibbonSeconds = 3.1f;

// Centres the card's anchors without moving it on screen.
void centreAnchors(engine::Node* card) {
    auto* rt = engine::RectTransform::of(card);
    if (!rt) return;
    // The position is read before the anchors change and written back after sync(), since an
    // anchored position counts from the anchors. Once they are centred, {0, 0} means the middle of
    // the parent for every card, which the regroup and shrink targets build on.
    const engine::Vec3 at = card->localPosition();
    rt->anchorMin = rt->anchorMax = {0.5f, 0.5f};
    rt->sync();
    card->setLocalPosition(at);
}

// The width before scaling, so the layouts below multiply it by the target scale themselves. A
// node without a RectTransform counts as 0 wide.
float widthOf(engine::Node* card) {
    auto* rt = engine::RectTransform::of(card);
    return rt ? rt->rect().w : 0;
}

// The target is an anchored position, so the card's anchors must be centred first. A null card is
// ignored, which lets the four-card layout pass a preview card that isn't there.
void moveCard(engine::Node* card, engine::Vec2 to, float scale) {
    if (!card) return;
    engine::Tweens::scale(card, {scale, scale, 1}, kRegroupSeconds);
    if (auto* rt = engine::RectTransform::of(card))
        engine::Tweens::anchorPos(rt, to, kRegroupSeconds);
}

}  // namespace

engine::Node* EndSequence::Cards::root() const {
    // The grid wins when both are set; the result is null when neither is, and callers check for
    // that.
    return grid ? grid->node() : holder;
}

engine::Node* EndSequence::root() const {
    return owner_ ? owner_->node() : nullptr;
}

engine::Node* EndSequence::part(const char* path) const {
    engine::Node* r = root();
    return r ? kParts.at(r, path) : nullptr;
}

// --- the end bar ---

engine::Tween EndSequence::startBar(engine::Slider* bar, float seconds,
                                    std::function<void()> full) {
    // Stays a default tween when there is no bar; the wait then belongs to the owner's delay and
    // can't be paused through the returned value. With neither bar nor owner, full doesn't run.
    engine::Tween tween;
    if (bar) {
        bar->node()->setActive(true);
        tween = engine::Tweens::value<float>(bar, 0.0f, 1.0f, seconds,
                                             [bar](float v) { bar->setValue(v); });
        tween.setOwner(owner_).onComplete(std::move(full));
    } else if (owner_) {
        owner_->delayCall(seconds, std::move(full));
    }
    if (engine::Node* count = part(kRoomCount)) count->setActive(false);
    engine::Node* ribbonNode = part(kRibbon);
    if (auto* ribbon =
            ribbonNode ? ribbonNode->getComponent<engine::SkeletonAnimation>() : nullptr) {
        ribbon->node()->setActive(true);
        // Stretches or squeezes the ribbon to end together with the bar: a bar of 6.2 seconds
        // plays it at 3.1 / 6.2 = 0.5. seconds must be above 0.
        ribbon->timeScale = kRibbonSeconds / seconds;
        ribbon->setAnimation(0, "1", false);
        // The listener holds a Ref and not the raw pointer, because the ribbon may be gone by the
        // time its animation completes.
        engine::Ref<engine::SkeletonAnimation> ref(ribbon);
        ribbon->addCompleteListener([ref](const std::string&) {
            if (auto* e = ref.get()) e->node()->setActive(false);
        });
    }
    return tween;
}

void EndSequence::hideBar(engine::Slider* bar) {
    if (bar) bar->node()->setActive(false);
}

bool EndSequence::holdBar(engine::Tween& bar, float& ribbonTimeScale) const {
    // On false nothing has been touched, ribbonTimeScale included, so the caller should call
    // releaseBar() only after a true.
    if (!bar.isPlaying()) return false;
    bar.pause();
    engine::Node* ribbonNode = part(kRibbon);
    if (auto* ribbon =
            ribbonNode ? ribbonNode->getComponent<engine::SkeletonAnimation>() : nullptr) {
        // Stopping the ribbon overwrites its speed, which startBar() worked out from the bar's
        // length, so the old value goes to the caller to hand back to releaseBar().
        ribbonTimeScale = ribbon->timeScale;
        ribbon->timeScale = 0;
    }
    return true;
}

void EndSequence::releaseBar(engine::Tween& bar, float ribbonTimeScale) const {
    // The tween may have been killed during the pause, so it is tested before it plays on. The
    // ribbon gets its speed back either way.
    if (bar.isActive()) bar.play();
    engine::Node* ribbonNode = part(kRibbon);
    if (auto* ribbon = ribbonNode ? ribbonNode->getComponent<engine::SkeletonAnimation>() : nullptr)
        ribbon->timeScale = ribbonTimeScale;
}

// --- the exit ---

engine::Tween EndSequence::slideBy(engine::Node* control, float byX, float byY) {
    auto* rt = engine::RectTransform::of(control);
    if (!rt) return {};
    // It fades as it goes, so a control that the slide alone would not take off screen is gone
    // as well.
    auto* group = control->getComponent<engine::CanvasGroup>();
    // An existing group is reused, so the fade acts on the one the control already has.
    if (!group) group = control->addComponent<engine::CanvasGroup>();
    engine::Tweens::fade(group, 0, kSlideSeconds);
    // The target counts from where the control is now, so a second call during a slide would send
    // it further. The returned tween is the slide; the fade runs beside it for the same time.
    return engine::Tweens::anchorPos(rt, rt->anchoredPosition() + engine::Vec2{byX, byY},
                                     kSlideSeconds);
}

// Lets callers of slideBy() move their own controls as far as the ones here.
float EndSequence::slideDistance() {
    return kSlide;
}

void EndSequence::slideControlsOff(std::initializer_list<engine::Node*> left,
                                   std::initializer_list<engine::Node*> right,
                                   std::initializer_list<engine::Node*> up) const {
    for (const char* path : kLeaveLeft) slideBy(part(path), -kSlide, 0);
    for (engine::Node* n : left) slideBy(n, -kSlide, 0);
    for (const char* path : kLeaveRight) slideBy(part(path), kSlide, 0);
    for (engine::Node* n : right) slideBy(n, kSlide, 0);
    slideBy(part(kRoomCount), 0, kSlideUp);
    slideBy(part(kRail), 0, kSlideUp);
    for (engine::Node* n : up) slideBy(n, 0, kSlideUp);
}

void EndSequence::regroupCards(const Cards& cards) {
    engine::Node* root = cards.root();
    // A single card is left alone here, with its grid still on; shrinkCards() centres it instead.
    if (!root || cards.count < 2 || root->childCount() < 2) return;
    // A grid that stays enabled would lay its children out again and pull the cards back to their
    // cells.
    if (cards.grid) cards.grid->setEnabled(false);
    engine::Node* a = root->child(0);
    engine::Node* b = root->child(1);
    const float widthA = widthOf(a), widthB = widthOf(b);
    centreAnchors(a);
    centreAnchors(b);
    if (cards.count == 2) {
        // At scale 0.8 half a card is 0.4 of its width, so the first card ends 10 left of the
        // middle and the second starts 10 right of it. With both 500 wide the centres are -210 and
        // -210 + 20 + 400 = 210.
        const float xA = -0.4f * widthA - 10;
        moveCard(a, {xA, -35}, 0.8f);
        moveCard(b, {xA + 20 + 0.8f * widthB, -35}, 0.8f);
        return;
    }
    engine::Node* holder = cards.preview;
    // Both preview cards are fetched before the loop below, since moving the first to another
    // parent takes it out of the holder and shifts the second to index 0.
    engine::Node* c = holder && holder->childCount() > 0 ? holder->child(0) : nullptr;
    engine::Node* d = holder && holder->childCount() > 1 ? holder->child(1) : nullptr;
    const engine::Vec2 sizeA = engine::RectTransform::of(a) ? engine::RectTransform::of(a)->size()
                                                            : engine::Vec2{widthA, 0};
    for (engine::Node* mini : {c, d}) {
        if (!mini) continue;
        // The preview cards take the first large card's size, so that the same scale of 0.5 draws
        // all four alike.
        if (auto* rt = engine::RectTransform::of(mini)) rt->setSize(sizeA);
        mini->setParent(root, true);
        centreAnchors(mini);
    }
    // At scale 0.5 a card is drawn half its width, so neighbouring centres lie half a width plus a
    // gap of 20 apart. With every card 400 wide the centres are -310, -90, 130 and 350, each 220
    // from the next.
    const float xA = -10 - widthA / 4 - widthB / 2;
    const float xB = xA + 20 + widthB / 2;
    const float xC = xB + 20 + widthOf(c) / 2;
    const float xD = xC + 20 + widthOf(d) / 2;
    moveCard(a, {xA, -10}, 0.5f);
    moveCard(b, {xB, -10}, 0.5f);
    moveCard(c, {xC, -10}, 0.5f);
    moveCard(d, {xD, -10}, 0.5f);
}

void EndSequence::showPraise() const {
    AudioManager::playAudio("perfect_daub");
    if (engine::Node* badge = part(kPerfectBadge)) {
        badge->setActive(true);
        // The badge is made active first and then moves from wherever it stands to -101; OutBack
        // carries it slightly past the target before it settles.
        if (auto* rt = engine::RectTransform::of(badge))
            engine::Tweens::anchorPosY(rt, -101, 0.5f).setEase(engine::Ease::OutBack);
    }
}

void EndSequence::hidePraise() const {
    if (engine::Node* badge = part(kPerfectBadge)) badge->setActive(false);
}

// Meant to be polled; a null card counts as at rest, so a wait on it ends.
bool EndSequence::moves(const engine::Node* card) {
    return card && engine::Tweens::isTweening(card);
}

bool EndSequence::coversPlay(Covers& covers) {
    // The caller's list is pruned in place, so each poll looks only at covers still showing, and
    // an empty list means there is nothing left to wait for.
    std::erase_if(covers, [](const auto& entry) {
        engine::Node* cover = entry.first.get();
        return !cover || !entry.second || ClaimEffects::coverPlayedOut(cover);
    });
    return !covers.empty();
}

bool EndSequence::cardsShake(Shakes& shakes) {
    // The card is tested as well as its sequence, so a destroyed card can't keep the round
    // waiting.
    std::erase_if(shakes,
                  [](const auto& entry) { return !entry.first || !entry.second.isActive(); });
    return !shakes.empty();
}

void EndSequence::shrinkCards(const Cards& cards) {
    engine::Node* root = cards.root();
    if (!root) return;
    // regroupCards() skips a lone card, so its grid is switched off and its anchors centred here.
    // It is put in the middle at once and then only shrinks.
    if (cards.count == 1 && root->childCount() > 0) {
        if (cards.grid) cards.grid->setEnabled(false);
        engine::Node* a = root->child(0);
        centreAnchors(a);
        if (auto* rt = engine::RectTransform::of(a)) rt->setAnchoredPosition({0, 0});
    }
    for (engine::Node* card : root->children()) {
        engine::Tweens::scale(card, {0, 0, 0}, 0.5f).setEase(engine::Ease::InBack);
        if (auto* rt = engine::RectTransform::of(card))
            engine::Tweens::anchorPos(rt, {0, 0}, 0.5f).setEase(engine::Ease::InBack);
    }
}

// Only the scale changes, so each card closes where it stands and the grid can stay on. This takes
// 1 second against the 0.5 of shrinkCards().
void EndSequence::closeCards(const Cards& cards) {
    if (engine::Node* root = cards.root())
        for (engine::Node* card : root->children())
            engine::Tweens::scale(card, {0, 0, 0}, 1).setEase(engine::Ease::InBack);
}

// --- the offer ---

void EndSequence::openOffer(int shopRow, std::function<void()> closed) const {
    UI_GiftPanel* offer = UI_GiftPanel::showView(root(), shopRow);
    // closed has to run on every way out, or the caller would wait for the results forever. An
    // offer that didn't open counts as closed already.
    if (!offer) return closed();
    offer->mExitCallback = [closed](bool taken) {
        // A purchase shows its reward window: the results wait until it is collected.
        engine::Node* reward = taken ? engine::Node::findInScene(kRewardWindow) : nullptr;
        auto* collect =
            reward ? kRewardParts.comp<engine::Button>(reward, kRewardCollect) : nullptr;
        // Reached without a purchase, and also when the reward window or its button can't be
        // found, so a missing window doesn't hold up the results.
        if (!collect) return closed();
        // The flag is shared by all copies of the click handler, so a second click on the button
        // can't run closed again.
        auto once = std::make_shared<bool>(false);
        collect->onClick.add([closed, once] {
            if (std::exchange(*once, true)) return;
            closed();
        });
    };
}

// --- the pause panel ---

engine::Node* EndSequence::openPausePanel(PauseActions actions) const {
    engine::Node* panel = engine::Templates::instantiate(kPausePanel, root());
    if (!panel) return nullptr;
    panel->setLocalPosition({0, 0, 0});
    panel->setLocalScale({1, 1, 0});
    for (const char* path : kLobbyOnly)
        if (engine::Node* n = kPauseParts.at(panel, path)) n->setActive(false);
    for (const char* path : {kContinue, kQuit})
        if (engine::Node* n = kPauseParts.at(panel, path)) n->setActive(true);

    // The handlers outlive this call, so they share one set of actions and one closing flag, and
    // reach the panel through a Ref that tells when it is gone.
    engine::Ref<engine::Node> ref(panel);
    engine::Component* owner = owner_;
    auto closing = std::make_shared<bool>(false);
    auto shared = std::make_shared<PauseActions>(std::move(actions));
    if (auto* b = kPauseParts.comp<engine::Button>(panel, kContinue))
        b->onClick.add([owner, ref, closing, shared] {
            engine::Node* p = ref.get();
            // The closing animation takes 0.4 seconds, during which the button can be clicked
            // again; the flag lets the first click through and also blocks the close button.
            if (!p || *closing) return;
            *closing = true;
            AudioManager::playAudio("se_click");
            if (engine::Node* title = kPauseParts.at(p, kPanelTitle)) title->setActive(false);
            if (auto* shade = kPauseParts.comp<engine::Image>(p, kPanelShade))
                engine::Tweens::fade(shade, 0, 0.2f);
            engine::Node* bg = kPauseParts.at(p, kPanelBox);
            // Without the box there is nothing to animate, so the round goes on at once through
            // resume. Otherwise continued runs and resume does not, so both have to bring the
            // round back.
            if (!bg) {
                shared->resume();
                return;
            }
            auto* group = bg->getComponent<engine::CanvasGroup>();
            if (!group) group = bg->addComponent<engine::CanvasGroup>();
            engine::Tweens::fade(group, 0, 0.3f);
            // The scale is the longest of the closing tweens (0.4 seconds against 0.3 and 0.2), so
            // its end marks the end of the whole animation. The panel may be gone by then, in
            // which case continued receives null.
            engine::Tweens::scale(bg, 0.75f, 0.4f).setOwner(owner).onComplete([ref, shared] {
                shared->continued(ref.get());
            });
        });
    if (auto* b = kPauseParts.comp<engine::Button>(panel, kClose))
        b->onClick.add([closing, shared] {
            if (*closing) return;
            *closing = true;
            shared->resume();
        });
    if (auto* b = kPauseParts.comp<engine::Button>(panel, kQuit))
        b->onClick.add([shared] { shared->quit(); });
    // How to play: the message panel shows over the pause panel and brings it back on close.
    if (auto* b = kPauseParts.comp<engine::Button>(panel, kHelp))
        b->onClick.add([ref, shared] {
            // The panel is hidden, not destroyed, and closing stays unset, so its buttons still
            // work once it is shown again.
            if (engine::Node* p = ref.get()) p->setActive(false);
            shared->help();
        });
    return panel;
}

// --- the results ---

bool EndSequence::openResults(engine::Canvas* canvas, const RoundResult& result) const {
    // Raised before the screen is built, as the screen becomes a child of this canvas. Without a
    // canvas it goes under the round's root.
    if (canvas) canvas->sortingOrder = 3;
    if (engine::Node* endGame = part(kEndGame)) endGame->setActive(false);
    engine::Node* screen =
        engine::Templates::instantiate(kSettlement, canvas ? canvas->node() : root());
    if (screen) {
        screen->setLocalPosition({0, 0, 0});
        screen->setLocalRotationZ(0);
        screen->setLocalScale({1, 1, 0});
        if (auto* settle = screen->getComponent<ui_settleMent>()) settle->setBaseBonus(result);
        return true;
    }
    // The winnings never depend on their screen: they are granted and saved without it.
    engine::Log::error("Round: the settlement screen did not build; winnings granted without it");
    // Granting comes before the message box and the scene change, so the winnings are in whichever
    // way the player leaves.
    ui_settleMent::grantWithoutScreen(result);
    // Leaving the round hangs on the box being closed. If the box can't be shown either, the scene
    // changes at once, so the player isn't stuck in a finished round.
    MessageDialog* box =
        MessageDialog::showDialog("The results could not be shown. Your winnings have been added.");
    if (box)
        box->m_closeBack = [] { engine::SceneManager::loadScene("Mission"); };
    else
        engine::SceneManager::loadScene("Mission");
    return false;
}
