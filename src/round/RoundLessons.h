#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "round/Lessons.h"

namespace engine {
class Canvas;
class Image;
class Node;
}  // namespace engine
class GuidView;

// The lessons of the tutorial round and the daub alert's hints on screen: the lesson panels with
// their mask, ring, hand and guide, the cheers, the bingo-button pointer, the hint marks and
// hands, the cards' slide-in and the round's message panel. It shows what the round decides and
// tells it when the player is done with a panel.
class RoundLessons {
  public:
    // owner: the round's component; its node holds the lessons and the parts they point at.
    void bind(engine::Component* owner, const engine::Ref<engine::Canvas>* canvas) {
        owner_ = owner;
        canvas_ = canvas;
    }

    // A guide over target: the mask with its hole (of that colour) and the hand pointing at it.
    engine::Node* openGuide(engine::Node* target, engine::Color mask) const;
    // A guide over a cell, shaded for the first lesson board.
    engine::Node* openCellGuide(engine::Node* cell, bool shaded) const;
    // A lesson panel on target with its text, ring, hand and guide (on the text's left or
    // right); the hole settles 0.5 s later, ringClosed runs when the ring has closed in.
    engine::Node* openLessonOn(engine::Node* target, const std::string& text, bool guideOnLeft,
                               std::function<void()> ringClosed = {}) const;
    // The hole follows its target once that has come to rest.
    static engine::Routine settleHole(float delay, engine::Ref<GuidView> gv);
    // ok runs when the panel's OK is pressed; offerOk shows the OK first.
    static void onOk(engine::Node* panel, std::function<void()> ok);
    static void offerOk(engine::Node* panel, std::function<void()> ok);

    // The meter's and the daub alert's lessons, one of each at a time; false when not opened.
    bool openMeterLesson(const std::string& text, std::function<void()> ok);
    bool openDaubAlertLesson(const std::string& text, std::function<void()> ringClosed,
                             std::function<void()> ok);
    // Each closes its panel; false when it was not up.
    bool closeMeterLesson();
    bool closeDaubAlertLesson();
    lessons::LessonsUp up() const { return {meterLesson_.alive(), daubLesson_.alive()}; }
    // A cell's lesson ends: its text and title go, its guide slides off, then done runs and the
    // panel goes. Without a guide the panel goes at once and done does not run.
    void closeCellLesson(engine::Ref<engine::Node> panel, std::function<void()> done) const;

    // The quit button takes presses or not.
    void enableQuit(bool on) const;

    // A cheer slides in with its text and the guide from below or above; the player's tap once
    // it has faded in sends it off, then done runs. False when no cheer could be shown.
    bool showCheer(const std::string& text, bool fromBelow, const char* guideAnimation,
                   std::function<void()> done) const;

    // The pointer over the card's bingo button; null without one.
    engine::Node* openBingoPointer(engine::Node* card) const;

    // The card passes the lessons' hints by: none, or its bingo cover shows.
    static bool coveredForHints(const engine::Node* card);
    // A lesson hint: the cell's number blinks white a few times.
    static void blinkNumber(engine::Node* cell);
    // The daub alert's hint on a cell of column col: its mark plays while its number blinks
    // blinks times back to the number's colour.
    void showHint(engine::Node* cell, int col, int blinks, engine::Color numberColor) const;
    // The card switch button pulses: a hint lies on the cards not in view.
    void pulseSwitch(engine::Node* button) const;

    // The hint hands: at the meter (under the bar's frame) and at the bulb, each for a while.
    engine::Ref<engine::Node> showMeterHand(engine::Image* progress) const;
    engine::Ref<engine::Node> showBulbHand() const;
    // A hand or a lesson goes; false when none was up.
    static bool drop(engine::Ref<engine::Node>& shown);

    // The tutorial's cards slide up into place, their numbers fading in after.
    void slideCardsIn(const std::vector<engine::Node*>& cells) const;

    // The windows a lesson waits for: those given that show, and the round's shop or gifts.
    lessons::Windows windowsOver(bool offer, const engine::Ref<engine::Node>& pausePanel,
                                 const engine::Ref<engine::Node>& message,
                                 const engine::Ref<engine::Node>& calledNumbers) const;

    // The message panel drops in; closing lifts it away and brings the pause panel back.
    static void showMessage(engine::Node* message);
    void closeMessage(engine::Node* message, engine::Ref<engine::Node> pausePanel) const;

  private:
    engine::Node* part(const char* path) const;
    engine::Node* root() const;

    engine::Component* owner_ = nullptr;
    const engine::Ref<engine::Canvas>* canvas_ = nullptr;  // the round's, set with its scene
    engine::Ref<engine::Node> meterLesson_, daubLesson_;
};
