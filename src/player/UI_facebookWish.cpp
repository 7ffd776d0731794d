/*
 * Shows a page's fan count against a staged goal and pays the stages that have been reached. start
 * draws the stored count at once, and sends a request only for a player who has followed before;
 * others send it after their first paid follow. A reply goes through getCallBack, which stores a
 * higher count, then showProgress sets curState, moves the bar, lights the stars and starts
 * showReceive, which pays one stage per reward window until none is left. PlayerData holds the
 * count and the paid flags, so both outlast the window.
 */
#include "player/UI_facebookWish.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/AudioManager.h"
#include "core/GameData.h"
#include "core/Global.h"
#include "core/Hooks.h"
#include "core/Parts.h"
#include "engine/base/Culture.h"
#include "engine/base/Excerpt.h"
#include "engine/base/Log.h"
#include "engine/template/Registry.h"
#include "engine/template/Templates.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/Image.h"
#include "player/FaceBookUtils.h"
#include "player/NativeMethd.h"
#include "player/PlayerData.h"
#include "player/SocialWindowTweens.h"
#include "player/services/HttpUtils.h"
#include "player/services/ServiceHosts.h"

static engine::Registrar<UI_facebookWish> registerFacebookWish("UI_facebookWish");

namespace {

constexpr const char* kTemplate = "Prefabs/uiPrefab/UI_facebookWish";
constexpr float kOffscreenY = 500;
constexpr float kCountSeconds = 1.5f;
constexpr const char* kFansLabel = "fans on our page";
constexpr const char* kNoFansLabel = "The fan count is not known yet";
constexpr int32_t kDailyChips = 200;
constexpr int32_t kChipRewardId = 12;

// From the window's top node.
const PartList kParts("UI_facebookWish", kTemplate, "",
                      {"Canvas/Panel/Bg", "Canvas/Panel/Bg/img_Bg/rewardGroup",
                       "Canvas/Panel/Bg/imgGroup_Star", "Canvas/Panel/Bg/btn_Fb",
                       "Canvas/Panel/Bg/btn_Fb/img_coin", "Canvas/Panel/Bg/btn_Close",
                       "Canvas/Panel/Bg/slider_Progress", "Canvas/Panel/Bg/img_Bg/txt",
                       "Canvas/Panel/Bg/img_Bg/label", "Canvas/Panel/Bg/img_Mask"});

// The reward rows, one a stage, each of three items with a picture and an amount.
constexpr std::array<const char*, 3> kItemIcons = {"item0/icon", "item1/icon", "item2/icon"};
constexpr std::array<const char*, 3> kItemValues = {"item0/icon/value", "item1/icon/value",
                                                    "item2/icon/value"};
// Must stay above kRowParts: objects of one source file are initialised in the order they are
// declared, and the five rows read this list while they are built.
const std::vector<std::string_view> kRowPaths = {kItemIcons[0],  kItemIcons[1],  kItemIcons[2],
                                                 kItemValues[0], kItemValues[1], kItemValues[2]};
const PartList kRowParts[] = {
    {"UI_facebookWish row 1", kTemplate, "Canvas/Panel/Bg/img_Bg/rewardGroup/row0", kRowPaths},
    {"UI_facebookWish row 2", kTemplate, "Canvas/Panel/Bg/img_Bg/rewardGroup/row1", kRowPaths},
    {"UI_facebookWish row 3", kTemplate, "Canvas/Panel/Bg/img_Bg/rewardGroup/row2", kRowPaths},
    {"UI_facebookWish row 4", kTemplate, "Canvas/Panel/Bg/img_Bg/rewardGroup/row3", kRowPaths},
    {"UI_facebookWish row 5", kTemplate, "Canvas/Panel/Bg/img_Bg/rewardGroup/row4", kRowPaths}};
// The stars, one a stage reached, each with its mark.
const PartList kStarParts[] = {
    {"UI_facebookWish star 1", kTemplate, "Canvas/Panel/Bg/imgGroup_Star/star0", {"mark"}},
    {"UI_facebookWish star 2", kTemplate, "Canvas/Panel/Bg/imgGroup_Star/star1", {"mark"}},
    {"UI_facebookWish star 3", kTemplate, "Canvas/Panel/Bg/imgGroup_Star/star2", {"mark"}},
    {"UI_facebookWish star 4", kTemplate, "Canvas/Panel/Bg/imgGroup_Star/star3", {"mark"}}};

engine::Image* dimmerOf(engine::Node* root) {
    return root && root->parent() ? root->parent()->getComponent<engine::Image>() : nullptr;
}

// STATE_NONE gives -1 and the stages 0 to 5, so the result serves as a count of stages reached;
// with -1 no star is lit and no reward is paid.
int stageNumber(RewardCountState s) {
    return static_cast<int>(s);
}

}  // namespace

// Finds the highest stage whose threshold the count has met; the bar is then count / span *
// factor. 12500 gets STATE_2 with span 13000 and factor 0.6, so about 0.58 of the bar; exactly
// 12000 takes factor 0.4 instead, about 0.37.
UI_facebookWish::Stage UI_facebookWish::stageOf(int64_t count) {
    using S = RewardCountState;
    // Each stage but the last is measured against the next stage's threshold; the factor of
    // a stage's own threshold is the one of the stage below.
    struct Row {
        int64_t from;
        S state;
        float span, atThreshold, above;
    };
    // Highest threshold first, because the loop returns at the first row that fits; in rising
    // order 16000 would stop at STATE_1.
    static constexpr Row kRows[] = {
        {16000, S::STATE_5, 16000, 1.0f, 1.0f}, {14000, S::STATE_4, 16000, 0.8f, 1.0f},
        {13000, S::STATE_3, 14000, 0.6f, 0.8f}, {12000, S::STATE_2, 13000, 0.4f, 0.6f},
        {11000, S::STATE_1, 12000, 0.2f, 0.4f},
    };
    for (const Row& row : kRows)
        if (count >= row.from)
            return {row.state, row.span, count == row.from ? row.atThreshold : row.above};
    // Under 11000, zero and negative counts included: 5500 fills 0.1 of the bar.
    return {S::STATE_0, 11000, 0.2f};
}

std::string UI_facebookWish::Url() {
    return ServiceHosts::fans() + "/zubWeb/servlet/ActivityNumber";
}

UI_facebookWish* UI_facebookWish::showDialog() {
    engine::Node* node = engine::Templates::instantiate(kTemplate);
    UI_facebookWish* window = node ? node->getComponent<UI_facebookWish>() : nullptr;
    if (!window) {
        engine::Log::error(std::string("cannot open ") + kTemplate);
        if (node) node->destroy();
    }
    return window;
}

void UI_facebookWish::start() {
    m_root = kParts.at(node(), "Canvas/Panel/Bg");
    if (!m_root) return;
    engine::Node* root = m_root.get();
    m_rewardGroup = kParts.at(node(), "Canvas/Panel/Bg/img_Bg/rewardGroup");
    m_starGroup = kParts.at(node(), "Canvas/Panel/Bg/imgGroup_Star");
    m_fbConnectBtn = kParts.comp<engine::Button>(node(), "Canvas/Panel/Bg/btn_Fb");
    m_closeBtn = kParts.comp<engine::Button>(node(), "Canvas/Panel/Bg/btn_Close");
    m_progressSlider = kParts.comp<engine::Slider>(node(), "Canvas/Panel/Bg/slider_Progress");
    m_fansTxt = kParts.comp<engine::Text>(node(), "Canvas/Panel/Bg/img_Bg/txt");

    if (m_closeBtn) {
        m_closeBtn->onClick.clear();
        m_closeBtn->onClick.add([this] { closePanel(); });
    }
    if (m_fbConnectBtn) {
        m_fbConnectBtn->onClick.clear();
        m_fbConnectBtn->onClick.add([this] { followPage(); });
    }
    showDailyCoin();
    fillRewardRows();
    showFanCount(PlayerData::m_fbFansCount);

    root->setLocalPosition({0, kOffscreenY, 0});
    engine::Tweens::moveLocalY(root, 0, 0.5f).setEase(engine::Ease::OutBack);
    if (engine::Image* dimmer = dimmerOf(root)) social_tweens::fadeGraphic(dimmer, 0.7f, 0.5f);

    if (PlayerData::faceBookClicked) getFansNum();
}

void UI_facebookWish::showDailyCoin() {
    if (!m_fbConnectBtn) return;
    if (engine::Node* coin = kParts.at(node(), "Canvas/Panel/Bg/btn_Fb/img_coin"))
        coin->setActive(PlayerData::faceBookDailyReward > 0);
}

void UI_facebookWish::fillRewardRows() {
    if (!m_rewardGroup) return;
    size_t i = 0;
    // Rows are matched to lines by position, not by key. The index advances even for a line or row
    // that is null, so the ones after it keep their places.
    for (const auto& [key, row] : GameData::mFBFansData) {
        if (i >= std::size(kRowParts)) break;
        const PartList& parts = kRowParts[i];
        engine::Node* line = m_rewardGroup->child(static_cast<int>(i++));
        if (!line || !row) continue;
        // The shortest of the ids, the amounts and the three slots: a row of three ids and two
        // amounts shows two items.
        const size_t n =
            std::min({row->m_rewardIds.size(), row->m_rewardNums.size(), kItemIcons.size()});
        for (size_t j = 0; j < n; ++j) {
            engine::Node* slot = line->child(static_cast<int>(j));
            if (!slot) break;
            slot->setActive(true);
            const reward* item = GameData::mRewardTable.find(row->m_rewardIds[j]);
            // The small picture where one ships, else the reward's own.
            if (auto* icon = parts.comp<engine::Image>(line, kItemIcons[j]); icon && item)
                icon->setSprite(engine::Image::spriteSize(item->icon + "_s") ? item->icon + "_s"
                                                                             : item->icon);
            if (auto* value = parts.comp<engine::Text>(line, kItemValues[j]))
                value->setText(engine::culture::formatInt(row->m_rewardNums[j]));
        }
    }
}

void UI_facebookWish::followPage() {
    AudioManager::playAudio("se_click");
    FaceBookUtils::FollowFaceBook();
    // The page opens on every press, but the reward needs a daily one left and a window to grant
    // it; without the window the counter is kept for a later press.
    if (PlayerData::faceBookDailyReward > 0 && RewardWindowHook::showBeerDialog.ready()) {
        PlayerData::faceBookDailyReward -= 1;
        // Taken and saved before the window opens, so closing the game while it shows cannot bring
        // the reward back.
        PlayerData::saveToFile();
        RewardWindowHook::RewardMap rewards;
        rewards.add(kChipRewardId, kDailyChips);
        std::function<void()> onClosed;
        // Only the first paid follow asks for the count here; from then on start does it. The flag
        // is set even if this window has gone by the time the reward closes.
        if (!PlayerData::faceBookClicked) {
            onClosed = [self = engine::Ref<UI_facebookWish>(this)] {
                PlayerData::faceBookClicked = true;
                if (self) self->getFansNum();
            };
        }
        RewardWindowHook::show(rewards, std::move(onClosed));
        NativeMethd::onEvent("FBfollow_daily_claim", "param,1");
    } else if (PlayerData::faceBookDailyReward > 0) {
        engine::Log::warning("no reward window: the daily follow reward stays unpaid");
    }
    showDailyCoin();
}

void UI_facebookWish::getFansNum() {
    HttpUtils::QueryMap fields;
    fields.add("Platom", ServiceHosts::platformTag());
    fields.add("game", ServiceHosts::appId());
    engine::Ref<UI_facebookWish> self(this);
    startRoutine(HttpUtils::GET(Url(), fields, [self](int32_t state, const std::string& data) {
        if (self) self->getCallBack(state, data);
    }));
}

bool UI_facebookWish::parseFansReply(const std::string& data, int32_t& count) {
    const size_t eq = data.find('=');
    if (eq == std::string::npos) return false;
    // The text up to a further '=', or to the end: "fans=12500" and "fans=12500=x" both give
    // 12500. With no second '=' the length comes out huge and substr cuts it to what is there.
    const std::string field = data.substr(eq + 1, data.find('=', eq + 1) - (eq + 1));
    return engine::culture::parseInt(field, count);
}

// A reply can only raise the stored count. With 11500 stored and 12500 received, m_fansNum keeps
// 11500 as the start of the animation and 12500 is saved. A failed request, an unreadable reply or
// a lower number leaves the stored count, and the bar and the unpaid stages are still gone
// through.
void UI_facebookWish::getCallBack(int32_t state, const std::string& data) {
    int32_t count = PlayerData::m_fbFansCount;
    if (state == 1 && !parseFansReply(data, count)) {
        engine::Log::warning("fan count reply not understood: \"" + engine::excerpt(data) + "\"");
        count = PlayerData::m_fbFansCount;
    }
    m_fansNum = PlayerData::m_fbFansCount;
    if (m_fansNum < count) {
        PlayerData::m_fbFansCount = count;
        PlayerData::saveToFile();
    }
    const int32_t shown = PlayerData::m_fbFansCount;
    showProgress(m_fansNum, shown);
    if (shown <= 0) return showFanCount(shown);
    // From a stored 0 the new count is passed instead, or the label would say that no count is
    // known; the number itself is overwritten with 0 just below and counts up.
    showFanCount(m_fansNum > 0 ? m_fansNum : shown);
    if (engine::Text* text = m_fansTxt.get()) {
        text->setText(engine::culture::formatInt(m_fansNum));
        // The animation runs in float and rounds down, so the exact number is written at the end.
        engine::Tweens::value<float>(
            text, static_cast<float>(m_fansNum), static_cast<float>(shown), kCountSeconds,
            [text](float v) {
                text->setText(engine::culture::formatInt(static_cast<int64_t>(std::floor(v))));
            })
            .onComplete([text, shown] { text->setText(engine::culture::formatInt(shown)); });
    }
}

void UI_facebookWish::showFanCount(int32_t count) {
    auto* label =
        m_root ? kParts.comp<engine::Text>(node(), "Canvas/Panel/Bg/img_Bg/label") : nullptr;
    // No count yet (never asked, or the page's service did not answer): say so.
    if (label) label->setText(count > 0 ? kFansLabel : kNoFansLabel);
    // A count kept from before shows at once; a fresh reply counts up from it.
    if (engine::Text* text = m_fansTxt.get())
        text->setText(count > 0 ? engine::culture::formatInt(count) : "");
}

void UI_facebookWish::showProgress(int32_t lastCount, int32_t nextCount) {
    const Stage stage = stageOf(nextCount);
    curState = stage.state;
    if (engine::Slider* slider = m_progressSlider.get()) {
        // Both ends are measured on the new count's stage, so the bar moves on one scale: from
        // 11500 to 12500 fans it runs from about 0.53 to 0.58.
        slider->setValue(static_cast<float>(lastCount) / stage.span * stage.factor);
        if (nextCount >= lastCount) {
            // Held at 1: 20000 fans would give 20000 / 16000 = 1.25.
            const float end =
                std::min(static_cast<float>(nextCount) / stage.span * stage.factor, 1.0f);
            engine::Tweens::to<float>(
                slider, [slider] { return slider->value; },
                [slider](float v) { slider->setValue(v); }, end, kCountSeconds);
        }
    }
    playStarAnim(nextCount >= lastCount);
    showReceive(1);
}

void UI_facebookWish::playStarAnim(bool animated) {
    if (!m_starGroup) return;
    // The last stage has no star of its own: STATE_5 lights four.
    const int stars = std::min({stageNumber(curState), m_starGroup->childCount(),
                                static_cast<int>(std::size(kStarParts))});
    for (int i = 0; i < stars; ++i) {
        engine::Node* mark = kStarParts[i].at(m_starGroup->child(i), "mark");
        if (!mark) continue;
        mark->setActive(true);
        if (!animated) continue;
        // Shrunk to nothing first, then each star waits 0.1 s longer than the one before: the
        // third starts at 0.2 s and is full at 0.5 s.
        mark->setLocalScale({0, 0, 1});
        engine::Tweens::scale(mark, 1.0f, 0.3f)
            .setEase(engine::Ease::OutBack)
            .setDelay(0.1f * static_cast<float>(i));
    }
}

void UI_facebookWish::hideMask() {
    if (!m_root) return;
    if (engine::Node* mask = kParts.at(node(), "Canvas/Panel/Bg/img_Mask")) mask->setActive(false);
}

// Pays the first unpaid stage from the given one up and calls itself again when the reward window
// closes. With STATE_3 reached and stage 1 paid, showReceive(1) pays 2, then 3, then finds 4 above
// the reached stage and hides the mask.
void UI_facebookWish::showReceive(int32_t state) {
    const int32_t reached = stageNumber(curState);
    int32_t s = std::max(state, 1);
    while (s <= reached && PlayerData::m_fbReceiveState[static_cast<size_t>(s - 1)]) ++s;
    if (s > reached) return hideMask();

    // Stages count from 1, rows and paid flags from 0.
    const auto* row = GameData::mFBFansData.find(s - 1);
    if (row == nullptr || !*row) {
        engine::Log::error("Fbfans has no row " + std::to_string(s - 1) + " for stage " +
                           std::to_string(s));
        return hideMask();
    }
    // Checked before the stage is marked, so it can still be paid after a later reply.
    if (!RewardWindowHook::showBeerDialog.ready()) {
        engine::Log::warning("no reward window: fan-count stage " + std::to_string(s) +
                             " stays unpaid");
        return hideMask();
    }
    RewardWindowHook::RewardMap rewards;
    const size_t n = std::min((*row)->m_rewardIds.size(), (*row)->m_rewardNums.size());
    // An id listed twice is added up: ids 12, 12 with amounts 100, 50 give 150.
    for (size_t j = 0; j < n; ++j) rewards[(*row)->m_rewardIds[j]] += (*row)->m_rewardNums[j];

    // Marked and saved before the window grants, so no stage is ever paid twice.
    PlayerData::m_fbReceiveState[static_cast<size_t>(s - 1)] = true;
    PlayerData::saveToFile();
    NativeMethd::onEvent("FBfollow_r" + std::to_string(s) + "_claim", "param,1");
    RewardWindowHook::show(rewards, [self = engine::Ref<UI_facebookWish>(this), s] {
        // If the window has gone, the chain stops; the later stages are still unmarked and can be
        // paid after a later reply.
        if (self) self->showReceive(s + 1);
    });
}

void UI_facebookWish::closePanel() {
    if (closing_) return;
    closing_ = true;
    AudioManager::playAudio("se_click");
    Global::isOpenUIPanel = false;
    NativeMethd::onEvent("FBfollow_close", "param,1");
    if (!m_root) {
        node()->destroy();
        if (closeCallBack) closeCallBack();
        return;
    }
    if (engine::Image* dimmer = dimmerOf(m_root.get())) social_tweens::fadeGraphic(dimmer, 0, 0.5f);
    engine::Ref<UI_facebookWish> self(this);
    engine::Tweens::moveLocalY(m_root.get(), kOffscreenY, 0.5f)
        .setEase(engine::Ease::InBack)
        .onComplete([self] {
            if (!self) return;
            std::function<void()> callback = self->closeCallBack;
            self->node()->destroy();
            if (callback) callback();
        });
}
