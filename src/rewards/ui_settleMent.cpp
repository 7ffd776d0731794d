/*
 * Plays the results of a round from the opening effects to the return to the lobby, mostly as a
 * chain of delayed calls. The opening leads to the settle panel, the counters and token flights,
 * and then the two buttons. Next goes to OpenBox(), directly or through an offer; a watched video
 * doubles the coins first. OpenBox() shows the chest and the flying icons, PopUpControl() picks
 * what follows, and backMain() saves and loads the lobby. m_canClick, boxOpened_ and leaving_ keep
 * these paths from running twice.
 */
#include "rewards/ui_settleMent.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/AudioManager.h"
#include "core/CurrencyTokens.h"
#include "core/GameData.h"
#include "core/Global.h"
#include "core/Hooks.h"
#include "core/Nodes.h"
#include "core/Parts.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Engine.h"
#include "engine/template/Registry.h"
#include "engine/template/Templates.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "player/AdsScript.h"
#include "player/AttributionTokens.h"
#include "player/MessageDialog.h"
#include "player/NativeMethd.h"
#include "player/PlayerData.h"
#include "player/UI_AdsTipPanel.h"
#include "rewards/SettleFollowUps.h"
#include "rewards/SettleGrant.h"
#include "rewards/SettleWinnings.h"
#include "rewards/UI_GeneralRewardWindow.h"

static engine::Registrar<ui_settleMent> registerSettleMent("ui_settleMent", [](auto& t) {
    t.handler("keyNext", &ui_settleMent::keyNext);
    t.handler("keyAds", &ui_settleMent::keyAds);
});

namespace {

constexpr int kTokens = 16;
// The id under which coins are handed to the offer panel and to the reward window.
constexpr int kCoinsId = 11;
// The index into PlayerData::mItemNum that followState() reports as focusPowerUps.
constexpr int kFocusX3 = 5;
constexpr const char* kFlyIconTemplate = "Prefabs/item/rewarditemwithlight";
// Attribution tokens of the results screen (configuration, like the other tokens).
constexpr const char* kVideoDoubleToken = "q7mw4e";
constexpr const char* kFirstGameDoneToken = "tyxmhd";
constexpr const char* kTutorialDoneToken = "wncqfo";

void setText(engine::Text* t, const std::string& s) {
    if (t) t->text = s;
}

// A missing part gives the zero vector, so a flight then starts or ends at the world origin
// instead of failing.
engine::Vec3 worldOf(const PartList& parts, engine::Node* parent, std::string_view path) {
    engine::Node* n = parts.at(parent, path);
    return n ? n->position() : engine::Vec3{};
}

// Shifts x and y and drops z to 0; used for the middle point of a token's path.
engine::Vec3 flat(engine::Vec3 v, float dx, float dy) {
    return {v.x + dx, v.y + dy, 0};
}

std::string betText(int bet) {
    return std::to_string(bet);
}

// The shortest text that reads back as the same float ("4.99" for 499 cents).
std::string shortestFloat(float v) {
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    // The fallback writes six decimals, 4.990000 instead of 4.99.
    return ec == std::errc{} ? std::string(buf, end) : std::to_string(v);
}

}  // namespace

// ---- set-up ----

namespace {

const PartList kWindowParts("ui_settleMent", ui_settleMent::kTemplate, "", {"Panel"});
// The parts the results screen looks up by path, from its "Panel".
const PartList kParts("ui_settleMent", ui_settleMent::kTemplate, "Panel",
                      {"goodTimeEffectParent/goodTimeEffect", "boxEffect", "settlePanel",
                       "targetPos", "collectBg", "collectBg/collect", "rightPanel",
                       "rightPanel/next_btn", "rightPanel/ads_btn", "spine", "spine/multiple",
                       "spine/multiple/Text", "flycoinsPos", "opbox/openboxspine"});
// The winnings' column, from the settle panel.
const PartList kSettleParts("ui_settleMent winnings", ui_settleMent::kTemplate, "Panel/settlePanel",
                            {"title", "title/rewardexp/num", "title/rewardgold",
                             "title/rewardgold/num", "title/rewardchip", "title/rewardchip/num"});
// One row per line tier, the first rows of the right panel.
const std::vector<std::string_view> kTierPaths = {"NoneBingo", "chipIcon", "chipIcon/num", "spine"};
// Entry i belongs to child i of rightPanel, because showTierRow() picks the row by child index and
// then uses the parts list of the same index. Reordering the rows in the template would break
// that.
const PartList kTierParts[] = {
    {"ui_settleMent tier 0", ui_settleMent::kTemplate, "Panel/rightPanel/tier0", kTierPaths},
    {"ui_settleMent tier 1", ui_settleMent::kTemplate, "Panel/rightPanel/tier1", kTierPaths},
    {"ui_settleMent tier 2", ui_settleMent::kTemplate, "Panel/rightPanel/tier2", kTierPaths},
    {"ui_settleMent tier 3", ui_settleMent::kTemplate, "Panel/rightPanel/tier3", kTierPaths},
    {"ui_settleMent tier 4", ui_settleMent::kTemplate, "Panel/rightPanel/tier4", kTierPaths}};
constexpr size_t kTiers = std::size(kTierParts);
// Each collection slot is a copy of its own template.
const PartList kSlotParts("ui_settleMent slot", "Prefabs/item/settleCollectSlot", "",
                          {"progressBg/progressBar", "Image", "Image/mask", "Text"});
const PartList kFlyIconParts("ui_settleMent flying icon", kFlyIconTemplate, "",
                             {"icon", "light", "Text"});

}  // namespace

// Called from several entry points, and the first one does the work. The flag is set before the
// search, so a missing Panel is logged once and not searched for again.
void ui_settleMent::lookUpElements() {
    if (elementsFound_) return;
    elementsFound_ = true;
    mRoot = kWindowParts.at(node(), "Panel");
    engine::Node* root = mRoot.get();
    if (!root) {
        engine::Log::error("ui_settleMent lacks Panel");
        return;
    }
    mGoodTimeEffect = kParts.at(root, "goodTimeEffectParent/goodTimeEffect");
    mBoxEffect = kParts.at(root, "boxEffect");
    mSettlePanel = kParts.at(root, "settlePanel");
    mTargetPos = kParts.at(root, "targetPos");
    collectPanel = kParts.at(root, "collectBg/collect");
    m_nextBtn = kParts.comp<engine::Button>(root, "rightPanel/next_btn");
    m_adsBtn = kParts.comp<engine::Button>(root, "rightPanel/ads_btn");
    if (engine::Node* right = kParts.at(root, "rightPanel"))
        rightPanelStartX_ = right->localPosition().x;
}

// A screen opened without a round reads the player's counts as they stand.
ui_settleMent::ui_settleMent() {
    result_.plays = PlayerData::playsSoFar();
}

void ui_settleMent::start() {
    lookUpElements();
    if (leaving_) return;
    if (auto* dimmer = mRoot ? mRoot->getComponent<engine::Image>() : nullptr)
        engine::Tweens::fade(dimmer, 0.75f, 1.0f);
    if (m_nextBtn) {
        // Listeners already on the button are dropped first, so that one tap calls keyNext() once.
        m_nextBtn->onClick.clear();
        m_nextBtn->onClick.add([this] { keyNext(); });
    }
    if (m_adsBtn) {
        m_adsBtn->onClick.clear();
        m_adsBtn->onClick.add([this] { keyAds(); });
    }
    // Counts this screen in the three intervals and stores the results. PopUpControl() later reads
    // the settle gift interval through followState(), so the counting has to come before it.
    const settleFollow::Intervals counted =
        settleFollow::countScreen({PlayerData::m_settleGiftInterval, PlayerData::m_mapGiftInterval,
                                   PlayerData::m_shopPopInterval});
    PlayerData::m_settleGiftInterval = counted.settleGift;
    PlayerData::m_mapGiftInterval = counted.mapGift;
    PlayerData::m_shopPopInterval = counted.shopPop;
}

void ui_settleMent::onDestroy() {
    // The callback sits in a static list that outlives this screen. adsCallBack() removes it
    // itself and clears the flag, so it is removed here just when no answer has come.
    if (videoPending_) AdsScript::mVideoCallback.remove(videoCallbackId_);
}

void ui_settleMent::excuteDelay(float delay, std::function<void()> ua) {
    delayCall(delay, [ua = std::move(ua)] {
        if (ua) ua();
    });
}

// ---- opening sequence ----

void ui_settleMent::startOpeningSequence() {
    // This may run before start(), so the elements are looked up here as well.
    lookUpElements();
    // The three delays below all count from this call: the banner pops in at 0.5 seconds, the box
    // effect starts at 1.83 and the banner's fade at 4.03.
    excuteDelay(0.5f, [this] {
        if (mGoodTimeEffect) popIn(mGoodTimeEffect.get());
        AudioManager::playAudio("roundover_02");
    });
    excuteDelay(1.83f, [this] {
        engine::Node* box = mBoxEffect.get();
        auto* skeleton = box ? box->getComponent<engine::SkeletonAnimation>() : nullptr;
        if (!skeleton) {
            // With no skeleton there is no completion to wait for. Passing the clip's name by hand
            // takes the same way on, as otherwise the settle panel would not appear.
            onBoxEffectComplete("2");
            return;
        }
        popIn(box);
        // The listener is added before the clip starts, so its end can't be missed.
        skeleton->addCompleteListener(
            [this](const std::string& name) { onBoxEffectComplete(name); });
        skeleton->setAnimation(0, "2", false);
    });
    excuteDelay(4.03f, [this] {
        auto* banner =
            mGoodTimeEffect ? mGoodTimeEffect->getComponent<engine::SkeletonAnimation>() : nullptr;
        if (banner) engine::Tweens::fade(banner, 0, 1.0f);
    });
}

// n must not be null; both callers check it first.
void ui_settleMent::popIn(engine::Node* n) {
    n->setActive(true);
    n->setLocalScale({0.3f, 0.3f, 1});
    engine::Tweens::scale(n, 1.0f, 0.35f).setEase(engine::Ease::OutBack);
}

void ui_settleMent::onBoxEffectComplete(const std::string& name) {
    // The end of clip "2" opens the settle panel, and just while the panel is not yet active, so a
    // repeated completion doesn't start the counters again. The banner is hidden on every
    // completion.
    if (name == "2" && !(mSettlePanel && mSettlePanel->activeSelf())) {
        showSettlePanel();
        if (mBoxEffect) mBoxEffect->setActive(false);
    }
    if (mGoodTimeEffect) mGoodTimeEffect->setActive(false);
}

void ui_settleMent::showSettlePanel() {
    engine::Node* root = mRoot.get();
    if (!root || !mSettlePanel) return;
    // Takes the layout position as the goal: a node at x = 100 with offset -450 starts at -350 and
    // slides back to 100 in 0.3 seconds.
    const auto slideIn = [](engine::Node* n, float offset) {
        if (!n) return;
        const float x = n->localPosition().x;
        n->setLocalPosition(n->localPosition() + engine::Vec3{offset, 0, 0});
        n->setActive(true);
        engine::Tweens::moveLocalX(n, x, 0.3f);
    };
    engine::Node* title = kSettleParts.at(mSettlePanel.get(), "title");
    // Moved before the panel is switched on, so the title isn't seen in its final place first. The
    // tween below adds the 450 back.
    if (title) title->setLocalPosition(title->localPosition() + engine::Vec3{-450, 0, 0});
    mSettlePanel->setActive(true);
    if (title) engine::Tweens::moveLocalX(title, title->localPosition().x + 450, 0.3f);
    slideIn(kParts.at(root, "collectBg"), -450);
    if (engine::Node* right = kParts.at(root, "rightPanel")) {
        // Without a bet multiplier the panel sits 20 higher. The slide changes x alone, so this
        // lift stays.
        if (result_.bet < 2)
            right->setLocalPosition(right->localPosition() + engine::Vec3{0, 20, 0});
        slideIn(right, 450);
    }
    initData();
    // The slides take 0.3 seconds, so the panels are at rest when the tiers begin.
    excuteDelay(0.8f, [this] { showBetTiers(); });
}

void ui_settleMent::initData() {
    engine::Node* panel = mSettlePanel.get();
    // A bet of 0 counts as 1, since it divides the winnings below.
    const int bet = std::max(result_.bet, 1);
    playAnimTxt(kSettleParts.comp<engine::Text>(panel, "title/rewardexp/num"), 0, mExpNonus);
    auto* gold = kSettleParts.comp<engine::Text>(panel, "title/rewardgold/num");
    auto* chip = kSettleParts.comp<engine::Text>(panel, "title/rewardchip/num");
    // The counters start at the amount before the bet: 300 coins at bet 3 show 100 here, and
    // boomCoinOrChip() later counts from 100 to 300. Below bet 2 they start at 0 if there are
    // tiers. With no tiers the full sum is written at once, because showBetTiers() then starts no
    // flight to count it up.
    if (result_.bet < 2 && !initialChip.empty()) {
        setText(gold, "0");
        setText(chip, "0");
    } else {
        setText(gold, std::to_string(mMoneyBonus / bet));
        setText(chip, std::to_string(mChipBonus / bet));
    }
    for (size_t i = 0; i < initialChip.size(); ++i)
        if (engine::Node* row = showTierRow(i))
            kTierParts[i].setText(row, "chipIcon/num",
                                  std::string("x").append(std::to_string(initialChip[i])));
    if (settleFollow::reachesNextLevel(mExpNonus, PlayerData::Exp(), PlayerData::mLevel))
        NativeMethd::onEvent("count_level" + std::to_string(PlayerData::mLevel), "param,1");
    showPuzzlePanel();
}

// Switches row i from its "no bingo" look to its chip count and returns it; null when the right
// panel or the row is missing or i is beyond the last tier.
engine::Node* ui_settleMent::showTierRow(size_t i) const {
    engine::Node* right = kParts.at(mRoot.get(), "rightPanel");
    engine::Node* row = right && i < kTiers ? right->child(static_cast<int>(i)) : nullptr;
    if (!row) return nullptr;
    kTierParts[i].setActive(row, "NoneBingo", false);
    kTierParts[i].setActive(row, "chipIcon", true);
    return row;
}

engine::Node* ui_settleMent::slot(int p) const {
    return collectPanel ? collectPanel->child(p) : nullptr;
}

void ui_settleMent::fillSlot(int p, int32_t city, bool beforeChests) {
    engine::Node* s = slot(p);
    // Each city has six pieces in one flat array: city 2, piece 3 is key 15. A negative city gives
    // a negative key, which becomes a huge size_t and fails the bound test below.
    const auto key = static_cast<size_t>(city * 6 + p);
    if (!s || key >= PlayerData::mCollect.size()) return;
    const int32_t max = m_maxArray[static_cast<size_t>(p)];
    const int32_t stored = settleGrant::shownHeld(city, p, max);
    // On the first fill the slot shows the count from before this round's chests, capped at max,
    // if their pieces are already shared out and the city is the one played. That leaves room for
    // AddSuiPian() to raise the bar when the icons land.
    const int32_t held = beforeChests && piecesShared_ && city == result_.room
                             ? std::min(shownHeld_[static_cast<size_t>(p)], max)
                             : stored;
    if (auto* bar = kSlotParts.comp<engine::Image>(s, "progressBg/progressBar"))
        bar->fillAmount = max > 0 ? static_cast<float>(held) / static_cast<float>(max) : 1.0f;
    if (held >= max) kSlotParts.setActive(s, "Image/mask", false);
    kSlotParts.setText(s, "Text", std::to_string(held) + "/" + std::to_string(max));
}

void ui_settleMent::showPuzzlePanel() {
    const int32_t room = result_.room;
    const int32_t city = CollectStanding::shownCity(room, PlayerData::mCityCount);
    if (!collectPanel || city < 0) return;
    // At most six slots are filled, the number of pieces per city, even if the panel has more
    // children.
    for (int p = 0; p < std::min(collectPanel->childCount(), 6); ++p) {
        engine::Node* s = slot(p);
        // Sprite names count from 1 while city and p count from 0: city 0, piece 0 is
        // scene_1_collection_1.
        const std::string piece = "Sprite/UI/Collection/scene_" + std::to_string(city + 1) +
                                  "_collection_" + std::to_string(p + 1);
        kSlotParts.setSprite(s, "Image", piece);
        kSlotParts.setSprite(s, "Image/mask", piece + "_mask");
        fillSlot(p, city, true);
        if (auto* own = s->getComponent<engine::Image>()) own->color.a = 0;
    }
}

// Picks one of three ways to the buttons. A bet of 2 or more plays the banner and raises each
// tier's chips; a lower bet with tiers goes straight to the token flight; without tiers there is
// just a pause. Each way ends in showAdsChoose().
void ui_settleMent::showBetTiers() {
    const int bet = result_.bet;
    engine::Node* root = mRoot.get();
    if (bet >= 2) {
        kParts.setActive(root, "spine", true);
        if (auto* banner = kParts.comp<engine::SkeletonAnimation>(root, "spine/multiple"))
            banner->setAnimation(0, "become" + betText(bet), false);
        kParts.setText(root, "spine/multiple/Text", "BET x" + betText(bet));
        AudioManager::playAudio("se_bet_bonus");
        excuteDelay(0.2f, [this, bet] {
            // Each row counts from its chips before the bet to those after it, so mChipBonus1 must
            // hold an entry for every row shown.
            for (size_t i = 0; i < initialChip.size(); ++i) {
                engine::Node* row = showTierRow(i);
                if (!row) break;
                kTierParts[i].setActive(row, "spine", true);
                if (auto* s = kTierParts[i].comp<engine::SkeletonAnimation>(row, "spine"))
                    s->setAnimation(0, "standby" + betText(bet) + "_1", false);
                playAnimTxt(kTierParts[i].comp<engine::Text>(row, "chipIcon/num"), initialChip[i],
                            mChipBonus1[i]);
            }
            excuteDelay(1.0f, [this] {
                // The rows are fetched again because a second has passed; the effect on each row
                // is then switched off.
                engine::Node* rows = kParts.at(mRoot.get(), "rightPanel");
                for (size_t i = 0; i < std::min(initialChip.size(), kTiers) && rows; ++i)
                    if (engine::Node* row = rows->child(static_cast<int>(i)))
                        kTierParts[i].setActive(row, "spine", false);
            });
            if (mMoneyBonus >= 1) {
                boomCoinOrChip();
                // The buttons come 1.8 seconds after showAdsChoose() is called, so 4.5 after the
                // flight begins; the counters finish at 4.7.
                excuteDelay(2.7f, [this] { showAdsChoose(); });
            } else {
                excuteDelay(1.0f, [this] { showAdsChoose(); });
            }
        });
    } else if (initialChip.empty()) {
        excuteDelay(2.0f, [this] { showAdsChoose(); });
    } else {
        boomCoinOrChip();
        // Here the buttons come at 5.6 seconds, after the counters have finished.
        excuteDelay(3.8f, [this] { showAdsChoose(); });
    }
}

// ---- coin and chip flight ----

void ui_settleMent::flyToken(engine::Node* token, int i, engine::Vec3 start, engine::Vec3 mid,
                             engine::Vec3 end, float wait) {
    // Held by reference, since the token may be destroyed before its delay is over.
    engine::NodeRef ref(token);
    // Tokens leave 0.08 seconds apart, so the last of 16 starts 1.2 seconds after the first.
    excuteDelay(wait + 0.08f * static_cast<float>(i), [ref, start, mid, end] {
        engine::Node* t = ref.get();
        if (!t) return;
        // Tweens still on the token would pull against the path, so they are ended before it is
        // placed at the start.
        engine::Tweens::kill(t);
        t->setPosition(start);
        engine::Tweens::path(t, {start, mid, end}, 1.5f).onComplete([ref] {
            if (engine::Node* n = ref.get()) n->destroy();
        });
    });
}

engine::Node* ui_settleMent::makeToken(bool coin, engine::Vec3 at) {
    const std::string k = std::to_string(engine::Random::rangeInclusive(1, 7));
    // The token is put under the scene's "Canvas", not under this screen, so destroying the screen
    // doesn't by itself remove it. A null result tells the caller to stop making more.
    engine::Node* token = currency_tokens::spawn(engine::Node::findInScene("Canvas"), coin,
                                                 (coin ? "gold_" : "stake_") + k);
    if (!token) return nullptr;
    if (auto* rt = engine::RectTransform::of(token)) rt->setAnchoredPosition({at.x, at.y});
    token->setLocalScale({0.6f, 0.6f, 0.6f});
    currency_tokens::throwOut(token);  // the burst
    return token;
}

void ui_settleMent::flyTokens(bool chips, float startAt) {
    // The parts are looked up when the delay is over, so the path uses where the counters are
    // then, after the slides.
    excuteDelay(startAt, [this, chips] {
        engine::Node* panel = mSettlePanel.get();
        engine::Node* root = mRoot.get();
        if (!panel || !root) return;
        const engine::Vec3 start = worldOf(kParts, root, "flycoinsPos");
        const char* counter = chips ? "title/rewardchip" : "title/rewardgold";
        const engine::Vec3 end = worldOf(kSettleParts, panel, counter);
        const engine::Vec3 mid = chips ? flat(end, 3, -2) : flat(end, -1.5f, -3);
        engine::Node* chipNode = kSettleParts.at(panel, "title/rewardchip");
        // Chips burst at targetPos and coins at the chip counter; both kinds then fly from
        // flycoinsPos to their own counter.
        const engine::Vec3 at = chips ? (mTargetPos ? mTargetPos->localPosition() : engine::Vec3{})
                                      : (chipNode ? chipNode->localPosition() : engine::Vec3{});
        // The sound comes before the tier check, so it plays even in a round with no tier chips.
        if (chips) AudioManager::playAudio("se_reward");
        if (chips && initialChip.empty()) return;
        for (int i = 0; i < kTokens; ++i) {
            // makeToken() asks whether the token is a coin, hence the negation.
            engine::Node* token = makeToken(!chips, at);
            if (!token) return;
            // The 1.2 seconds leave time for the burst before the first token departs.
            flyToken(token, i, start, mid, end, 1.2f);
        }
    });
}

// The first chip lands 0.5 + 1.2 + 1.5 = 3.2 seconds after this call, which is when the counters
// start to run. A change to any of these delays has to be matched in the others.
void ui_settleMent::boomCoinOrChip() {
    flyTokens(true, 0.5f);
    flyTokens(false, 1.0f);
    excuteDelay(2.7f, [] { AudioManager::playAudio("se_collect_money"); });
    excuteDelay(3.2f, [this] {
        engine::Node* panel = mSettlePanel.get();
        const int bet = std::max(result_.bet, 1);
        const bool fromZero = result_.bet < 2;
        playAnimTxt(kSettleParts.comp<engine::Text>(panel, "title/rewardchip/num"),
                    fromZero ? 0 : mChipBonus / bet, mChipBonus);
        playAnimTxt(kSettleParts.comp<engine::Text>(panel, "title/rewardgold/num"),
                    fromZero ? 0 : mMoneyBonus / bet, mMoneyBonus);
    });
}

void ui_settleMent::scaleButtonIn(engine::Button* button) {
    if (!button) return;
    button->node()->setActive(true);
    engine::Tweens::scale(button->node(), 1.0f, 0.5f).setEase(engine::Ease::OutBack);
}

void ui_settleMent::showAdsChoose() {
    // Next comes in every time, the video button just when the coins won allow a doubling.
    excuteDelay(1.8f, [this] {
        if (settleFollow::showsDoublingButton(mMoneyBonus)) scaleButtonIn(m_adsBtn.get());
        scaleButtonIn(m_nextBtn.get());
    });
}

// ua runs exactly once if the count completes, and at once if there is no text. The doubling
// relies on this, as its ua opens the chest.
void ui_settleMent::playAnimTxt(engine::Text* txt, int32_t startnum, int32_t num,
                                std::function<void()> ua) {
    if (!txt) {
        if (ua) ua();
        return;
    }
    engine::Ref<engine::Text> ref(txt);
    engine::Tweens::value<float>(
        txt, static_cast<float>(startnum), static_cast<float>(num), 1.5f,
        [ref](float v) {
            if (ref) ref->text = "x" + std::to_string(static_cast<int64_t>(std::floor(v)));
        })
        .onComplete([ref, num, ua = std::move(ua)] {
            // The tween works in float, which holds whole numbers exactly just up to 16,777,216,
            // so the final text is written from the integer.
            if (ref) ref->text = "x" + std::to_string(num);
            if (ua) ua();
        });
}

// ---- buttons ----

void ui_settleMent::keyNext() {
    AudioManager::playAudio("se_click");
    if (boxOpened_ || leaving_ || !m_canClick) return;
    // Before moving on, the player may be offered the video once more: the panel gets
    // OnNextBtnClick() and OnAdsBtnClick() as its two answers, and nothing here is locked until
    // one of them runs.
    if (settleFollow::offersDoubling(Global::CanShowAdsTipPanel(), hasClickDouble, mMoneyBonus)) {
        if (node()->find("UI_AdsTipPanel(Clone)")) return;  // the offer is already open
        engine::Node* panelNode = engine::Templates::instantiate(UI_AdsTipPanel::kTemplate, node());
        auto* panel = panelNode ? panelNode->getComponent<UI_AdsTipPanel>() : nullptr;
        if (panel) {
            panelNode->setLocalPosition({0, 0, 0});
            panel->Init(
                {AdsReward(kCoinsId, mMoneyBonus)}, [this] { OnNextBtnClick(); },
                [this] { OnAdsBtnClick(); }, true);
            return;
        }
        // An instance without its component is removed, and the tap then counts as a plain next.
        if (panelNode) panelNode->destroy();
    }
    OnNextBtnClick();
}

void ui_settleMent::keyAds() {
    AudioManager::playAudio("se_click");
    OnAdsBtnClick();
}

// Sends the first name while the mTeachGame2 flag is set, the second otherwise.
void ui_settleMent::sendTeachOr(const char* teach, const char* other) const {
    NativeMethd::onEvent(PlayerData::mTeachGame2 ? teach : other, "param,1");
}

void ui_settleMent::OnNextBtnClick() {
    AudioManager::playAudio("se_click");
    // Checked here again because the offer panel calls this method directly, without passing
    // through keyNext().
    if (!m_canClick || boxOpened_ || leaving_) return;
    m_canClick = false;
    OpenBox();
    sendTeachOr("tap_next", "sumpage_next");
}

void ui_settleMent::OnAdsBtnClick() {
    AudioManager::playAudio("se_click");
    if (!m_canClick || boxOpened_ || leaving_ ||
        !settleFollow::mayDouble(hasClickDouble, mMoneyBonus))
        return;
    // Locked against a second tap; keyAdsDouble() unlocks it after a second.
    m_canClick = false;
    keyAdsDouble();
    sendTeachOr("video_teachsum_tap", "video_sumpage_tap");
}

// ---- video doubling ----

void ui_settleMent::showVideoNotAvailable() {
    MessageDialog* box = MessageDialog::showDialog(kVideoNotAvailable);
    engine::Ref<ui_settleMent> self(this);
    // With no message box to close, the flow goes on to the chest right away. Otherwise closing
    // the box does it, so a failed video leads on and not back to the buttons.
    if (!box) {
        OpenBox();
        return;
    }
    box->m_closeBack = [self] {
        if (self) self->OpenBox();
    };
}

void ui_settleMent::keyAdsDouble() {
    // No other step here sets m_canClick back to true, so without this a video that never reports
    // would leave both buttons dead. If the chest has opened meanwhile, boxOpened_ still blocks
    // them.
    excuteDelay(1.0f, [this] { m_canClick = true; });
    if (!settleFollow::doublingVideoAvailable(AdsScript::canplayVideo(),
                                              PlayerData::WatchAdsGetDoubleChip)) {
        showVideoNotAvailable();
        return;
    }
    NativeMethd::onEvent("tap_button1_doublecoin", "param,1");
    engine::Ref<ui_settleMent> self(this);
    videoPending_ = true;
    // Registered before the request, so an answer given during RequestVideo() is heard too. The
    // reference covers a screen that is gone when the answer comes.
    videoCallbackId_ = AdsScript::mVideoCallback.add([self](bool ok, const std::string& network) {
        if (self) self->adsCallBack(ok, network);
    });
    if (AdsScript::RequestVideo("")) sendTeachOr("video_teachsum_see", "video_sumpage_see");
    NativeMethd::onEvent("video_double", "param,1");
    AttributionTokens::send(kVideoDoubleToken);
}

void ui_settleMent::adsCallBack(bool success, const std::string& /*paltom*/) {
    // Removed first, so a later video shown elsewhere doesn't pay out here; with the flag cleared,
    // onDestroy() has nothing left to remove.
    AdsScript::mVideoCallback.remove(videoCallbackId_);
    videoPending_ = false;
    if (!success) {
        showVideoNotAvailable();
        return;
    }
    if (m_adsBtn) {
        m_adsBtn->interactable = false;
        if (auto* image = m_adsBtn->node()->getComponent<engine::Image>()) image->grey = true;
    }
    // The result holds both the doublings left and the coins to pay. mMoneyBonus stays as it was,
    // because doubleCoinsAnim() counts up from it.
    const settleFollow::Doubling paid =
        settleFollow::doubling(PlayerData::WatchAdsGetDoubleChip, mMoneyBonus);
    PlayerData::WatchAdsGetDoubleChip = paid.doublingsLeft;
    hasClickDouble = true;
    engine::Ref<ui_settleMent> self(this);
    // The counter animation waits for the reward window to call this, and the chest in turn waits
    // for the animation.
    const auto after = [self] {
        if (self) self->doubleCoinsAnim();
    };
    UI_GeneralRewardWindow::showBeerDialog({{kCoinsId, paid.coinsPaid}}, after, false, true);
    sendTeachOr("video_teachsum_after", "video_sumpage_after");
}

void ui_settleMent::doubleCoinsAnim() {
    engine::Node* panel = mSettlePanel.get();
    engine::Node* chipNode = kSettleParts.at(panel, "title/rewardchip");
    const engine::Vec3 at = chipNode ? chipNode->localPosition() : engine::Vec3{};
    const engine::Vec3 end = worldOf(kSettleParts, panel, "title/rewardgold");
    for (int i = 0; i < kTokens && panel; ++i) {
        engine::Node* token = makeToken(true, at);
        if (!token) break;
        engine::NodeRef ref(token);
        // All tokens leave together at 1.2 seconds and, with random flight times, land between 1.7
        // and 2.2.
        const float time = engine::Random::range(0.5f, 1.0f);
        excuteDelay(1.2f, [ref, end, time] {
            engine::Node* t = ref.get();
            if (!t) return;
            engine::Tweens::kill(t);
            engine::Tweens::move(t, end, time).onComplete([ref] {
                if (engine::Node* n = ref.get()) n->destroy();
            });
        });
    }
    // The count starts as the first tokens can land and takes 1.5 seconds, then opens the chest.
    // If the counter is missing, playAnimTxt() opens it at once.
    excuteDelay(1.7f, [this] {
        playAnimTxt(kSettleParts.comp<engine::Text>(mSettlePanel.get(), "title/rewardgold/num"),
                    mMoneyBonus, settleFollow::doubledCoins(mMoneyBonus), [this] { OpenBox(); });
    });
}

// ---- chest and flying icons ----

void ui_settleMent::OpenBox() {
    // However the chest is reached (continue, a closed message box, the end of the doubling),
    // it opens once and its chests are shared out once.
    if (boxOpened_ || leaving_) return;
    boxOpened_ = true;
    m_canClick = false;
    lookUpElements();
    // A round with nothing for the chest skips its animation and goes straight to what follows.
    if (!settleFollow::opensChest(result_.room, mChestBonus, ActivityPuzzleCount)) {
        PopUpControl();
        return;
    }
    engine::Node* root = mRoot.get();
    if (engine::Node* right = kParts.at(root, "rightPanel")) {
        engine::NodeRef ref(right);
        engine::Tweens::moveLocalX(right, right->localPosition().x + 550, 1.0f)
            .setEase(engine::Ease::OutBack)
            .onComplete([ref] {
                if (engine::Node* n = ref.get()) n->setActive(false);
            });
    }
    if (engine::Node* spine = kParts.at(root, "spine"))
        engine::Tweens::moveLocalX(spine, rightPanelStartX_ + 1050, 1.0f)
            .setEase(engine::Ease::OutBack);
    // Starts after the one-second slides have cleared the space. A missing chest skips just this
    // animation, since the icons are scheduled separately below.
    excuteDelay(1.3f, [this] {
        AudioManager::playAudio("se_click");
        engine::Node* chestNode = kParts.at(mRoot.get(), "opbox/openboxspine");
        auto* chest = chestNode ? chestNode->getComponent<engine::SkeletonAnimation>() : nullptr;
        if (!chest) return;
        const std::string bet = betText(result_.bet);
        chest->initialize();
        chest->clearTracks();
        chest->setAnimation(0, "boxopen" + bet, false);
        engine::Ref<engine::SkeletonAnimation> ref(chest);
        // The clip "boxopen" followed by the bet is played first; its end starts the matching
        // "open" clip.
        chest->addCompleteListener([ref, bet](const std::string&) {
            if (ref) ref->setAnimation(0, "open" + bet, false);
        });
        chestNode->setActive(true);
        // The parent has to be active as well, or the chest would stay invisible.
        if (chestNode->parent()) chestNode->parent()->setActive(true);
    });
    std::vector<FlyPropData> list;
    // Pieces are worked out just when there are chests; the activity's items are put after them.
    // The list is copied into the delayed call, as this function has returned by then.
    if (mChestBonus >= 1) list = calculateSuiPianNum();
    for (FlyPropData& d : GetFlyActivity()) list.push_back(std::move(d));
    excuteDelay(3.5f, [this, list] { flyProp(list); });
}

void ui_settleMent::flyProp(const std::vector<FlyPropData>& list) {
    engine::Node* root = mRoot.get();
    const int n = static_cast<int>(list.size());
    for (int i = 0; i < n && root; ++i) {
        const FlyPropData& d = list[static_cast<size_t>(i)];
        engine::Node* item = engine::Templates::instantiate(kFlyIconTemplate, root);
        if (!item) break;
        engine::Node* iconNode = kFlyIconParts.at(item, "icon");
        float w = 0;
        if (auto* icon = iconNode ? iconNode->getComponent<engine::Image>() : nullptr) {
            icon->setSprite(d.iconPath);
            icon->setNativeSize();
            // Prop id 0 has a fixed scale of 0.4; the others bring their own in sizeDetail.
            const float s = d.propId == 0 ? 0.4f : d.sizeDetail;
            iconNode->setLocalScale({s, s, 1});
            if (auto* rt = engine::RectTransform::of(iconNode)) w = rt->rect().w;
        }
        // Spreads the icons around startPos, the first one furthest right. With w = 130 three
        // icons stand at +100, 0 and -100; two stand at about +57 and -43 after the shift for even
        // counts. Without an icon w is 0 and the items share one x.
        float x = d.startPos.x + static_cast<float>(n / 2 - i) * w / 1.3f;
        if (n % 2 == 0) x -= w / 3;
        item->setLocalPosition({x, d.startPos.y, d.startPos.z});
        kFlyIconParts.setActive(item, "light", true);
        kFlyIconParts.setActive(item, "Text", true);
        kFlyIconParts.setText(item, "Text", std::to_string(d.num));
        engine::NodeRef ref(item);
        excuteDelay(2.1f, [this, ref, d] {
            engine::Node* it = ref.get();
            if (!it) return;
            kFlyIconParts.setActive(it, "Text", false);
            const engine::Vec3 via{d.targetPos.x + 2, d.targetPos.y - 0.6f, 0};
            engine::Tweens::path(it, {via, d.targetPos}, 1.0f)
                .setEase(engine::Ease::OutCirc)
                .onComplete([this, ref, idx = d.propIdx] {
                    // An index of -1 means the item belongs to no collection slot, so nothing is
                    // shaken.
                    if (idx != -1)
                        if (engine::Node* s = slot(idx))
                            engine::Tweens::shakeRotation(s, 0.2f, 90, 60, 30, true);
                    if (engine::Node* it2 = ref.get()) it2->destroy();
                });
        });
    }
    // The icons leave at 2.1 seconds and fly for 1, so the bars change as they land. Both calls
    // stand outside the loop because an empty list must still lead off the screen.
    excuteDelay(3.1f, [this] { AddSuiPian(); });
    excuteDelay(4.6f, [this] { PopUpControl(); });
}

void ui_settleMent::AddSuiPian() {
    const int32_t city = result_.room;
    // The reverse of city * 6 + p in fillSlot(): in room 2, key 15 is slot 3. The keys must belong
    // to this round's room, or the slot index is wrong.
    for (int32_t key : mCollectIndexList) fillSlot(key - city * 6, city);
}

// ---- what follows ----

bool ui_settleMent::hasPlayedEnough() const {
    return settleFollow::playedEnough(result_.plays, PlayerData::isOldPlayer == 1,
                                      PlayerData::mLevel);
}

int ui_settleMent::couponOfferFor(int32_t payCount) {
    return settleFollow::couponOfferFor(payCount);
}

// Gathers the round's figures and the player's saved state into one value. It is built anew for
// every question in PopUpControl(), so marks changed in between are seen.
settleFollow::FollowState ui_settleMent::followState() const {
    settleFollow::FollowState s;
    s.plays = result_.plays;
    s.oldPlayer = PlayerData::isOldPlayer == 1;
    s.level = PlayerData::mLevel;
    s.bingos = mBingoNum;
    s.rateOffToday = PlayerData::noMoreRateToday;
    s.rateOffForever = PlayerData::noMoreRateForever;
    s.maybeLaterCounter = PlayerData::maybeLaterCounter;
    s.coins = PlayerData::Money();
    s.chips = PlayerData::Chip();
    s.focusPowerUps = PlayerData::mItemNum[kFocusX3];
    s.settleGiftInterval = PlayerData::m_settleGiftInterval;
    s.adsRemoved = PlayerData::isRemoveAds;
    s.secondsSinceFirstLogin = (engine::Clock::now() - PlayerData::m_firstLoginTime).totalSeconds();
    return s;
}

settleFollow::FollowMarks ui_settleMent::followMarks() {
    // The order must match the fields of FollowMarks, since they are filled by position;
    // keepMarks() writes the same two back.
    return {PlayerData::m_hasPopChooseRate, PlayerData::m_settleGiftInterval};
}

void ui_settleMent::keepMarks(const settleFollow::FollowMarks& m) {
    PlayerData::m_hasPopChooseRate = m.ratePromptShown;
    PlayerData::m_settleGiftInterval = m.settleGiftInterval;
}

void ui_settleMent::PopUpControl() {
    using settleFollow::Follow;
    if (leaving_) return;
    // Tries the rate prompt, then the coupon offer, then the interstitial. A choice that can't be
    // shown asks next() again, naming the following choice, so the flow moves forward and ends in
    // backMain().
    Follow follow = settleFollow::next(followState());
    if (follow == Follow::RatePrompt) {
        if (SettlementServices::showRatePrompt.ready()) {
            engine::Ref<ui_settleMent> self(this);
            const auto back = [self] {
                if (self) self->backMain();
            };
            // Read before the marks are updated below, because opened() may change what this
            // answer depends on.
            const bool isChoose = settleFollow::ratePromptChooses(followMarks());
            if (SettlementServices::showRatePrompt(node(), isChoose, back)) {
                // The marks are kept just when the prompt really opened, and saved at once, as the
                // player may quit while it is up.
                keepMarks(settleFollow::opened(Follow::RatePrompt, followMarks()));
                PlayerData::saveToFile();
                return;
            }
        }
        follow = settleFollow::next(followState(), Follow::CouponOffer);
    }
    if (follow == Follow::CouponOffer) {
        if (SettlementServices::showCouponOffer.ready()) {
            keepMarks(settleFollow::opened(Follow::CouponOffer, followMarks()));
            PopGift();
            return;
        }
        follow = settleFollow::next(followState(), Follow::Interstitial);
    }
    // The request isn't waited for; the screen is left straight after it.
    if (follow == Follow::Interstitial) AdsScript::RequestInterstitial();
    backMain();
}

void ui_settleMent::PopGift() {
    const int id = couponOfferFor(PlayerData::m_payCount);
    const shopItem* item = GameData::mShopList.find(id);
    // The price is stored in hundredths and becomes part of the event names; an unknown item gives
    // "0".
    const std::string price = shortestFloat(item ? static_cast<float>(item->price) / 100.0f : 0.0f);
    // The offer is drawn one step above the canvas this screen stands on, or at 1 when there is
    // none.
    int sorting = 1;
    if (engine::Node* parent = node()->parent())
        if (auto* canvas = parent->getComponentInParent<engine::Canvas>())
            sorting = canvas->sortingOrder + 1;
    engine::Ref<ui_settleMent> self(this);
    const bool opened = SettlementServices::showCouponOffer &&
                        SettlementServices::showCouponOffer(
                            id, sorting,
                            [self] {
                                if (self) self->backMain();
                            },
                            [price] {
                                NativeMethd::onEvent("autowindow_coupon_tap",
                                                     "param,autowindow_coupon" + price + "_tap");
                            });
    // An offer that didn't open will never call back, so the way to the lobby is taken here.
    if (!opened) {
        backMain();
        return;
    }
    NativeMethd::onEvent("autowindow_coupon_show", "param,autowindow_coupon" + price + "_show");
}

void ui_settleMent::backMain() {
    // Every way off the screen ends here; the lobby is loaded once.
    if (leaving_) return;
    // Set before anything else, so that a delayed call or a late callback arriving from now on
    // finds the screen already leaving.
    leaving_ = true;
    AudioManager::playAudio("se_click");
    NativeMethd::onEvent("tap_continue1", "param,1");
    // Takes the tutorial flags as they stand and returns them as they should be after this screen,
    // along with what was completed. They are written back below, before the save.
    const settleFollow::TutorialExit exit =
        settleFollow::leaveResults({PlayerData::mTeach, PlayerData::mTeachGame2,
                                    PlayerData::mTeachGame4, PlayerData::playAfterTeach2Count});
    PlayerData::mTeach = exit.flags.teach;
    PlayerData::mTeachGame2 = exit.flags.teachGame2;
    PlayerData::mTeachGame4 = exit.flags.teachGame4;
    PlayerData::playAfterTeach2Count = exit.flags.playAfterTeach2Count;
    if (exit.firstGameDone) {
        Global::mFirstTimeAfterTeach = true;
        AttributionTokens::send(kFirstGameDoneToken);
    }
    if (exit.tutorialDone) AttributionTokens::send(kTutorialDoneToken);
    // Saved before the scene changes; this also stores the marks that PopUpControl() kept for the
    // coupon offer.
    PlayerData::saveToFile();
    Global::m_isFromSettle = true;
    engine::SceneManager::loadScene("Mission");
}
