// The power-up meter: its fill, the ready power-up on its button, the ten power-ups, the
// cool-down, automatic use, the coin offer and the shop opened from the round.

#include <optional>
#include <string>

#include "core/AudioManager.h"
#include "core/GameData.h"
#include "core/Global.h"
#include "engine/base/Random.h"
#include "engine/tween/Ease.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "player/NativeMethd.h"
#include "player/PlayerData.h"
#include "round/GameManager.h"
#include "round/PowerUps.h"
#include "round/RoundIntents.h"

namespace {

// Carries out what the powerUpMeter, powerUps and roundIntents functions decide over state_, as
// pictures, sounds, saved stock and event reports. A rise of the meter runs from getBonus through
// the fill tween to createItem, which puts a power-up on the button. A tap, automatic use or a
// purchase then meets in keyItem, which takes the ready power-up before useItem acts with it and
// draws the cool-down. The button is drawn from mItemReady and mIconTakesTouches, so a handler
// settles these first and refreshes the button afterwards.
constexpr float kAutoUseDelay = 0.5f;

std::string itemSprite(int id) {
    return "Sprite/Item/item_" + std::to_string(id);
}

}  // namespace

int GameManager::itemShopRow(int id) {
    return powerUps::shopRow(id);
}

const char* GameManager::itemAnimation(int id) {
    return powerUps::useAnimation(id);
}

// A power-up without a shop row passes nullopt instead of 0, so offerPrice can tell a missing row
// from a row whose price is 0.
int GameManager::itemOfferPrice(int id) {
    const shopData* row = GameData::mShopData.find(itemShopRow(id));
    return powerUps::offerPrice(row ? std::optional<int>(row->Price()) : std::nullopt);
}

// The fill image's parent serves as the frame when mProgress is bound; without it the frame is
// looked up by path.
engine::Node* GameManager::meterFrame() const {
    return mProgress ? mProgress->node()->parent() : part("itemProg");
}

engine::Node* GameManager::meterPart(std::string_view path) const {
    return MeterPanel::part(meterFrame(), path);
}

void GameManager::initItemList() {
    PowerUpMeter& meter = state_.meter;
    meter.list = powerUpMeter::makeList(engine::Random::global(), meter,
                                        {.tutorial = PlayerData::mTeachGame2,
                                         .treasure = isTreasureMode(),
                                         .room = Global::mCurFightLevel});
    // The list has just been replaced, so reading starts again at its first entry.
    meter.next = 0;
}

// Sets the fill at once, without a tween: startTeachRound begins at 0.68 this way. The stored
// value is also what showMeterRisen draws after a rise.
void GameManager::setMeterFill(float fill) {
    mMeterFill = fill;
    meterPanel_.showFill(mProgress.get(), fill);
}

float GameManager::meterGoal() const {
    return powerUpMeter::heading(state_.meter);
}

bool GameManager::canAddItemExp() const {
    return powerUpMeter::canFill(state_.meter, meterGoal(), mGameOver);
}

// The meter's state is fed first and the tween follows only if feed reports a change, so the
// picture never leads the state.
void GameManager::getBonus() {
    if (powerUpMeter::feed(state_.meter, mGameOver)) showMeterRise();
}

void GameManager::showMeterRise() {
    // The tween shows the fill on its way to the meter's goal; where it ends, the meter decides.
    mFillTween.kill();
    // The tween starts from the fill on screen, so a second daub during a rise goes on from there
    // without a jump. OutBack overshoots before it settles: a rise from 0.2 to 0.5 passes 0.5 for
    // a moment.
    mFillTween =
        engine::Tweens::value<float>(this, meterPanel_.shownFill(), state_.meter.goal, 0.3f,
                                     [this](float v) { meterPanel_.showFill(mProgress.get(), v); })
            .setEase(engine::Ease::OutBack)
            .setOwner(this)
            .onComplete([this] {
                showMeterRisen(roundIntents::meterRisen(state_, PlayerData::mTeachGame2,
                                                        Global::mShowFirstBouns));
            });
}

// meterRisen has already run when this is called, so the fill drawn here is the settled one and
// may differ from the goal the tween ran to.
void GameManager::showMeterRisen(const roundIntents::MeterRisen& risen) {
    meterPanel_.showFill(mProgress.get(), mMeterFill);
    if (risen.lessonDue) showPowerUpLesson();
    // A negative id means that this rise readies no power-up.
    if (risen.id >= 0) createItem(risen.id);
}

void GameManager::refreshMeterButton() {
    MeterPanel::showButton(meterFrame(), mItemReady, mIconTakesTouches);
}

void GameManager::createItem(int id) {
    // The id is tested before it becomes an index; an invalid one counts as a stock of 0.
    const int stock = powerUps::valid(id) ? PlayerData::mItemNum[static_cast<size_t>(id)] : 0;
    const roundIntents::Readied ready =
        roundIntents::readyPowerUp(state_, id, stock, PlayerData::mTeachGame2);
    if (!ready.readied) return;
    AudioManager::playAudio("se_charge");
    refreshMeterButton();
    const bool scripted = powerUps::scriptedAhead(state_.powerUps, PlayerData::mTeachGame2);
    // In the scripted part of the tutorial the button may show another power-up than id, so the
    // picture goes through shownOnButton, while the offer and the use keep their own id.
    meterPanel_.showReady(meterFrame(), itemSprite(powerUps::shownOnButton(id, scripted)));
    // While the offer is open, touchMeterButton ignores touches on the icon; hideBuyMessage lets
    // them in again.
    if (ready.offered) {
        showBuyItemMessage(id);
        mIconTakesTouches = false;
        refreshMeterButton();
    }
    if (ready.usesItself) invoke("AutoUseItem", kAutoUseDelay, [this] { AutoUseItem(); });
}

// The button, AutoUseItem and keyAuto share this path. A press that pressMeter does not take
// changes nothing on screen.
void GameManager::clickMeterButton() {
    const roundIntents::MeterPress press =
        roundIntents::pressMeter(state_, PlayerData::mTeachGame2);
    if (!press.taken) return;
    if (press.endsLesson) endMeterLesson();
    keyItem(press.id);
    meterPanel_.stopPulse(meterFrame(), true);
}

void GameManager::touchMeterButton() {
    if (mItemReady && mIconTakesTouches) clickMeterButton();
}

void GameManager::keyItem(int id) {
    // The take comes before any effect: if it is refused, there is no animation, no use and no
    // event.
    if (!roundIntents::takePowerUp(state_)) return;
    MeterPanel::playUse(meterFrame(), itemAnimation(id));
    useItem(id, false);
    NativeMethd::onEvent(powerUps::tapEvent(PlayerData::mTeachGame2), "param,1");
    RoundLessons::drop(m_tipsUseItemHand);
}

// keyItem comes here after takePowerUp, but the callback of keyShop comes directly, so the use is
// tested again here. With isstart true the use makes no sound of its own.
void GameManager::useItem(int id, bool isstart) {
    if (!roundIntents::mayUsePowerUp(state_, id, isstart)) return;
    MeterPanel::hideFullEffect(meterFrame());
    if (!isstart) AudioManager::playAudio("se_item_" + std::to_string(id));

    const roundIntents::PowerUpUse use{.id = id,
                                       .atStart = isstart,
                                       .tutorial = PlayerData::mTeachGame2,
                                       .cards = cards_.uncoveredCards(m_boardWithBingoEffect)};
    // These callbacks lead back to this class, so a daub ends in forceNumsItems and its click
    // waits for a trail to land, while a cell is forced at once.
    const powerUps::CardHands hands{
        .freeCell = [this](int k, const std::vector<CellRef>& ignores,
                           bool burying) { return chooseAvilibleSlot(k, ignores, burying); },
        .daub = [this](int kind, CellRef c) { forceNumsItems(kind, c); },
        .bury = [this](int kind, CellRef c) { buryItems(kind, c); },
        .lay = [this](int kind, CellRef c) { layItem(kind, c); },
    };
    const roundIntents::PowerUpUsed used = roundIntents::usePowerUp(state_, use, hands);
    if (used.scriptedDone) NativeMethd::onEvent("tap_powerups", "param,1");
    if (used.meterChanged) {
        // Speed-up has its own effect; another power-up that changes the meter shows the halved
        // cool-down.
        if (id == powerUps::kSpeedUp)
            MeterPanel::showSpeedUp(meterFrame(), speedUp.get(),
                                    mCanvas ? mCanvas->node() : node());
        else
            MeterPanel::showHalfCoolDown(meterFrame());
    }
    if (used.doubled)
        playDoubleEffect(id,
                         id == powerUps::kDoubleExp ? doubleExpTrs.get() : doubleMoneyTrs.get());
    NativeMethd::onUse("Item" + std::to_string(id), 1);
    // A use without a cool-down ends here, so it spends no stock, whatever spendsStock says.
    if (!used.coolsDown) return;
    if (used.spendsStock) PlayerData::addItem(id, -1, true);
    showCoolDown();
}

void GameManager::forceNumsItems(int idx, CellRef trs) {
    // The cell is forced before the trail starts, but clicked only when the trail arrives. The two
    // star kinds settle the number just before that click.
    forceCell(trs.board, trs.col, trs.row);
    const engine::Vec3 from = MeterPanel::trailStart(meterFrame());
    const engine::Vec3 to = cards_.cellPosition(trs.board, trs.col, trs.row, from);
    flyTrail(from, to, [this, idx, trs] {
        if (idx == powerUps::kStar || idx == powerUps::kTripleStar)
            cards_.settleNumber(trs.board, trs.col, trs.row);
        clickCell(trs.board, trs.col, trs.row);
    });
}

void GameManager::playDoubleEffect(int /*idx*/, engine::Node* trs) {
    MeterPanel::showDoubled(meterFrame(), trs);
}

// Starts the cool-down and then draws it. Callers whose intent has already changed the meter use
// showCoolDown alone.
void GameManager::checkItemCoolDown() {
    powerUpMeter::startCoolDown(state_.meter);
    showCoolDown();
}

void GameManager::showCoolDown() {
    refreshMeterButton();
    MeterPanel::showCoolDownIcon(meterFrame());
}

void GameManager::keyAuto() {
    AudioManager::playAudio("se_click");
    const roundIntents::AutoSwitch automatic = roundIntents::switchAuto(state_);
    flushAutoUi();
    if (automatic.usesNow) clickMeterButton();
    // The file is written only when the setting differs from the stored one.
    if (automatic.on != PlayerData::mAutoUseItem) {
        PlayerData::mAutoUseItem = automatic.on;
        PlayerData::saveToFile();
    }
}

void GameManager::AutoUseItem() {
    // The test is made when the delay of 0.5 s has run out, because the power-up may have been
    // tapped or the round may have ended since createItem asked for it.
    if (powerUps::autoUseFires(state_.meter, mGameOver)) clickMeterButton();
}

void GameManager::flushAutoUi() {
    MeterPanel::showAutomatic(meterFrame(), mAutoItem);
}

void GameManager::showBuyItemMessage(int idx) {
    AudioManager::playAudio("se_click");
    const int price = itemOfferPrice(idx);
    const int row = itemShopRow(idx);
    powerUpMeter::openOffer(state_.meter, idx);
    mIconTakesTouches = false;
    refreshMeterButton();
    // The row travels with the buy button, but keyBuyItem leaves it unread and works out the price
    // again from idx, by the same function that gave the price shown.
    MeterPanel::showOffer(
        mBuyMessage.get(), itemSprite(idx), price, [this, idx, row] { keyBuyItem(idx, row); },
        [this] { keyBuyItemMessageClose(); });
}

void GameManager::hideBuyMessage() {
    mIconTakesTouches = true;
    refreshMeterButton();
    MeterPanel::hideOffer(mBuyMessage.get());
}

void GameManager::showPowerUpLost() {
    meterPanel_.showLost(meterFrame());
    showCoolDown();
}

void GameManager::keyBuyItem(int idx, int /*spd*/) {
    const int price = itemOfferPrice(idx);
    const powerUps::Buy buy = roundIntents::buyPowerUp(state_, idx, price, PlayerData::Money());
    // An ignored press leaves the offer open and makes no sound.
    if (buy == powerUps::Buy::ignored) return;
    AudioManager::playAudio("se_click");
    if (buy == powerUps::Buy::tooLate) {  // the power-up could no longer act: nothing is paid
        hideBuyMessage();
        return;
    }
    // Too few coins end the offer for good: the window closes and the power-up is shown as lost,
    // just as when the player declines.
    if (buy == powerUps::Buy::tooFewCoins) {
        MeterPanel::showNeedCoins(node());
        NativeMethd::onEvent(powerUps::buyEvent(buy), "param,1");
        hideBuyMessage();
        showPowerUpLost();
        return;
    }
    hideBuyMessage();
    PlayerData::addMoney(-price, true);
    // The bought piece enters the stock before keyItem, since a use that spends stock takes one
    // off: 0 becomes 1, then 0 again.
    PlayerData::addItem(idx, 1, true);
    keyItem(idx);
    meterPanel_.stopPulse(meterFrame(), false);
    NativeMethd::onEvent(powerUps::buyEvent(buy), "param,1");
    AudioManager::playAudio("se_buy");
}

void GameManager::keyBuyItemMessageClose() {
    // A refused decline returns before the sound, so the window and the meter stay as they are.
    if (!roundIntents::declineOffer(state_)) return;
    AudioManager::playAudio("se_click");
    hideBuyMessage();
    showPowerUpLost();
    if (mProgress) MeterPanel::showCoolDownLabel(meterFrame());
}

void GameManager::keyShop(int idx) {
    if (!roundIntents::openShop(state_, idx)) return;
    // The shop may close after this manager has gone, so the callback holds a Ref and tests it
    // instead of capturing this.
    engine::Ref<GameManager> self(this);
    MeterPanel::openShop(node(), mCanvas.get(), [self, idx] {
        GameManager* gm = self.get();
        // The stock is read when the shop closes, not when it opens, so a piece bought there
        // counts.
        if (gm && roundIntents::shopClosedUses(gm->state(), idx,
                                               PlayerData::mItemNum[static_cast<size_t>(idx)]))
            gm->useItem(idx, false);
    });
}
