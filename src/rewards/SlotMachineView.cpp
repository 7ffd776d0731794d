/*
 * Acts out a spin whose result is already settled. keyStartScroll gets the result from
 * SlotMachine::settle, keeps it in spin_, writes the drawn symbols into the first three cells of
 * each reel and hangs filler cells behind them for the scroll. From there a chain of delayed calls
 * runs, through stopReels for a loss or showSettle for a win, and both end in backToIdle, which
 * drops spin_, clears spinning_ and gives the buttons back. Until the win has been shown, the coin
 * counter is fed from spin_ and not from PlayerData, which already holds the payout. start calls
 * findElements first, because the sound, animation and settle helpers use the references it fills.
 */
#include "rewards/SlotMachineView.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/AudioManager.h"
#include "core/BroadcastCenter.h"
#include "core/GameData.h"
#include "core/Global.h"
#include "core/Nodes.h"
#include "core/Parts.h"
#include "core/WelcomeBubble.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Random.h"
#include "engine/template/Registry.h"
#include "engine/template/Templates.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "player/NativeMethd.h"
#include "player/PlayerData.h"
#include "shop/shopView.h"

// bindButtons does not wire keyChange or keyCloseTable, so these names are what ties them to the
// window. keyStartScroll is wired there to the Go button as well, and its spinning_ test turns
// away a second call during a spin.
static engine::Registrar<SlotMachineView> registerSlotMachine("SlotMachineView", [](auto& t) {
    t.handler("keyStartScroll", &SlotMachineView::keyStartScroll);
    t.handler("keyChange", &SlotMachineView::keyChange);
    t.handler("keyCloseTable", &SlotMachineView::keyCloseTable);
});

using nodes::at;
using nodes::comp;
using nodes::setActive;
using nodes::setInteractable;
using nodes::setText;

namespace {

// From the window's top node; the reels' cells are copies, their parts looked up in each cell.
// Each reel's cells are copies of their own template.
const PartList kCellParts("SlotMachineView cell", SlotMachineView::kCellTemplate, "", {"icon"});
// The message dialog its messages open.
const PartList kDialogParts = welcome_bubble::parts("SlotMachineView dialog");
// Paths put together at run time are spelled out here too: the five reels that reelContent builds
// from an index, and the nine sym_ texts that fillOddsTable fills.
const PartList kParts("SlotMachineView", SlotMachineView::kTemplate, "",
                      {"bg",
                       "bg/playerMoney",
                       "bg/playerMoney/add",
                       "bg/playerMoney/money",
                       "bg/totleBet",
                       "bg/totleBet/add",
                       "bg/totleBet/sub",
                       "bg/totleBet/Text",
                       "bg/maxBet",
                       "bg/minBet",
                       "bg/btnExit",
                       "bg/infoButton",
                       "bg/slotMachine",
                       "bg/slotMachine/animeMask",
                       "bg/slotMachine/settleAnime",
                       "bg/slotMachine/Go",
                       "bg/slotMachine/board/0/Content",
                       "bg/slotMachine/board/1/Content",
                       "bg/slotMachine/board/2/Content",
                       "bg/slotMachine/board/3/Content",
                       "bg/slotMachine/board/4/Content",
                       "bg/settle",
                       "bg/settle/bg/Text",
                       "bg/settle/bg/icon",
                       "Panel2",
                       "slotTable",
                       "slotTable/bg",
                       "slotTable/bg/toggle",
                       "slotTable/bg/title",
                       "slotTable/bg/title/Text",
                       "slotTable/bg/bg2/rule",
                       "slotTable/bg/bg2/table",
                       "slotTable/bg/bg2/table/sym_1/Text",
                       "slotTable/bg/bg2/table/sym_2/Text",
                       "slotTable/bg/bg2/table/sym_3/Text",
                       "slotTable/bg/bg2/table/sym_4/Text",
                       "slotTable/bg/bg2/table/sym_5/Text",
                       "slotTable/bg/bg2/table/sym_6/Text",
                       "slotTable/bg/bg2/table/sym_7/Text",
                       "slotTable/bg/bg2/table/sym_8/Text",
                       "slotTable/bg/bg2/table/sym_9/Text"});

// The same distance as unitPos in the header, without its sign. scrollReels moves by this one
// while addCell places cells by the other, so the two must change together or a reel would not
// start its run lined up with its cells.
constexpr float kCellHeight = 105;
// Counted from the start of the scroll. The last reel stops after 2.7 + 0.3 * 4 = 3.9 seconds, so
// the result follows 0.3 seconds after it; longer reel times need a longer wait here.
constexpr float kSpinWait = 4.2f;
constexpr const char* kSymbolSprite = "Sprite/UI/Slot/food_";

void click() {
    AudioManager::playAudio("se_click");
}

// 27, 30, 33, 36 and 39 fillers from left to right. With scrollReels' times of 2.7 to 3.9 seconds,
// each reel covers ten cells a second on average, so the reels look equally fast though they stop
// in turn.
int fillerCount(int reel) {
    return 27 + 3 * reel;
}

}  // namespace

engine::Node* SlotMachineView::part(std::string_view path) const {
    return kParts.at(node(), path);
}

void SlotMachineView::findElements() {
    root = part("bg");
    playerMoney = part("bg/playerMoney");
    totleBet = part("bg/totleBet");
    slotMachine = part("bg/slotMachine");
    settle = part("bg/settle");
    animeMask = kParts.comp<engine::SkeletonAnimation>(node(), "bg/slotMachine/animeMask");
    settleAnime = kParts.comp<engine::SkeletonAnimation>(node(), "bg/slotMachine/settleAnime");
    ads = node()->getComponent<engine::AudioSource>();
    if (!ads) ads = node()->addComponent<engine::AudioSource>();
}

// The order matters: findElements fills animeMask before machine plays on it, and
// changeButtonStates comes last to set the buttons for the starting bet.
void SlotMachineView::start() {
    findElements();
    AudioManager::playMusic(AudioManager::m_commonPlayer, "slot_bgm");
    machine("1");
    refreshMoney(PlayerData::Money());
    refreshBet();
    bindButtons();
    initSlotMachine();
    fillOddsTable();
    changeButtonStates(true);
}

void SlotMachineView::bindButtons() {
    engine::Ref<SlotMachineView> self(this);
    // The callbacks hold a Ref and test it, so a tap that arrives after the window is gone does
    // nothing.
    auto bind = [this, self](std::string_view path, void (SlotMachineView::*fn)()) {
        nodes::onTap(part(path), "", [self, fn] {
            if (self) (self.get()->*fn)();
        });
    };
    bind("bg/infoButton", &SlotMachineView::keyInfo);
    // keyShop takes a page index, which the bind helper's signature has no room for, so this
    // button gets its own callback.
    nodes::onTap(part("bg/playerMoney/add"), "", [self] {
        if (self) self->keyShop(0);
    });
    bind("bg/totleBet/add", &SlotMachineView::keyAddBet);
    bind("bg/totleBet/sub", &SlotMachineView::keySubBet);
    bind("bg/maxBet", &SlotMachineView::keyMaxBet);
    bind("bg/minBet", &SlotMachineView::keyMinBet);
    bind("bg/btnExit", &SlotMachineView::keyExit);
    bind("bg/slotMachine/Go", &SlotMachineView::keyStartScroll);
}

engine::Node* SlotMachineView::reelContent(int k) const {
    return part("bg/slotMachine/board/" + std::to_string(k) + "/Content");
}

void SlotMachineView::setSymbol(engine::Node* cell, int symbol) {
    kCellParts.setSprite(cell, "icon", kSymbolSprite + std::to_string(symbol));
}

// Cells hang downwards from initPos: index 0 sits at -50, index 1 at -155, index 2 at -260.
// Returns null when the template gives no node.
engine::Node* SlotMachineView::addCell(engine::Node* content, int index, int symbol) {
    engine::Node* cell = engine::Templates::instantiate(kCellTemplate, content);
    if (!cell) return nullptr;
    if (auto* rt = engine::RectTransform::of(cell))
        rt->setAnchoredPosition({0, initPos + unitPos * static_cast<float>(index)});
    setSymbol(cell, symbol);
    return cell;
}

// Reads the symbol back from the icon's sprite name, so "Sprite/UI/Slot/food_7" gives 7. The
// result is 0 for a missing reel, a row out of range or a sprite with another prefix; drawn and
// filler symbols start at 1, so 0 cannot be mistaken for one.
int SlotMachineView::symbolAt(int reel, int row) const {
    engine::Node* content = reelContent(reel);
    if (!content || row < 0 || static_cast<size_t>(row) >= content->children().size()) return 0;
    auto* icon = comp<engine::Image>(content->children()[static_cast<size_t>(row)], "icon");
    if (!icon || icon->sprite.rfind(kSymbolSprite, 0) != 0) return 0;
    return std::atoi(icon->sprite.c_str() + std::string_view(kSymbolSprite).size());
}

void SlotMachineView::initSlotMachine() {
    for (int k = 0; k < SlotMachine::kReels; ++k) {
        engine::Node* content = reelContent(k);
        if (!content) continue;
        for (engine::Node* c : content->children()) c->destroy();
        // Room for the three line cells and the reel's fillers: (3 + 27) * 105 = 3150 for the
        // first reel, 4410 for the last. It is set once, since a reel gets the same number of
        // fillers on each spin.
        if (auto* rt = engine::RectTransform::of(content))
            rt->sizeDelta.y = 3 * kCellHeight + kCellHeight * static_cast<float>(fillerCount(k));
        // A picture to start with, not a draw: symbols 1 to 8 at random, so neither 9 nor the wild
        // shows before the first spin.
        for (int r = 0; r < SlotMachine::kLines; ++r)
            addCell(content, r, engine::Random::rangeInclusive(1, 8));
    }
}

// Gathers the table rows of each symbol into one text, a line per run length, such as "3 in a row:
// x5" for a linkCount of 3 and a lossPerc of 5. The wild, symbol 10, has no entry here.
void SlotMachineView::fillOddsTable() {
    for (int s = 1; s <= 9; ++s) {
        std::string odds;
        for (const slotProbility& row : GameData::mSlotProbilityList) {
            if (row.iconId != s) continue;
            if (!odds.empty()) odds += "\n";
            odds += std::to_string(row.linkCount) + " in a row: x" + std::to_string(row.lossPerc);
        }
        setText(part("slotTable/bg/bg2/table/sym_" + std::to_string(s) + "/Text"), "", odds);
    }
}

// --- bet ---

void SlotMachineView::refreshBet() {
    setText(part("bg/totleBet/Text"), "", std::to_string(totleMoney));
}

void SlotMachineView::refreshMoney(int coins) {
    setText(part("bg/playerMoney/money"), "", std::to_string(coins));
}

void SlotMachineView::keyAddBet() {
    click();
    // The clamp holds the limit even if the button is tapped at the top: 1000 + 100 comes back to
    // 1000.
    totleMoney = std::min(SlotMachine::addBet(totleMoney), maxTotle);
    refreshBet();
    changeButtonStates(true);
}

void SlotMachineView::keySubBet() {
    click();
    // Likewise at the bottom: 100 - 100 = 0 comes back to 100.
    totleMoney = std::max(SlotMachine::subBet(totleMoney), minTotle);
    refreshBet();
    changeButtonStates(true);
}

void SlotMachineView::keyMaxBet() {
    click();
    totleMoney = maxTotle;
    refreshBet();
    changeButtonStates(true);
}

void SlotMachineView::keyMinBet() {
    click();
    totleMoney = minTotle;
    refreshBet();
    changeButtonStates(true);
}

// Switches the whole group first and then turns off the plus or minus at its limit, so the limits
// win over on. The bet keys call it after each change: leaving 1000 for 900 brings the plus button
// back.
void SlotMachineView::changeButtonStates(bool on) {
    for (const char* path :
         {"bg/playerMoney/add", "bg/totleBet/add", "bg/totleBet/sub", "bg/maxBet", "bg/minBet",
          "bg/btnExit", "bg/infoButton", "bg/slotMachine/Go"})
        setInteractable(part(path), "", on);
    if (!SlotMachine::canAdd(totleMoney)) setInteractable(part("bg/totleBet/add"), "", false);
    if (!SlotMachine::canSub(totleMoney)) setInteractable(part("bg/totleBet/sub"), "", false);
}

// --- a spin ---

void SlotMachineView::keyStartScroll() {
    if (spinning_) return;
    // settle refuses a short purse too, and both paths open the same message. Nothing has been
    // changed on screen at this point, so a refused spin leaves the window as it was.
    if (PlayerData::Money() < totleMoney) return needMoreGold();
    spin_ = SlotMachine::settle(totleMoney, engine::Random::global());
    if (!spin_) return needMoreGold();
    spinning_ = true;
    NativeMethd::onEvent("count_SLOT", std::to_string(totleMoney) + ",1");
    AudioManager::playAudio("slot_spin_button");
    // Shows the bet leaving but keeps the win hidden. With 2000 coins, a bet of 500 and a payout
    // of 1500, the counter reads 1500 while PlayerData already holds 3000.
    refreshMoney(spin_->coinsBeforeWin);
    changeButtonStates(false);
    for (int k = 0; k < SlotMachine::kReels; ++k) {
        engine::Node* content = reelContent(k);
        if (!content) continue;
        // A copy of the list, because the calls below destroy cells and add new ones to the same
        // content, while the last loop still needs the first three.
        const auto cells = content->children();
        // Clears the fillers of the spin before. Cells 0 to 2 stay for good, which keeps a line's
        // number equal to its cell's index; symbolAt and pulseRuns depend on that.
        for (size_t i = SlotMachine::kLines; i < cells.size(); ++i) cells[i]->destroy();
        // Fillers may show any symbol, the wild included; they only pass by and have no part in
        // the result.
        for (int f = 0; f < fillerCount(k); ++f)
            addCell(content, SlotMachine::kLines + f, engine::Random::rangeInclusive(1, 10));
        for (int r = 0; r < SlotMachine::kLines; ++r)
            setSymbol(cells[static_cast<size_t>(r)],
                      spin_->lines[static_cast<size_t>(r)][static_cast<size_t>(k)]);
    }
    machine("2");
    playLoop("slot_round");
    scrollReels();
    if (spin_->winRows.empty())
        stopReels(kSpinWait);
    else
        showSettle(kSpinWait);
}

// Each reel shows its last filler cells first and runs up to the drawn ones, the left reel
// stopping first.
void SlotMachineView::scrollReels() {
    for (int k = 0; k < SlotMachine::kReels; ++k) {
        auto* rt = engine::RectTransform::of(reelContent(k));
        if (!rt) continue;
        const float top = 0;
        // Lifts the first reel by 27 * 105 = 2835, which puts cell 27 at -50, exactly where cell 0
        // comes to rest. The tween back to 0 then brings the drawn cells into view.
        rt->setAnchoredPosition({0, kCellHeight * static_cast<float>(fillerCount(k))});
        engine::Tweens::anchorPosY(rt, top, 2.7f + 0.3f * static_cast<float>(k))
            .setEase(engine::Ease::OutCubic);
    }
}

// The ending of a lost spin: the sound and the machine change after t seconds, and the buttons
// return 0.83 seconds later. The Ref is tested at each stage, since the window may have been
// destroyed during the wait.
void SlotMachineView::stopReels(float t) {
    engine::Ref<SlotMachineView> self(this);
    delayCall(t, [self] {
        if (!self) return;
        self->stopLoop();
        AudioManager::playAudio("slot_machine_stop");
        self->machine("3");
        self->delayCall(0.83, [self] {
            if (self) self->backToIdle();
        });
    });
}

// The ending of a won spin, as nested delays: the count-up starts at t, the coins fly 1.3 seconds
// later, the panel closes 2.1 seconds after that, and the window is idle again after another 1.8.
// Each stage starts only once the one before has run, so a new step has to fit into this chain.
void SlotMachineView::showSettle(float t) {
    engine::Ref<SlotMachineView> self(this);
    delayCall(t, [self] {
        if (!self || !self->spin_) return;
        self->stopLoop();
        AudioManager::playAudio("slot_machine_stop");
        self->machine("3");
        const size_t wins = self->spin_->winRows.size();
        AudioManager::playAudio(wins == 1   ? "slot_reward_one"
                                : wins == 2 ? "slot_reward_two"
                                            : "slot_reward_three");
        if (auto* anim = self->settleAnime.get()) {
            anim->node()->setActive(true);
            anim->clearTracks();
            // One winning line plays animation "5", two play "6" and three play "7".
            anim->setAnimation(0, std::to_string(wins + 4), false);
        }
        self->countUpWin(self->spin_->payout);
        self->delayCall(1.3, [self] {
            if (!self) return;
            self->flyCoins();
            self->delayCall(2.1, [self] {
                if (!self) return;
                if (self->settle) self->settle->setActive(false);
                if (self->settleAnime) self->settleAnime->node()->setActive(false);
                // The first moment the counter shows the win. The slowest coin needs 0.5 + 0.2 * 7
                // = 1.9 seconds, so all eight have landed within the 2.1 second wait.
                self->refreshMoney(PlayerData::Money());
                self->pulseRuns();
                self->delayCall(1.8, [self] {
                    if (self) self->backToIdle();
                });
            });
        });
    });
}

// Ten steps of a tenth of the win, each a short tween and a pause.
void SlotMachineView::countUpWin(int payout) {
    engine::Node* s = settle.get();
    if (!s) return;
    auto* text = kParts.comp<engine::Text>(node(), "bg/settle/bg/Text");
    s->setActive(true);
    if (!text) return;
    text->setText("0");
    const int step = payout / 10;
    engine::Ref<engine::Text> ref(text);
    // For a payout of 2000 the step is 200, and the third tween runs from 400 to 600 after a delay
    // of 0.4 seconds. The last one ends 1.9 seconds in, well before showSettle hides the panel at
    // 3.4.
    for (int i = 0; i < 10; ++i) {
        const int from = step * i, to = step * (i + 1);
        engine::Tweens::value<float>(text, static_cast<float>(from), static_cast<float>(to), 0.1f,
                                     [ref](float v) {
                                         if (ref) ref->setText(std::to_string(static_cast<int>(v)));
                                     })
            .setDelay(0.2f * static_cast<float>(i));
    }
}

void SlotMachineView::flyCoins() {
    engine::Node* from = part("bg/settle/bg/icon");
    engine::Node* to = part("bg/playerMoney/money");
    if (!from || !to) return;
    for (int k = 0; k < 8; ++k) {
        engine::Node* coin = engine::Templates::instantiate(kFlyerTemplate, from);
        if (!coin) return;
        if (auto* anim = coin->getComponent<engine::SkeletonAnimation>())
            anim->setAnimation(0, "2", true);
        // The position is read before the coin changes parent and set again afterwards, so the
        // flight still starts at the icon.
        const engine::Vec3 at = coin->position();
        coin->setParent(playerMoney.get());
        coin->setPosition(at);
        engine::Vec3 target = to->position();
        target.x -= 1;
        engine::Tweens::move(coin, target, 0.5f + 0.2f * static_cast<float>(k))
            .onComplete([ref = engine::NodeRef(coin)] {
                if (ref) ref->destroy();
                AudioManager::playAudio("reward_fly_get");
            });
    }
}

void SlotMachineView::pulseRuns() {
    if (!spin_) return;
    for (const auto& [line, run] : spin_->runs)
        for (int k = 0; k < run; ++k) {
            engine::Node* content = reelContent(k);
            if (!content || static_cast<size_t>(line) >= content->children().size()) continue;
            engine::Node* cell = content->children()[static_cast<size_t>(line)];
            // Six legs of 0.3 seconds fill the 1.8 seconds showSettle waits, and an even number of
            // yoyo legs brings the cell back to its starting size.
            engine::Tweens::scale(cell, 1.3f, 0.3f).setLoops(6, engine::LoopType::Yoyo);
        }
}

// Both endings meet here. Until this runs, spinning_ blocks another spin and
// changeButtonStates(false) keeps the buttons off, so a new ending must call it too.
void SlotMachineView::backToIdle() {
    spinning_ = false;
    spin_.reset();
    changeButtonStates(true);
    machine("1");
    refreshMoney(PlayerData::Money());
    zub::BroadcastCenter::BoradCast(Global::FLUSH_RESOURCES);
}

void SlotMachineView::needMoreGold() {
    engine::Node* dialog = engine::Templates::instantiate(welcome_bubble::kTemplate, node());
    if (!dialog) return;
    kDialogParts.setActive(dialog, "catRightAnim", false);
    kDialogParts.setText(dialog, "bg/Text", "Need more gold");
    engine::Node* bg = kDialogParts.at(dialog, "bg");
    if (bg) {
        bg->setActive(true);
        bg->setLocalScale({0, 0, 1});
        engine::Tweens::scale(bg, 1.0f, 0.5f).setEase(engine::Ease::OutBack);
    }
    engine::Node* panel = kDialogParts.at(dialog, "Panel");
    if (!panel) return;
    auto* button = panel->getComponent<engine::Button>();
    // The panel behind the message closes it when tapped, and gets a Button if the template gave
    // it none.
    if (!button) button = panel->addComponent<engine::Button>();
    button->onClick.add([ref = engine::NodeRef(dialog)] {
        if (!ref) return;
        engine::Node* b = at(ref.get(), "bg");
        // A tap while the message is still growing or already shrinking is ignored, so closing
        // cannot start twice.
        if (b && engine::Tweens::isTweening(b)) return;
        if (b) engine::Tweens::scale(b, 0.0f, 0.5f).setEase(engine::Ease::InBack);
        // The delay equals the length of the shrink tween, which lets it finish before the dialog
        // goes.
        ref->destroy(0.5f);
    });
}

// --- the odds table, the shop and the exit ---

void SlotMachineView::keyInfo() {
    click();
    setActive(part("slotTable"), "", true);
    setActive(part("Panel2"), "", true);
}

// The toggle's sprite is the only record of which page is open: xk_16 means the odds, xk_15 the
// rules. Closing the table does not touch it, so the page last seen is there when it opens again.
void SlotMachineView::keyChange() {
    auto* toggle = kParts.comp<engine::Image>(node(), "slotTable/bg/toggle");
    if (!toggle) return;
    const bool toRules = toggle->sprite == "Sprite/UI/xk/xk_16";
    nodes::setSprite(part("slotTable/bg/title"),
                     toRules ? "Sprite/UI/Slot/rules" : "Sprite/UI/Slot/title_odds");
    setText(part("slotTable/bg/title/Text"), "", toRules ? "RULES" : "ODDS");
    toggle->setSprite(toRules ? "Sprite/UI/xk/xk_15" : "Sprite/UI/xk/xk_16");
    // The pages slide side by side. Going to the rules, the table moves from 0 to -760 and the
    // rules from 760 to 0; going back reverses both.
    if (engine::Node* page = part("slotTable/bg/bg2/table"))
        engine::Tweens::moveLocalX(page, toRules ? -760.0f : 0.0f, 0.5f);
    if (engine::Node* page = part("slotTable/bg/bg2/rule"))
        engine::Tweens::moveLocalX(page, toRules ? 0.0f : 760.0f, 0.5f);
}

void SlotMachineView::keyCloseTable() {
    click();
    setActive(part("slotTable"), "", false);
    setActive(part("Panel2"), "", false);
}

void SlotMachineView::keyShop(int idx) {
    click();
    engine::Node* shop = engine::Templates::instantiate(shopView::kTemplate, node());
    if (!shop) return;
    shop->setLocalScale({1, 1, 1});
    if (auto* view = shop->getComponent<shopView>()) {
        view->keyChange(idx, false);
        engine::Ref<SlotMachineView> self(this);
        view->mCloseCallback = [self] {
            // PlayerData holds the payout from the moment a spin is settled, so a refresh during a
            // spin would give the win away. backToIdle updates the counter in that case.
            if (self && !self->spinning_) self->refreshMoney(PlayerData::Money());
        };
    }
}

void SlotMachineView::keyExit() {
    click();
    // Puts the level music back in place of slot_bgm, which start began on the same player.
    AudioManager::playMusic(AudioManager::m_commonPlayer, "bgm_level");
    node()->destroy();
}

// The looped state of the machine: "1" while idle, "2" while the reels run, "3" once they have
// stopped.
void SlotMachineView::machine(const char* animation) {
    if (animeMask) animeMask->setAnimation(0, animation, true);
}

// Uses the window's own audio source, which lets stopLoop end the rolling sound without reaching
// into AudioManager.
void SlotMachineView::playLoop(const char* name) {
    if (!AudioManager::m_soundEnable || !ads) return;
    ads->clip = std::string("audio/") + name;
    ads->loop = true;
    ads->setVolume(1);
    ads->play();
}

void SlotMachineView::stopLoop() {
    if (ads) ads->stop();
}
