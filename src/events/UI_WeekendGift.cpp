/*
 * Runs the weekend window: start() finds the parts, lays out the bar and calls flushUI(), which
 * fills the paid rows and passes on to flushProgress(). That moves the bar to the current points
 * and starts receiveProgressReward(), a chain that claims due milestones one after another. An
 * ordinary step waits for its reward dialog, while a discount step goes through flushOff(), which
 * locks the buttons during the badge animation and then resumes the chain. Purchases and free
 * claims come back to flushUI() once their reward dialog is done, so new points take the same
 * path.
 */
#include "events/UI_WeekendGift.h"

#include <cmath>
#include <map>
#include <optional>
#include <utility>

#include "core/AudioManager.h"
#include "core/BroadcastCenter.h"
#include "core/DataBundle.h"
#include "core/GameData.h"
#include "core/Global.h"
#include "core/Nodes.h"
#include "core/Parts.h"
#include "core/PriceText.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/template/Registry.h"
#include "engine/template/Templates.h"
#include "engine/tween/Ease.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "events/ProgressGiftLook.h"
#include "player/NativeMethd.h"
#include "player/PlayerData.h"
#include "rewards/UI_GeneralRewardWindow.h"

static engine::Registrar<UI_WeekendGift> registerUI_WeekendGift("UI_WeekendGift");

namespace {

constexpr float kMoveSeconds = 0.5f;
constexpr float kOffscreenHeight = 500.f;
constexpr float kPanelHeight = -25.f;
// enterAnim() lowers the bar by this much and later raises it by the same amount, so the bar ends
// where the prefab put it.
constexpr float kBarDrop = 200.f;
// In tier order: flushOff() picks the badge by the tier's value less one.
constexpr const char* kBadgePaths[] = {"img_progressBg/img_02/icon", "img_progressBg/img_05/icon"};
constexpr const char* kPanel = "Panel/bg";
const PartList kWindowParts("UI_WeekendGift", UI_WeekendGift::kTemplate, "", {kPanel});
// From the panel.
const PartList kParts("UI_WeekendGift", UI_WeekendGift::kTemplate, kPanel,
                      {"anim_bg", "content", "countTime", "btn_exit", "img_progressBg",
                       "img_progressBg/img_totalVal/txt_Value", "img_progressBg/img_02/icon",
                       "img_progressBg/img_05/icon", "img_bg", "img_bg/img_val", "img_bg/img_off"});
const progress_gift_look::BarParts kBarParts("UI_WeekendGift", UI_WeekendGift::kTemplate,
                                             "Panel/bg/img_progressBg",
                                             "Panel/bg/img_progressBg/stepMark");
// The packs' rows, the free one first.
using namespace progress_gift_look::pack_row;
const std::vector<std::string_view> kRowPaths = {kReward, kGlow, kBuy, kPrice, kTag, kTagText};
const PartList kRowParts[] = {
    {"UI_WeekendGift free row", UI_WeekendGift::kTemplate, "Panel/bg/content/row0", kRowPaths},
    {"UI_WeekendGift row 1", UI_WeekendGift::kTemplate, "Panel/bg/content/row1", kRowPaths},
    {"UI_WeekendGift row 2", UI_WeekendGift::kTemplate, "Panel/bg/content/row2", kRowPaths}};
// Caps the row loops, so children of the content node beyond the listed rows are never matched
// with a missing part list.
constexpr size_t kRows = std::size(kRowParts);

// Rewards without an entry give nullopt, which leaves the size to addItem.
std::optional<engine::Vec2> iconSize(int32_t rewardId) {
    static const std::map<int32_t, engine::Vec2> sizes = {
        {108, {41.f, 40.f}}, {10, {38.85f, 37.1f}}, {13, {38.85f, 37.1f}}, {14, {38.85f, 37.1f}}};
    if (auto it = sizes.find(rewardId); it != sizes.end()) return it->second;
    return std::nullopt;
}

// Clears the container first, so filling it again on each flushUI() doesn't pile up icons. An
// unknown shop id therefore leaves it empty.
void fillRewards(engine::Node* container, int32_t shopId) {
    if (!container) return;
    progress_gift_look::clear(container);
    const shopItem* row = GameData::mShopList.find(shopId);
    if (!row) return;
    // Ids and amounts are paired by index up to the shorter list: three ids with two amounts show
    // two items.
    for (size_t k = 0; k < row->rewardIds.size() && k < row->rewardNums.size(); ++k)
        progress_gift_look::addItem(container, UI_WeekendGift::kItemTemplate, row->rewardIds[k],
                                    row->rewardNums[k], iconSize(row->rewardIds[k]), std::nullopt);
}

// The ids come in pairs, first and second pack, one pair for each price level: 140 and 141 are the
// two packs of the 0.8 level. Null means that the purchase sends no event.
const char* buyEvent(int32_t shopId) {
    switch (shopId) {
        case 138:
            return "weekend_P1_buy";
        case 139:
            return "weekend_P2_buy";
        case 140:
            return "weekend_P1_0.8_buy";
        case 141:
            return "weekend_P2_0.8_buy";
        case 142:
            return "weekend_P1_0.5_buy";
        case 143:
            return "weekend_P2_0.5_buy";
        default:
            return nullptr;
    }
}

void flushResources() {
    zub::BroadcastCenter::BoradCast(Global::FLUSH_RESOURCES);
}

}  // namespace

UI_WeekendGift* UI_WeekendGift::showDialog(engine::Node* parent) {
    return nodes::openWindow<UI_WeekendGift>(kTemplate, parent);
}

WeekOffVal UI_WeekendGift::getOffVal() const {
    return WeekendOffer::getOffVal(PlayerData::m_weekendItem);
}

// The answer depends on the current weekend points, so it is asked for afresh on each flush and
// not kept.
int32_t UI_WeekendGift::getShopItemId(int32_t id) const {
    return WeekendOffer::getShopItemId(id, PlayerData::m_weekendItem);
}

// Takes the discount of the tier's first paid pack as the label for the whole tier.
std::string UI_WeekendGift::offText() const {
    return progress_gift_look::offLabel(
        ProgressGift::discountOf(getShopItemId(WeekendOffer::kFirstPaid)));
}

std::string UI_WeekendGift::getIconOff() const {
    return WeekendOffer::getIconOff(getOffVal());
}

engine::Node* UI_WeekendGift::part(std::string_view path) const {
    return kParts.at(m_root, path);
}

// Nothing is hooked up when the panel is missing. m_root then stays null, which flushUI() and
// closePanel() check before doing any work.
void UI_WeekendGift::start() {
    m_root = kWindowParts.at(node(), kPanel);
    if (!m_root) {
        engine::Log::error("weekend gift without Panel/bg");
        return;
    }
    m_enterAnim = part("anim_bg");
    m_offVal = getOffVal();
    m_content = part("content");
    m_progressVal = kParts.comp<engine::Slider>(m_root, "img_progressBg");
    m_closeTime = kParts.comp<engine::Text>(m_root, "countTime");
    // The first child is taken as the free row. The loops over paid rows start at index 1 for the
    // same reason.
    engine::Node* freeRow =
        m_content && !m_content->children().empty() ? m_content->children().front() : nullptr;
    m_freeTime = kRowParts[0].comp<engine::Text>(freeRow, kPrice);
    m_closeBtn = part("btn_exit");
    nodes::onTap(m_closeBtn, "", [this] {
        AudioManager::playAudio("se_click");
        closePanel();
    });
    progress_gift_look::dimIn(m_root->parent(), kMoveSeconds);
    const engine::Vec3 at = m_root->localPosition();
    // The panel is put at height 500 before the tween starts, so it drops to -25 within half a
    // second and overshoots slightly with OutBack.
    m_root->setLocalPosition({at.x, kOffscreenHeight, at.z});
    engine::Tweens::moveLocalY(m_root, kPanelHeight, kMoveSeconds)
        .setEase(engine::Ease::OutBack)
        .setOwner(this);
    // Indexes into this list are the step numbers that steps_ uses, so its order must stay as
    // milestones() returned it.
    m_scoreData = steps_.milestones();
    if (engine::Node* bar = part("img_progressBg"))
        progress_gift_look::layOutSteps(bar, kBarParts, m_scoreData, WeekendOffer::kMaxPoints);
    for (const char* path : kBadgePaths)
        if (engine::Node* badge = part(path)) m_animTrs.push_back(badge);
    if (freeRow) {
        if (m_freeTime) m_freeTime->setText("Free");
        kRowParts[0].setSprite(freeRow, kBuy, progress_gift_look::kFreeButton);
        kRowParts[0].onTap(freeRow, kBuy, [this] { claimFree(); });
        fillRewards(kRowParts[0].at(freeRow, kReward), WeekendOffer::kFreeShop);
        kRowParts[0].setActive(freeRow, kGlow, false);
    }
    // Needs m_scoreData and m_animTrs filled: it may claim due milestones at once, and a discount
    // step among them looks up its badge there.
    flushUI();
    enterAnim();
    // onDestroy() removes the listener with the same object and method pair. Left registered, it
    // would point to a destroyed window.
    zub::BroadcastCenter::addListener(Global::BUY_SUCCESS_NEW, {this, &UI_WeekendGift::buySuccess});
    NativeMethd::onEvent("weekend_auto_show", "param,1");
    flushFreeTime();
    flushCloseTime();
}

void UI_WeekendGift::onDestroy() {
    zub::BroadcastCenter::removeListener(Global::BUY_SUCCESS_NEW,
                                         {this, &UI_WeekendGift::buySuccess});
}

// Refreshes both countdowns each frame. This is also what enables the free button when its wait
// runs out.
void UI_WeekendGift::update(float /*dt*/) {
    flushFreeTime();
    flushCloseTime();
}

// ---- rows

void UI_WeekendGift::flushUI() {
    if (!m_root) return;
    if (m_content) {
        const auto& rows = m_content->children();
        for (size_t r = 1; r < rows.size() && r < kRows; ++r) {
            // The paid packs of a tier have consecutive ids. If the tier's first pack is 140, row
            // 1 sells 140 and row 2 sells 141.
            const int32_t shopId =
                getShopItemId(WeekendOffer::kFirstPaid) + static_cast<int>(r) - 1;
            engine::Node* row = rows[r];
            const PartList& parts = kRowParts[r];
            const shopItem* item = GameData::mShopList.find(shopId);
            parts.setText(row, kPrice, item ? dollarPrice(item->price) : std::string());
            // The id is captured by value, so the tap buys the pack whose price was written in
            // this flush.
            parts.onTap(row, kBuy, [this, shopId] {
                AudioManager::playAudio("se_click");
                buy(shopId);
            });
            fillRewards(parts.at(row, kReward), shopId);
            const int off = ProgressGift::discountOf(shopId);
            parts.setActive(row, kTag, off > 0);
            parts.setText(row, kTagText, progress_gift_look::offLabel(off));
        }
    }
    // Writes the old value first, as the count-up in flushProgress() starts from it. On the first
    // flush that is 0.
    nodes::setText(part("img_progressBg/img_totalVal/txt_Value"), "",
                   std::to_string(m_preProgressVal));
    flushProgress();
}

// A tap is dropped while the window closes, while a badge animation holds the buttons, or while an
// earlier purchase is pending. The buy event is sent only once the purchase has started.
void UI_WeekendGift::buy(int32_t shopId) {
    if (closing_ || !buttonsOn_ || purchase_.pending()) return;
    if (!purchase_.start(this, shopId)) return;
    if (const char* name = buyEvent(shopId)) NativeMethd::onEvent(name, "param,1");
}

void UI_WeekendGift::claimFree() {
    if (closing_ || !buttonsOn_) return;
    const engine::DateTime now = engine::Clock::now();
    // Asked again at the tap, since the button's state dates from the last refresh.
    if (!WeekendOffer::freeReady(now)) return;
    AudioManager::playAudio("se_click");
    // The claim time is set before the grant, so the grant's save carries it.
    const RewardMap rewards = WeekendOffer::claimFree(now);
    // The dialog's callback can outlive this window, so it holds a Ref and checks it before
    // touching any member.
    engine::Ref<UI_WeekendGift> self(this);
    UI_GeneralRewardWindow::showBeerDialog(
        rewards,
        [self] {
            if (!self) return;
            self->flushUI();
            flushResources();
        },
        false, true);
    PlayerData::saveToFile();
    NativeMethd::onEvent("weekend_Free_num", "param," + std::to_string(PlayerData::m_weekendCount));
    // Shows the new wait at once and disables the button without waiting for the next update().
    flushFreeTime();
}

// Listens to a broadcast that may concern other purchases too. A null bundle gives the id -1,
// which goes through the same check as a foreign one.
void UI_WeekendGift::buySuccess(const std::string& /*key*/, zub::DataBundle* bundle) {
    const int32_t id = bundle ? bundle->getValue("payidx", -1) : -1;
    // Only the weekend's own packs are its to grant.
    if (closing_ || !WeekendOffer::sells(id)) return;
    const shopItem* item = GameData::mShopList.find(id);
    if (!item) return;
    engine::Ref<UI_WeekendGift> self(this);
    UI_GeneralRewardWindow::showBeerDialog(
        Global::caculateShopReward(*item),
        [self] {
            if (self) self->flushUI();
        },
        false, true);
    flushResources();  // after the grant, so the counters show what was just given
}

// ---- the bar and its milestones

void UI_WeekendGift::flushProgress() {
    const int32_t now = PlayerData::m_weekendItem;
    progress_gift_look::fillBar(m_progressVal, steps_.fill(m_preProgressVal), steps_.fill(now));
    playAnimTxt(kParts.comp<engine::Text>(m_root, "img_progressBg/img_totalVal/txt_Value"),
                m_preProgressVal, now);
    // Updated only after both animations have taken their start value, and before the next two
    // calls, which judge the steps by it.
    m_preProgressVal = now;
    flushSteps();
    receiveProgressReward(0);
}

void UI_WeekendGift::playAnimTxt(engine::Text* txt, int numStart, int numEnd) {
    progress_gift_look::countUp(txt, numStart, numEnd);
}

void UI_WeekendGift::flushSteps() {
    engine::Node* bar = m_root ? part("img_progressBg") : nullptr;
    if (!bar) return;
    for (size_t p = 0; p < m_scoreData.size(); ++p)
        progress_gift_look::showStep(bar, kBarParts, p, *m_scoreData[p],
                                     steps_.state(p, m_preProgressVal));
}

// Claims one due step at or after idx and arranges for the search to continue behind it. With idx
// 0 and step 2 due next, it claims step 2, sends "weekend_Claim_3" and goes on from 3. The chain
// ends when nextDue() returns a negative index.
void UI_WeekendGift::receiveProgressReward(int idx) {
    if (closing_ || idx < 0) return;
    const int p = steps_.nextDue(static_cast<size_t>(idx), m_preProgressVal);
    if (p < 0) return;
    const bool discountStep = ProgressGift::isDiscountStep(*m_scoreData[static_cast<size_t>(p)]);
    // Marked before the grant, so the grant's own save carries the claim.
    const RewardMap rewards = steps_.claimStep(static_cast<size_t>(p));
    flushSteps();
    NativeMethd::onEvent("weekend_Claim_" + std::to_string(p + 1), "param,1");
    // With no items to show there is no dialog to continue the chain, so flushOff() does it. This
    // covers discount steps and steps whose claim came back empty.
    if (discountStep || rewards.empty()) {
        PlayerData::saveToFile();
        flushOff(p + 1);
        return;
    }
    engine::Ref<UI_WeekendGift> self(this);
    UI_GeneralRewardWindow::showBeerDialog(
        rewards,
        [self, p] {
            flushResources();
            // Going on only from the dialog's callback keeps the reward windows from opening on
            // top of each other.
            if (self) self->receiveProgressReward(p + 1);
        },
        false, true);
    PlayerData::saveToFile();
}

// ---- discount steps

void UI_WeekendGift::controlBtn(bool isEnable) {
    buttonsOn_ = isEnable;
    if (m_content)
        for (size_t r = 1; r < m_content->children().size() && r < kRows; ++r)
            kRowParts[r].setInteractable(m_content->children()[r], kBuy, isEnable);
    nodes::setInteractable(part("btn_exit"), "", isEnable);
    flushFreeTime();
}

// Flies a copy of the tier's badge to the discount label, shrinks both, swaps the label's picture
// and text and grows it again. The buttons stay off until goOn turns them on and resumes the
// milestone chain.
void UI_WeekendGift::flushOff(int nextIdx) {
    controlBtn(false);
    const WeekOffVal tier = getOffVal();
    const std::string path = getIconOff();
    engine::Node* target = part("img_bg/img_val");
    // Tier value 1 takes badge 0 and value 2 takes badge 1. The index is used only after the range
    // check below.
    const size_t badge = static_cast<size_t>(tier) - 1;
    engine::Ref<UI_WeekendGift> self(this);
    auto goOn = [self, nextIdx] {
        if (!self) return;
        self->controlBtn(true);
        self->receiveProgressReward(nextIdx);
    };
    engine::Node* copy = nullptr;
    // A copy is flown so that the original badge stays in place on the bar.
    if (tier != OffVal_100 && target && badge < m_animTrs.size())
        copy = engine::Templates::clone(m_animTrs[badge], m_animTrs[badge]->parent());
    if (copy) {
        copy->setPosition(m_animTrs[badge]->position());
        // The nodes may be destroyed between the tweens, so the callbacks hold references and test
        // them at each stage.
        engine::NodeRef copyRef(copy);
        engine::NodeRef targetRef(target);
        engine::NodeRef holder(part("img_bg"));
        engine::Tweens::move(copy, target->position(), 0.8f)
            .setOwner(this)
            .onComplete([self, copyRef, targetRef, holder, path, goOn] {
                // A missing node skips the rest of the show but still calls goOn. Otherwise the
                // buttons would stay off and later milestones would wait.
                if (!copyRef || !targetRef) return goOn();
                engine::Tweens::scale(copyRef.get(), 0.f, 0.3f).onComplete([=] {
                    if (copyRef) copyRef->destroy();
                    if (!targetRef) return goOn();
                    engine::Tweens::scale(targetRef.get(), 0.f, 0.3f).onComplete([=] {
                        if (!targetRef) return goOn();
                        // enterAnim() hides the holder when there is no badge at opening, so the
                        // first discount reached has to show it again.
                        if (holder) {
                            holder->setActive(true);
                            holder->setLocalScale({1, 1, 1});
                        }
                        // Swapped while the label is at scale 0, so the change itself isn't seen.
                        nodes::setSprite(targetRef.get(), path);
                        if (self) nodes::setText(self->part("img_bg/img_off"), "", self->offText());
                        engine::Tweens::scale(targetRef.get(), 1.f, 0.3f)
                            .setEase(engine::Ease::InBack)
                            .onComplete(goOn);
                    });
                });
            });
    } else {
        // Below the first tier there is no badge to show: the chain goes on at once.
        goOn();
    }
    // The glow restarts only when the tier differs from the last one recorded, not for each step
    // that passes through here.
    if (tier != m_offVal && tier != OffVal_100) {
        restartSaleGlow();
        m_offVal = tier;
    }
}

void UI_WeekendGift::restartSaleGlow() {
    if (!m_content) return;
    for (size_t r = 1; r < m_content->children().size() && r < kRows; ++r)
        if (auto* eff =
                kRowParts[r].comp<engine::SkeletonAnimation>(m_content->children()[r], kGlow)) {
            eff->initialize();
            eff->setAnimation(0, progress_gift_look::kSaleAnimation, true);
        }
}

// ---- the free pack and the countdowns

void UI_WeekendGift::flushFreeTime() {
    if (!m_content || m_content->children().empty()) return;
    engine::Node* freeRow = m_content->children().front();
    const engine::DateTime now = engine::Clock::now();
    const bool ready = WeekendOffer::freeReady(now);
    // Both conditions are needed: the pack is ready, and no badge animation holds the buttons.
    kRowParts[0].setInteractable(freeRow, kBuy, ready && buttonsOn_);
    if (!m_freeTime) return;
    if (ready) {
        m_freeTime->setText("Free");
    } else {
        std::string text;
        m_freeTime->setText(Global::flushTime(WeekendOffer::freeLeft(now), text));
    }
}

void UI_WeekendGift::flushCloseTime() {
    if (!m_closeTime) return;
    const engine::DateTime now = engine::Clock::now();
    std::string text;
    // Counts down to the date that GetSundayDate() gives for the current time.
    m_closeTime->setText(Global::flushTime(Global::GetSundayDate(now) - now, text));
}

void UI_WeekendGift::enterAnim() {
    engine::Node* bar = part("img_progressBg");
    if (bar) {
        const engine::Vec3 at = bar->localPosition();
        // Lowered at once, and raised again only by the callback below, after the delay.
        bar->setLocalPosition({at.x, at.y - kBarDrop, at.z});
    }
    if (auto* gift = kParts.comp<engine::SkeletonAnimation>(m_root, "anim_bg")) {
        gift->clearCompleteListeners();
        gift->setAnimation(0, "gift-open", false);
        // Queued behind the opening animation, so the looping standby begins when that one ends.
        gift->addAnimation(0, "gift-standby", true);
    }
    engine::Ref<UI_WeekendGift> self(this);
    engine::NodeRef barRef(bar);
    // The tween changes nothing: it serves as a 1.5 second delay before the rows, badge, bar and
    // close time appear, and it is owned by the window.
    engine::Tweens::value<float>(m_root, 0.f, 1.f, 1.5f, [](float) {})
        .setOwner(this)
        .onComplete([self, barRef] {
            UI_WeekendGift* w = self.get();
            if (!w || !w->m_root) return;
            if (auto* rows = kParts.comp<engine::CanvasGroup>(w->m_root, "content"))
                engine::Tweens::fade(rows, 1.f, 0.5f);
            engine::Node* holder = w->part("img_bg");
            const std::string badge = w->getIconOff();
            if (holder && !badge.empty()) {
                nodes::setSprite(w->part("img_bg/img_val"), badge);
                nodes::setText(w->part("img_bg/img_off"), "", w->offText());
                engine::Tweens::scale(holder, 1.f, 0.5f).setEase(engine::Ease::OutBack);
            } else if (holder) {
                holder->setActive(false);
            }
            // The target is relative to the current height: a bar lowered from 50 to -150 goes
            // back to 50.
            if (barRef)
                engine::Tweens::moveLocalY(barRef.get(), barRef->localPosition().y + kBarDrop,
                                           0.5f);
            nodes::setActive(w->part("countTime"), "", true);
        });
}

// ---- closing

void UI_WeekendGift::closePanel() {
    if (closing_ || !m_root) return;
    closing_ = true;
    progress_gift_look::dimOut(m_root->parent(), kMoveSeconds);
    // The callback is moved out and cleared before it runs, so it can't be run a second time from
    // the member.
    auto done = std::move(closeCallBack);
    closeCallBack = nullptr;
    if (done) done();
    // Destruction waits as long as dimOut() takes, so the fade can finish.
    node()->destroy(kMoveSeconds);
}
