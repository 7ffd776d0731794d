// Card switching of a four-card round (buttons and swipe), the panel of called numbers, the
// enter animation, the bonuses of the city's buildings and the marks of a timed event. The swap
// and the swipe are intents over the round's state, shown by the cards; the panel and the enter
// animation are the controls'.

#include <string>

#include "core/AudioManager.h"
#include "core/GameData.h"
#include "core/Global.h"
#include "core/Nodes.h"
#include "engine/base/Random.h"
#include "engine/scene/Input.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "player/LevelManager.h"
#include "round/BuildingBonus.h"
#include "round/BuriedItems.h"
#include "round/EventPieces.h"
#include "round/GameManager.h"
#include "round/RoundControls.h"

// Joins the player's input and the round's set-up to the rules and to the classes that draw.
// Buttons and swipes both end in ChangeBoard, where roundIntents::swap decides and cards_ shows
// the result. The set-up methods lay chests and event pieces on the cards, so the cards must exist
// before them. A daub sends its trails to the meter from here and feeds it after a delay.
bool GameManager::isCardCovered(int board) const {
    return cards_.coverShows(board, m_boardWithBingoEffect);
}

// The swap is decided from the state together with what the screen is doing: whether the area
// exists, a slide is running or a preview is up. A press that is not heard shows nothing.
void GameManager::ChangeBoard() {
    const roundIntents::SwapOutcome out =
        roundIntents::swap(state_, {.area = static_cast<bool>(boardMaskContent),
                                    .sliding = cards_.sliding(),
                                    .preview = cards_.hasPreview()});
    if (!out.heard) return;
    cards_.showSwitch(list1, list2);
    // A heard press may still leave the cards in place: showSwitch runs and swapPairs does not.
    if (out.swaps)
        cards_.swapPairs(list1, list2, m_boardWithBingoEffect, m_boardWithShakeTweener, out.labels,
                         out.fromRight);
}

void GameManager::fingerMoveControl() {
    // The pointer in canvas units, measured from the card area's centre.
    const engine::Vec2 p = engine::Screen::screenToWorld(engine::Input::mousePosition());
    const auto at = cards_.areaPoint(p);
    // Without a card area the offsets and sizes are zeros; area = false marks them as no position,
    // so they need not be read as a touch at the centre.
    const CardsPresenter::AreaPoint a = at.value_or(CardsPresenter::AreaPoint{});
    // Nothing is kept here between calls: press, release and position go to swipe together with
    // state_ each time.
    const bool swiped =
        roundIntents::swipe(state_, {.cards = Global::mBoradNum,
                                     .area = at.has_value(),
                                     .pressed = engine::Input::getMouseButtonDown(0),
                                     .released = engine::Input::getMouseButtonUp(0),
                                     .x = p.x,
                                     .y = p.y,
                                     .dx = a.dx,
                                     .dy = a.dy,
                                     .w = a.w,
                                     .h = a.h});
    if (swiped) ChangeBoard();
}

void GameManager::keyChangeBoard() {
    AudioManager::playAudio("se_click");
    const std::optional<bool> open = CardsPresenter::togglePage(mBoradPage.get());
    // An empty result means that no page was toggled, so there is nothing to label; the click has
    // sounded by then.
    if (!open) return;
    // The page and its icons come together from a scene that sets mBoradPage: our round's scene
    // has neither, so the icons are not in the round's part list.
    engine::Node* icons = node()->find("boardIconBg");
    if (!icons) logDataProblemOnce("the two-page card panel has no boardIconBg");
    CardsPresenter::labelPage(icons, cardSwitch::pageLabels(*open));
}

// A button that the scene leaves unbound becomes a null node, not a call through an empty
// reference.
RoundControls::CalledNumbers GameManager::calledNumbersParts() const {
    auto nodeOf = [](const engine::Ref<engine::Button>& b) { return b ? b->node() : nullptr; };
    return {.panel = allBallsText.get(),
            .open = nodeOf(openAllballs),
            .close = nodeOf(closeAllballs),
            .cardSwitch = nodeOf(changeBtn)};
}

void GameManager::openAllBallsPanel() {
    RoundControls::showCalledNumbers(calledNumbersParts(), true, false);
}

// Opening passes false for the switch button; closing asks the card count, so the button comes
// back only in a round that shows one.
void GameManager::closeAllBallsPanel() {
    RoundControls::showCalledNumbers(calledNumbersParts(), false,
                                     cardSwitch::showsSwitchButton(Global::mBoradNum));
}

void GameManager::enterAnimaStartL(engine::Node* tr) {
    RoundControls::enterFromLeft(tr);
}

void GameManager::enterAnimaStartR(engine::Node* tr) {
    RoundControls::enterFromRight(tr);
}

void GameManager::startEnterAnima() {
    RoundControls::enter(
        boardMaskContent.get(),
        {part("bg_allballs"), part("openAllballs"), part("btn_change"), part("btnBack")},
        {part("itemProg"), part("tip_falg")}, {part("lasyBingoBg"), part("ballMask")});
}

void GameManager::initBuildingBuff() {
    const int room = Global::mCurFightLevel;
    if (!buildingBonus::appliesIn(room)) return;
    // Rows are keyed one above the room: room 0 reads row 1. A missing or empty row is logged and
    // the round goes on without these bonuses.
    const auto* found = GameData::mPuzzleReward.find(room + 1);
    if (!found || !*found) {
        logDataProblemOnce("no levelPuzzleReward row " + std::to_string(room + 1));
        return;
    }
    const BuildingBonus bonus = buildingBonus::of(LevelManager::getBuildNum(room), **found);
    // apply takes the four running values and returns their new ones, so each must be written back
    // below, or its bonus is lost.
    const buildingBonus::Carried carried =
        buildingBonus::apply(bonus, state_.meter,
                             {gameOverDelayTime, Global::mExtraMoneyBouns, Global::mExtraChipBouns,
                              Global::mExtraBingoMoneyBouns});
    gameOverDelayTime = carried.endDelay;
    Global::mExtraMoneyBouns = carried.money;
    Global::mExtraChipBouns = carried.chip;
    Global::mExtraBingoMoneyBouns = carried.bingoMoney;
    // One chest is asked for on each card in mBoard, covered or not, unlike the event pieces,
    // which go to uncovered cards.
    if (bonus.chests)
        for (const auto& [k, cells] : mBoard) layOnFree(k, buriedItems::kChest, 1);
}

void GameManager::setActiveEventItem() {
    const std::optional<eventPieces::Marks> marks = eventPieces::current();
    if (!marks) return;
    // The count is drawn once, before the loop, so the cards share it: if 3 comes up with two
    // cards uncovered, 3 pieces are asked for on each.
    const int m =
        buriedItems::eventPieceCount(engine::Random::global(), marks->minMark, marks->maxMark);
    for (int k : cards_.uncoveredCards(m_boardWithBingoEffect))
        layOnFree(k, buriedItems::kEventPiece, m, marks->picture);
}

// Handlers are added, not replaced, so this belongs in the set-up once: wired twice, one press
// would run ChangeBoard twice. Each button is tested by itself, so a missing one leaves the others
// working.
void GameManager::wireExtras() {
    if (cardSwitch::swaps(Global::mBoradNum)) {
        if (changeBtn) changeBtn->onClick.add([this] { ChangeBoard(); });
        if (btn_ChangeBoard) btn_ChangeBoard->onClick.add([this] { ChangeBoard(); });
    }
    if (openAllballs) openAllballs->onClick.add([this] { openAllBallsPanel(); });
    if (closeAllballs) closeAllballs->onClick.add([this] { closeAllBallsPanel(); });
    if (auto* meter = nodes::comp<engine::Button>(meterPart("iconBg"), ""))
        meter->onClick.add([this] { clickMeterButton(); });
    if (auto* automatic = partComp<engine::Button>("itemProg/btn_auto"))
        automatic->onClick.add([this] { keyAuto(); });
}

void GameManager::feedMeterFromDaub(int board, int col, int row) {
    if (canAddItemExp())
        cards_.flyTrailsFrom(board, col, row, meterPart("iconBg"),
                             mCanvas ? mCanvas->node() : node());
    // The trails depend on the meter at the moment of the daub, getBonus on the meter 0.6 s later.
    // It is called even when no trail flies, and feed then decides for itself whether the meter
    // takes the daub.
    delayCall(0.6, [this] { getBonus(); });
}
