/*
 * Runs a progress gift's window: the panel slides in, the pack rows are filled, the bar moves from
 * the points last shown to the present ones, and due milestones are granted one after another.
 * ProgressGift decides what is sold, due or claimed, and progress_gift_look draws it. start()
 * finds the panel the rest depends on; flushUI() is the refresh that start() and the reward
 * dialogs' callbacks share, and it ends by looking for due milestones. m_preProgressVal holds the
 * points last shown, and closing_ stops buying, claiming and granting once the window is leaving.
 */
#include "events/ProgressGiftWindow.h"

#include <cmath>
#include <iterator>
#include <utility>

#include "core/AudioManager.h"
#include "core/BroadcastCenter.h"
#include "core/DataBundle.h"
#include "core/EventTables.h"
#include "core/GameData.h"
#include "core/Global.h"
#include "core/PriceText.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/template/Templates.h"
#include "engine/tween/Ease.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "events/ProgressGiftLook.h"
#include "player/PlayerData.h"
#include "rewards/UI_GeneralRewardWindow.h"

namespace {

constexpr float kMoveSeconds = 0.5f;
constexpr float kOffscreenHeight = 500.f;
constexpr const char* kBadgePaths[] = {"img_progressBg/img_01/icon", "img_progressBg/img_03/icon",
                                       "img_progressBg/img_05/icon"};

// The panel's parts a kind's template has for its way of playing discount steps.
std::vector<std::string_view> panelPaths(ProgressGiftWindow::Discount discount) {
    std::vector<std::string_view> paths = {"content", "img_progressBg", "countTime", "btn_exit",
                                           "img_progressBg/img_totalVal/txt_Value"};
    // The badges and the img_bg parts are listed just for kinds with discount steps; the code that
    // asks for them runs for those kinds alone.
    if (discount != ProgressGiftWindow::Discount::None) {
        paths.insert(paths.end(), std::begin(kBadgePaths), std::end(kBadgePaths));
        paths.insert(paths.end(), {"img_bg/img_val", "img_bg/img_off"});
    }
    return paths;
}

// A pack row's parts.
using namespace progress_gift_look::pack_row;

std::vector<std::string_view> rowPaths(ProgressGiftWindow::Discount discount) {
    std::vector<std::string_view> paths = {kReward, kBuy, kPrice, kTag, kTagText};
    // The glow is reached through flushOff(), which runs only for kinds with discount steps, so
    // other templates need no such part.
    if (discount != ProgressGiftWindow::Discount::None) paths.push_back(kGlow);
    return paths;
}

}  // namespace

// rows is built from the strings in rowNames, so rowNames has to be initialised first. Members are
// initialised in the order of their declaration, whatever the order of this list.
ProgressGiftWindow::Parts::Parts(const char* owner, const char* source, Discount discount)
    : window(owner, source, "", {kPanel}),
      panel(owner, source, kPanel, panelPaths(discount)),
      bar(owner, source, "Canvas/Panel/bg/img_progressBg",
          "Canvas/Panel/bg/img_progressBg/stepMark"),
      rowNames{std::string(owner) + " row 1", std::string(owner) + " row 2",
               std::string(owner) + " row 3"},
      rows{{rowNames[0].c_str(), source, "Canvas/Panel/bg/content/row0", rowPaths(discount)},
           {rowNames[1].c_str(), source, "Canvas/Panel/bg/content/row1", rowPaths(discount)},
           {rowNames[2].c_str(), source, "Canvas/Panel/bg/content/row2", rowPaths(discount)}} {}

// gift_ is built from variant_, so variant_ must be declared before it. The rules are passed by
// value: a later change to variant_.rules would not reach gift_.
ProgressGiftWindow::ProgressGiftWindow(Variant variant)
    : variant_(std::move(variant)), gift_(variant_.rules) {}

// Gives null, with a log entry, when the variant has no list of parts. A caller that gets a node
// back can therefore use variant_.parts without checking it again.
engine::Node* ProgressGiftWindow::part(std::string_view path) const {
    if (!variant_.parts) {
        engine::Log::error(node()->name() + ": a progress gift without its list of parts");
        return nullptr;
    }
    return variant_.parts->panel.at(m_root, path);
}

const PartList* ProgressGiftWindow::rowParts(size_t r) const {
    if (!variant_.parts || r >= std::size(variant_.parts->rows)) return nullptr;
    return &variant_.parts->rows[r];
}

// minValue() stands for "no countdown". An end text that cannot be parsed gives it too, and
// flushTime() then leaves the label alone.
engine::DateTime ProgressGiftWindow::countdownEnd() const {
    if (!variant_.hasCountdown) return engine::DateTime::minValue();
    if (variant_.eventBound) return eventEnd();
    const auto end = engine::DateTime::parse(mCountdownEnd);
    return end ? *end : engine::DateTime::minValue();
}

void ProgressGiftWindow::start() {
    if (!variant_.parts) {
        engine::Log::error(node()->name() + ": a progress gift without its list of parts");
        return;
    }
    m_root = variant_.parts->window.at(node(), kPanel);
    if (!m_root) {
        engine::Log::error(std::string("progress gift without ") + kPanel);
        return;
    }
    // Recorded before the first flush, so the sale glow restarts only for a band entered while the
    // window is open. 1200 points on opening give band 2.
    m_offVal = DiscountSteps::band(gift_.points());
    m_content = part("content");
    m_progressVal = partOf<engine::Slider>("img_progressBg");
    m_countTime = partOf<engine::Text>("countTime");
    m_closeBtn = part("btn_exit");
    if (!variant_.hasCountdown) nodes::setActive(part("countTime"), "", false);
    nodes::onTap(m_closeBtn, "", [this] {
        AudioManager::playAudio("se_click");
        closePanel();
    });
    progress_gift_look::dimIn(m_root->parent(), kMoveSeconds);
    engine::Vec3 at = m_root->localPosition();
    m_root->setLocalPosition({at.x, kOffscreenHeight, at.z});
    engine::Tweens::moveLocalY(m_root, variant_.panelHeight, kMoveSeconds)
        .setEase(engine::Ease::OutBack)
        .setOwner(this);
    // Read once and kept. The marks, flushSteps() and receiveProgressReward() all use positions in
    // this list, so it has to be filled before the marks are laid out.
    m_scoreData = gift_.milestones();
    layOutSteps();
    if (variant_.discount != Discount::None) {
        // Collected in the order of the tiers, because flushOff() picks a badge by its index, 0
        // being the one under img_01.
        for (const char* path : kBadgePaths)
            if (engine::Node* badge = part(path)) m_animTrs.push_back(badge);
        const std::string badge = gift_.badgeSprite();
        if (!badge.empty()) {
            nodes::setSprite(part("img_bg/img_val"), badge);
            nodes::setText(part("img_bg/img_off"), "",
                           progress_gift_look::offLabel(gift_.discountPercent(1)));
        }
        // Noted before flushUI(), whose search for milestones can end in flushOff(). Without it, a
        // tier reached before the window opened would look new and its badge would fly.
        if (variant_.discount == Discount::OncePerTier)
            mNowShowOffIdx = DiscountSteps::badgeIndex(gift_.points());
    }
    flushUI();
    if (variant_.discount == Discount::OncePerTier)
        showOffIcon(DiscountSteps::badgeIndex(gift_.points()));
    zub::BroadcastCenter::addListener(Global::BUY_SUCCESS_NEW,
                                      {this, &ProgressGiftWindow::buySuccess});
    flushTime();
}

void ProgressGiftWindow::onDestroy() {
    // The pair has to match the one start() added, or the broadcast would keep a listener whose
    // window is gone.
    zub::BroadcastCenter::removeListener(Global::BUY_SUCCESS_NEW,
                                         {this, &ProgressGiftWindow::buySuccess});
    // Covers a window destroyed without closePanel(), which resets the flag itself at the end of
    // its move.
    if (variant_.clearsPanelFlag && !closing_) Global::isOpenUIPanel = false;
}

void ProgressGiftWindow::update(float /*dt*/) {
    flushTime();
}

// ---- rows

void ProgressGiftWindow::flushUI() {
    if (!m_root) return;
    if (variant_.discount == Discount::OncePerTier)
        showOffIcon(DiscountSteps::badgeIndex(gift_.points()));
    if (m_content) {
        const auto& rows = m_content->children();
        // Stops at the shorter of the template's rows and the gift's; rowParts() gives null past
        // the three rows it has lists for.
        for (int r = 0; r < static_cast<int>(rows.size()) && r < variant_.rules.rows; ++r)
            if (const PartList* parts = rowParts(static_cast<size_t>(r)))
                fillRow(*parts, rows[static_cast<size_t>(r)], r);
    }
    // Puts the label back to the points last shown, the number flushProgress() then counts up
    // from.
    nodes::setText(part("img_progressBg/img_totalVal/txt_Value"), "",
                   std::to_string(m_preProgressVal));
    flushProgress();
}

void ProgressGiftWindow::fillRow(const PartList& parts, engine::Node* row, int r) {
    const bool free = gift_.rowIsFree(r);
    const int32_t shopId = gift_.rowShop(r);
    fillRewards(parts.at(row, kReward), shopId, free);
    // The free pack never carries a discount tag, whatever prices its shop row has.
    const int off = free ? 0 : gift_.discountPercent(r);
    parts.setActive(row, kTag, off > 0);
    if (off > 0) parts.setText(row, kTagText, progress_gift_look::offLabel(off));
    parts.setSprite(row, kBuy,
                    free ? progress_gift_look::kFreeButton : progress_gift_look::kBuyButton);
    if (free) {
        parts.setText(row, kPrice, "Free");
        parts.onTap(row, kBuy, [this] { claimFree(); });
        return;
    }
    const shopItem* item = GameData::mShopList.find(shopId);
    parts.setText(row, kPrice, item ? dollarPrice(item->price) : std::string());
    // The pack is fixed when the row is filled, so the button sells what the row shows even if the
    // tier has moved on since. The next flushUI() brings the new tier's pack.
    parts.onTap(row, kBuy, [this, shopId] {
        AudioManager::playAudio("se_click");
        buy(shopId);
    });
}

void ProgressGiftWindow::fillRewards(engine::Node* container, int32_t shopId, bool freeRow) {
    if (!container) return;
    // flushUI() fills the same container again and again, so without this the items would pile up.
    // It comes before the lookup, so an unknown pack leaves the row empty and not with its old
    // rewards.
    deleteUIChild(container);
    const shopItem* item = GameData::mShopList.find(shopId);
    if (!item) return;
    // Ids and amounts are paired by position, and an entry without its partner is skipped.
    for (size_t k = 0; k < item->rewardIds.size() && k < item->rewardNums.size(); ++k) {
        const int32_t id = item->rewardIds[k];
        // The most specific size wins: the variant's common size, then the one for this reward,
        // then, on the free row, the free row's own.
        std::optional<engine::Vec2> size = variant_.iconSize;
        if (auto s = variant_.iconSizes.find(id); s != variant_.iconSizes.end()) size = s->second;
        if (freeRow)
            if (auto s = variant_.freeIconSizes.find(id); s != variant_.freeIconSizes.end())
                size = s->second;
        progress_gift_look::addItem(container, kItemTemplate, id, item->rewardNums[k], size,
                                    variant_.iconAnchor);
    }
}

void ProgressGiftWindow::buy(int32_t shopId) {
    // A tap during a pending purchase is ignored. The rewards are not given here but in
    // buySuccess(), when the purchase is broadcast.
    if (closing_ || purchase_.pending()) return;
    purchase_.start(this, shopId);
}

void ProgressGiftWindow::claimFree() {
    if (closing_) return;
    AudioManager::playAudio("se_click");
    // The bit is set before the grant, so the grant's save records the claim with it.
    const RewardMap rewards = gift_.claimFree();
    // Empty when the pack was claimed already, so a second tap before the rows are refreshed gives
    // nothing more.
    if (rewards.empty()) return;
    // The window can be gone by the time the dialog calls back, hence the Ref. That callback
    // refills the rows, and row 0 turns from the free pack into the tier's first one.
    engine::Ref<ProgressGiftWindow> self(this);
    UI_GeneralRewardWindow::showBeerDialog(
        rewards,
        [self] {
            if (self) self->flushUI();
        },
        false, true);
    PlayerData::saveToFile();
    afterGrant();
}

// An event-bound window calls mCloseCallBack here while it stays open, and closePanel() calls it
// once more at the end, so the callback has to bear being run several times.
void ProgressGiftWindow::afterGrant() {
    if (variant_.eventBound) {
        if (mCloseCallBack) mCloseCallBack();
    } else {
        // After the grant, so the counters show what was just given.
        zub::BroadcastCenter::BoradCast(Global::FLUSH_RESOURCES);
    }
}

void ProgressGiftWindow::buySuccess(const std::string& /*key*/, zub::DataBundle* bundle) {
    // A broadcast without a bundle or without "payidx" gives -1 in place of a shop row.
    const int32_t id = bundle ? bundle->getValue("payidx", -1) : -1;
    // Only this gift's own packs are its to grant; every other offer has its own window.
    if (closing_ || !gift_.sells(id)) return;
    const shopItem* item = GameData::mShopList.find(id);
    if (!item) return;
    engine::Ref<ProgressGiftWindow> self(this);
    UI_GeneralRewardWindow::showBeerDialog(
        Global::caculateShopReward(*item),
        [self] {
            if (self) self->flushUI();
        },
        false, true);
    afterGrant();
}

void ProgressGiftWindow::deleteUIChild(engine::Node* trs) {
    progress_gift_look::clear(trs);
}

// ---- the bar and its milestones

void ProgressGiftWindow::flushProgress() {
    // With 400 points last shown, 900 now and a full bar of 2500, the bar runs from 0.16 to 0.36
    // while the label counts from 400 to 900.
    const int32_t now = gift_.points();
    progress_gift_look::fillBar(m_progressVal, gift_.fill(m_preProgressVal), gift_.fill(now));
    playAnimTxt(partOf<engine::Text>("img_progressBg/img_totalVal/txt_Value"), m_preProgressVal,
                now);
    // Updated after both animations have taken the old value and before the steps are judged,
    // since flushSteps() and receiveProgressReward() compare milestones with this field.
    m_preProgressVal = now;
    flushSteps();
    receiveProgressReward(0);
}

void ProgressGiftWindow::playAnimTxt(engine::Text* txt, int numStart, int numEnd) {
    progress_gift_look::countUp(txt, numStart, numEnd);
}

// Handles one milestone per call, the first due one from idx on. The dialog's callback carries on
// with the one after it, so rewards come up one at a time, and the chain ends when nextDue() gives
// -1 or a discount step is met.
void ProgressGiftWindow::receiveProgressReward(int idx) {
    if (closing_ || idx < 0) return;
    // p is a position in a list nextDue() builds itself. It fits m_scoreData because both come
    // from milestones(), in the same table order.
    const int p = gift_.nextDue(static_cast<size_t>(idx), m_preProgressVal);
    if (p < 0) {
        if (variant_.discount == Discount::OncePerTier && !m_scoreData.empty()) {
            showOffIcon(DiscountSteps::badgeIndex(gift_.points()));
            flushOff(false);
        }
        return;
    }
    const bool discountStep = ProgressGift::isDiscountStep(*m_scoreData[static_cast<size_t>(p)]);
    // Marked before the grant, so the grant's own save carries the claim.
    const RewardMap rewards = gift_.claimStep(static_cast<size_t>(p));
    // Redrawn at once, so the check mark is there before the reward dialog is asked for.
    flushSteps();
    if (discountStep && variant_.discount != Discount::None) {
        // A discount step grants nothing and opens no dialog, so this save is what keeps its mark.
        PlayerData::saveToFile();
        if (variant_.discount == Discount::OncePerTier)
            showOffIcon(DiscountSteps::badgeIndex(gift_.points()));
        flushOff(false);
        return;  // later steps wait for the next pass
    }
    // With nothing to show there is no dialog to call back, so the mark is saved and the search
    // goes on directly. A discount step in a kind without discounts also ends up here.
    if (rewards.empty()) {
        PlayerData::saveToFile();
        return receiveProgressReward(p + 1);
    }
    engine::Ref<ProgressGiftWindow> self(this);
    UI_GeneralRewardWindow::showBeerDialog(
        rewards,
        [self, p] {
            if (self) self->receiveProgressReward(p + 1);
        },
        false, true);
    PlayerData::saveToFile();
}

// Meant for a single call from start(): the marks are added to the holder without clearing it, so
// a second call would double them.
void ProgressGiftWindow::layOutSteps() {
    engine::Node* bar = part("img_progressBg");
    if (!bar) return;
    progress_gift_look::layOutSteps(bar, variant_.parts->bar, m_scoreData,
                                    variant_.rules.maxPoints);
}

void ProgressGiftWindow::flushSteps() {
    engine::Node* bar = m_root ? part("img_progressBg") : nullptr;
    if (!bar) return;
    for (size_t p = 0; p < m_scoreData.size(); ++p)
        progress_gift_look::showStep(bar, variant_.parts->bar, p, *m_scoreData[p],
                                     gift_.state(p, m_preProgressVal));
}

// ---- the countdown

void ProgressGiftWindow::flushTime() {
    if (!m_countTime) return;
    const engine::DateTime end = countdownEnd();
    if (end == engine::DateTime::minValue()) return;
    const engine::TimeSpan left = end - engine::Clock::now();
    if (left.ticks() <= 0) return;  // the label keeps its last text
    m_countTime->setText(progress_gift_look::countdown(left));
}

// ---- discount steps

void ProgressGiftWindow::showOffIcon(int offIdx) {
    nodes::setActive(part("img_bg/img_off"), "", offIdx != -1);
    nodes::setActive(part("img_bg/img_val"), "", offIdx != -1);
    if (offIdx != -1) {
        // Row 1 gives the percent, because row 0 answers for the free pack until that is claimed.
        nodes::setText(part("img_bg/img_off"), "",
                       progress_gift_look::offLabel(gift_.discountPercent(1)));
    }
}

// With OncePerTier the badge flies only when its index changes; otherwise it flies on each call
// that has a badge. Going from 1400 to 1600 points moves the badge from 0 to 1 and the band from 2
// to 3, so the badge flies and the glow restarts. From 1600 to 2100 only the band changes, so with
// OncePerTier just the glow restarts.
void ProgressGiftWindow::flushOff(bool /*isShow*/) {
    const std::string path = gift_.badgeSprite();
    const int idx = DiscountSteps::badgeIndex(gift_.points());
    bool fly = !path.empty();
    if (variant_.discount == Discount::OncePerTier) {
        fly = fly && idx != mNowShowOffIdx;
        if (fly) mNowShowOffIdx = idx;
    }
    if (fly && idx >= 0 && idx < static_cast<int>(m_animTrs.size())) flyBadge(idx, path);
    if (variant_.discount == Discount::EveryStep) {
        nodes::setText(part("img_bg/img_off"), "",
                       progress_gift_look::offLabel(gift_.discountPercent(1)));
    }
    const int32_t band = DiscountSteps::band(gift_.points());
    // Once the recorded band is above 5 the glow is left running: 2600 to 3100 points still
    // restarts it, 3100 to 3600 does not.
    if (m_offVal != band && m_offVal <= 5) {
        restartSaleGlow();
        m_offVal = band;
    }
}

// A copy flies, so the badge on the bar stays where it is. The stages follow one another through
// onComplete: 0.8 s of flight, 0.3 s for the copy to shrink, 0.3 s for the target to shrink and
// 0.3 s for it to grow back, 1.7 s in all. Each stage checks its refs first, since either node may
// be destroyed in between.
void ProgressGiftWindow::flyBadge(int idx, const std::string& path) {
    engine::Node* source = m_animTrs[static_cast<size_t>(idx)];
    engine::Node* target = part("img_bg/img_val");
    if (!source || !target) return;
    engine::Node* copy = engine::Templates::clone(source, source->parent());
    if (!copy) return;
    copy->setPosition(source->position());
    engine::NodeRef copyRef(copy);
    engine::NodeRef targetRef(target);
    engine::Tweens::move(copy, target->position(), 0.8f)
        .setOwner(this)
        .onComplete([copyRef, targetRef, path] {
            if (!copyRef) return;
            engine::Tweens::scale(copyRef.get(), 0.f, 0.3f).onComplete([copyRef, targetRef, path] {
                if (copyRef) copyRef->destroy();
                if (!targetRef) return;
                engine::Tweens::scale(targetRef.get(), 0.f, 0.3f).onComplete([targetRef, path] {
                    if (!targetRef) return;
                    // The picture is swapped while the target's scale is 0, so the change itself
                    // is not seen.
                    nodes::setSprite(targetRef.get(), path);
                    engine::Tweens::scale(targetRef.get(), 1.f, 0.3f).setEase(engine::Ease::InBack);
                });
            });
        });
}

// Rows without a list of parts or without the glow's animation are passed over.
void ProgressGiftWindow::restartSaleGlow() {
    if (!m_content) return;
    const auto& rows = m_content->children();
    for (size_t r = 0; r < rows.size(); ++r)
        if (auto* eff = rowParts(r) ? rowParts(r)->comp<engine::SkeletonAnimation>(rows[r], kGlow)
                                    : nullptr) {
            eff->initialize();
            eff->setAnimation(0, progress_gift_look::kSaleAnimation, true);
        }
}

// ---- closing

void ProgressGiftWindow::closePanel() {
    if (closing_ || !m_root) return;
    // Set before the move starts, so a second tap on the exit button cannot start another one, and
    // no purchase or claim begins while the panel slides out.
    closing_ = true;
    progress_gift_look::dimOut(m_root->parent(), kMoveSeconds);
    engine::Ref<ProgressGiftWindow> self(this);
    engine::Tweens::moveLocalY(m_root, kOffscreenHeight, kMoveSeconds)
        .setEase(engine::Ease::InBack)
        .setOwner(this)
        .onComplete([self] {
            ProgressGiftWindow* w = self.get();
            if (!w) return;
            // Cleared before the callback runs, which therefore finds the flag down and may open
            // another panel.
            if (w->variant_.clearsPanelFlag && Global::isOpenUIPanel) Global::isOpenUIPanel = false;
            // Taken out of the member first, so a callback that changes mCloseCallBack does not
            // touch the function being run.
            auto done = std::move(w->mCloseCallBack);
            w->mCloseCallBack = nullptr;
            if (done) done();
            // Comes last, since w is used up to here. closing_ is still true in onDestroy(), which
            // then leaves isOpenUIPanel alone, so a flag the callback has set again for another
            // panel survives.
            w->node()->destroy();
        });
}
