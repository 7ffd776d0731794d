/*
 * Walks the player through the pending level-ups one page at a time and grants each step through
 * the shared reward window. init reads the first pending level, updateData fills a page, and the
 * showSingleLevelUp routine animates it and brings up the buttons. A collect, or a confirmed
 * purchase of the doubling offer, goes through takeStep and receiveReward; closing the reward
 * window then leads to nextPage, which shows another page or closes. m_preLv is the step on
 * screen, while the saved record moves on as soon as the step is granted. The busy_ and closing_
 * flags keep a step from being taken twice.
 */
#include "rewards/UI_LevelUpWnd.h"

#include <algorithm>
#include <cstdio>

#include "core/AudioManager.h"
#include "core/BroadcastCenter.h"
#include "core/DataBundle.h"
#include "core/GameData.h"
#include "core/Global.h"
#include "core/Nodes.h"
#include "core/Parts.h"
#include "core/PriceText.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/base/Log.h"
#include "engine/template/Registry.h"
#include "engine/template/Templates.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "player/LevelManager.h"
#include "player/NativeMethd.h"
#include "player/PlayerData.h"
#include "rewards/LevelUpRecord.h"
#include "rewards/UI_GeneralRewardWindow.h"
#include "shop/ShopUtils.h"

static engine::Registrar<UI_LevelUpWnd> registerLevelUpWnd("UI_LevelUpWnd", [](auto& t) {
    t.handler("keyCollect", &UI_LevelUpWnd::keyCollect);
    t.handler("keyBuy", &UI_LevelUpWnd::keyBuy);
});

namespace {

using nodes::comp;

constexpr const char* kPreRewards = "preReward/part_reward";
constexpr const char* kIslandRewards = "curRewardIsland/part_reward";
constexpr const char* kCurRewards = "curReward/part_reward";
constexpr const char* kNextRewards = "nextReward/part_reward";
constexpr const char* kContainers[] = {kPreRewards, kIslandRewards, kCurRewards, kNextRewards};
constexpr std::string_view kTop = "Canvas/Panel/Bg/panel_top";
constexpr std::string_view kUnder = "Canvas/Panel/Bg/panel_under";

// Each reward is a copy of its own template.
const PartList kItemParts("UI_LevelUpWnd reward", UI_LevelUpWnd::kItemTemplate, "",
                          {"icon", "icon/value"});
const PartList kParts("UI_LevelUpWnd", UI_LevelUpWnd::kTemplate, "",
                      {"Canvas",
                       "Canvas/Panel/Bg",
                       "Canvas/Panel/Bg/panel_top",
                       "Canvas/Panel/Bg/panel_under",
                       "Canvas/Panel/Bg/panel_top/img_left",
                       "Canvas/Panel/Bg/panel_top/img_right",
                       "Canvas/Panel/Bg/panel_top/img_left/txt_lv",
                       "Canvas/Panel/Bg/panel_top/img_right/txt_lv",
                       "Canvas/Panel/Bg/panel_top/eff_upgrade",
                       "Canvas/Panel/Bg/panel_top/eff_upgrade/txt_lv",
                       "Canvas/Panel/Bg/panel_top/barBg",
                       "Canvas/Panel/Bg/panel_top/barBg/bar",
                       "Canvas/Panel/Bg/panel_under/preReward",
                       "Canvas/Panel/Bg/panel_under/nextReward",
                       "Canvas/Panel/Bg/panel_under/curReward",
                       "Canvas/Panel/Bg/panel_under/curRewardIsland",
                       "Canvas/Panel/Bg/panel_under/curRewardIsland/islandIcon",
                       "Canvas/Panel/Bg/panel_under/img_mask",
                       "Canvas/Panel/Bg/panel_under/btn_single",
                       "Canvas/Panel/Bg/panel_under/btn_double",
                       "Canvas/Panel/Bg/panel_under/btn_double/price",
                       "Canvas/Panel/Bg/panel_under/img_received",
                       "Canvas/Panel/Bg/panel_under/preReward/part_reward",
                       "Canvas/Panel/Bg/panel_under/curRewardIsland/part_reward",
                       "Canvas/Panel/Bg/panel_under/curReward/part_reward",
                       "Canvas/Panel/Bg/panel_under/nextReward/part_reward"});

std::string joined(std::string_view base, std::string_view path) {
    std::string s(base);
    s += '/';
    s += path;
    return s;
}

// Shop ids 37, 38 and 39 are the offers that double a step. keyBuy checks this before the payment
// and buySuccess after it, so both must accept the same ids.
bool isDoubleOffer(int id) {
    return id >= 37 && id <= 39;
}

void setLevelText(engine::Node* label, int32_t level) {
    if (auto* t = comp<engine::Text>(label, "")) t->text = std::to_string(level);
}

// The row of the step from level lv to lv + 1; none below level 1 or without a table.
const LevelUpReward* stepRow(int32_t lv, LevelUpReward& storage) {
    if (lv < 1 || GameData::mlevelUpRewards.empty()) return nullptr;
    // Rows are counted from zero: the step from level 1 to 2 is row 0, the step from 5 to 6 is row
    // 4. The result points into the caller's storage, so it is valid as long as that variable is.
    storage = LevelManager::getLevelUpReward(lv - 1);
    return &storage;
}

std::string countText(int n) {
    std::string s = "x";
    s += std::to_string(n);
    return s;
}

engine::Vec3 scaled(float s) {
    return {s, s, 1};
}

}  // namespace

UI_LevelUpWnd* UI_LevelUpWnd::showDialog() {
    return nodes::openWindow<UI_LevelUpWnd>(kTemplate);
}

void UI_LevelUpWnd::start() {
    // Registers once per window; a second registration would make one purchase arrive twice.
    if (listening_) return;
    listening_ = zub::BroadcastCenter::addListener(
        Global::BUY_SUCCESS_NEW, zub::BroadcastListener(this, &UI_LevelUpWnd::buySuccess));
}

void UI_LevelUpWnd::onDestroy() {
    // The listener holds a plain pointer to this window, so it has to be taken out before the
    // window goes. It is built from the same event, object and method as in start.
    if (listening_)
        zub::BroadcastCenter::removeListener(
            Global::BUY_SUCCESS_NEW, zub::BroadcastListener(this, &UI_LevelUpWnd::buySuccess));
    listening_ = false;
}

engine::Node* UI_LevelUpWnd::under(std::string_view path) const {
    return kParts.at(node(), joined(kUnder, path));
}

engine::Node* UI_LevelUpWnd::top(std::string_view path) const {
    return kParts.at(node(), joined(kTop, path));
}

void UI_LevelUpWnd::findElements() {
    if (found_) return;
    // The search runs once per window, because the home positions read at its end are right only
    // while nothing has been animated. A later run would take a displaced part for one at rest.
    found_ = true;
    m_root = kParts.at(node(), "Canvas/Panel/Bg");
    if (!m_root) {
        engine::Log::error("UI_LevelUpWnd lacks Canvas/Panel/Bg");
        // Leaves the other references null. The page code tests each part before using it, and
        // close has its own path for a missing root.
        return;
    }
    m_topPart = kParts.at(node(), kTop);
    m_underPart = kParts.at(node(), kUnder);
    m_topLeft = top("img_left");
    m_topRight = top("img_right");
    m_effect = top("eff_upgrade");
    m_curLvTxt = kParts.comp<engine::Text>(node(), joined(kTop, "eff_upgrade/txt_lv"));
    m_prePart = under("preReward");
    m_nextPart = under("nextReward");
    m_preMask = under("img_mask");
    if (m_prePart) preHome_ = m_prePart->localPosition();
    if (m_nextPart) nextHome_ = m_nextPart->localPosition();
    if (m_effect) effectHome_ = m_effect->localPosition();
}

void UI_LevelUpWnd::init() {
    findElements();
    for (engine::Node* n : {m_prePart.get(), m_nextPart.get(), m_topLeft.get(), m_topRight.get()})
        if (n) n->setActive(false);
    if (engine::Node* bar = top("barBg")) bar->setActive(false);
    if (auto* single = kParts.comp<engine::Button>(node(), joined(kUnder, "btn_single"))) {
        // Cleared before adding, so running init again does not leave two handlers that answer one
        // press.
        single->onClick.clear();
        single->onClick.add([this] { keyCollect(); });
    }
    if (auto* twice = kParts.comp<engine::Button>(node(), joined(kUnder, "btn_double"))) {
        twice->onClick.clear();
        twice->onClick.add([this] { keyBuy(); });
    }
    // The record survives a restart between the results screen and the lobby; it moves on one
    // step at a time as each step is granted, so a kill before a collect loses nothing.
    m_preLv = LevelUpRecord::from();
    // Must come before the routine starts: it picks m_curPart and reads curHome_, and the routine
    // uses both from its first lines.
    updateData();
    startRoutine(showSingleLevelUp());
}

bool UI_LevelUpWnd::isShowLevelUp() const {
    // True while at least one step is left to collect: with m_preLv 4 and player level 6, the
    // steps from 4 and from 5 are still open.
    return m_preLv < PlayerData::mLevel;
}

// Adds one copy of the reward item per id to the container and does not empty it first;
// clearRewards does that between pages. A null row leaves the container as it is.
void UI_LevelUpWnd::fillRewards(const char* container, const LevelUpReward* row) {
    engine::Node* box = under(container);
    if (!box || !row) return;
    // Ids and amounts are two parallel lists; stopping at the shorter one keeps the index inside
    // both.
    const size_t n = std::min(row->m_rewardIds.size(), row->m_rewardNums.size());
    for (size_t i = 0; i < n; ++i) {
        const int id = row->m_rewardIds[i];
        engine::Node* item = engine::Templates::instantiate(kItemTemplate, box);
        if (!item) return;
        engine::Node* iconNode = kItemParts.at(item, "icon");
        if (auto* icon = iconNode ? iconNode->getComponent<engine::Image>() : nullptr)
            if (const reward* r = GameData::mRewardTable.find(id)) icon->setSprite(r->icon);
        // Ids up to 10 and id 17 get a fixed icon size of 44.4 by 42.4; other icons keep the size
        // from the template.
        if (iconNode && (id <= 10 || id == 17))
            if (auto* rt = engine::RectTransform::of(iconNode)) rt->sizeDelta = {44.4f, 42.4f};
        if (auto* value = kItemParts.comp<engine::Text>(item, "icon/value"))
            value->text = countText(row->m_rewardNums[i]);
    }
}

void UI_LevelUpWnd::updateData() {
    // The page for the step from L names three levels: with L = 4 the left label reads 4, the
    // middle one 5 and the right one 6.
    const int32_t L = m_preLv;
    setLevelText(top("img_left/txt_lv"), L);
    if (m_curLvTxt) m_curLvTxt->text = std::to_string(L + 1);
    setLevelText(top("img_right/txt_lv"), L + 2);

    if (engine::Node* barBg = top("barBg")) {
        barBg->setActive(true);
        // The bar has two states: full once the player's experience reaches getNextExp(L + 1),
        // otherwise half.
        if (engine::Node* bar = top("barBg/bar"))
            bar->setLocalScale(
                {PlayerData::Exp() >= PlayerData::getNextExp(L + 1) ? 1.0f : 0.5f, 1, 1});
    }
    LevelUpReward pre, cur, next;
    // On the page for level 1 this asks for step 0, gets no row, and the previous-reward box stays
    // empty.
    if (m_prePart) fillRewards(kPreRewards, stepRow(L - 1, pre));

    const LevelUpReward* curRow = stepRow(L, cur);
    // A row with an icon path uses the island layout, any other row the plain one. The choice is
    // made anew per page, so the layout not chosen is switched off in case the page before used
    // it.
    const bool island = curRow && !curRow->iconPath.empty();
    engine::Node* plain = under("curReward");
    engine::Node* withIsland = under("curRewardIsland");
    m_curPart = island ? withIsland : plain;
    if (engine::Node* other = island ? plain : withIsland) other->setActive(false);
    if (m_curPart) {
        m_curPart->setActive(true);
        // The current part can differ from page to page, so its home is read here and not in
        // findElements. The part has to be at rest at this point, because the routine then lifts
        // it by 100 and lets it settle back to this position.
        curHome_ = m_curPart->localPosition();
        if (island)
            if (auto* icon = kParts.comp<engine::Image>(
                    node(), joined(kUnder, "curRewardIsland/islandIcon")))
                icon->setSprite(curRow->iconPath);
    }
    if (m_curPart) fillRewards(island ? kIslandRewards : kCurRewards, curRow);
    if (m_nextPart) fillRewards(kNextRewards, stepRow(L + 1, next));

    // When the step has no row or its item is not in the shop list, the price label keeps its old
    // text.
    if (auto* price = kParts.comp<engine::Text>(node(), joined(kUnder, "btn_double/price")))
        if (const shopItem* item = curRow ? GameData::mShopList.find(curRow->shopItem) : nullptr)
            price->text = dollarPrice(item->price);
}

void UI_LevelUpWnd::setButtons(bool shown) {
    for (const char* path : {"btn_single", "btn_double", "img_received"})
        if (engine::Node* n = under(path)) n->setActive(shown);
}

// Plays one page in about three seconds: the effect alone for 1.5, then it shrinks into place, at
// 2.0 the bar and side levels grow, at 2.5 the reward parts drop in, and at 3.0 the buttons
// appear. Everything is put in its starting pose before the first wait, so a page after the first
// does not flash its finished state.
engine::Routine UI_LevelUpWnd::showSingleLevelUp() {
    engine::Node* pre = m_prePart.get();
    engine::Node* next = m_nextPart.get();
    engine::Node* cur = m_curPart.get();
    engine::Node* mask = m_preMask.get();
    engine::Node* effect = m_effect.get();
    engine::Node* barBg = top("barBg");
    const engine::Vec3 up{0, 70, 0};

    for (engine::Node* side : {m_topLeft.get(), m_topRight.get()})
        if (side) {
            side->setActive(true);
            side->setLocalScale(scaled(0));
        }
    if (effect) effect->setLocalPosition(effectHome_ - engine::Vec3{0, 120, 0});
    if (pre) {
        pre->setActive(true);
        pre->setLocalPosition(preHome_ + up);
        pre->setLocalScale(scaled(0));
    }
    if (mask) {
        // The mask has no home of its own: it starts and settles with the previous reward so that
        // it keeps covering it.
        mask->setLocalPosition(preHome_ + up);
        mask->setLocalScale(scaled(0));
    }
    if (next) {
        next->setActive(true);
        next->setLocalPosition(nextHome_ + up);
        next->setLocalScale(scaled(0));
    }
    if (cur) {
        cur->setLocalPosition(curHome_ + engine::Vec3{0, 100, 0});
        cur->setLocalScale(scaled(0));
    }
    // The buttons are inactive until the last line of the routine, so they cannot be pressed while
    // parts are still moving.
    setButtons(false);
    if (barBg) barBg->setLocalScale({0, 1, 1});
    AudioManager::playAudio("se_levelup");
    if (auto* skeleton = effect ? effect->getComponent<engine::SkeletonAnimation>() : nullptr)
        skeleton->restart();
    co_await engine::WaitSeconds{1.5};

    if (effect) {
        engine::Tweens::scale(effect, 0.6f, 0.5f);
        engine::Tweens::moveLocal(effect, effectHome_, 0.5f);
    }
    co_await engine::WaitSeconds{0.5};

    if (barBg) engine::Tweens::scale(barBg, 1.0f, 0.5f);
    for (engine::Node* side : {m_topLeft.get(), m_topRight.get()})
        if (side) engine::Tweens::scale(side, 1.0f, 0.5f).setEase(engine::Ease::OutBack);
    co_await engine::WaitSeconds{0.5};

    const auto settle = [](engine::Node* n, engine::Vec3 home) {
        if (!n) return;
        engine::Tweens::moveLocal(n, home, 0.5f).setEase(engine::Ease::OutBack);
        // Reward parts rest at scale 0.4, unlike the bar and the side levels, which grow to 1.
        engine::Tweens::scale(n, 0.4f, 0.5f).setEase(engine::Ease::OutBack);
    };
    settle(pre, preHome_);
    settle(mask, preHome_);
    settle(next, nextHome_);
    settle(cur, curHome_);
    co_await engine::WaitSeconds{0.5};

    setButtons(true);
}

void UI_LevelUpWnd::showWindow(bool shown) {
    // Switches the Canvas child and not the window's own node, which stays active while the reward
    // window covers the page.
    if (engine::Node* canvas = kParts.at(node(), "Canvas")) canvas->setActive(shown);
}

void UI_LevelUpWnd::clearRewards() {
    for (const char* path : kContainers) {
        engine::Node* box = under(path);
        if (!box) continue;
        // Gone at once, so the next page fills empty containers.
        for (int i = box->childCount() - 1; i >= 0; --i) {
            // Counting down keeps the remaining indices right while children leave the box.
            engine::Node* item = box->child(i);
            item->setParent(nullptr, false);
            item->destroy();
        }
    }
}

// The shared path for a plain and a doubled collect. busy_ goes up first and comes down in
// nextPage, once the reward window has closed, so another press or purchase event in between is
// ignored. The page is hidden and emptied before the reward window opens.
void UI_LevelUpWnd::takeStep(bool isDouble) {
    busy_ = true;
    setButtons(false);
    showWindow(false);
    clearRewards();
    engine::Ref<UI_LevelUpWnd> self(this);
    receiveReward(
        m_preLv,
        [self] {
            if (self) self->nextPage();
        },
        isDouble);
}

void UI_LevelUpWnd::keyCollect() {
    AudioManager::playAudio("se_click");
    if (busy_ || closing_) return;
    takeStep(false);
}

// Starts the purchase and grants nothing itself. The doubled step follows in buySuccess, when the
// store reports the payment; until then the page stays up and busy_ stays false.
void UI_LevelUpWnd::keyBuy() {
    AudioManager::playAudio("se_click");
    if (busy_ || closing_) return;
    LevelUpReward row;
    if (!stepRow(m_preLv, row)) return;
    // Only the level-up offers double a step: any other row would be paid for and never granted.
    if (!isDoubleOffer(row.shopItem)) {
        engine::Log::error("UI_LevelUpWnd: level " + std::to_string(m_preLv) + " names shop item " +
                           std::to_string(row.shopItem) + ", not a level-up offer");
        return;
    }
    ShopUtils::takeOffer(row.shopItem);
}

void UI_LevelUpWnd::buySuccess(const std::string& /*key*/, zub::DataBundle* db) {
    // The event also reports other purchases, so the id decides. A missing bundle or field gives
    // -1, which is no offer and ends the call.
    const int id = db ? db->getValue("payidx", -1) : -1;
    if (!isDoubleOffer(id) || busy_ || closing_) return;
    takeStep(true);
    // nextPage moves m_preLv on when the reward window closes, so with that window open it still
    // names the step just bought: from level 5 to 6 the event says level_6_buy.
    NativeMethd::onEvent("level_num_buy", "param,level_" + std::to_string(m_preLv + 1) + "_buy");
}

void UI_LevelUpWnd::receiveReward(int32_t lv, std::function<void()> callBack, bool isDouble) {
    LevelUpReward row;
    RewardMap map;
    if (stepRow(lv, row)) {
        const size_t n = std::min(row.m_rewardIds.size(), row.m_rewardNums.size());
        // Doubling is applied to each amount: 300 becomes 600. Without a row the map stays empty,
        // yet the window call and stepGranted still run, so the sequence goes on.
        for (size_t i = 0; i < n; ++i)
            map.add(row.m_rewardIds[i], row.m_rewardNums[i] * (isDouble ? 2 : 1));
    }
    UI_GeneralRewardWindow::showBeerDialog(map, std::move(callBack), false, true);
    // The window call above has the grant flag set, so the record moves on here and does not wait
    // for the player to close the window.
    stepGranted(lv);
}

// With a pending step from 4 and player level 6, granting step 4 records 5 as the next start.
// Granting step 5 reaches 6, so the level-up flag and the record are cleared. Either result is
// saved straight away.
void UI_LevelUpWnd::stepGranted(int32_t lv) {
    if (lv + 1 >= PlayerData::mLevel) {
        PlayerData::m_isLevelUp = false;
        LevelUpRecord::clear();
    } else {
        Global::m_preLv = lv + 1;
        LevelUpRecord::remember();
    }
    PlayerData::saveToFile();
}

void UI_LevelUpWnd::nextPage() {
    busy_ = false;
    zub::BroadcastCenter::BoradCast(Global::FLUSH_RESOURCES);
    // The first test keeps m_preLv from passing the player's level, the second decides whether a
    // page is left. With level 6, a window at 4 goes to 5 and shows that page, then goes to 6 and
    // closes.
    if (m_preLv < PlayerData::mLevel) m_preLv += 1;
    if (m_preLv < PlayerData::mLevel) {
        showWindow(true);
        updateData();
        startRoutine(showSingleLevelUp());
        return;
    }
    close();
}

void UI_LevelUpWnd::close() {
    if (closing_) return;
    // From here on collects, purchases and a second close are turned away. The callback runs
    // before the node is destroyed on both paths, with the root's shrink or without it.
    closing_ = true;
    engine::Ref<UI_LevelUpWnd> self(this);
    engine::Node* root = m_root.get();
    if (!root) {
        if (mCloseCallback) mCloseCallback();
        node()->destroy();
        return;
    }
    engine::Tweens::scale(root, 0.0f, 0.5f).setEase(engine::Ease::InBack).onComplete([self] {
        if (!self) return;
        if (self->mCloseCallback) self->mCloseCallback();
        self->node()->destroy();
    });
}
