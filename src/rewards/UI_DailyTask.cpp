/*
 * Builds the tasks window and runs its claims. The start method pops the panel in, selects the
 * first tab, then fills the daily rows, the achievement rows and the two reward bars from
 * DailyTaskBook. Each claim method asks DailyTaskBook first and redraws only when it accepts, then
 * opens a reward window that shows the amount without paying it. Leaving goes through playOut,
 * which lets one exit run and hands control to a continuation once the panel has shrunk. Those
 * continuations hold copies of the callbacks and a node reference, because the node is destroyed
 * before the callbacks run.
 */
#include "rewards/UI_DailyTask.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/AudioManager.h"
#include "core/BroadcastCenter.h"
#include "core/DailyTables.h"
#include "core/GameData.h"
#include "core/Global.h"
#include "core/Nodes.h"
#include "core/Parts.h"
#include "engine/template/Registry.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "lobby/UI_ChooseCard.h"
#include "player/NativeMethd.h"
#include "player/PlayerData.h"
#include "rewards/DailyTaskBook.h"
#include "rewards/UI_GeneralRewardWindow.h"
#include "rewards/WelcomeHint.h"

static engine::Registrar<UI_DailyTask> registerDailyTask("UI_DailyTask", [](auto& t) {
    t.handler("keyTab", &UI_DailyTask::keyTab).handler("keyClose", &UI_DailyTask::keyClose);
});

namespace {

using nodes::setInteractable;

// The tab number indexes both this array and kPages, so a change of order or length here needs the
// same change there, and the loop bound of 3 in keyTab has to follow.
constexpr const char* kTabs[] = {"btn_DailyTasks", "btn_Achievements", "btn_eventCode"};
constexpr const char* kPages[] = {"bg1/DailyTasks", "bg1/Achievements", "bg1/gift"};
// This path and kGift start below bg, since inPanel adds that prefix. kWeeklyParts and kGiftParts
// spell the same two places from the template's root, so a moved bar has to be changed in each.
constexpr const char* kWeekly = "bg1/DailyTasks/weekly/weeklyProgress/barBG";
constexpr const char* kGift = "bg1/DailyTasks/cumulativeRewards/taskProgress";
const PartList kParts("UI_DailyTask", UI_DailyTask::kTemplate, "",
                      {"bg", "bg/btn_DailyTasks", "bg/btn_DailyTasks/Text", "bg/btn_Achievements",
                       "bg/btn_Achievements/Text", "bg/btn_eventCode", "bg/btn_eventCode/Text",
                       "bg/bg1/DailyTasks", "bg/bg1/Achievements", "bg/bg1/gift",
                       "bg/bg1/DailyTasks/DailyTask/Viewport/Content",
                       "bg/bg1/Achievements/ScrollRect/Viewport/Content",
                       "bg/btn_Achievements/reddot", "bg/btn_Achievements/reddot/num",
                       "bg/bg1/DailyTasks/weekly/weeklyProgress/barBG",
                       "bg/bg1/DailyTasks/cumulativeRewards/taskProgress"});
// Each task row is a copy of its own template.
const PartList kRowParts("UI_DailyTask row", UI_DailyTask::kRowTemplate, "",
                         {"taskDescribe", "taskProgressBG/Text", "taskProgressBG/taskProgress",
                          "Reward1/rewordNum_Text", "Reward1/rewardimg", "Reward2",
                          "Reward2/rewordNum_Text", "Right/btn_Collect", "Right/Text",
                          "Right/btn_go", "Right/ReceivedImg"});
const PartList kWeeklyParts("UI_DailyTask weekly bar", UI_DailyTask::kTemplate,
                            "bg/bg1/DailyTasks/weekly/weeklyProgress/barBG",
                            {"allProgress0", "allProgress1", "allProgress2", "barProgress",
                             "btn_gift0", "btn_gift1", "btn_gift0/check", "btn_gift1/check",
                             "shanguang1", "shanguang2"});
const PartList kGiftParts("UI_DailyTask gift bar", UI_DailyTask::kTemplate,
                          "bg/bg1/DailyTasks/cumulativeRewards/taskProgress",
                          {"barBG/barProgress", "barBG/taskCompletePregress", "btn_Collect",
                           "ReceivedImg"});

// The part at path below the panel.
engine::Node* inPanel(const engine::Node* self, std::string_view path) {
    // "bg1/gift" becomes "bg/bg1/gift", the spelling that kParts lists.
    std::string full = "bg/";
    full += path;
    return kParts.at(self, full);
}

constexpr engine::Color kTabText{53 / 255.0f, 70 / 255.0f, 132 / 255.0f, 1};
constexpr engine::Color kGrey{0.5f, 0.5f, 0.5f, 1};
constexpr engine::Color kWhite{1, 1, 1, 1};

std::string ratio(int32_t a, int32_t b) {
    return std::to_string(a) + "/" + std::to_string(b);
}

void tint(const PartList& parts, engine::Node* base, std::string_view path, engine::Color c) {
    if (auto* img = parts.comp<engine::Image>(base, path)) img->color = c;
}

// The clamp lets callers pass a raw quotient: 150 points of 100 come in as 1.5 and are drawn as a
// full bar.
void setFill(const PartList& parts, engine::Node* base, std::string_view path, float fill) {
    if (auto* img = parts.comp<engine::Image>(base, path))
        img->fillAmount = std::clamp(fill, 0.0f, 1.0f);
}

// One row's progress bar and count: "value/target" while running, "target/target" once reached.
void showProgress(engine::Node* row, const TaskData& data, int32_t state) {
    // A task with no reading and one with a negative reading both show 0. Once the state has left
    // InProgress the reading is not shown: a target of 5 gives "5/5" even if the counter stands at
    // 8 or has gone back to 0.
    const std::optional<int32_t> value = DailyTaskBook::progressValue(data);
    const int32_t shown =
        state == DailyTaskBook::InProgress ? std::max(0, value.value_or(0)) : data.number;
    kRowParts.setText(row, "taskProgressBG/Text", ratio(shown, data.number));
    setFill(kRowParts, row, "taskProgressBG/taskProgress",
            state == DailyTaskBook::InProgress ? DailyTaskBook::progressFill(data) : 1.0f);
}

// Every part is set on each call, not just the one that turns on, so claimDaily can use this on a
// row that still shows its previous state.
void showState(engine::Node* row, int32_t state) {
    kRowParts.setActive(row, "Right/btn_Collect", state == DailyTaskBook::Ready);
    kRowParts.setActive(row, "Right/Text", state == DailyTaskBook::Ready);
    kRowParts.setActive(row, "Right/btn_go", state == DailyTaskBook::InProgress);
    kRowParts.setActive(row, "Right/ReceivedImg", state == DailyTaskBook::Claimed);
}

}  // namespace

engine::Node* UI_DailyTask::dailyContent() const {
    return inPanel(node(), "bg1/DailyTasks/DailyTask/Viewport/Content");
}

engine::Node* UI_DailyTask::achievementContent() const {
    return inPanel(node(), "bg1/Achievements/ScrollRect/Viewport/Content");
}

void UI_DailyTask::start() {
    // The panel is looked up first because keyTab and playOut both test it. The pop grows it from
    // three quarters to full size, and OutBack carries it slightly past before it settles.
    panel = kParts.at(node(), "bg");
    if (panel) {
        panel->setLocalScale({0.75f, 0.75f, 1});
        engine::Tweens::scale(panel, 1.0f, 0.5f).setEase(engine::Ease::OutBack);
    }
    keyTab(0);
    SetDailyTask();
    RefreshAchievementTaskInfo();
    RefreshProfiler();
    zub::BroadcastCenter::BoradCast("RefreshNum");
    RefreshWeeklyTaskProgress();
}

void UI_DailyTask::onDestroy() {
    // Neither way out of the window lowers the flag itself; both end in destroying the node, which
    // brings them here.
    if (ownsPanelFlag) Global::isOpenUIPanel = false;
}

// Index 0 is the daily page, 1 the achievements and 2 the code page; another value would switch
// all three off. Pages are only shown and hidden, so their rows survive a change of tab.
void UI_DailyTask::keyTab(int tab) {
    if (node()->activeInHierarchy() && panel) AudioManager::playAudio("se_click");
    for (int i = 0; i < 3; ++i) {
        const bool on = i == tab;
        engine::Node* t = inPanel(node(), kTabs[i]);
        const std::string label = std::string("bg/") + kTabs[i] + "/Text";
        if (auto* txt = kParts.comp<engine::Text>(node(), label))
            txt->color = on ? kWhite : kTabText;
        nodes::setSprite(t, "", on ? "Sprite/UI/daily/tab_on" : "Sprite/UI/daily/tab_off");
        if (engine::Node* page = inPanel(node(), kPages[i])) page->setActive(on);
    }
}

// Stacks the rows by their centres, kRowStep apart, and sizes the list to fit. With a step of 72
// the rows sit at -36, -108, -180 and -252; y then stands at -324, and 324 - 36 gives a height of
// 288, four full steps. An empty list gets height 0.
void UI_DailyTask::layOut(engine::Node* content) {
    if (!content) return;
    float y = -kRowStep / 2;
    for (engine::Node* row : content->children()) {
        // A destroyed row is still among the children for a while. Skipping it before y moves on
        // closes its gap at once.
        if (row->destroyRequested()) continue;
        if (auto* rt = engine::RectTransform::of(row)) {
            rt->anchorMin = rt->anchorMax = {0.5f, 1};  // rows hang from the list's top
            rt->setAnchoredPosition({0, y});
        }
        y -= kRowStep;
    }
    if (auto* rt = engine::RectTransform::of(content))
        rt->sizeDelta = {rt->sizeDelta.x, -y - kRowStep / 2};
}

// Rows are appended and the old ones are not removed, so this expects an empty list; start runs it
// once. A slot is the task's key in DailyTaskBook, not its position, as sortedSlots decides the
// order on screen.
void UI_DailyTask::SetDailyTask() {
    Global::CompleteTask.clear();
    engine::Node* content = dailyContent();
    if (!content) return;
    for (int slot : DailyTaskBook::sortedSlots()) {
        const TaskData* data = DailyTaskBook::dailyRow(slot);
        engine::Node* row = engine::Templates::instantiate(kRowTemplate, content);
        if (data && row) RefreshDailyTaskInfo(row, *data, slot);
    }
    layOut(content);
}

void UI_DailyTask::fillReward(engine::Node* row, const TaskData& data) {
    kRowParts.setText(row, "Reward1/rewordNum_Text", std::to_string(data.rewardNum));
    const reward* kind = GameData::mRewardTable.find(data.rewardType);
    // The lookup may find no row, so kind is read only behind this test. The amount above is
    // written either way; just the icon is hidden.
    const bool payable = DailyTaskBook::payable(data.rewardType) && kind;
    kRowParts.setActive(row, "Reward1/rewardimg", payable);
    if (payable) kRowParts.setSprite(row, "Reward1/rewardimg", kind->icon);
}

void UI_DailyTask::RefreshDailyTaskInfo(engine::Node* row, const TaskData& data, int slot) {
    const std::string text = DailyTaskBook::taskText(data);
    const int32_t state = DailyTaskBook::dailyState(slot);
    showState(row, state);
    showProgress(row, data, state);
    if (state == DailyTaskBook::Ready) Global::CompleteTask.set(slot, text);
    kRowParts.setText(row, "taskDescribe", text);
    fillReward(row, data);
    kRowParts.setText(row, "Reward2/rewordNum_Text", std::to_string(data.weeklyPoint));
    // The handlers keep a pointer to the task, not a copy, so the data must live as long as the
    // row's buttons. The row can go earlier, which is why the claim tests ref before using it.
    const TaskData* task = &data;
    engine::NodeRef ref(row);
    kRowParts.onTap(row, "Right/btn_go", [this, task] { BtnGo(*task); });
    // A reward type that cannot be paid gets a tap that does nothing, so such a row never reaches
    // claimDaily, whatever its state shows.
    if (!DailyTaskBook::payable(data.rewardType))
        return kRowParts.onTap(row, "Right/btn_Collect", [] {});
    kRowParts.onTap(row, "Right/btn_Collect", [this, ref, task, slot] {
        if (ref) claimDaily(ref.get(), *task, slot);
    });
}

void UI_DailyTask::claimDaily(engine::Node* row, const TaskData& data, int slot) {
    AudioManager::playAudio("se_click");
    // The claim comes before any drawing: when it is refused, the row, the bars and the reward
    // window are left alone. When it is accepted, the row stays in its place as Claimed, and both
    // bars are read again because they count claimed tasks and weekly points.
    if (!DailyTaskBook::claim(slot)) return;
    RefreshProfiler();
    showState(row, DailyTaskBook::Claimed);
    showProgress(row, data, DailyTaskBook::Claimed);
    RefreshWeeklyTaskProgress();
    UI_GeneralRewardWindow::ZF_showDialog(data.rewardType, data.rewardNum);
    RefreshAchievementNum();
}

void UI_DailyTask::RefreshAchievementTaskInfo() {
    // SetAchievementinfo adds each Ready row to this count, so it has to start from zero. With no
    // list to fill, the badge is still refreshed and hides itself.
    achievementNum = 0;
    engine::Node* content = achievementContent();
    if (!content) return RefreshAchievementNum();
    for (const TaskData* data : DailyTaskBook::openAchievements()) {
        engine::Node* row = engine::Templates::instantiate(kRowTemplate, content);
        if (row) SetAchievementinfo(row, *data);
    }
    layOut(content);
    RefreshAchievementNum();
}

void UI_DailyTask::SetAchievementinfo(engine::Node* row, const TaskData& data) {
    const int32_t state = DailyTaskBook::achievementState(data);
    showState(row, state);
    showProgress(row, data, state);
    // The comparison counts as 1 for a Ready row and 0 for another.
    achievementNum += state == DailyTaskBook::Ready;
    kRowParts.setText(row, "taskDescribe", DailyTaskBook::taskText(data));
    fillReward(row, data);
    // Daily rows use this second reward for their weekly points. Achievement rows share the
    // template but have none to show.
    kRowParts.setActive(row, "Reward2", false);
    const TaskData* task = &data;
    engine::NodeRef ref(row);
    kRowParts.onTap(row, "Right/btn_go", [this, task] { BtnGo(*task); });
    if (!DailyTaskBook::payable(data.rewardType))
        return kRowParts.onTap(row, "Right/btn_Collect", [] {});
    kRowParts.onTap(row, "Right/btn_Collect", [this, ref, task] {
        if (ref) claimAchievement(ref.get(), *task);
    });
}

void UI_DailyTask::claimAchievement(engine::Node* row, const TaskData& data) {
    AudioManager::playAudio("se_click");
    // The claim is made by the task's id here, while claimDaily passes a slot; the two must not be
    // swapped.
    if (!DailyTaskBook::claim(data.id)) return;
    // The row is only marked here, and layOut skips marked rows. After claiming the first of
    // three, the other two move up to -36 and -108 in this same call.
    row->destroy();
    achievementNum = std::max(0, achievementNum - 1);
    layOut(achievementContent());
    UI_GeneralRewardWindow::ZF_showDialog(data.rewardType, data.rewardNum);
    RefreshAchievementNum();
}

void UI_DailyTask::RefreshAchievementNum() {
    engine::Node* badge = inPanel(node(), "btn_Achievements/reddot");
    if (!badge) return;
    badge->setActive(achievementNum > 0);
    kParts.setText(node(), "bg/btn_Achievements/reddot/num", std::to_string(achievementNum));
}

void UI_DailyTask::RefreshProfiler() {
    engine::Node* bar = inPanel(node(), kGift);
    const int claimed = DailyTaskBook::claimedDailyTasks();
    // One task is worth a quarter, so 3 claimed tasks fill 0.75 of the bar. The factor is tied to
    // a day of four tasks and has to change along with kDailySlots.
    setFill(kGiftParts, bar, "barBG/barProgress", claimed * 0.25f);
    kGiftParts.setText(bar, "barBG/taskCompletePregress",
                       ratio(claimed, DailyTaskBook::kDailySlots));
    // The tap is emptied before the state is known, so a handler bound by an earlier refresh does
    // not stay on the button once the gift is taken or not ready.
    kGiftParts.onTap(bar, "btn_Collect", [] {});
    if (PlayerData::IsLingquFirstDailyPresent) {
        kGiftParts.setActive(bar, "ReceivedImg", true);
        kGiftParts.setActive(bar, "btn_Collect", false);
        return;
    }
    const bool ready = DailyTaskBook::giftReady();
    tint(kGiftParts, bar, "btn_Collect", ready ? kWhite : kGrey);
    kGiftParts.setInteractable(bar, "btn_Collect", ready);
    kGiftParts.setActive(bar, "ReceivedImg", false);
    kGiftParts.setActive(bar, "btn_Collect", true);
    if (ready) kGiftParts.onTap(bar, "btn_Collect", [this] { claimGift(); });
}

void UI_DailyTask::claimGift() {
    if (!DailyTaskBook::claimGift()) return;
    // The final false makes the window show the gift without granting it; true would have it grant
    // the amounts on top of the claim above.
    UI_GeneralRewardWindow::showBeerDialog(DailyTaskBook::giftReward(), nullptr, true, false);
    RefreshProfiler();
}

// Draws the point bar and both chests. With thresholds of 40 and 100, say, 60 points read
// "60/100", "40/40" and "60/100" with the bar at 0.6. At 120 points the first label reads
// "120/100", while the two chest labels stop at their own targets. The divisor is at least 1, so a
// threshold of 0 cannot divide by zero.
void UI_DailyTask::RefreshWeeklyTaskProgress() {
    engine::Node* bar = inPanel(node(), kWeekly);
    const int32_t p = std::max(0, PlayerData::weeklyPoint);
    const int32_t first = DailyTaskBook::chestThreshold(0);
    const int32_t second = DailyTaskBook::chestThreshold(1);
    kWeeklyParts.setText(bar, "allProgress0", ratio(p, second));
    kWeeklyParts.setText(bar, "allProgress1", ratio(std::min(p, first), first));
    kWeeklyParts.setText(bar, "allProgress2", ratio(std::min(p, second), second));
    setFill(kWeeklyParts, bar, "barProgress",
            static_cast<float>(p) / static_cast<float>(std::max(1, second)));
    refreshChest(0);
    refreshChest(1);
}

void UI_DailyTask::refreshChest(int which) {
    engine::Node* bar = inPanel(node(), kWeekly);
    engine::Node* chest = kWeeklyParts.at(bar, which == 0 ? "btn_gift0" : "btn_gift1");
    // The glow names run one ahead of the chest names: chest 0 has shanguang1 and chest 1 has
    // shanguang2.
    engine::Node* glow = kWeeklyParts.at(bar, which == 0 ? "shanguang1" : "shanguang2");
    if (!chest) return;
    const DailyTaskBook::Chest state = DailyTaskBook::chestState(which);
    kWeeklyParts.setActive(bar, which == 0 ? "btn_gift0/check" : "btn_gift1/check",
                           state == DailyTaskBook::Chest::Claimed);
    // One shake at most, however often the bar is refreshed.
    engine::Tweens::kill(chest);
    // A shake stopped halfway could leave the chest tilted by up to 10 degrees, and the next one
    // would start from there.
    chest->setLocalRotationZ(0);
    const bool ready = state == DailyTaskBook::Chest::Ready;
    if (glow) glow->setActive(ready);
    setInteractable(chest, "", ready);
    nodes::onTap(chest, "", [] {});
    if (!ready) return;
    // One swing takes 0.1 + 0.2 + 0.1 seconds and ends upright. Three swings and the 2 second rest
    // make a loop of 3.2 seconds, repeated until the next refresh kills it.
    engine::Sequence shake = engine::Tweens::sequence();
    for (int i = 0; i < 3; ++i)
        shake.append(engine::Tweens::rotateZ(chest, 10, 0.1f))
            .append(engine::Tweens::rotateZ(chest, -10, 0.2f))
            .append(engine::Tweens::rotateZ(chest, 0, 0.1f));
    shake.appendInterval(2).setLoops(-1);
    nodes::onTap(chest, "", [this, which] { claimChest(which); });
}

void UI_DailyTask::claimChest(int which) {
    AudioManager::playAudio("se_click");
    if (!DailyTaskBook::claimChest(which)) return;
    UI_GeneralRewardWindow::showBeerDialog(DailyTaskBook::chestReward(which), nullptr, true, false);
    RefreshWeeklyTaskProgress();
}

// Finds an open card chooser by its instance name among this window's siblings. Its close callback
// runs before the destroy, while the chooser still exists, and one already marked for destruction
// is skipped so that its callback is not run again.
void UI_DailyTask::closeChooser() {
    if (!Global::isOpenCard || !node()->parent()) return;
    for (engine::Node* sibling : node()->parent()->children()) {
        if (sibling->name() != "UI_ChooseCard(Clone)" || sibling->destroyRequested()) continue;
        if (auto* chooser = sibling->getComponent<UI_ChooseCard>())
            if (auto close = chooser->m_closeCallBack) close();
        sibling->destroy();
    }
}

// The shared way out: then runs after the panel has shrunk, or at once when there is no panel.
// closing_ is never reset, so a second tap during the animation is dropped together with its
// continuation.
void UI_DailyTask::playOut(std::function<void()> then) {
    if (closing_) return;
    closing_ = true;
    AudioManager::playAudio("se_click");
    auto* group = panel ? panel->getComponent<engine::CanvasGroup>() : nullptr;
    if (group) engine::Tweens::fade(group, 0, 0.2f);
    if (!panel) return then();
    // The opening pop may still be running; it is ended first so that two scale tweens do not pull
    // on the panel together.
    engine::Tweens::kill(panel, true);
    engine::Tweens::scale(panel, 0.75f, 0.3f).onComplete(std::move(then));
}

void UI_DailyTask::BtnGo(const TaskData& data) {
    // This task leads to the bonus hub rather than to a city, so it takes its own exit: ExitUI and
    // act are not called, and mOpenEvent runs after the window has been destroyed.
    if (data.taskType == TaskType::WatchAdsTime) {
        engine::NodeRef self(node());
        auto open = mOpenEvent;
        playOut([this, self, open] {
            if (!self) return;
            closeChooser();
            self->destroy();
            if (open) open();
        });
        return;
    }
    closeChooser();
    // A negative island means the last city: with a city count of 5 the map moves to 4. A count of
    // 0 gives -1, which ClosePanel takes as no move.
    ClosePanel(data.island >= 0 ? data.island : PlayerData::mCityCount - 1);
}

void UI_DailyTask::keyClose() {
    ClosePanel(-1);
}

// Closes the window and then moves the map to city num, or leaves it where it is for -1. The
// callbacks are copied now because the continuation runs them after the node has been destroyed.
void UI_DailyTask::ClosePanel(int32_t num) {
    engine::NodeRef self(node());
    auto exit = ExitUI;
    auto move = act;
    playOut([self, exit, move, num] {
        if (!self) return;
        // The parent is read before the destroy, as the welcome hint is shown under it and the
        // starter window is looked up there.
        engine::Node* parent = self->parent();
        self->destroy();
        if (exit) exit();
        // The flag drops before the hint is shown, so a later close does not show it again. The
        // tutorial's last step is set and saved only when the hint calls back, and the starter
        // window is removed at that point too.
        if (Global::mFirstTimeAfterTeach) {
            Global::mFirstTimeAfterTeach = false;
            welcome_hint::show(parent, [parent] {
                PlayerData::mTeachLastStep = true;
                PlayerData::saveToFile();
                if (engine::Node* starter = nodes::at(parent, "ui_freeReward(Clone)"))
                    starter->destroy();
            });
            NativeMethd::onEvent("tap_close", "param,1");
        }
        if (num != -1 && move) move(num);
    });
}
