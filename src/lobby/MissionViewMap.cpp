// The map side of the lobby: city cells, star claims, the building registry and celebration,
// the new-city announcement and the map's moves.

#include <algorithm>
#include <memory>
#include <string>

#include "core/AudioManager.h"
#include "core/CityTables.h"
#include "core/GameData.h"
#include "core/Global.h"
#include "core/Nodes.h"
#include "core/Parts.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/base/Random.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Input.h"
#include "engine/template/Templates.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiTweens.h"
#include "lobby/MissionView.h"
#include "lobby/NameCompare.h"
#include "lobby/UI_collectPanel.h"
#include "player/LevelManager.h"
#include "player/NativeMethd.h"
#include "player/PlayerData.h"
#include "rewards/UI_GeneralRewardWindow.h"

using namespace nodes;

namespace {

// Seconds between buildings, before the first one and after the last one starts. Three buildings
// appear at 2.5, 2.633 and 2.766 s, and the reveal ends at about 4.966 s.
constexpr float kRevealStep = 0.133f;
constexpr float kRevealWait = 2.5f;
constexpr float kAfterReveal = 2.2f;

// Takes the number of open cities, not a city index. The picture numbers do not follow the count
// (3 gives 6, 4 gives 3), so they cannot be computed. Other counts give null, and lockMission()
// then keeps the picture the window came with.
const char* islandPicture(int32_t cities) {
    switch (cities) {
        case 2:
            return "Sprite/UI/daoyu/2";
        case 3:
            return "Sprite/UI/daoyu/6";
        case 4:
            return "Sprite/UI/daoyu/3";
        case 5:
            return "Sprite/UI/daoyu/5";
        case 6:
            return "Sprite/UI/daoyu/4";
        case 7:
            return "Sprite/UI/daoyu/7";
        case 8:
            return "Sprite/UI/daoyu/8";
        case 9:
            return "Sprite/UI/daoyu/9";
        default:
            return nullptr;
    }
}

// Every island on the map has the same parts; each island's list is checked against its own node,
// in the map's order (the last child, "mission_more", is no city).
const std::vector<std::string_view> kIslandPaths = {
    "collect",      "collect/Text", "collect/fillImg",        "collect/ClickBtn",
    "CollectLevel", "city/lock",    "CollectLevel/StarLevel", "CollectLevel/Img_RewardTip",
    "BuildEff"};
// A row's position is its city number, the same number cell() uses as a child index, so the rows
// must stay in the order of the map's children. kIslandPaths is defined above because globals in
// one file are initialized from top to bottom.
const PartList kIslands[] = {
    {"MissionView island", "Scenes/Mission",
     "Canvas/UI_Choose/scrollView/content/mission/mission_kyoto", kIslandPaths},
    {"MissionView island", "Scenes/Mission",
     "Canvas/UI_Choose/scrollView/content/mission/mission_stonehenge", kIslandPaths},
    {"MissionView island", "Scenes/Mission",
     "Canvas/UI_Choose/scrollView/content/mission/mission_shanghai", kIslandPaths},
    {"MissionView island", "Scenes/Mission",
     "Canvas/UI_Choose/scrollView/content/mission/mission_cairo", kIslandPaths},
    {"MissionView island", "Scenes/Mission",
     "Canvas/UI_Choose/scrollView/content/mission/mission_lasvegas", kIslandPaths},
    {"MissionView island", "Scenes/Mission",
     "Canvas/UI_Choose/scrollView/content/mission/mission_amazon", kIslandPaths},
    {"MissionView island", "Scenes/Mission",
     "Canvas/UI_Choose/scrollView/content/mission/mission_moscow", kIslandPaths},
    {"MissionView island", "Scenes/Mission",
     "Canvas/UI_Choose/scrollView/content/mission/mission_rio", kIslandPaths},
    {"MissionView island", "Scenes/Mission",
     "Canvas/UI_Choose/scrollView/content/mission/mission_sydney", kIslandPaths}};

// The island list of a city; null past the map's islands.
const PartList* islandParts(int32_t city) {
    // Cities 0 to 8 have a row. Checking the upper bound here lets refreshCell() skip a larger
    // number even when the map has a child at that index, such as "mission_more".
    return city >= 0 && city < static_cast<int32_t>(std::size(kIslands)) ? &kIslands[city]
                                                                         : nullptr;
}

// The new-city window.
constexpr const char* kLockWindow = "Prefabs/UI_lockLevel";
const PartList kLockParts("MissionView new city", kLockWindow, "",
                          {"Panel/bg", "Panel/bg/Button", "Panel/bgGirl/spineGirl", "Panel/spine"});

// The image is switched along with the button, so a star button with nothing to claim loses its
// own picture as well as its taps.
void setInteractable(engine::Node* n, bool on) {
    if (auto* b = comp<engine::Button>(n, "")) b->interactable = on;
    if (auto* img = comp<engine::Image>(n, "")) img->setEnabled(on);
}

}  // namespace

// --- cells ---

engine::Node* MissionView::cell(int32_t city) const {
    // The city number is the child index under the map background. Null comes back before the
    // background is set and for negative numbers; the upper limit is not tested here.
    return mMissionBg && city >= 0 ? mMissionBg->child(city) : nullptr;
}

// Null when the scroll view or its content is missing, so callers test the result before moving
// the map.
engine::RectTransform* MissionView::mapContent() const {
    engine::ScrollRect* scroll = missionScroll.get();
    return scroll ? scroll->content.get() : nullptr;
}

// The rising order matters: refreshCell() writes maxf for each unlocked city, so after the loop it
// holds the highest unlocked one. With cities 0 to 3 open, maxf ends as 3.
void MissionView::updateLevelInfo() {
    for (int32_t i = 0; i < Global::mMaxLevel; ++i) refreshCell(i);
}

// Redraws one island from a fresh cityCell() snapshot. It runs again after a claim, so it has to
// set both the shown and the hidden state of the parts it switches.
void MissionView::refreshCell(int32_t i) {
    engine::Node* c = cell(i);
    const PartList* parts = islandParts(i);
    if (!c || !parts) return;
    const CityCell state = cityCell(i);
    parts->setText(c, "collect/Text", state.percent);
    if (auto* fill = parts->comp<engine::Image>(c, "collect/fillImg"))
        fill->fillAmount = state.fill;
    parts->onTap(c, "collect/ClickBtn", [this, i] { showCollectPanel(i); });
    // A locked city leaves before maxf is written, so focusMission() does not land on it through a
    // refresh.
    if (state.locked) {
        parts->setActive(c, "city/lock", true);
        parts->setActive(c, "collect", false);
        parts->setActive(c, "CollectLevel", false);
        return;
    }
    // Remembered for focusMission(), which centres this city when it is given no number.
    maxf = i;
    parts->setActive(c, "city/lock", false);
    parts->setActive(c, "collect", true);
    parts->setActive(c, "CollectLevel", true);
    parts->setActive(c, "CollectLevel/StarLevel", true);
    if (engine::Node* stars = parts->at(c, "CollectLevel/StarLevel"))
        for (int k = 0; k < stars->childCount(); ++k) {
            engine::Node* star = stars->child(k);
            setSprite(star, "", Global::STAR_UNLOCK_PATH);
            // With state.stars at 2, stars 0 and 1 are active and carry the STAR_LOCK_PATH sprite,
            // while the others are inactive and carry STAR_UNLOCK_PATH.
            star->setActive(k < state.stars);
            if (k < state.stars) setSprite(star, "", Global::STAR_LOCK_PATH);
        }

    engine::Node* starButton = parts->at(c, "CollectLevel");
    engine::Node* tip = parts->at(c, "CollectLevel/Img_RewardTip");
    if (!state.rewardReady) {
        if (tip) tip->setActive(false);
        setInteractable(starButton, false);
        return;
    }
    setInteractable(starButton, true);
    if (!tip) return;
    tip->setActive(true);
    if (auto* anim = tip->getComponent<engine::SkeletonAnimation>()) {
        // The listener of an earlier claim is dropped here, so the end of "standby" cannot run
        // that claim's handler again.
        anim->setAnimation(0, "standby", false);
        anim->clearCompleteListeners();
    }
    // Copied into the tap handler, so the claim pays for the star count that was on screen at this
    // refresh.
    const int32_t starLevel = state.stars;
    onTap(starButton, "", [this, i, starLevel] { claimStarReward(i, starLevel); });
    // Refreshes reuse the same tip node, so its running tweens are killed before another endless
    // loop is started on it.
    engine::Tweens::kill(tip);
    // One round is a 2 s rest and four turns of 0.05 s, 2.2 s in all. It ends at angle 0, so the
    // next round starts without a jump.
    engine::Sequence wobble = engine::Tweens::sequence();
    wobble.appendInterval(2.0f);
    for (float angle : {-10.0f, 0.0f, 10.0f, 0.0f})
        wobble.append(engine::Tweens::rotateZ(tip, angle, 0.05f));
    wobble.setLoops(-1);
}

// Raises the mask, plays the tip's "1" animation and pays out when that completes. Without an
// animation the payout runs at once, so the mask comes down on either path.
void MissionView::claimStarReward(int32_t city, int32_t starLevel) {
    engine::Node* c = cell(city);
    const PartList* parts = islandParts(city);
    engine::Node* tip = parts ? parts->at(c, "CollectLevel/Img_RewardTip") : nullptr;
    auto* anim = tip ? tip->getComponent<engine::SkeletonAnimation>() : nullptr;
    if (mMask) mMask->setActive(true);
    // One claim per ready star: the button waits for the next refresh.
    if (parts) parts->onTap(c, "CollectLevel", [] {});
    // The event counts cities from one: city 0 reports "mapto_1_claim".
    NativeMethd::onEvent("mapto_" + std::to_string(city + 1) + "_claim", "param,1");
    // The animation can outlast the lobby, so the handler holds a reference and tests it before
    // touching the view.
    engine::Ref<MissionView> self(this);
    auto claimed = [self, city, starLevel](const std::string& name) {
        if (!self) return;
        if (self->mMask) self->mMask->setActive(false);
        // Tested after the mask is lowered: the end of another animation frees the screen but pays
        // nothing.
        if (name != "1") return;
        // The claim is recorded before updateLevelInfo() below, because the refresh reads the
        // city's state again and decides from it whether a reward is still ready.
        LevelManager::setCollectNum(city);
        LevelManager::setCollectLevel(city);
        RewardMap rewards;
        // starLevel indexes the city's rows directly, so two stars pay rows[2]. A city without
        // rows or a level past their end leaves the rewards empty.
        if (const auto* rows = GameData::mCollectReward.find(city);
            rows && starLevel >= 0 && starLevel < static_cast<int32_t>(rows->size()))
            rewards = (*rows)[static_cast<size_t>(starLevel)]->getReward();
        UI_GeneralRewardWindow::showBeerDialog(rewards, nullptr, false, true);
        self->updateLevelInfo();
    };
    if (!anim) return claimed("1");
    // Old listeners go first, so one claim is paid per play, and the new one is attached before
    // the animation starts.
    anim->clearCompleteListeners();
    anim->addCompleteListener(claimed);
    anim->setAnimation(0, "1", false);
}

// --- building registry ---

void MissionView::initCollectItem() {
    // The key runs on across cities instead of restarting. Other methods here turn a key back into
    // a city by dividing by 6, so the numbering relies on six buildings per city: key 14 is city
    // 2, building 2.
    int32_t key = 0;
    mLockedBuildItem.clear();
    for (int32_t i = 0; i < Global::mMaxLevel; ++i) {
        engine::Node* c = cell(i);
        if (!c) continue;
        mSortByName.clear();
        for (engine::Image* img : c->getComponentsInChildren<engine::Image>())
            if (img->node()->compareTag("BuildItem")) mSortByName.push_back(img->node());
        // Keys follow the name order, not the order in the scene, so renaming a building can
        // change which key it gets. Equal names keep their scene order.
        std::stable_sort(mSortByName.begin(), mSortByName.end(), NameCompare{});
        for (engine::Node* b : mSortByName) {
            // Hidden without regard to progress; the loop at the end turns the collected ones back
            // on.
            mLockedBuildItem[key++] = b;
            b->setActive(false);
        }
        mSortByName.clear();
    }
    // The saved flags are indexed by the same running key. A flag without a building on the map is
    // skipped.
    for (size_t k = 0; k < PlayerData::mCollectBuildItem.size(); ++k)
        if (PlayerData::mCollectBuildItem[k])
            if (auto it = mLockedBuildItem.find(static_cast<int32_t>(k));
                it != mLockedBuildItem.end() && it->second)
                it->second->setActive(true);
}

// --- focus and moves ---

engine::Vec2 MissionView::centringPosition(int32_t city) {
    // Gives the content position that brings a city into view; x stays as it is. A cell 400 high
    // at y -900 gives 200 + 900 = 1100. Without a cell the present position comes back, so a move
    // to it changes nothing.
    engine::RectTransform* content = mapContent();
    auto* rt = engine::RectTransform::of(cell(city));
    const float x = content ? content->anchoredPosition().x : 0;
    if (!rt) return {x, content ? content->anchoredPosition().y : 0};
    return {x, rt->rect().h * 0.5f - rt->anchoredPosition().y};
}

void MissionView::focusMission() {
    focusMission(maxf);
}

// Jumps without a tween. A number above 100 leaves map, clouds and decoration untouched; a
// negative one has no cell, so the map stays put but the clouds and decoration still switch.
void MissionView::focusMission(int32_t city) {
    if (city > 100) return;
    if (engine::RectTransform* content = mapContent())
        content->setAnchoredPosition(centringPosition(city));
    setActive(part("UI_Choose/scrollView/content/CoudAnim"), "", false);
    setActive(part("UI_Choose/scrollView/content/Decorate/decorate4"), "", true);
}

// Puts the content at from, glides to to and then runs action. Without content the action still
// runs, at once, so a sequence waiting on the move is not stuck.
void MissionView::moveMap(engine::Vec2 from, engine::Vec2 to, float time,
                          std::function<void()> action) {
    engine::RectTransform* content = mapContent();
    if (!content) {
        if (action) action();
        return;
    }
    content->setAnchoredPosition(from);
    engine::Tweens::anchorPos(content, to, time)
        .setEase(engine::Ease::Linear)
        .onComplete([action = std::move(action)] {
            if (action) action();
        });
}

// Unlike focusMission(), this glides from the present position over half a second and does nothing
// if the city has no cell.
void MissionView::moveToTargetCity(int32_t city) {
    engine::RectTransform* content = mapContent();
    if (!content || !engine::RectTransform::of(cell(city))) return;
    moveMap(content->anchoredPosition(), centringPosition(city), 0.5f, nullptr);
}

// --- new city ---

void MissionView::lockMission() {
    // The chain picks this step from the same state, but unLockBuildingEffect() books it seconds
    // ahead, so the condition is tested again here.
    if (!chainState().cityToUnlock) return;
    mMoveMap = true;
    // The old preview count, read as a zero-based index, is the first city not yet announced. With
    // preview 3 and count 4 the map moves to city 3, the fourth one, so this must come before the
    // preview count is overwritten.
    if (engine::RectTransform* content = mapContent())
        moveMap(content->anchoredPosition(), centringPosition(PlayerData::mCityPreviewCount), 0.2f,
                nullptr);
    // Saved before the window is built, so the same city is not announced again on the next visit.
    PlayerData::mCityPreviewCount = PlayerData::mCityCount;
    PlayerData::saveToFile();

    engine::Node* window = engine::Templates::instantiate(kLockWindow, node());
    if (!window) return;
    if (const char* picture = islandPicture(PlayerData::mCityCount))
        kLockParts.setSprite(window, "Panel/bg", picture);
    // The girl's number is one below the city count: four open cities load girl_3.
    if (auto* girl = kLockParts.comp<engine::SkeletonAnimation>(window, "Panel/bgGirl/spineGirl"))
        girl->setDataPath("guideGirl/girl_" + std::to_string(PlayerData::mCityCount - 1));
    AudioManager::playAudio("wow");
    // "1" plays once and "2" is queued behind it as the loop.
    if (auto* spine = kLockParts.comp<engine::SkeletonAnimation>(window, "Panel/spine")) {
        spine->setAnimation(0, "1", false);
        spine->addAnimation(0, "2", true);
    }
    engine::Ref<engine::Node> ref(window);
    // The handler keeps a reference because the window may already be gone, both at the tap and
    // when the half-second shrink ends. Without a panel to shrink, the window is destroyed
    // directly.
    kLockParts.onTap(window, "Panel/bg/Button", [ref] {
        engine::Node* w = ref.get();
        engine::Node* bg = kLockParts.at(w, "Panel/bg");
        if (!bg) return w ? w->destroy() : void();
        engine::Tweens::scale(bg, 0.0f, 0.5f).setEase(engine::Ease::InBack).onComplete([ref] {
            if (ref) ref->destroy();
        });
    });
}

// --- building celebration ---

void MissionView::unLockBuildingEffect() {
    // With nothing to reveal it leaves before the mask goes up. Otherwise the mask stays until the
    // last step of unlockBuildItem() takes it down.
    if (Global::mBuildCollectIndex.empty()) return;
    if (mMask) mMask->setActive(true);
    // Six keys per city: a first key of 14 focuses city 2.
    maxf = Global::mBuildCollectIndex.front() / 6;
    engine::Vec2 top{0, 0};
    // The starting position comes from the map's last child. At y -5000 with height 600 it is
    // -(-5000 + 300) = 4700.
    if (mMissionBg && mMissionBg->childCount() > 0)
        if (auto* last = engine::RectTransform::of(mMissionBg->child(mMissionBg->childCount() - 1)))
            top = {0, -(last->anchoredPosition().y + last->rect().h * 0.5f)};
    mIsPlayLockBuildItem = true;
    engine::Ref<MissionView> self(this);
    // The move takes 0 seconds, so it is a jump to the city whose completion starts the reveal.
    moveMap(top, centringPosition(maxf), 0, [self] {
        if (!self || !self->mIsPlayLockBuildItem) return;
        std::function<void()> next;
        // The follow-up is chosen now but run after the buildings have appeared, so the new-city
        // window does not cover them.
        if (PopupChain::afterBuildingReveal(self->chainState()) == PopupChain::Popup::NewCity)
            next = [self] {
                if (self) self->lockMission();
            };
        self->unlockBuildItem(std::move(next));
        self->mIsPlayLockBuildItem = false;
    });
}

void MissionView::unlockBuildItem(std::function<void()> action) {
    // A copy, because the delayed steps below still need the keys and the global list is cleared
    // at the end.
    const std::vector<int> keys = Global::mBuildCollectIndex;
    if (keys.empty()) {
        if (action) action();
        return;
    }
    AudioManager::playAudio("se_craft");
    engine::Ref<MissionView> self(this);
    // The effect of the first key's city serves the whole batch.
    const PartList* parts = islandParts(keys.front() / 6);
    if (auto* eff = parts
                        ? parts->comp<engine::SkeletonAnimation>(cell(keys.front() / 6), "BuildEff")
                        : nullptr) {
        eff->node()->setActive(true);
        // One celebration per play: the listener goes when it has run, so a second
        // celebration in the same visit does not find the first one's still attached.
        auto listener = std::make_shared<int>(0);
        engine::Ref<engine::SkeletonAnimation> effRef(eff);
        *listener = eff->addCompleteListener([self, effRef, listener](const std::string&) {
            if (effRef) effRef->removeCompleteListener(*listener);
            if (self) self->celebrateBuildings();
        });
        eff->setAnimation(0, "animation", false);
    } else {
        celebrateBuildings();
    }
    // This wait counts from the start of the effect, not from its completion, so the buildings
    // appear even when there is no effect to play.
    delayCall(kRevealWait, [self, keys, action = std::move(action)] {
        if (!self) return;
        for (size_t j = 0; j < keys.size(); ++j) {
            // A key without a building keeps its place in the timing but shows nothing.
            auto it = self->mLockedBuildItem.find(keys[j]);
            engine::Ref<engine::Node> building =
                it != self->mLockedBuildItem.end() ? it->second : nullptr;
            self->delayCall(kRevealStep * static_cast<float>(j), [self, building] {
                if (self && building) self->revealBuilding(building.get());
            });
        }
        // The early return above ensures at least one key, so the unsigned size minus one cannot
        // wrap.
        const float last = kRevealStep * static_cast<float>(keys.size() - 1);
        self->delayCall(last + kAfterReveal, [self, action] {
            if (!self) return;
            // The list is emptied before action runs, because chainState() reads it to decide
            // whether buildings are waiting. The mask comes down after the follow-up has started.
            Global::mBuildCollectIndex.clear();
            if (action) action();
            if (self->mMask) self->mMask->setActive(false);
        });
    });
}

// The fireworks over the finished construction.
void MissionView::celebrateBuildings() {
    engine::Node* effect = mLockBuildItemEff.get();
    if (!effect) return;
    effect->setActive(true);
    if (auto* anim = effect->getComponent<engine::SkeletonAnimation>()) {
        // The effect node is reused, so the previous run's listener is removed before the one that
        // hides the node is added.
        anim->clearCompleteListeners();
        engine::Ref<engine::Node> ref(effect);
        anim->addCompleteListener([ref](const std::string&) {
            if (ref) ref->setActive(false);
        });
        anim->setAnimation(0, "1", false);
    }
    AudioManager::playAudio("se_firework");
    // A few more bangs at random moments between 0.8 and 1.9 s follow the first.
    const int more = engine::Random::range(2, 5);
    for (int k = 0; k < more; ++k) playSoundDelay("se_firework", engine::Random::range(0.8f, 1.9f));
}

// Shows one building with a burst, a hop and a squash. The caller has already checked that the
// node exists.
void MissionView::revealBuilding(engine::Node* building) {
    building->setActive(true);
    auto* rt = engine::RectTransform::of(building);
    const float height = rt ? rt->rect().h : 0;
    if (engine::Node* fx =
            engine::Templates::instantiate("Prefabs/effect/building_unlock_effect", nullptr)) {
        // Parent first, then scale and position, since both are relative to the building. For a
        // height of 200 the effect sits at y -100.
        fx->setParent(building, true);
        fx->setLocalScale({1, 1, 1});
        if (auto* fxRect = engine::RectTransform::of(fx))
            fxRect->setAnchoredPosition({0, -0.5f * height});
        if (auto* anim = fx->getComponent<engine::SkeletonAnimation>()) {
            engine::Ref<engine::Node> ref(fx);
            anim->addCompleteListener([ref](const std::string&) {
                if (ref) ref->destroy();
            });
            anim->setAnimation(0, "upgrade", false);
        }
    }
    if (rt) {
        // Read before the tweens start, so the hop of 10 units returns to the exact resting place.
        const float y = rt->anchoredPosition().y;
        engine::Tweens::anchorPosY(rt, y + 10, 0.1f);
        engine::Tweens::anchorPosY(rt, y, 0.1f).setDelay(0.1f);
    }
    // Height leads width by one step for the first two sizes, which gives the stretch; the last
    // two run together at 0.2 and 0.2667 s. Both axes end at 1.0 after about 0.33 s.
    constexpr float kStep = 0.0667f;
    const float ys[] = {1.3f, 1.0f, 1.05f, 1.0f};
    const float yDelays[] = {0, 0.0667f, 0.2f, 0.2667f};
    const float xDelays[] = {0.0667f, 0.133f, 0.2f, 0.2667f};
    for (int k = 0; k < 4; ++k) {
        engine::Tweens::scaleY(building, ys[k], kStep).setDelay(yDelays[k]);
        engine::Tweens::scaleX(building, ys[k], kStep).setDelay(xDelays[k]);
    }
}

// --- collection panel and power-up strip ---

void MissionView::showCollectPanel(int32_t city) {
    // The buttons come back on both ways out: at once if no panel opens, otherwise through the
    // close callback, which is set before init() runs.
    hideBtns(true);
    UI_collectPanel* panel = UI_collectPanel::showDialog(city, node());
    if (!panel) return showBtns(true);
    panel->mCloseCallback = [self = engine::Ref<MissionView>(this)] {
        if (self) self->showBtns(true);
    };
    panel->init();
}

void MissionView::showItem() {
    if (Global::isOpenCard) return;
    setActive(part("UI_Choose/Title/itemBg/itemCount"), "", true);
    // closeItemOnTap() compares against this frame to tell the opening tap from a later one.
    itemShownFrame_ = engine::Engine::get().frameCount();
}

// Looks for a press in the current frame, so it has to be called every frame. A strip opened in
// frame 500 ignores a press in frame 500 and closes on one from 501 on.
void MissionView::closeItemOnTap() {
    engine::Node* counts = part("UI_Choose/Title/itemBg/itemCount");
    if (!counts || !counts->activeSelf() || !engine::Input::getMouseButtonDown(0)) return;
    // The tap that opened it is not the one that closes it.
    if (engine::Engine::get().frameCount() == itemShownFrame_) return;
    counts->setActive(false);
}

void MissionView::hideItem() {
    if (!Global::isOpenCard) setActive(part("UI_Choose/Title/itemBg/itemCount"), "", false);
}

void MissionView::playSoundDelay(const std::string& name, float delay) {
    // The name is copied into the callback, since the caller's string may be gone when the delay
    // ends.
    delayCall(delay, [name] { AudioManager::playAudio(name); });
}
