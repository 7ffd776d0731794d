// The power-up meter: its fill, the ready power-up on its button, the ten power-ups, the
// cool-down, automatic use, the coin offer and the shop opened from the round.

#include <algorithm>
#include <array>
#include <string>

#include "core/AudioManager.h"
#include "core/BaseUI.h"
#include "core/GameData.h"
#include "core/Global.h"
#include "core/GuidView.h"
#include "core/Nodes.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/base/Random.h"
#include "engine/template/Templates.h"
#include "engine/tween/Ease.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "player/NativeMethd.h"
#include "player/PlayerData.h"
#include "round/GameManager.h"
#include "shop/shopView.h"

namespace {

// Per power-up id: the shop row whose price sets its coin offer, and the animation of its use.
constexpr std::array<int, GameManager::kItemCount> kShopRows = {12, 14, 13, 15, 19,
                                                                20, 21, 18, 17, 16};
constexpr std::array<const char*, GameManager::kItemCount> kUseAnimations = {
    "6", "4", "1", "8", "11", "7", "5", "9", "3", "2"};
constexpr float kAutoUseDelay = 0.5f;
// Cells the tutorial's first star daubs, by card: column, row.
constexpr std::array<std::array<int, 3>, 6> kTutorialStars = {
    {{0, 1, 1}, {0, 1, 2}, {0, 4, 4}, {1, 2, 0}, {1, 2, 1}, {1, 2, 3}}};

std::string itemSprite(int id) {
    return "Sprite/Item/item_" + std::to_string(id);
}

}  // namespace

int GameManager::itemShopRow(int id) {
    return id >= 0 && id < kItemCount ? kShopRows[static_cast<size_t>(id)] : -1;
}

const char* GameManager::itemAnimation(int id) {
    return id >= 0 && id < kItemCount ? kUseAnimations[static_cast<size_t>(id)] : "";
}

int GameManager::itemOfferPrice(int id) {
    const shopData* row = GameData::mShopData.find(itemShopRow(id));
    return row ? std::max(0, row->Price() / 3) : -1;
}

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
    meter.next = 0;
}

void GameManager::setMeterFill(float fill) {
    mMeterFill = fill;
    MeterPanel::showFill(mProgress.get(), fill);
}

float GameManager::meterGoal() const {
    return mFillTween.isActive() ? mMeterGoal : mMeterFill;
}

bool GameManager::canAddItemExp() const {
    return powerUpMeter::canFill(state_.meter, meterGoal(), mGameOver);
}

void GameManager::getBonus() {
    if (!canAddItemExp()) return;
    // Daubs in one frame add up in one tween, so a full meter readies one power-up only.
    mMeterGoal = meterGoal() + mItemSpeed;
    const float to = mMeterGoal;
    mFillTween.kill();
    mFillTween = engine::Tweens::value<float>(this, mMeterFill, to, 0.3f,
                                              [this](float v) { setMeterFill(v); })
                     .setEase(engine::Ease::OutBack)
                     .setOwner(this)
                     .onComplete([this, to] {
                         setMeterFill(to);
                         if (powerUpMeter::fillReadies(state_.meter, mGameOver)) readyNextItem();
                     });
}

void GameManager::readyNextItem() {
    if (PlayerData::mTeachGame2 && !Global::mShowFirstBouns) showPowerUpLesson();
    // Nothing left to offer: the meter stays full until the round ends.
    int id = powerUpMeter::takeNext(state_.meter);
    if (id < 0) return;
    if (PlayerData::mTeachGame2 && !mIsCreate) id = 0;
    createItem(id);
}

void GameManager::refreshMeterButton() {
    MeterPanel::showButton(meterFrame(), mItemReady, mIconTakesTouches);
}

void GameManager::createItem(int id) {
    if (mGameOver) return;  // the round is over: nothing more is readied
    AudioManager::playAudio("se_charge");
    powerUpMeter::makeReady(state_.meter, id);
    refreshMeterButton();
    meterPanel_.showReady(meterFrame(),
                          PlayerData::mTeachGame2 && !mIsCreate ? itemSprite(5) : itemSprite(id));
    const int stock = PlayerData::mItemNum[static_cast<size_t>(id)];
    if (stock <= 0 && !PlayerData::mTeachGame2) {
        showBuyItemMessage(id);
        mIconTakesTouches = false;
        refreshMeterButton();
    } else if (m_tipsUseItemTime == 0) {
        m_tipsUseItemTime = m_tipsDelta;
    }
    meterAction_ = [this, id] {
        if (PlayerData::mTeachGame2) endMeterLesson();
        keyItem(id);
        meterPanel_.stopPulse(meterFrame(), true);
    };
    if (mAutoItem && stock > 0) invoke("AutoUseItem", kAutoUseDelay, [this] { AutoUseItem(); });
}

void GameManager::clickMeterButton() {
    if (meterAction_ && !mGameOver) {
        auto action = meterAction_;  // the action may replace itself
        action();
    }
}

void GameManager::touchMeterButton() {
    if (mItemReady && mIconTakesTouches) clickMeterButton();
}

void GameManager::keyItem(int id) {
    if (mGameOver) return;
    ++useItemCount;
    MeterPanel::playUse(meterFrame(), itemAnimation(id));
    useItem(id, false);
    NativeMethd::onEvent(PlayerData::mTeachGame2 ? "teach2_tap_battery" : "tap_battery", "param,1");
    m_tipsUseItemTime = 0;
    if (engine::Node* hand = m_tipsUseItemHand.get()) hand->destroy();
    m_tipsUseItemHand.reset();
}

void GameManager::useItem(int id, bool isstart) {
    if (id < 0 || id >= kItemCount) return;
    if (!mItemReady && !isstart) return;
    if (mGameOver && !isstart) return;
    if (engine::Node* full = meterPart("full_effect")) full->setActive(false);
    if (!isstart) AudioManager::playAudio("se_item_" + std::to_string(id));

    std::vector<int> cards;
    for (const auto& [k, cells] : mBoard)
        if (!isCardCovered(k)) cards.push_back(k);
    const CellRef teachCell{0, 3, 2};
    auto teachIgnores = [&](int k) {
        return PlayerData::mTeachGame2 && k == 0 ? std::vector<CellRef>{teachCell}
                                                 : std::vector<CellRef>{};
    };
    switch (id) {
        case 0:
            if (PlayerData::mTeachGame2 && !mIsCreate) {
                mIsCreate = true;
                for (const auto& [board, col, row] : kTutorialStars)
                    if (board < static_cast<int>(mCards.size()))
                        forceNumsItems(0, {board, col, row});
                NativeMethd::onEvent("tap_powerups", "param,1");
                break;
            }
            for (int k : cards)
                if (auto c = chooseAvilibleSlot(k, teachIgnores(k), false)) forceNumsItems(0, *c);
            break;
        case 1:
        case 2:
            for (int k : cards) {
                auto c = chooseAvilibleSlot(k, {}, true);
                if (!c) continue;
                if (id == 2 && PlayerData::mTeachGame2 && k == 0 && mTeachGame2FirstPoint) {
                    mGameTeach3Idx_i = c->col;
                    mGameTeach3Idx_j = c->row;
                }
                if (isstart)
                    layItem(id, *c);
                else
                    buryItems(id, *c);
            }
            break;
        case 3:
        case 4:
            for (int k : cards)
                if (auto c = chooseAvilibleSlot(k, {}, true)) buryItems(id, *c);
            break;
        case 5:
            for (int k : cards) {
                std::vector<CellRef> chosen = teachIgnores(k);
                const size_t first = chosen.size();
                for (int n = 0; n < 3; ++n) {
                    auto c = chooseAvilibleSlot(k, chosen, false);
                    if (!c) break;
                    chosen.push_back(*c);
                }
                for (size_t i = first; i < chosen.size(); ++i) forceNumsItems(5, chosen[i]);
            }
            break;
        case 6: {
            powerUpMeter::speedUp(state_.meter);
            engine::Node* icon = meterPart("iconBg");
            nodes::setSprite(icon, "Sprite/Game/itemIconBg_3");
            engine::Node* canvas = mCanvas ? mCanvas->node() : node();
            if (engine::Node* fx =
                    speedUp ? engine::Templates::clone(speedUp.get(), canvas) : nullptr) {
                fx->setActive(true);
                if (icon) fx->setPosition(icon->position());
                fx->setLocalScale({40, 40, 1});
                fx->destroy(1.5f);
            }
            break;
        }
        case 7:
            powerUpMeter::halveCoolDown(state_.meter);
            nodes::setSprite(mProgress ? mProgress->node()->parent() : nullptr,
                             "Sprite/Game/itembar");
            break;
        case 8:
            if (doubleExpTrs && !doubleExpTrs->activeSelf()) {
                mDoubleExp = true;
                playDoubleEffect(8, doubleExpTrs.get());
            }
            break;
        case 9:
            if (doubleMoneyTrs && !doubleMoneyTrs->activeSelf()) {
                mDoubleMoney = true;
                playDoubleEffect(9, doubleMoneyTrs.get());
            }
            break;
        default:
            break;
    }
    NativeMethd::onUse("Item" + std::to_string(id), 1);
    if (isstart) return;
    if (!PlayerData::mTeachGame2) PlayerData::addItem(id, -1, true);
    checkItemCoolDown();
}

void GameManager::forceNumsItems(int idx, CellRef trs) {
    forceCell(trs.board, trs.col, trs.row);
    engine::Node* icon = meterPart("iconBg");
    engine::Node* cell = cellNode(trs.board, trs.col, trs.row);
    const engine::Vec3 from = icon ? icon->position() : engine::Vec3{};
    const engine::Vec3 to = cell ? cell->position() : from;
    flyTrail(from, to, [this, idx, trs] {
        if (idx == 0 || idx == 5)
            if (engine::Node* text = cellNode(trs.board, trs.col, trs.row))
                if (engine::Node* t = text->find("Text")) t->setLocalScale({1, 1, 1});
        clickCell(trs.board, trs.col, trs.row);
    });
}

void GameManager::playDoubleEffect(int /*idx*/, engine::Node* trs) {
    if (!trs) return;
    trs->setActive(true);
    auto* badge = trs->getComponent<engine::Image>();
    if (badge) badge->color.a = 0;
    engine::Node* prog = part("itemProg");
    engine::Node* tpl = part("itemProg/bruyEffect");
    engine::Node* fx = tpl && prog ? engine::Templates::clone(tpl, prog) : nullptr;
    engine::Ref<engine::Image> badgeRef(badge);
    if (!fx) {
        if (badge) badge->color.a = 1;
        return;
    }
    fx->setActive(true);
    auto* anim = fx->getComponent<engine::SkeletonAnimation>();
    if (anim) anim->setAnimation(0, "animation", true);
    fx->setLocalScale({-0.2f, 0.2f, 1});
    fx->setLocalPosition({-77, -100, 0});
    if (anim) {
        anim->restart();
        anim->setAnimation(0, "animation2", true);
    }
    fx->setParent(trs, true);
    engine::Ref<engine::Node> fxRef(fx);
    engine::Tweens::moveLocal(fx, {-80, -130, 0}, 0.6f).onComplete([fxRef, badgeRef] {
        if (engine::Node* f = fxRef.get()) f->destroy();
        if (engine::Image* b = badgeRef.get()) b->color.a = 1;
    });
}

void GameManager::checkItemCoolDown() {
    powerUpMeter::startCoolDown(state_.meter);
    meterAction_ = nullptr;
    refreshMeterButton();
    MeterPanel::showCoolDownIcon(meterFrame());
}

void GameManager::keyAuto() {
    AudioManager::playAudio("se_click");
    mAutoItem = !mAutoItem;
    flushAutoUi();
    if (mAutoItem && mItemReady && !mBuyMessageShowing) clickMeterButton();
    if (mAutoItem != PlayerData::mAutoUseItem) {
        PlayerData::mAutoUseItem = mAutoItem;
        PlayerData::saveToFile();
    }
}

void GameManager::AutoUseItem() {
    if (mItemReady && !mGameOver) clickMeterButton();
}

void GameManager::flushAutoUi() {
    engine::Node* btn = part("itemProg/btn_auto");
    nodes::setSprite(btn, mAutoItem ? "Sprite/Game/itembutton03" : "Sprite/Game/itembutton04");
    if (engine::Node* knob = btn ? btn->find("switch_item") : nullptr)
        knob->setLocalPosition({mAutoItem ? 20.0f : -20.0f, 1, 0});
}

void GameManager::showBuyItemMessage(int idx) {
    AudioManager::playAudio("se_click");
    const int price = itemOfferPrice(idx);
    const int row = itemShopRow(idx);
    powerUpMeter::openOffer(state_.meter, idx);
    mIconTakesTouches = false;
    refreshMeterButton();
    engine::Node* panel = mBuyMessage.get();
    if (!panel) return;
    nodes::setSprite(panel->find("bg/bg_2/icon"), itemSprite(idx));
    nodes::setText(panel, "bg/Button/Text", std::to_string(std::max(price, 0)));
    if (auto* buy = nodes::comp<engine::Button>(panel, "bg/Button")) {
        buy->onClick.clear();
        buy->onClick.add([this, idx, row] { keyBuyItem(idx, row); });
    }
    if (auto* exit = nodes::comp<engine::Button>(panel, "bg/btnExit")) {
        exit->onClick.clear();
        exit->onClick.add([this] { keyBuyItemMessageClose(); });
    }
    panel->setActive(true);
}

void GameManager::closeBuyMessage() {
    powerUpMeter::closeOffer(state_.meter);
    mIconTakesTouches = true;
    refreshMeterButton();
    if (engine::Node* panel = mBuyMessage.get()) panel->setActive(false);
}

void GameManager::startItemCoolDownLook() {
    meterPanel_.showLost(meterFrame());
    checkItemCoolDown();
}

void GameManager::keyBuyItem(int idx, int /*spd*/) {
    if (!powerUpMeter::offerOpenFor(state_.meter, idx)) return;
    AudioManager::playAudio("se_click");
    if (mGameOver) {  // too late: the power-up could no longer act, so nothing is paid
        closeBuyMessage();
        return;
    }
    const int price = itemOfferPrice(idx);
    if (price < 0 || PlayerData::Money() < price) {
        auto* canvas = engine::RectTransform::of(node());
        zub::UI::BaseUI::ShowToast(canvas, "Need More Gold", 1, 1, 1, 1, "Sprite/img_toastbg", 20);
        NativeMethd::onEvent("tap_battery_buy0", "param,1");
        closeBuyMessage();
        startItemCoolDownLook();
        return;
    }
    closeBuyMessage();
    PlayerData::addMoney(-price, true);
    PlayerData::addItem(idx, 1, true);
    keyItem(idx);
    meterPanel_.stopPulse(meterFrame(), false);
    NativeMethd::onEvent("tap_battery_buy1", "param,1");
    AudioManager::playAudio("se_buy");
}

void GameManager::keyBuyItemMessageClose() {
    if (!mBuyMessageShowing) return;
    AudioManager::playAudio("se_click");
    closeBuyMessage();
    startItemCoolDownLook();
    if (mProgress) nodes::setText(mProgress->node(), "Text", "COOLDOWN");
}

void GameManager::keyShop(int idx) {
    if (idx < 0 || idx >= kItemCount || mGameOver) return;
    engine::Node* window = engine::Templates::instantiate(shopView::kTemplate, node());
    auto* shop = window ? window->getComponent<shopView>() : nullptr;
    if (!shop) {
        if (window) window->destroy();
        return;
    }
    window->setLocalPosition({0, 0, 0});
    window->setLocalScale({1, 1, 1});
    if (engine::Canvas* canvas = mCanvas.get()) canvas->sortingOrder = 3;
    engine::Ref<GameManager> self(this);
    shop->UseItem.push_back([self, idx] {
        GameManager* gm = self.get();
        if (!gm) return;
        if (engine::Canvas* canvas = gm->mCanvas.get()) canvas->sortingOrder = -1;
        if (PlayerData::mItemNum[static_cast<size_t>(idx)] > 0) gm->useItem(idx, false);
    });
    shop->keyChange(2, false);
}
