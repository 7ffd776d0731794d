// The round component: its registration, lifecycle and the set-up of a round.

#include "round/GameManager.h"

#include <algorithm>
#include <cmath>

#include "core/AudioManager.h"
#include "core/GameData.h"
#include "core/Global.h"
#include "core/Nodes.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Screen.h"
#include "engine/template/Registry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "player/AttributionTokens.h"
#include "player/NativeMethd.h"
#include "player/PlayerData.h"
#include "player/RoundCharge.h"
#include "player/SDKSendEventManager.h"
#include "round/DrawOrder.h"

namespace {

// Each string is the key a member is registered under, paired by hand with its C++ pointer, so
// renaming the member in code leaves its key as it was.
engine::Registrar<GameManager> reg("GameManager", [](auto& t) {
    t.field("mMaxB", &GameManager::mMaxB)
        .field("mMaxI", &GameManager::mMaxI)
        .field("mMaxN", &GameManager::mMaxN)
        .field("mMaxG", &GameManager::mMaxG)
        .field("mMaxO", &GameManager::mMaxO)
        .field("mBallSprites", &GameManager::mBallSprites)
        .field("mCanvas", &GameManager::mCanvas)
        .field("mBall", &GameManager::mBall)
        .field("mProgress", &GameManager::mProgress)
        .field("mItemImage", &GameManager::mItemImage)
        .field("mBoradPage", &GameManager::mBoradPage)
        .field("mRightClick", &GameManager::mRightClick)
        .field("gameOverDelayTime", &GameManager::gameOverDelayTime)
        .field("doubleExpTrs", &GameManager::doubleExpTrs)
        .field("doubleMoneyTrs", &GameManager::doubleMoneyTrs)
        .field("speedUp", &GameManager::speedUp)
        .handler("keyShop", &GameManager::keyShop)
        .handler("keyAuto", &GameManager::keyAuto)
        .handler("ChangeBoard", &GameManager::ChangeBoard)
        .handler("keyChangeBoard", &GameManager::keyChangeBoard)
        .field("mMessage", &GameManager::mMessage)
        .handler("keyBack", &GameManager::keyBack)
        .handler("keyOption", &GameManager::keyOption)
        .handler("keyEndGame", &GameManager::keyEndGame)
        .handler("keyShowMessage", &GameManager::keyShowMessage)
        .handler("keyCloseMessage", &GameManager::keyCloseMessage)
        .handler("keyBingo", &GameManager::keyBingo);
});

// The choices of a round started without the card chooser: the first city, the line game,
// two cards at bet 1.
constexpr int kDefaultRoom = 0;
// Also the count that readRoundRow falls back to when the chosen number of cards is not supported.
constexpr int kDefaultCards = 2;

}  // namespace

GameManager::GameManager() {
    fingerActionSensitivity = cardSwitch::sensitivityFor(engine::Screen::canvasSize().x);
    // The first live component keeps the slot; a later one takes it only once the holder is gone
    // or about to be destroyed.
    if (!mInstance.alive() || mInstance->destroyPending()) mInstance = this;
}

GameManager::~GameManager() = default;

GameManager* GameManager::getInstance() {
    // An instance waiting for destruction counts as absent. The bare component made instead enters
    // itself into mInstance through its constructor, so the next call finds it.
    if (GameManager* live = mInstance.get(); live && !live->destroyPending()) return live;
    engine::Node* n = engine::Node::create("GameManager");
    return n->addComponent<GameManager>();
}

void GameManager::setVibration(int64_t time) {
    // The time is narrowed to 32 bits, so callers must keep it within the int32_t range.
    NativeMethd::vibrate(static_cast<int32_t>(time));
}

bool GameManager::isTreasureMode() const {
    // Any mode other than GameMode_normal counts, so a mode added to the enum is a treasure mode
    // here without further change.
    return Global::mCurGameMode != GameMode_normal;
}

void GameManager::awake() {
    mAutoItem = PlayerData::mAutoUseItem;
    findParts();
    rankNum = 0;
}

void GameManager::findParts() {
    engine::Node* root = node();
    rail_.bind(root);
    meterPanel_.bind(this);
    // The presenter reports its data problems through the callback, so they share this component's
    // once-only log.
    cards_.bind(root, this, [this](const std::string& what) { logDataProblemOnce(what); });
    // The view gets functions rather than nodes, so a card or cell is looked up at the moment it
    // is asked for. The lambdas hold this, which is sound because the view is a member and ends
    // with the component.
    treasureView_.bind(this,
                       {.card = [this](int k) { return cardNode(k); },
                        .cell = [this](int k, int col, int row) { return cellNode(k, col, row); }});
    endSequence_.bind(this);
    claimEffects_.bind(this);
    lessons_.bind(this, &mCanvas);
    rivalBoard_.bind(this);
    changeBtn = partComp<engine::Button>("btn_change");
    btn_ChangeBoard = partComp<engine::Button>("bg_allballs");
    allBallsText = part("bg_Allball");
    openAllballs = partComp<engine::Button>("openAllballs");
    closeAllballs = partComp<engine::Button>("closeAllballs");
    mSpecialMode2ClickEffect = partComp<engine::SkeletonAnimation>("clickEffect_sp_2");
}

void GameManager::findFirstFrameParts() {
    readyGo = partComp<engine::SkeletonAnimation>("readGo");
    overProgress = partComp<engine::Slider>("overProgress");
    backgroundImage = partComp<engine::Image>("bg");
    mBuyMessage = part("buyMessage");
    cards_.bindGrid();
}

void GameManager::start() {
    // Must come before setUp, which uses the ready animation, the end bar, the background and the
    // card grid found here.
    findFirstFrameParts();
    setUp();
}

void GameManager::onDestroy() {
    // These values are global and would outlive the component, so they are cleared here to keep
    // one round's alert and bonuses out of the next.
    PlayerData::isOpenTip = false;
    Global::mExtraChipBouns = 0;
    Global::mExtraBingoMoneyBouns = 0;
    Global::mExtraMoneyBouns = 0;
    // A newer component may already have taken the slot while this one waited for destruction;
    // only the holder clears it.
    if (mInstance == this) mInstance.reset();
}

void GameManager::logDataProblemOnce(const std::string& what) {
    // Problems are compared by their whole text, so the same message with another number in it is
    // logged as a new one. The list lasts as long as the component.
    if (std::find(dataProblems_.begin(), dataProblems_.end(), what) != dataProblems_.end()) return;
    dataProblems_.push_back(what);
    engine::Log::error("Round: " + what);
}

// --- set-up ---

bool GameManager::readRoundRow() {
    if (Global::mCurFightLevel < 0) {
        // The scene was loaded without a room chosen (a developer starting it directly).
        Global::mCurFightLevel = kDefaultRoom;
        // The choices are written back to the globals because later steps read them there:
        // layoutByCardCount takes the card count and mode, countThePlay the level.
        Global::mCurGameMode = GameMode_normal;
        Global::mBoradNum = kDefaultCards;
        Global::mRatioNum = 1;
    }
    // Only 1, 2 and 4 cards are laid out. A request for 3, for example, is logged and played with
    // 2, and the corrected global is what setUp reads afterwards.
    if (Global::mBoradNum != 1 && Global::mBoradNum != 2 && Global::mBoradNum != 4) {
        logDataProblemOnce("a round of " + std::to_string(Global::mBoradNum) +
                           " cards is played with " + std::to_string(kDefaultCards));
        Global::mBoradNum = kDefaultCards;
    }
    const levelData* room = GameData::mLevelData.find(Global::mCurFightLevel);
    if (!room) {
        logDataProblemOnce("no level row " + std::to_string(Global::mCurFightLevel));
        return false;
    }
    if (Global::mCurGameMode == GameMode_normal) {
        // The values are matched to RoundRow by position, so this list and the one for treasure
        // modes must follow the order of its fields. The bingo count comes from leftbingo here and
        // from m_maxBingo there.
        row_ = {room->ballSpeed, room->cardType, room->music, room->voice, room->leftbingo};
        return true;
    }
    const int key = Global::getDataIdByModeId(Global::mCurGameMode);
    // A room may have no treasure-mode table at all; that ends the same way as a table without
    // this key.
    const NewModeConfig* mode = room->m_newModeData ? room->m_newModeData->find(key) : nullptr;
    if (!mode) {
        logDataProblemOnce("level row " + std::to_string(Global::mCurFightLevel) +
                           " has no Newmode " + std::to_string(key));
        return false;
    }
    row_ = {mode->ballSpeed, mode->cardType, mode->music, mode->voice, mode->m_maxBingo};
    return true;
}

void GameManager::sendDaubAlertEvents() {
    // The first two tests are independent: with no uses left and the alert on, both daubalert_none
    // and daubalert_use are sent. With 3 uses left and the alert off, only daubalert_not_use is.
    if (PlayerData::mTipTimes < 1) NativeMethd::onEvent("daubalert_none", "param,1");
    if (PlayerData::isOpenTip) NativeMethd::onEvent("daubalert_use", "param,1");
    if (PlayerData::mTipTimes > 0 && !PlayerData::isOpenTip)
        NativeMethd::onEvent("daubalert_not_use", "param,1");
}

void GameManager::applyLook() {
    AudioManager::playMusic(AudioManager::m_commonPlayer, row_.music);
    // The music has started by now, so a missing skin costs only the pictures: the image names and
    // the background stay as they were, and the round goes on.
    const std::shared_ptr<UIResource>* skin = GameData::mUIResourceDic.find(row_.cardType);
    if (!skin) {
        logDataProblemOnce("no UIresource row " + std::to_string(row_.cardType));
        return;
    }
    const UIResource& s = **skin;
    img_check = "Sprite/Game/" + s.check;
    img_btnBingo = "Sprite/Game/" + s.bingoButton;
    img_star = "Sprite/Game/" + s.star;
    img_boardbg = "Sprite/Game/" + s.board;
    if (engine::Image* bg = backgroundImage.get()) bg->sprite = "Sprite/UI/Common/" + s.bg;
}

void GameManager::startReadyAnimation() {
    AudioManager::playAudio("readyGo");
    startRoutine(playStartSound());
    // Holds the round until the ready animation completes; the listener below lifts the pause.
    mPause = true;
    engine::SkeletonAnimation* ready = readyGo.get();
    if (!ready) {
        // No ready animation in this scene: the first ball comes a second after set-up.
        mTimeCount = 1;
        mPause = false;
        return;
    }
    ready->node()->setActive(true);
    ready->setAnimation(0, "1", false);
    // The listener's id is known only after it has been added, yet the listener needs it to remove
    // itself. The shared int is captured first and filled in when addCompleteListener returns.
    auto listener = std::make_shared<int>(0);
    *listener = ready->addCompleteListener([this, ready, listener](const std::string& name) {
        // Completions of other animations are ignored, so only the end of "1" starts the balls.
        if (name != "1") return;
        AudioManager::m_soundVolume = 1;
        mTimeCount = 1;
        mPause = false;
        ready->removeCompleteListener(*listener);
    });
}

void GameManager::layoutByCardCount() {
    const int cards = Global::mBoradNum;
    // One or two cards need no switching, so the switch button, both labels and the called-numbers
    // panel go. With four cards this block is skipped and they stay.
    if (cards <= 2) {
        if (engine::Button* b = changeBtn.get()) b->node()->setActive(false);
        if (engine::Text* t = card1.get()) t->node()->setActive(false);
        if (engine::Text* t = card2.get()) t->node()->setActive(false);
        if (engine::Node* panel = part("bg_allballs")) {
            panel->setActive(false);
            if (auto* img = panel->getComponent<engine::Image>()) img->raycastTarget = false;
        }
    }
    if (cards == 1)
        if (engine::GridLayoutGroup* grid = boardGridGroup.get())
            grid->childAlignment = engine::TextAnchor::UpperCenter;
    // The trays under the cards of these modes reach the bulb's corner: it moves up, above
    // the power-up buttons.
    const GameMode mode = Global::mCurGameMode;
    if (mode == GameMode_treasure1 || mode == GameMode_treasure4)
        if (auto* bulb = engine::RectTransform::of(part("tip_falg")))
            bulb->setAnchoredPosition(kBulbAboveTheTrays);
}

engine::Routine GameManager::playStartSound() {
    // Runs as a routine on its own clock: set-up carries on meanwhile, and the wait is not tied to
    // the animation's completion.
    co_await engine::WaitSeconds{1.95};
    AudioManager::playAudio("go_02");
}

void GameManager::countThePlay() {
    // The round is added before the count is read, so n already includes it. A count of 10 sends
    // the attribution token, af_round_10 and begin_game_10; a count of 1 sends nothing.
    PlayerData::AddPlaymatchs(Global::mCurFightLevel, 1);
    const int n = PlayerData::GetPlayMatches(1);
    if (n == 5) SDKSendEventManager::AFRoundEvent("af_round_5", "round_5");
    if (n == 10) {
        AttributionTokens::send(AttributionTokens::round10);
        SDKSendEventManager::AFRoundEvent("af_round_10", "round_10");
    }
    if (n >= 2 && n <= 10) NativeMethd::onEvent("begin_game_" + std::to_string(n), "param,1");
    if (n == 15) SDKSendEventManager::AFRoundEvent("af_round_15", "round_15");
    if (n == 20) SDKSendEventManager::AFRoundEvent("af_round_20", "round_20");
}

// Sets a round up in a fixed order: check the room's data, settle the stake, reset the plain
// state, build cards and balls from it, then start lessons, power-ups and effects. A failed check
// leaves before any card is built.
void GameManager::setUp() {
    sendDaubAlertEvents();
    Global::mShowFirstBouns = false;
    Global::mIsKeyChooseCard = false;
    if (PlayerData::mTeachGame2) lessons_.enableQuit(false);
    // readRoundRow goes first because it fills row_ and may correct the card count read below.
    // When it fails, the ranges are not tested in this condition, so they are tested again inside
    // to get both problems logged.
    if (!readRoundRow() || !ranges().valid()) {
        if (!ranges().valid()) logDataProblemOnce("the scene's column ranges cannot fill a card");
        // Nothing sound can be played: back to the lobby, nothing granted, the stake given back.
        RoundCharge::refund();
        engine::SceneManager::loadScene("Mission");
        return;
    }
    // Reached only when the round can be played; the other path calls refund instead, so a set-up
    // never does both.
    RoundCharge::started();
    applyLook();
    if (engine::Slider* bar = overProgress.get()) {
        bar->node()->setActive(false);
        // Sets the bar to empty without running its change handlers.
        bar->setValueWithoutNotify(0);
    }
    startReadyAnimation();

    const int cards = Global::mBoradNum;
    mBoard.clear();
    // Gives each card a fresh state, so that entry k exists before createBoard(k) runs.
    mCards.assign(static_cast<size_t>(cards), CardState{});
    daubs::reset(state_.daubs, cards);
    setMeterFill(0);
    initItemList();

    Global::mBingoCount = row_.bingoCount;
    // Guarantees at least one interval before intervalFor picks one for the card count.
    if (row_.ballSpeed.empty()) {
        logDataProblemOnce("the room row has no ballSpeed; balls come every 4.5 s");
        row_.ballSpeed = {4.5f};
    }
    bool shortened = false;
    // mTime keeps the interval and mTimeCount the seconds to the next ball. The completion of the
    // ready animation later cuts that first wait to one second.
    mTime = mTimeCount = ballDraw::intervalFor(row_.ballSpeed, cards, &shortened);
    if (shortened)
        logDataProblemOnce("ballSpeed has no interval for " + std::to_string(cards) +
                           " cards; the last one is used");
    // Drops the fraction: an interval of 4.5 seconds gives 4.
    mBlingNum = static_cast<int>(std::trunc(mTime));

    // mNumList is an alias of the order inside state_.balls, so the reset comes before the shuffle
    // that fills in the draw order.
    ballDraw::reset(state_.balls, mMaxO);
    for (int k = 0; k < cards; ++k) createBoard(k);
    DrawOrder::shuffle(engine::Random::global(), mMaxO, mNumList);
    initBallGroup();
    flushBingoCount();
    layoutByCardCount();
    wireExtras();
    refreshMeterButton();

    lessons::startAlert(state_.lessons, PlayerData::isOpenTip);
    // The tutorial round has its own set-up in place of the random start power-ups; one of the two
    // runs, not both.
    if (PlayerData::mTeachGame2)
        startTeachRound();
    else
        startUseRandomItem();
    if (engine::Node* bulb = part("tip_falg")) bulb->setActive(true);
    startEnterAnima();
    fingerTouchState = FINGER_STATE_NULL;
    initBuildingBuff();
    flushAutoUi();
    countThePlay();
    setActiveEventItem();
    // Set last, so it stays false throughout set-up and also when the round was turned away to the
    // lobby.
    setUpDone_ = true;
}
