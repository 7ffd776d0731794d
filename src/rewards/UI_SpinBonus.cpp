/*
 * Runs the prize wheel: builds its cells, takes payment for a turn, spins to a result that is
 * already decided and then reveals it. A press or a confirmed purchase leads to turn, where
 * SpinWheel::settle fixes the outcome, and rotateSpin, reveal, setRewardDelayEffect, flyRewards
 * and getScoreReward follow in that order as timed steps. shown_ carries the settled result
 * through these steps, and the amounts noted before settling let the counters hide the prize until
 * its reveal. The buttons are locked from the start of the turn until getScoreReward has finished.
 * Gift packs and ad tickets run beside this and refresh the same counters.
 */
#include "rewards/UI_SpinBonus.h"

#include <algorithm>
#include <cmath>

#include "core/AudioManager.h"
#include "core/BroadcastCenter.h"
#include "core/DataBundle.h"
#include "core/EventTables.h"
#include "core/GameData.h"
#include "core/Global.h"
#include "core/Nodes.h"
#include "core/Parts.h"
#include "core/PriceText.h"
#include "core/WelcomeBubble.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/base/Settings.h"
#include "engine/template/Registry.h"
#include "engine/template/Templates.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "player/AdsScript.h"
#include "player/AttributionTokens.h"
#include "player/NativeMethd.h"
#include "player/PlayerData.h"
#include "rewards/UI_GeneralRewardWindow.h"
#include "shop/OfferPurchase.h"
#include "shop/UI_CommonGiftWnd.h"

static engine::Registrar<UI_SpinBonus> registerSpinBonus("UI_SpinBonus", [](auto& t) {
    t.handler("keyPointToStartSpin", &UI_SpinBonus::keyPointToStartSpin);
    t.handler("keyAds", &UI_SpinBonus::keyAds);
    t.handler("closePanel", &UI_SpinBonus::closePanel);
});

using nodes::at;
using nodes::comp;
using nodes::setActive;
using nodes::setInteractable;
using nodes::setText;

namespace {

// From the window's top node; the wheel's cells and the milestone rewards are copies, their parts
// looked up in each copy.
constexpr size_t kJackpotSlots = 2;

// The milestones' items and the wheel's cells are copies of their own templates.
const PartList kMilestoneParts("UI_SpinBonus milestone", UI_SpinBonus::kMilestoneTemplate, "",
                               {"icon", "icon/num"});
const PartList kCellParts("UI_SpinBonus cell", UI_SpinBonus::kCellTemplate, "",
                          {"icon", "Text", "giftIcon"});
// The two timed packs of the gift column show their time left.
const PartList kTimedPacks[] = {
    {"UI_SpinBonus timed pack 1", UI_SpinBonus::kTemplate, "MainPanel/group_gift/1", {"Text"}},
    {"UI_SpinBonus timed pack 2", UI_SpinBonus::kTemplate, "MainPanel/group_gift/2", {"Text"}}};
// The message dialog its messages open.
const PartList kDialogParts = welcome_bubble::parts("UI_SpinBonus dialog");
const PartList kParts("UI_SpinBonus", UI_SpinBonus::kTemplate, "",
                      {"MainPanel",
                       "MainPanel/group_gift",
                       "MainPanel/spinTableBg/spinTable",
                       "MainPanel/sipne_light",
                       "MainPanel/eff_pointer",
                       "MainPanel/eff_get",
                       "MainPanel/spinTableBg/eff_enter",
                       "MainPanel/panel_score",
                       "MainPanel/panel_score/Text",
                       "MainPanel/panel_score/img_val_1",
                       "MainPanel/panel_score/img_val_2",
                       "MainPanel/panel_score/img_val_3",
                       "MainPanel/panel_score/img_val_4",
                       "MainPanel/panel_score/img_val_5",
                       "MainPanel/panel_score/group_reward",
                       "MainPanel/panel_score/group_reward/0",
                       "MainPanel/panel_score/group_reward/1",
                       "MainPanel/panel_score/group_reward/2",
                       "MainPanel/panel_score/group_reward/3",
                       "MainPanel/panel_score/group_reward/4",
                       "MainPanel/img_Jackpot/0",
                       "MainPanel/img_Jackpot/0/num",
                       "MainPanel/img_Jackpot/1",
                       "MainPanel/img_Jackpot/1/num",
                       "MainPanel/AddRatio",
                       "MainPanel/AddRatio/Reduce",
                       "MainPanel/AddRatio/Reduce/Image",
                       "MainPanel/AddRatio/Add",
                       "MainPanel/AddRatio/Add/Image",
                       "MainPanel/AddRatio/RatioNum/Text",
                       "MainPanel/btn_rotate",
                       "MainPanel/btn_rotate/free",
                       "MainPanel/btn_rotate/ticket",
                       "MainPanel/btn_rotate/ticket/num",
                       "MainPanel/btn_rotate/cost",
                       "MainPanel/btn_rotate/cost/num",
                       "MainPanel/btn_ads",
                       "MainPanel/btn_ads/Text",
                       "Title",
                       "Title/btnExit",
                       "Title/moneyBg",
                       "Title/moneyBg/Text",
                       "Title/moneyBg/icon",
                       "Title/chipBg",
                       "Title/chipBg/Text",
                       "Title/chipBg/icon",
                       "Title/ticketBg",
                       "Title/ticketBg/Text",
                       "Title/ticketBg/icon",
                       "Title/itemBg",
                       "Title/itemBg/Text",
                       "Title/itemBg/icon",
                       "Title/itemBg/itemCount/0/Text",
                       "Title/itemBg/itemCount/1/Text",
                       "Title/itemBg/itemCount/2/Text",
                       "Title/itemBg/itemCount/3/Text",
                       "Title/itemBg/itemCount/4/Text",
                       "Title/itemBg/itemCount/5/Text",
                       "Title/itemBg/itemCount/6/Text",
                       "Title/itemBg/itemCount/7/Text",
                       "Title/itemBg/itemCount/8/Text",
                       "Title/itemBg/itemCount/9/Text"});

constexpr const char* kAdsLimitText =
    "You have received 3 rewards today,please try again tomorrow.";
constexpr const char* kNoAdsText = "There are currently no ads to watch,please try again later.";
// The wheel's ad event token for the attribution service.
constexpr const char* kAdsToken = "w7spn2";
// Shop ids in the order of the gift column: child 0 opens 123, child 1 opens 124, child 2 opens
// 125. popGift and buySuccess count on this order too, so ids and children have to change
// together.
constexpr int kSpinPacks[] = {123, 124, 125};

void click() {
    AudioManager::playAudio("se_click");
}

void event(const std::string& name) {
    NativeMethd::onEvent(name, "param,1");
}

std::string times(int n) {
    return "x" + std::to_string(n);
}

int powerUpTotal() {
    int sum = 0;
    // Adds up at most ten kinds and stops earlier when the list is shorter.
    for (size_t k = 0; k < 10 && k < PlayerData::mItemNum.size(); ++k)
        sum += PlayerData::mItemNum[k];
    return sum;
}

std::string iconOf(int id) {
    const reward* row = GameData::mRewardTable.find(id);
    // An id without a table row gives an empty name, so callers need no null check.
    return row ? row->icon : std::string();
}

void tint(engine::Node* base, std::string_view path, engine::Color c) {
    if (auto* img = comp<engine::Image>(base, path)) img->color = c;
}

engine::Vec3 uniform(float s) {
    return {s, s, 1};
}

}  // namespace

// The window opens under the given parent and is then set to position zero and rotation zero.
// Callers have to handle null, which comes back when no window was opened.
UI_SpinBonus* UI_SpinBonus::showDialog(engine::Node* parent) {
    UI_SpinBonus* w = nodes::openWindow<UI_SpinBonus>(kTemplate, parent);
    if (w) {
        w->node()->setLocalPosition({0, 0, 0});
        w->node()->setLocalRotationZ(0);
    }
    return w;
}

void UI_SpinBonus::findElements() {
    engine::Node* self = node();
    m_root = part("MainPanel");
    m_giftParent = part("MainPanel/group_gift");
    m_turnTable = part("MainPanel/spinTableBg/spinTable");
    m_effLight = part("MainPanel/sipne_light");
    m_effPointer = part("MainPanel/eff_pointer");
    m_effEnter = part("MainPanel/spinTableBg/eff_enter");
    m_panelScore = part("MainPanel/panel_score");
    m_ratioPanel = part("MainPanel/AddRatio");
    m_middleBtn = part("MainPanel/btn_rotate");
    m_adsButton = part("MainPanel/btn_ads");
    m_title = part("Title");
    m_aduioSource = self->getComponent<engine::AudioSource>();
    // The spinning sound needs a source of its own that can loop and be stopped, so one is added
    // when the template brings none.
    if (!m_aduioSource) m_aduioSource = self->addComponent<engine::AudioSource>();
}

engine::Node* UI_SpinBonus::part(std::string_view path) const {
    return kParts.at(node(), path);
}

engine::Node* UI_SpinBonus::titlePart(std::string_view path) const {
    return part("Title/" + std::string(path));
}

void UI_SpinBonus::start() {
    // Has to come first: the lines below and the entry routine work on the references it fills,
    // and a null one is skipped without notice.
    findElements();
    AudioManager::playMusic(AudioManager::m_commonPlayer, "spin_bgm");
    // These three start at scale 0 because entry() grows them back to 1 at its own times.
    for (engine::Node* n : {m_panelScore.get(), m_ratioPanel.get(), m_middleBtn.get()})
        if (n) n->setLocalScale(uniform(0));
    if (m_title) m_title->setActive(false);
    if (m_giftParent) m_giftParent->setActive(false);
    setText(part("MainPanel/btn_ads/Text"), "",
            "Free x" + std::to_string(PlayerData::spinBonusDailyVideo));
    bindButtons();
    flushScoreUI();
    flushTitle();
    initData();
    // Locks the buttons before the entry routine starts; its last line unlocks them, so no turn
    // can begin while the window is still building up.
    disableBtn();
    PlayerData::setCountTime();
    startRoutine(entry());
    setRotateBtn();
    // True stands for the first fill: initData has just made the cells, so they are not made again
    // with a fade.
    flushAfterRatio(true);
    // Tells onDestroy that there are listeners to remove; a window destroyed before start has
    // none.
    listening_ = true;
    zub::BroadcastCenter::addListener(Global::BUY_SUCCESS_NEW,
                                      zub::BroadcastListener(this, &UI_SpinBonus::buySuccess));
    zub::BroadcastCenter::addListener(Global::SHOW_CHIPTEXT_ANIMA,
                                      zub::BroadcastListener(this, &UI_SpinBonus::showTextAnima));
    zub::BroadcastCenter::addListener(Global::SHOW_COINTEXT_ANIMA,
                                      zub::BroadcastListener(this, &UI_SpinBonus::showTextAnima));
}

void UI_SpinBonus::onDestroy() {
    Global::isOpenUIPanel = false;
    // An ad may still be running when the window goes. Its callback is withdrawn by the id kept in
    // adsVideoId_, so no entry for this window is left in the list.
    if (adsPending_) AdsScript::mVideoCallback.remove(static_cast<int>(adsVideoId_));
    if (!listening_) return;
    zub::BroadcastCenter::removeListener(Global::BUY_SUCCESS_NEW,
                                         zub::BroadcastListener(this, &UI_SpinBonus::buySuccess));
    zub::BroadcastCenter::removeListener(
        Global::SHOW_CHIPTEXT_ANIMA, zub::BroadcastListener(this, &UI_SpinBonus::showTextAnima));
    zub::BroadcastCenter::removeListener(
        Global::SHOW_COINTEXT_ANIMA, zub::BroadcastListener(this, &UI_SpinBonus::showTextAnima));
}

void UI_SpinBonus::bindButtons() {
    // The handlers capture a Ref and test it, so a tap that arrives after the window is gone does
    // nothing.
    engine::Ref<UI_SpinBonus> self(this);
    nodes::onTap(part("MainPanel/btn_ads"), "", [self] {
        if (!self) return;
        self->keyAds();
        event("video_spin_tap");
    });
    nodes::onTap(part("MainPanel/btn_rotate"), "", [self] {
        if (!self) return;
        self->keyPointToStartSpin();
        if (engine::Node* b = self->m_middleBtn.get()) {
            // The button dips to 0.7 and springs back to 1 on any tap, even one that starts no
            // turn. The second tween starts 0.2 seconds later, so the node is held by a NodeRef
            // and checked again.
            engine::Tweens::scale(b, 0.7f, 0.2f)
                .setEase(engine::Ease::OutBack)
                .onComplete([ref = engine::NodeRef(b)] {
                    if (ref) engine::Tweens::scale(ref.get(), 1.0f, 0.2f);
                });
        }
    });
    nodes::onTap(part("Title/btnExit"), "", [self] {
        if (self) self->closePanel();
    });
    nodes::onTap(part("MainPanel/AddRatio/Reduce"), "", [self] {
        click();
        if (self) self->changeRatio(false);
    });
    nodes::onTap(part("MainPanel/AddRatio/Add"), "", [self] {
        click();
        if (self) self->changeRatio(true);
    });
    // Binds as many gifts as there are both children and pack ids. False marks the pack as opened
    // by a tap, not by popGift.
    if (engine::Node* gifts = m_giftParent.get())
        for (size_t k = 0; k < gifts->children().size() && k < std::size(kSpinPacks); ++k)
            nodes::onTap(gifts->children()[k], "", [self, id = kSpinPacks[k]] {
                if (self) self->openSpinPack(id, false);
            });
}

// --- displays ---

void UI_SpinBonus::flushTitle() {
    setText(titlePart("moneyBg/Text"), "", std::to_string(PlayerData::Money()));
    setText(titlePart("chipBg/Text"), "", std::to_string(PlayerData::Chip()));
    setText(titlePart("ticketBg/Text"), "", std::to_string(PlayerData::Ticket()));
    for (int k = 0; k < 10; ++k)
        setText(titlePart("itemBg/itemCount/" + std::to_string(k) + "/Text"), "",
                "x " + std::to_string(PlayerData::mItemNum[static_cast<size_t>(k)]));
    setText(titlePart("itemBg/Text"), "", std::to_string(powerUpTotal()));
}

void UI_SpinBonus::flushScoreUI() {
    // Marks are numbered from 1, so a result of 3 lights the first three and switches the rest
    // off.
    const int lit = SpinWheel::marksShown(PlayerData::m_spinScoreNum);
    for (int k = 1; k <= SpinWheel::kMilestones; ++k)
        setActive(part("MainPanel/panel_score/img_val_" + std::to_string(k)), "", k <= lit);
    setText(
        part("MainPanel/panel_score/Text"), "",
        std::to_string(PlayerData::m_spinScoreNum) + "/" + std::to_string(Global::m_spinScoreMax));
}

void UI_SpinBonus::initData() {
    m_scoreData = SpinWheel::milestones();
    for (size_t j = 0; j < m_scoreData.size() && j < SpinWheel::kMilestones; ++j) {
        // Milestones fill the slots from the far end: with five of them, the first goes to slot 4
        // and the last to slot 0.
        engine::Node* slot = part("MainPanel/panel_score/group_reward/" +
                                  std::to_string(SpinWheel::kMilestones - 1 - j));
        if (!slot) continue;
        for (const RewardStruct& r : m_scoreData[j]->m_rewards) {
            engine::Node* item = engine::Templates::instantiate(kMilestoneTemplate, slot);
            if (!item) continue;
            // The slot's small cut of the icon, at the slot template's size.
            kMilestoneParts.setSprite(item, "icon", iconOf(r.m_id) + "_s");
            kMilestoneParts.setText(item, "icon/num", times(r.m_num));
        }
    }
    // No fade here: the wheel itself comes into view later, in entry().
    spawnItem(false);
}

// Rebuilds the wheel from the reward table at the current ratio. Cells are created in table order,
// and reveal relies on that when it uses the drawn row's number as a child index.
void UI_SpinBonus::spawnItem(bool isAnim) {
    engine::Node* table = m_turnTable.get();
    if (!table) return;
    auto children = table->children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) (*it)->destroy();
    const auto& rows = GameData::mSpinBonusRewards;
    for (size_t i = 0; i < rows.size() && i < SpinWheel::kCells; ++i) {
        engine::Node* cell = engine::Templates::instantiate(kCellTemplate, table);
        if (!cell) return;
        // Cell 0 sits at the top and the others follow clockwise. A cell at 90 degrees lands at
        // (radius, 0), to the right of the centre, and is turned by -90 so that its foot points to
        // the middle.
        const float a = angleUnit * static_cast<float>(i);
        const float rad = a * static_cast<float>(M_PI) / 180.0f;
        cell->setLocalPosition({radius * std::sin(rad), radius * std::cos(rad), 0});
        cell->setLocalRotationZ(-a);
        const RewardList& list = rows[i].m_rewardList;
        // A cell with one reward shows its icon and amount; one with several shows the gift
        // picture and no amount.
        const bool single = list.size() == 1;
        kCellParts.setActive(cell, "icon", single);
        kCellParts.setActive(cell, "Text", single);
        kCellParts.setActive(cell, "giftIcon", !single);
        if (single) {
            const RewardStruct& r = list[0];
            kCellParts.setSprite(cell, "icon", iconOf(r.m_id));
            // The amount is what a turn at this ratio would pay: a reward of 2 at ratio 5 shows
            // 10. Ids up to 10 get a fixed icon size and an x before the number, so id 3 reads x10
            // while id 11 reads 10.
            const int n = r.m_num * m_curRatio;
            if (r.m_id <= 10) {
                if (auto* rt = engine::RectTransform::of(kCellParts.at(cell, "icon")))
                    rt->sizeDelta = {56, 53};
                kCellParts.setText(cell, "Text", times(n));
            } else {
                kCellParts.setText(cell, "Text", std::to_string(n));
            }
        }
        if (!isAnim) continue;
        // The cells appear one after another: cell 4 starts at 0.4 seconds and is fully visible at
        // 0.7. Alpha is set to 0 beforehand, or each cell would stand there at full strength until
        // its delay had passed.
        const float delay = 0.1f * static_cast<float>(i);
        for (const char* part : {"icon", "giftIcon"})
            if (auto* img = kCellParts.comp<engine::Image>(cell, part)) {
                img->color.a = 0;
                engine::Tweens::fade(img, 1, 0.3f).setDelay(delay);
            }
        if (auto* t = kCellParts.comp<engine::Text>(cell, "Text")) {
            t->color.a = 0;
            engine::Tweens::fade(t, 1, 0.3f).setDelay(delay);
        }
    }
}

// Brings everything that depends on the ratio up to date: button state, jackpot amounts, ratio
// number, arrow colours and price. After a ratio change it also rebuilds the cells, since their
// amounts are multiplied by it.
void UI_SpinBonus::flushAfterRatio(bool isEnterPanel) {
    setRotateBtn();
    if (!GameData::mSpinBonusRewards.empty()) {
        // The first table row is the jackpot; rotateSpin uses the same rule when it logs cell 0.
        const RewardList& jackpot = GameData::mSpinBonusRewards[0].m_rewardList;
        // The jackpot shows as many of its rewards as it has slots.
        for (size_t k = 0; k < jackpot.size() && k < kJackpotSlots; ++k) {
            const std::string slot = "MainPanel/img_Jackpot/" + std::to_string(k);
            nodes::setSprite(part(slot), iconOf(jackpot[k].m_id));
            setText(part(slot + "/num"), "", times(jackpot[k].m_num * m_curRatio));
        }
    }
    setText(part("MainPanel/AddRatio/RatioNum/Text"), "", std::to_string(m_curRatio));
    if (!isEnterPanel) spawnItem(true);
    const engine::Color white{1, 1, 1, 1};
    // The arrows are greyed at the ends of the range, Reduce at ratio 1 and Add at ratio 10. This
    // is colour alone; a press at the end is stopped in changeRatio.
    tint(part("MainPanel/AddRatio/Reduce"), "", m_curRatio == 1 ? m_btnBgColor : white);
    tint(part("MainPanel/AddRatio/Reduce/Image"), "", m_curRatio == 1 ? m_btnColor : white);
    tint(part("MainPanel/AddRatio/Add"), "", m_curRatio == 10 ? m_btnBgColor : white);
    tint(part("MainPanel/AddRatio/Add/Image"), "", m_curRatio == 10 ? m_btnColor : white);
    // The price is written even while its label is hidden, so it is right when setRotateBtn
    // switches to it.
    if (const shopItem* offer = GameData::mShopList.find(SpinWheel::offerFor(m_curRatio)))
        setText(part("MainPanel/btn_rotate/cost/num"), "", dollarPrice(offer->price));
}

// Shows exactly one of three labels: free turn first, then tickets, then the price. At ratio 5
// without a free turn, five tickets show x5 and four tickets show the price. The labels decide
// nothing: a press asks SpinWheel::paymentFor again.
void UI_SpinBonus::setRotateBtn() {
    const bool free = SpinWheel::hasFreeTurn(m_curRatio);
    const bool tickets = !free && PlayerData::Ticket() >= m_curRatio;
    setActive(part("MainPanel/btn_rotate/free"), "", free);
    setActive(part("MainPanel/btn_rotate/ticket"), "", tickets);
    setActive(part("MainPanel/btn_rotate/cost"), "", !free && !tickets);
    if (tickets) setText(part("MainPanel/btn_rotate/ticket/num"), "", times(m_curRatio));
}

void UI_SpinBonus::changeRatio(bool up) {
    const int next = SpinWheel::stepRatio(m_curRatio, up);
    // An unchanged ratio means that the end of the range was reached; returning here saves
    // rebuilding the wheel and replaying its fade.
    if (next == m_curRatio) return;
    m_curRatio = next;
    flushAfterRatio(false);
}

// Locks or unlocks the controls together, the exit included, so the player cannot leave through it
// during a turn.
void UI_SpinBonus::setButtons(bool on) {
    buttonsOn_ = on;
    for (const char* path : {"MainPanel/btn_ads", "MainPanel/btn_rotate", "Title/btnExit",
                             "MainPanel/AddRatio/Reduce", "MainPanel/AddRatio/Add"})
        setInteractable(part(path), "", on);
    if (engine::Node* gifts = m_giftParent.get())
        for (engine::Node* g : gifts->children()) setInteractable(g, "", on);
}

// --- entry ---

engine::Routine UI_SpinBonus::entry() {
    // The routine runs for 2.7 seconds: the enter effect at 0.1, the wheel at 0.6, score and ratio
    // panels at 1.0, the turn button, title, gifts and ad button at 2.2, and the unlocking at the
    // end.
    co_await engine::WaitSeconds{0.1};
    if (m_effEnter) m_effEnter->setActive(true);
    co_await engine::WaitSeconds{0.5};
    if (m_turnTable && m_turnTable->parent()) m_turnTable->parent()->setActive(true);
    co_await engine::WaitSeconds{0.4};
    for (engine::Node* n : {m_panelScore.get(), m_ratioPanel.get()})
        if (n) engine::Tweens::scale(n, 1.0f, 0.5f).setEase(engine::Ease::OutBack);
    co_await engine::WaitSeconds{1.2};
    if (m_middleBtn)
        engine::Tweens::scale(m_middleBtn.get(), 1.0f, 0.5f).setEase(engine::Ease::OutBack);
    if (auto* fx = m_effEnter ? m_effEnter->getComponent<engine::Image>() : nullptr)
        engine::Tweens::fade(fx, 0, 0.5f).onComplete([ref = engine::NodeRef(m_effEnter.get())] {
            if (ref) ref->setActive(false);
        });
    // Reads the resting place first, moves the part off by the given offset and lets it glide
    // back. The part must be at rest when this is called, as its current position becomes the
    // target.
    auto slideIn = [](engine::Node* n, engine::Vec2 from) {
        auto* rt = engine::RectTransform::of(n);
        if (!rt) return;
        const engine::Vec2 home = rt->anchoredPosition();
        rt->setAnchoredPosition(home + from);
        engine::Tweens::anchorPos(rt, home, 0.5f).setEase(engine::Ease::OutBack);
    };
    if (m_title) {
        m_title->setActive(true);
        slideIn(m_title.get(), {0, 300});
    }
    if (m_giftParent) {
        m_giftParent->setActive(true);
        slideIn(m_giftParent.get(), {-600, 0});
    }
    if (m_adsButton) {
        // With no ad tickets left for the day the button stays hidden, and the slide is skipped.
        m_adsButton->setActive(PlayerData::spinBonusDailyVideo > 0);
        if (m_adsButton->activeSelf()) slideIn(m_adsButton.get(), {600, 0});
    }
    if (m_effPointer) m_effPointer->setActive(true);
    if (m_effLight) m_effLight->setActive(true);
    co_await engine::WaitSeconds{0.5};
    // The wait before this is as long as the slides, so the buttons work once their parts have
    // arrived.
    enableBtn();
}

// --- a turn ---

void UI_SpinBonus::keyPointToStartSpin() {
    click();
    // A turn is refused before anything is paid while the wheel still turns.
    if (mIsRotate || closing_) return;
    // Asked afresh at the press, since tickets and free turns may have changed since the label was
    // drawn. An offer starts only the purchase here, and the wheel stays still until buySuccess.
    const SpinWheel::Pay pay = SpinWheel::paymentFor(m_curRatio);
    if (pay == SpinWheel::Pay::Offer) {
        // The turn comes with the offer's "buy_success_new" once the store has confirmed it.
        purchase_.start(this, SpinWheel::offerFor(m_curRatio));
    } else {
        turn(pay, m_curRatio);
    }
    setRotateBtn();
}

// Settles the turn first and animates afterwards. The balances are noted before settle changes
// them, because they are what the counters show during the spin and where the count-up begins.
void UI_SpinBonus::turn(SpinWheel::Pay pay, int32_t ratio) {
    mMoneyNum = PlayerData::Money();
    mChipNum = PlayerData::Chip();
    mItemNum = powerUpTotal();
    ticketsBefore_ = PlayerData::Ticket();
    std::optional<SpinWheel::Turn> settled =
        SpinWheel::settle(pay, ratio, engine::Random::global());
    // Without a settled result nothing spins and the buttons stay as they were; just the label is
    // refreshed.
    if (!settled) {
        setRotateBtn();
        return;
    }
    if (pay == SpinWheel::Pay::Free) event("spin_by_free");
    if (pay == SpinWheel::Pay::Tickets)
        event(ratio == 1 ? "spin_by_once" : ratio == 5 ? "spin_by_five" : "spin_by_ten");
    // The price of the turn shows at once, the prize later. With 12 tickets at ratio 5 the counter
    // reads 7 during the spin, even if the turn itself has won more tickets.
    if (pay == SpinWheel::Pay::Tickets) ticketsBefore_ -= ratio;
    // A bought turn brings the ratio of its offer, which may not be the one selected when the
    // confirmation arrives. The event name in rotateSpin is built from this field.
    m_curRatio = ratio;
    disableBtn();
    rotateSpin(*settled);
}

// Until the reveal the counters show what the player had before the prize.
void UI_SpinBonus::showBeforeTurn() {
    setText(titlePart("moneyBg/Text"), "", std::to_string(mMoneyNum));
    setText(titlePart("chipBg/Text"), "", std::to_string(mChipNum));
    setText(titlePart("itemBg/Text"), "", std::to_string(mItemNum));
    setText(titlePart("ticketBg/Text"), "", std::to_string(ticketsBefore_));
}

void UI_SpinBonus::rotateSpin(const SpinWheel::Turn& settled) {
    // Stays set until reveal. Meanwhile a press is refused, and a purchase confirmed in this time
    // is paid out without a second spin.
    mIsRotate = true;
    shown_ = settled;
    SpinWheel::countSpin();
    showBeforeTurn();
    playLoop("spin_round");
    AudioManager::playAudio("slot_spin_button");
    if (auto* fx = comp<engine::SkeletonAnimation>(m_effPointer.get(), ""))
        fx->setAnimation(0, "1", true);
    const int i = settled.cell;
    // At ratio 5, cell 0 is logged as spin_bet5_Jackpot and cell 3 as spin_bet5_Free_3.
    NativeMethd::onEvent(
        i == 0 ? "spin_bet" + std::to_string(m_curRatio) + "_Jackpot"
               : "spin_bet" + std::to_string(m_curRatio) + "_Free_" + std::to_string(i),
        "param,1");
    m_curAngle = SpinWheel::restingAngle(settled.angle);
    engine::Ref<UI_SpinBonus> self(this);
    // Runs when the wheel stops: it ends the loop sound and the pointer animation, plays the hit
    // effect, and leaves 0.7 seconds for it before the prize is revealed.
    auto landed = [self, i] {
        if (!self) return;
        self->stopLoop();
        if (auto* fx = comp<engine::SkeletonAnimation>(self->m_effPointer.get(), ""))
            fx->clearTracks();
        if (engine::Node* get = self->part("MainPanel/eff_get")) {
            get->setActive(true);
            if (auto* fx = get->getComponent<engine::SkeletonAnimation>())
                fx->setAnimation(0, "1", false);
        }
        AudioManager::playAudio("slot_machine_stop");
        self->excuteDelay(0.7f, [self, i] {
            if (self) self->reveal(i);
        });
    };
    // Without a wheel node there is nothing to turn, so the landing step runs directly and the
    // prize is still shown.
    if (!m_turnTable) return landed();
    engine::Tweens::rotateZ(m_turnTable.get(), settled.angle, 6.0f)
        .setEase(engine::Ease::InOutCubic)
        .onComplete(landed);
}

void UI_SpinBonus::reveal(int cell) {
    AudioManager::playAudio("dailyreward_popup");
    engine::Node* table = m_turnTable.get();
    // Looks up the picture in the drawn cell, the icon for a single reward and the gift for
    // several, by the same test as in spawnItem. A wheel with too few children gives null, and the
    // copy is left out while the turn goes on.
    engine::Node* icon =
        table && cell < static_cast<int>(table->children().size())
            ? kCellParts.at(
                  table->children()[static_cast<size_t>(cell)],
                  GameData::mSpinBonusRewards[static_cast<size_t>(cell)].m_rewardList.size() == 1
                      ? "icon"
                      : "giftIcon")
            : nullptr;
    if (icon && m_root) {
        // The copy hangs under the main panel and not under the wheel, so it is free of the
        // wheel's rotation and can stand upright at its centre.
        engine::Node* copy = engine::Templates::clone(icon, m_root.get());
        copy->setName("centerTrs");
        copy->setActive(true);
        copy->setLocalRotationZ(0);
        const engine::Vec3 centre =
            table->parent() ? table->parent()->localPosition() : engine::Vec3{};
        copy->setLocalPosition(centre);
        copy->setLocalScale(uniform(1));
        // Two yoyo loops of 0.8 seconds take the copy up to 1.5 and back to 1.
        engine::Tweens::scale(copy, 1.5f, 0.8f).setLoops(2, engine::LoopType::Yoyo);
        centerTrs_ = copy;
    }
    setRewardDelayEffect();
    mIsRotate = false;
}

void UI_SpinBonus::setRewardDelayEffect() {
    setText(titlePart("moneyBg/Text"), "", std::to_string(mMoneyNum));
    setText(titlePart("chipBg/Text"), "", std::to_string(mChipNum));
    engine::Ref<UI_SpinBonus> self(this);
    // Gives the enlarged icon 1.2 seconds before the reward window covers it. By then the window
    // may be gone or the result dropped, so both are tested.
    excuteDelay(1.2f, [self] {
        if (!self || !self->shown_) return;
        self->m_rewardDic = self->shown_->rewards;
        // Granted when the turn was settled: the window only shows it.
        UI_GeneralRewardWindow* w = UI_GeneralRewardWindow::showBeerDialog(
            self->m_rewardDic,
            [self] {
                if (!self) return;
                // Once the player closes the reward window, the flyers start and the icon copy is
                // removed. The milestone step follows 1.5 seconds later, while the counters are
                // still running.
                self->flyRewards();
                if (self->centerTrs_) self->centerTrs_->destroy();
                self->invoke("getScoreReward", 1.5, [self] {
                    if (self) self->getScoreReward();
                });
            },
            false, false);
        if (!w) {
            self->flyRewards();
            self->getScoreReward();
        }
    });
}

// Sends icons from the wheel to the matching counter and runs that counter from the amount before
// the turn to the present one. The balances were changed at settling, so this is display alone.
void UI_SpinBonus::flyRewards() {
    if (!shown_) return;
    // Chooses the landing sound: one for a turn with a single kind of reward, another for several
    // kinds.
    const bool single = shown_->rewards.size() == 1;
    struct Counter {
        const char* target;
        int from, to;
        float seconds;
    };
    for (const auto& [id, n] : shown_->rewards) {
        Counter c{};
        if (id == 11)
            c = {"moneyBg", mMoneyNum, PlayerData::Money(), 1.5f};
        else if (id == 12)
            c = {"chipBg", mChipNum, PlayerData::Chip(), 1.5f};
        else if ((id >= 0 && id <= 10) || (id >= 13 && id <= 15))
            c = {"itemBg", mItemNum, powerUpTotal(), 0.2f};
        else
            continue;  // tickets and other prizes are on the counters already
        engine::Node* target = titlePart(std::string(c.target) + "/icon");
        // Coins and chips send eight icons whatever the amount. Items send one per piece within 1
        // to 8, so 3 pieces send three icons and 20 send eight.
        const int flyers = id == 11 || id == 12 ? 8 : std::clamp(n, 1, 8);
        for (int k = 0; k < flyers && target && m_root; ++k) {
            engine::Node* flyer =
                engine::Templates::instantiate("Prefabs/effect/spine_gold", node()->parent());
            if (!flyer) break;
            // Id 11 keeps the picture the flyer's template comes with; other rewards replace it
            // with their own icon.
            if (id != 11) nodes::setSprite(flyer, "", iconOf(id));
            if (m_turnTable && m_turnTable->parent())
                flyer->setPosition(m_turnTable->parent()->position());
            flyer->setLocalScale(uniform(0.6f));
            // Flyers set off together but take longer one by one: the first lands after 0.5
            // seconds, the eighth after 1.9.
            engine::Tweens::move(flyer, target->position(), 0.5f + 0.2f * static_cast<float>(k))
                .onComplete([ref = engine::NodeRef(flyer), single,
                             bounce = engine::NodeRef(titlePart(c.target))] {
                    if (ref) ref->destroy();
                    AudioManager::playAudio(single ? "item_fly_get" : "reward_fly_get");
                    if (bounce)
                        engine::Tweens::moveLocalY(bounce.get(), bounce->localPosition().y + 6,
                                                   0.15f)
                            .setLoops(2, engine::LoopType::Yoyo);
                });
        }
        mDelayTime = c.seconds;
        // The 0.5 second delay matches the landing of the first flyer, so the number starts to
        // move when the first icon arrives.
        countUp(comp<engine::Text>(titlePart(std::string(c.target) + "/Text"), ""), c.from, c.to,
                mDelayTime, 0.5f);
    }
    // Tickets have no flyers; their counter, held back since the start of the turn, jumps to the
    // true number here.
    setText(titlePart("ticketBg/Text"), "", std::to_string(PlayerData::Ticket()));
}

// Runs a number from one value to another after a delay; during the delay the label keeps its old
// text. The tween works in floats, so each step is rounded to a whole number. The label is held by
// a Ref because it may be destroyed before the tween ends.
void UI_SpinBonus::countUp(engine::Text* text, int from, int to, float seconds, float delay) {
    if (!text) return;
    engine::Ref<engine::Text> ref(text);
    engine::Tweens::value<float>(text, static_cast<float>(from), static_cast<float>(to), seconds,
                                 [ref](float v) {
                                     if (ref) ref->setText(std::to_string(std::lround(v)));
                                 })
        .setDelay(delay);
}

// The last step of a turn. It updates the score marks and, if the turn reached a milestone, shows
// that reward before the buttons come back. Resetting shown_ ends the turn's data on both paths.
void UI_SpinBonus::getScoreReward() {
    flushScoreUI();
    const int j = shown_ ? shown_->milestone : -1;
    if (j < 0) {
        shown_.reset();
        popGift();
        enableBtn();
        flushTitle();
        setRotateBtn();
        return;
    }
    // Milestones are counted from zero in the result and from one in the event, so milestone 0 is
    // logged as spin_claim_R1.
    event("spin_claim_R" + std::to_string(j + 1));
    engine::Ref<UI_SpinBonus> self(this);
    // Held back until the milestone window closes, so that no new turn or timed pack gets in its
    // way.
    auto done = [self] {
        if (!self) return;
        self->flushTitle();
        self->setRotateBtn();
        self->popGift();
        self->enableBtn();
    };
    // Copied out first, because the reset on the next line destroys the result that owns the map.
    // The last argument of the window call is false, so these rewards are shown and not added by
    // it.
    const RewardMap rewards = shown_->milestoneRewards;
    shown_.reset();
    if (!UI_GeneralRewardWindow::showBeerDialog(rewards, done, false, false)) done();
}

// --- spin packs ---

void UI_SpinBonus::popGift() {
    // Starts a timed pack when enough tickets have been used: 20 for the first, 50 for the second.
    // A call starts one at most, so if both are due the second waits for the next call.
    for (int k = 0; k < 2; ++k) {
        const auto i = static_cast<size_t>(k);
        // A date other than the minimum value means that the pack has been started, and it is
        // passed over here whether or not its 12 hours are over.
        const bool running = PlayerData::m_giftDatetime[i] != engine::DateTime::minValue();
        if (running || PlayerData::m_usedTicketList[i] < (k == 0 ? 20 : 50)) continue;
        PlayerData::m_giftDatetime[i] = engine::Clock::now();
        // The start time is saved before the pack opens, so the running time does not depend on
        // how the player leaves the pack.
        PlayerData::saveToFile();
        openSpinPack(kSpinPacks[k + 1], true);
        return;
    }
}

void UI_SpinBonus::openSpinPack(int shopId, bool timed) {
    // Packs opened by popGift come without a tap, so they get no click sound.
    if (!timed) click();
    UI_CommonGiftWnd* pack = UI_CommonGiftWnd::showDialog(shopId);
    if (!pack) return;
    engine::Ref<UI_SpinBonus> self(this);
    // A purchase in the pack can change balances and tickets, so the counters and the turn
    // button's label are refreshed when it closes.
    pack->mCloseCallBack.push_back([self, timed] {
        if (!self) return;
        self->flushTitle();
        if (timed) self->flushScoreUI();
        self->setRotateBtn();
    });
}

// Shows the timed packs while they run and keeps their countdown moving. Child 0 of the column has
// no time limit and is left alone; children 1 and 2 use the dates at index 0 and 1.
void UI_SpinBonus::update(float /*dt*/) {
    engine::Node* gifts = m_giftParent.get();
    if (!gifts) return;
    const engine::DateTime now = engine::Clock::now();
    for (size_t k = 1; k <= std::size(kTimedPacks) && k < gifts->children().size(); ++k) {
        engine::Node* g = gifts->children()[k];
        // A pack runs for 12 hours from its start: one started at 09:00 is shown until just before
        // 21:00.
        const engine::DateTime ends = PlayerData::m_giftDatetime[k - 1].addHours(12);
        const bool running =
            PlayerData::m_giftDatetime[k - 1] != engine::DateTime::minValue() && now < ends;
        // Switches the node only when its state differs, as this runs on each update.
        if (g->activeSelf() != running) g->setActive(running);
        if (running)
            kTimedPacks[k - 1].setText(g, "Text", Global::flushTime(ends - now, countTime));
    }
}

void UI_SpinBonus::buySuccess(const std::string& /*key*/, zub::DataBundle* db) {
    const int id = db ? db->getValue<int>("payidx", -1) : -1;
    if (id == 124 || id == 125) {
        // The distance from 123 is the place in the column: 124 hides child 1 and 125 hides child
        // 2.
        if (engine::Node* gifts = m_giftParent.get())
            if (gifts->children().size() > static_cast<size_t>(id - 123))
                gifts->children()[static_cast<size_t>(id - 123)]->setActive(false);
        return;
    }
    const int ratio = SpinWheel::ratioOfOffer(id);
    // Ratio 0 means that the id is not a wheel offer; the event also reports other purchases.
    if (ratio == 0 || closing_) return;
    if (mIsRotate) {
        // A turn bought while the wheel still turns is paid out at once, never dropped.
        if (auto settled =
                SpinWheel::settle(SpinWheel::Pay::Offer, ratio, engine::Random::global()))
            UI_GeneralRewardWindow::showBeerDialog(settled->rewards, nullptr, false, false);
        return;
    }
    turn(SpinWheel::Pay::Offer, ratio);
}

// --- ad tickets ---

void UI_SpinBonus::keyAds() {
    click();
    // The button can still be pressed after the day's last ad ticket, and the press is then
    // answered with a message.
    if (PlayerData::spinBonusDailyVideo <= 0) return showTipDialog(kAdsLimitText);
    if (!AdsScript::canplayVideo()) return;
    engine::Ref<UI_SpinBonus> self(this);
    // Takes out the callback of an earlier request before adding a new one, so a finished video is
    // not counted twice for this window.
    if (adsPending_) AdsScript::mVideoCallback.remove(static_cast<int>(adsVideoId_));
    adsPending_ = true;
    adsVideoId_ =
        static_cast<size_t>(AdsScript::mVideoCallback.add([self](bool ok, const std::string&) {
            if (self) self->adsCallBack(ok);
        }));
    // The event is sent just when the request reports success.
    if (AdsScript::RequestVideo("")) event("video_spin_see");
    AttributionTokens::send(kAdsToken);
}

void UI_SpinBonus::adsCallBack(bool success) {
    // The callback serves one video, so it removes itself first, whether the video succeeded or
    // not.
    if (adsPending_) AdsScript::mVideoCallback.remove(static_cast<int>(adsVideoId_));
    adsPending_ = false;
    if (!success) {
        ShowToast(engine::RectTransform::of(node()), kNoAdsText, 1, 1, 1, 1, "Sprite/img_toastbg",
                  20);
        return;
    }
    // Going from 1 to 0 leaves the button in place, and the next press shows the limit message.
    // The branch below catches a count that was already 0 when the video ended, so the stored
    // number does not go negative.
    PlayerData::spinBonusDailyVideo -= 1;
    if (PlayerData::spinBonusDailyVideo < 0) {
        PlayerData::spinBonusDailyVideo = 0;
        if (m_adsButton) m_adsButton->setActive(false);
    }
    // The count and the time are both set before saving, so they reach the file together.
    PlayerData::mLastSpinBounsTime = engine::Clock::now();
    PlayerData::saveToFile();
    engine::Settings::save();
    event("video_spin_after");
    setText(part("MainPanel/btn_ads/Text"), "",
            "Free x" + std::to_string(PlayerData::spinBonusDailyVideo));
    RewardMap ticket;
    // One piece of reward 17, the ticket. The window gets true as its last argument and so adds it
    // to the player; the counter and the button label follow when it closes.
    ticket.add(17, 1);
    engine::Ref<UI_SpinBonus> self(this);
    UI_GeneralRewardWindow::showBeerDialog(
        ticket,
        [self] {
            if (!self) return;
            setText(self->titlePart("ticketBg/Text"), "", std::to_string(PlayerData::Ticket()));
            self->setRotateBtn();
        },
        false, true);
}

// Serves both the chip and the coin event and tells them apart by the key. A bundle may set the
// delay and the duration, which are 1.5 seconds each otherwise; a delay of zero or less plays
// nothing.
void UI_SpinBonus::showTextAnima(const std::string& key, zub::DataBundle* db) {
    const float delay = db ? db->getValue<float>("delaytime", 1.5f) : 1.5f;
    mDelayTime = db ? db->getValue<float>("animatime", 1.5f) : 1.5f;
    if (delay <= 0) return;
    const bool chips = key == Global::SHOW_CHIPTEXT_ANIMA;
    const int now = chips ? PlayerData::Chip() : PlayerData::Money();
    // The balance already holds the new amount, so the start is taken as 500 below it: with 2300
    // chips the label counts from 1800 to 2300.
    countUp(comp<engine::Text>(titlePart(chips ? "chipBg/Text" : "moneyBg/Text"), ""), now - 500,
            now, mDelayTime, delay);
}

// --- dialogs, sounds, exit ---

void UI_SpinBonus::showTipDialog(const std::string& text) {
    // The dialog is placed beside this window under the same parent, and its close handler refers
    // to the dialog alone, so it works without the window.
    engine::Node* dialog =
        engine::Templates::instantiate(welcome_bubble::kTemplate, node()->parent());
    if (!dialog) return;
    kDialogParts.setActive(dialog, "catRightAnim", false);
    engine::Node* bg = kDialogParts.at(dialog, "bg");
    if (bg) {
        bg->setActive(true);
        bg->setLocalScale(uniform(0));
        engine::Tweens::scale(bg, 1.0f, 0.1f).setEase(engine::Ease::OutBack);
    }
    kDialogParts.setText(dialog, "bg/Text", text);
    if (engine::Node* cat = kDialogParts.at(dialog, "catRightAnim")) {
        // The resting place is read before the figure is moved 450 to the right, and the tween
        // brings it back there.
        const engine::Vec3 home = cat->localPosition();
        cat->setActive(true);
        cat->setLocalPosition(home + engine::Vec3{450, 0, 0});
        engine::Tweens::moveLocal(cat, home, 0.7f);
    }
    engine::Node* panel = kDialogParts.at(dialog, "Panel");
    if (!panel) return;
    auto* button = panel->getComponent<engine::Button>();
    // The whole panel acts as the close button and gets a Button component if it has none.
    if (!button) button = panel->addComponent<engine::Button>();
    button->onClick.add([ref = engine::NodeRef(dialog)] {
        if (!ref) return;
        engine::Node* bgNode = at(ref.get(), "bg");
        // A press while the box is still growing or already shrinking is ignored, so the closing
        // tweens are not started on top of another.
        if (bgNode && engine::Tweens::isTweening(bgNode)) return;
        if (auto* t = comp<engine::Image>(ref.get(), "bg/title")) t->setEnabled(false);
        if (engine::Node* cat = at(ref.get(), "catRightAnim"))
            engine::Tweens::moveBy(cat, {450, 0, 0}, 0.5f);
        if (bgNode) engine::Tweens::scale(bgNode, 0.0f, 0.1f);
        // The delay equals the 0.5 second slide of the figure, so the dialog goes when its slowest
        // part has left.
        ref->destroy(0.5f);
    });
}

void UI_SpinBonus::playLoop(const char* name) {
    // Stays silent when sound is off. The loop plays on the window's own source, so stopLoop ends
    // this sound without touching the music.
    if (!AudioManager::m_soundEnable || !m_aduioSource) return;
    m_aduioSource->clip = std::string("audio/") + name;
    m_aduioSource->loop = true;
    m_aduioSource->setVolume(1);
    m_aduioSource->play();
}

void UI_SpinBonus::stopLoop() {
    if (m_aduioSource) m_aduioSource->stop();
}

void UI_SpinBonus::excuteDelay(float seconds, std::function<void()> callback) {
    delayCall(seconds, std::move(callback));
}

void UI_SpinBonus::closePanel() {
    if (closing_) return;
    // Set before anything else, so a second press cannot start another exit, and presses or wheel
    // purchases during the slide start no turn.
    closing_ = true;
    click();
    Global::isOpenUIPanel = false;
    engine::Ref<UI_SpinBonus> self(this);
    auto finish = [self] {
        if (!self) return;
        AudioManager::playMusic(AudioManager::m_commonPlayer, "bgm_level");
        // The callback is moved into a local before it is called, and it runs before the node is
        // destroyed.
        if (auto back = std::move(self->m_closeBack)) back();
        self->node()->destroy();
    };
    // Without the main panel there is nothing to slide out, so the music change, the callback and
    // the destruction follow at once.
    if (!m_root) return finish();
    engine::Tweens::moveBy(m_root.get(), {0, -540, 0}, 0.5f)
        .setEase(engine::Ease::OutBack)
        .onComplete(finish);
}
