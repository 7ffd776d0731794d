#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/GameMode.h"
#include "core/Parts.h"
#include "core/RoomTables.h"
#include "core/RoundResult.h"
#include "core/UsedItem.h"
#include "engine/base/OrderedMap.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "round/BallRail.h"
#include "round/BingoCard.h"
#include "round/BingoCondition.h"
#include "round/CardsPresenter.h"
#include "round/ClaimEffects.h"
#include "round/EndSequence.h"
#include "round/MeterPanel.h"
#include "round/NewModeGame.h"
#include "round/RivalBoard.h"
#include "round/RoundControls.h"
#include "round/RoundIntents.h"
#include "round/RoundLessons.h"
#include "round/RoundState.h"
#include "round/TreasurePresenter.h"

namespace engine {
class Button;
class Canvas;
class GridLayoutGroup;
class Image;
class RectTransform;
class SkeletonAnimation;
class Slider;
class Text;
}  // namespace engine
class GuidView;

// What a round plays with, read from the room's row (or its treasure-mode row) at set-up.
struct RoundRow {
    std::vector<float> ballSpeed;
    int cardType = 0;
    std::string music;
    int voice = 1;
    int bingoCount = 0;
};

// The round's one scene component. Everything that lasts for one round lives here as plain data
// (each card's numbers, daubs and marks, the draw order, the called balls, the counters); the
// cells, balls and badges of the scene show that state. The rules read the data, never the
// widgets, so they run the same headless.
class GameManager : public engine::Component {
    // The round's plain state. The members below that the scene and the tests know by name are
    // aliases into it, so it is declared first.
    RoundState state_;
    // The cards on screen; the card area's members below are aliases into it.
    CardsPresenter cards_;
    // The treasure modes' flags, finds and bars; the flags are named below, so it comes early too.
    TreasurePresenter treasureView_;

  public:
    using BoardCells = CardsPresenter::Cells;  // [col][row]
    using BoardBingoMap = ::BoardBingoMap;

    static constexpr float kClickGate = 0.1f;
    static constexpr float kWrongDaubBlock = 1.2f;  // marker pop 0.2 s, then its 1 s rise
    static constexpr float kClaimDelay = 0.1f;
    static constexpr int kRailBalls = BallRail::kRailBalls;

    GameManager();
    ~GameManager() override;

    // The registered round component; a bare one is made when none is live.
    static GameManager* getInstance();

    const RoundState& state() const { return state_; }

    bool Pause() const { return mPause; }
    void Pause(bool p) { mPause = p; }
    static void setVibration(int64_t time);
    // Waits for the ready animation's count-in, then says "go".
    engine::Routine playStartSound();

    // --- values set with the scene ---
    int mMaxB = 15, mMaxI = 30, mMaxN = 45, mMaxG = 60, mMaxO = 75;
    std::vector<std::string> mBallSprites;  // a drawn ball's picture per column B to O
    engine::Ref<engine::Canvas> mCanvas;
    engine::Ref<engine::Node> mBall;  // template of a drawn ball (an image with a "Text")
    engine::Ref<engine::Image> mProgress;
    engine::Ref<engine::Node> mItemImage;
    engine::Ref<engine::Node> mBoradPage;
    engine::Ref<engine::Node> mRightClick;  // accepted-daub effect, plays once

    // --- found by path ---
    engine::Ref<engine::Button> changeBtn, btn_ChangeBoard, openAllballs, closeAllballs;
    engine::Ref<engine::Node>& cardContent = cards_.preview;
    engine::Ref<engine::Node>& boardMaskContent = cards_.area;
    engine::Ref<engine::Node> allBallsText;
    engine::Ref<engine::RectTransform>& boardMaskRect = cards_.areaRect;
    engine::Ref<engine::Text>& card1 = cards_.label1;
    engine::Ref<engine::Text>& card2 = cards_.label2;
    engine::Ref<engine::SkeletonAnimation> readyGo, mSpecialMode2ClickEffect;
    engine::Ref<engine::Slider> overProgress;
    engine::Ref<engine::Image> backgroundImage;
    engine::Ref<engine::Node> mBuyMessage;
    engine::Ref<engine::GridLayoutGroup>& boardGridGroup = cards_.grid;

    // --- round state ---
    std::map<int, BoardCells>& mBoard = cards_.cells;
    std::vector<int>& mNumList = state_.balls.order;  // draw order of the balls not drawn yet
    std::vector<int>& mAllNum = state_.balls.drawn;   // balls drawn, in order
    bool& mPause = state_.paused;
    bool& mGameOver = state_.end.over;
    float& mTime = state_.balls.interval;        // ball interval
    float& mTimeCount = state_.balls.untilNext;  // seconds to the next ball
    int mBlingNum = 3;
    int ChuQiuGroup = 0;
    int& rankNum = state_.end.rivalBingos;
    std::string img_boardbg, img_star, img_btnBingo, img_check;
    std::vector<engine::Ref<engine::Node>> mNumTipEffect;
    engine::Sequence m_seqLastBingo;
    float gameOverDelayTime = 3;
    float& mItemCD = state_.meter.coolDown;
    float& mItemTime = state_.meter.coolDownLeft;
    bool& misUseTips = state_.lessons.alertOn;
    engine::Ref<engine::Node> mTeach;
    bool& cardfalg = state_.pairs.firstPairLarge;
    bool& boardchangeFlag = state_.pairs.fromRight;
    float& m_tipsDelta = state_.lessons.handDelay;
    float& m_tipsUseItemTime = state_.lessons.meterHandIn;
    float& m_tipsUseTipItemTime = state_.lessons.bulbHandIn;
    engine::Ref<engine::Node> m_tipsUseItemHand, m_tipsUseTipItemHand;
    bool& showFirstBallTeach = state_.lessons.firstBallDue;
    bool& mShowFouthBallTeach = state_.lessons.powerUpCellDue;
    int& mGameTeach3Idx_i = state_.lessons.chestCol;
    int& mGameTeach3Idx_j = state_.lessons.chestRow;
    bool& mTeachOver = state_.lessons.over;
    bool& mTeachGame2FirstPoint = state_.lessons.awaitingFirstDaub;
    bool& mAutoItem = state_.powerUps.automatic;

    // --- daubs and claims ---
    using CellRef = ::CellRef;
    // Per card: its plain state, with the markers of what lies under its cells.
    using CardState = ::CardState;
    std::vector<CardState>& mCards = state_.cards;
    std::vector<CellRef>& mForceNum = state_.daubs.forced;
    bool& isCanClick = state_.daubs.cellGateOpen;
    int& mKeyNum = state_.daubs.accepted;
    std::array<float, 3> mNumberScale{1, 1, 1};
    std::vector<int>& mCanBingo = state_.daubs.linesPerCard;
    std::vector<BingoCondition>& bingoConditions = state_.daubs.scored;
    BoardBingoMap& mBingoBoardNumDic = state_.daubs.linesForSettlement;
    int& mBingoNum = state_.daubs.bingos;
    // Bingo covers showing: the copy of a card's "bingoMask" and the card it covers.
    CardsPresenter::Covers m_boardWithBingoEffect;

    // --- results handed to the settlement ---
    bool& mDoubleExp = state_.powerUps.doubleExp;
    bool& mDoubleMoney = state_.powerUps.doubleMoney;
    UsedItem usedItemBouns;
    int ActionPuzzleCount = 0;
    int& useItemCount = state_.powerUps.used;

    // --- set-up ---
    void createBoard(int boardidx);
    void initBallGroup();
    void InsertNumIsNewPlayer(const PlayCountToRandom& row);
    const RoundRow& roundRow() const { return row_; }
    ColumnRanges ranges() const { return {mMaxB, mMaxI, mMaxN, mMaxG, mMaxO}; }

    // --- balls ---
    void NewCreateNewBall();
    void showColidNumEffect(int colidId);
    void disBallDropEft();
    void showBallDropEft();
    void showBallStandbyEft();
    bool isCalled(int number) const;

    // --- rivals and the room's count ---
    engine::Routine CountDown(int ballnum);
    void flushBingoCount();
    void checkGameOver();
    void CreateRankList();
    // A try at the rivals' chance, shown: a rival who called rises with its call, the count shows.
    void showRivalTry(const roundEnd::RivalTry& tried);
    void showRival(int rank, roundEnd::RivalLook look);

    // --- daubs ---
    // A player's touch on a numbered cell: nothing while the card is blocked, else its click.
    void touchCell(int board, int col, int row);
    // The cell's click: forced cells at once, others through the click gate, then the daub.
    void clickCell(int board, int col, int row);
    void keyNum(int colidx, int rolidx, int boardIdx);
    engine::Routine isCanClickConcurrently();
    void showPointEffect(engine::Node* mark);
    int getMissClickNum() const;
    // Lets a cell be daubed although its number was not called (power-ups, bombs).
    void forceCell(int board, int col, int row);

    // --- lines and claims ---
    void checkBingo(int colidx, int rolidx, int boardIdx);
    // Turns the cells of a counted line into line cells.
    void playPointsAnimation(int boardIdx, CardLine line);
    void playBingoAnimation(int idx);
    engine::Routine playAnimationDelay(float t, std::string animationName,
                                       engine::Ref<engine::Node> mask);
    engine::Node* keyOfValueInBoardWithBingoEffect(engine::Node* val) const;
    void keyBingo(int idx);
    engine::Routine BadBingo(int index);
    static std::string bingoAnimationName(int lines);

    // --- card switching and round effects (GameManagerSwitch.cpp) ---
    static constexpr int FINGER_STATE_NULL = CardSwitch::kIdle;
    static constexpr int FINGER_STATE_TOUCH = CardSwitch::kTouching;
    static constexpr int FINGER_STATE_ADD = CardSwitch::kSwiped;
    int& fingerTouchState = state_.pairs.finger;
    float& fingerBeginX = state_.pairs.beginX;
    float& fingerBeginY = state_.pairs.beginY;
    float& fingerCurrentX = state_.pairs.currentX;
    float& fingerCurrentY = state_.pairs.currentY;
    float& fingerSegmentX = state_.pairs.segmentX;
    float& fingerSegmentY = state_.pairs.segmentY;
    float& fingerActionSensitivity = state_.pairs.sensitivity;  // canvas units
    std::vector<engine::Ref<engine::Node>> list1, list2;
    void ChangeBoard();
    // Puts a card into the preview, left (slot 0) or right (slot 1).
    void placeMiniature(engine::Node* card, int slot);
    void fingerMoveControl();
    void keyChangeBoard();
    RoundControls::CalledNumbers calledNumbersParts() const;
    void openAllBallsPanel();
    void closeAllBallsPanel();
    void startEnterAnima();
    void enterAnimaStartL(engine::Node* tr);
    void enterAnimaStartR(engine::Node* tr);
    void initBuildingBuff();
    void setActiveEventItem();
    // The card shows its own win animation or a bingo cover: power-ups and marks pass it by.
    bool isCardCovered(int board) const;

    // --- claim effects (GameManagerCoins.cpp) ---
    std::vector<std::pair<engine::Ref<engine::Node>, engine::Sequence>> m_boardWithShakeTweener;
    engine::Routine DelayPlayChipAni(int boardIdx);
    engine::Routine createBingoMoney(float time, engine::Vec3 targetPos);
    engine::Routine moveTheBingoMoney(float time, engine::Ref<engine::Node> coin);
    static void playAnimTxt(engine::Slider* slider, float startnum, float num,
                            std::function<void()> ua = nullptr);

    // --- power-up meter and power-ups (GameManagerItems.cpp) ---
    static constexpr int kItemCount = powerUps::kCount;
    std::vector<int>& mFirstItem = state_.meter.pools[0];
    std::vector<int>& mSecondItem = state_.meter.pools[1];
    std::vector<int>& mThirdItem = state_.meter.pools[2];
    std::vector<int>& mItemList = state_.meter.list;
    float& mItemSpeed = state_.meter.perDaub;
    float& mMeterFill = state_.meter.fill;
    float& mMeterGoal = state_.meter.goal;  // where the fill's rise ends
    engine::Tween mFillTween;
    int& mTmpIdx = state_.meter.next;
    bool& mIsCreate = state_.powerUps.scriptedDone;
    bool& mItemReady = state_.meter.ready;  // the meter button can be used
    int& mReadyItem = state_.meter.readyItem;
    bool mIconTakesTouches = true;  // the button's image takes touches (not while offered)
    bool& mBuyMessageShowing = state_.meter.offerShowing;
    int& mOfferItem = state_.meter.offerItem;
    engine::Ref<engine::Node> doubleExpTrs, doubleMoneyTrs, speedUp;
    void initItemList();
    void setMeterFill(float fill);
    void getBonus();
    bool canAddItemExp() const;
    // The fill the meter is heading to: the running fill tween's end, else the fill itself.
    float meterGoal() const;
    // The fill's rise has played: a full meter shows its lesson and its next power-up.
    void showMeterRisen(const roundIntents::MeterRisen& risen);
    void createItem(int id);
    void keyItem(int id);
    void useItem(int id, bool isstart);
    void forceNumsItems(int idx, CellRef trs);
    void playDoubleEffect(int idx, engine::Node* trs);
    void checkItemCoolDown();
    void keyAuto();
    void AutoUseItem();
    void flushAutoUi();
    void showBuyItemMessage(int idx);
    void keyBuyItem(int idx, int spd);
    void keyBuyItemMessageClose();
    void keyShop(int idx);
    // The meter button's click: what the ready power-up does when touched.
    void clickMeterButton();
    // A touch on the meter button: only while it is usable and its image takes touches.
    void touchMeterButton();
    static int itemShopRow(int id);
    static const char* itemAnimation(int id);
    // The coin price of the offer of power-up id, or -1 without a shop row.
    static int itemOfferPrice(int id);

    // --- buried items and start power-ups (GameManagerBuried.cpp) ---
    int pointChildrenCount = 9;
    bool& mIsBruyItem = state_.buryLanded;
    std::optional<CellRef> chooseAvilibleSlot(int board, const std::vector<CellRef>& ignores,
                                              bool isBruy) const;
    void buryItems(int idx, CellRef trs);
    // Lays the marker of an item of that kind under the cell at once; sprite overrides its picture.
    void layItem(int kind, CellRef trs, const std::string& sprite = "");
    void activeItem(CellRef trs);
    engine::Routine bombEffectDelay(float t, CellRef trs);
    void startUseRandomItem();
    int buriedKind(CellRef c) const;
    // Flies a trail from one world point to another; arrive runs when it lands.
    void flyTrail(engine::Vec3 from, engine::Vec3 to, std::function<void()> arrive);

    // --- daub alert (GameManagerTips.cpp) ---
    engine::Color mNumberColor{0.117f, 0.023f, 0.023f, 1};
    engine::Routine showTipsDelay(float t, int idx = 0, bool showFirstTeachBoard = false);
    void showTips();
    // The cells the hint points out now: called, not daubed, on cards not covered or complete.
    std::vector<CellRef> tipCells() const;
    // Each card's numbers, card k at k.
    std::vector<const BingoCard*> cardNumbers() const;

    // --- end of the round ---
    // --- end of the round (GameManagerEnd.cpp) ---
    static constexpr int kDaubAlertOffer = 27;  // the shop row of the daub alert
    float timeScaleInEndanima = 1;
    engine::Ref<engine::Node> mPausePanel;
    engine::Tween mEndBarTween;  // the end bar's fill while it runs
    bool& mShowDaubOffer = state_.end.offerDaubAlert;
    engine::Routine checkToSettProgram();
    void startExitAnima();
    engine::Tween exitAnimaStartL(engine::Node* tr);
    engine::Tween exitAnimaStartR(engine::Node* tr);
    void excuteDelay(float delay, std::function<void()> ua);
    engine::Routine actionDelay(float delay, std::function<void()> ua);
    void showSettle();
    // What the round hands to its settlement.
    RoundResult roundResult() const;
    void keyEndGame();
    void keyOption();
    void keyBack();
    bool settled() const { return state_.end.settled; }
    bool leaving() const { return state_.end.left; }

    // --- tutorial lessons (GameManagerTeach.cpp) ---
    bool& mIsBingo = state_.lessons.bingoCheered;
    engine::Ref<engine::Node> mMessage;
    void showDaubTeach();
    // Ends the daub-alert lesson (the bulb's press or the lesson's OK): false when it is not up.
    bool closeDaubLesson();
    // A window lies over the round (its shop, an offer, the pause panel, a message): lessons
    // wait for it to close, since their mask would cover its buttons.
    bool windowOpen() const;
    engine::Routine flushGuidView(float dt, engine::Ref<GuidView> gv);
    void showWelcomePanel();
    void showKeyBingoTeach();
    void showTeachTips(int idx, bool showFirstTeachBoard);
    void keyShowMessage();
    void keyCloseMessage();
    // The cheer at the first bingo of the tutorial round (once).
    void showBingoCheer();
    // The tutorial round's own set-up: the meter starts part full, the cards slide in.
    void startTeachRound();

    // --- treasure modes (GameManagerTreasure*.cpp) ---
    std::unique_ptr<NewModeGame>& mNewModeGame = state_.treasure.game;
    std::map<int, engine::Ref<engine::Node>>& mTreasureModeMoveTrs = treasureView_.flags;
    std::map<int, int>& mNewModeMoveFlagPos = state_.treasure.flagCell;
    // card -> its flag's last run (mode 3)
    std::map<int, engine::Vec3>& lastPos = treasureView_.lastPos;
    std::map<int, engine::Vec3>& offset = treasureView_.offset;

    void initTreasureMode();
    void initTreasureMode2();
    void initTreasureMode3();
    void initTreasureMode4();
    void showCollectTreasureModeIconEffect(int iconIndex, int boardId, int colId, int rowId);
    void newModeMoveFlagStartToBingo(int boardId);
    void treasureMode2MoveToBingo(int boardId, std::vector<int> path, int index);
    void treasureMode4MoveToBingo(int boardId, std::vector<int> path, int index);
    bool isBingoFlagMoving(int boardId) const;
    // Some card's flag walks, or rests before its next walk.
    bool flagsWalking() const;
    // A complete card of modes 1, 3 and 4: its presses are refused and hints pass it by.
    bool isTreasureCardClosed(int board) const;
    void playAnimTxt(engine::Slider* slider, int from, int to);

    // Card container of card k and one of its cells.
    engine::Node* cardNode(int board) const;
    engine::Node* cellNode(int board, int col, int row) const;
    bool isTreasureMode() const;

  protected:
    void awake() override;
    void start() override;
    void update(float dt) override;
    void onDestroy() override;

  private:
    static inline engine::Ref<GameManager> mInstance;

    // A cell's hint mark per column B to O.
    static constexpr std::array<const char*, 5> kHintMarks = {"tip_b", "tip_i", "tip_n", "tip_g",
                                                              "tip_o"};
    static constexpr engine::Vec2 kBulbAboveTheTrays{366, -118};

    // Modes whose cards are done once complete: the cover stays on the card, the hints leave it
    // alone and the cards shrink away at the end.
    static constexpr bool cardsDoneWhenComplete(GameMode mode) {
        return roundEnd::cardsDoneWhenComplete(mode);
    }

    void findParts();
    void findFirstFrameParts();
    void setUp();
    bool readRoundRow();
    void applyLook();
    void startReadyAnimation();
    void layoutByCardCount();
    void countThePlay();
    void sendDaubAlertEvents();

    // per-frame
    void runEndBar();
    void runHintHands(float dt);

    // balls
    int chooseBall();
    void runBallLessons();
    // An accepted daub of the tutorial round ends the lessons waiting for it.
    void endLessonsOnDaub(const roundIntents::DaubFollows& follows);
    engine::Node* openLesson(int col, int row, const std::string& text);
    void closePowerUpLesson(engine::Ref<engine::Node> panel);
    void playBallVoice(int ball);
    void showCalledNumber(int ball);
    void rollRail(int ball);

    // What the round's cards wear, from the room's skin.
    CardsPresenter::Look cardLook(const std::string& prefab) const;

    // daubs
    void wrongDaub(int board, int col, int row);
    void acceptDaub(int board, int col, int row);
    void showCellDaubed(int board, int col, int row);
    bool isForced(int board, int col, int row) const;
    // The lines a daub completed and the lessons it ended, on screen.
    void showDaubFollows(int board, const roundIntents::DaubFollows& f);

    // lines
    void showNewLines(int board, const roundIntents::DaubFollows& f);
    // The card's bingo cover for its count of lines, with its automatic claim.
    void showClaimCover(int idx, int lines);
    void claimOne();
    void coverDone(engine::Ref<engine::Node> mask);
    void showBadBingoTimer(int index, int value);

    // treasure modes
    void initNewMode();
    void onTreasureDaub(int board, int col, int row);
    bool treasureCardsEndTheRound() const;
    void completeTreasureCard(int board);
    const NewModeConfig* treasureRow() const;
    void refreshMode4Bar(int boardId);
    // end of the round
    void slideControlsOff();
    void regroupCards();
    void praiseOrHint();
    void shrinkCardsAway();
    void openDaubAlertOffer();
    void runExitStep(ExitStep step);
    EndSequence::Cards endCards() const;
    class LeaveWatcher;
    void resumeFromPause();
    // lessons
    // The meter's lesson ends (its power-up pressed, or its OK): the daub-alert lesson follows.
    void endMeterLesson();
    void showCheer(const std::string& text, bool fromBelow, const char* guideAnimation);
    // The round's clock and the two lesson flags the bulb reads, as the lessons' rules set them.
    lessons::Holds lessonHolds();

    // A part of the round's scene by path, through the round's part list: a part the scene
    // lacks is logged once.
    static const PartList& parts();
    engine::Node* part(std::string_view path) const;
    template <class T>
    T* partComp(std::string_view path) const {
        return parts().comp<T>(node(), path);
    }
    void showPart(std::string_view path, bool shown) const;

    void logDataProblemOnce(const std::string& what);

    // extras
    void wireExtras();
    void feedMeterFromDaub(int board, int col, int row);
    void refreshMeterButton();
    void showPowerUpLesson();
    void showMeterRise();
    void showCoolDown();
    void showPowerUpLost();
    void hideBuyMessage();
    engine::Node* meterPart(std::string_view path) const;
    engine::Node* meterFrame() const;
    void uncoverFlyOff(engine::Node* item);
    // Up to count items of kind go under free cells of the card, with their markers.
    void layOnFree(int board, int kind, int count, const std::string& sprite = "");
    // The marker of the item of kind just laid under the cell; sprite overrides its picture.
    void showLaid(int kind, CellRef c, const std::string& sprite);

    RoundRow row_;
    BallRail rail_;
    MeterPanel meterPanel_;
    EndSequence endSequence_;
    ClaimEffects claimEffects_;
    RoundLessons lessons_;
    RivalBoard rivalBoard_;
    bool setUpDone_ = false;
    bool pausedEndBar_ = false;  // the pause panel holds the end bar
    std::vector<std::string> dataProblems_;
};
