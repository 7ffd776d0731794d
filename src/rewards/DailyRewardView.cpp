/*
 * Shows the seven-day reward calendar, pays today's reward plainly or at a higher ratio for a
 * video, and flies coins or chips to their counter. The cells are filled from SignInCalendar and
 * GameData, and filled again when an awaited server date arrives. Claims pass through receive,
 * which raises the isReceive lock, and end in receiveReward, which pays and then either runs
 * playAnim or closes the window. Callbacks given to the offer panel, the message box and the video
 * list reach the view through its node, since the view may be gone by then.
 */
#include "rewards/DailyRewardView.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "core/AudioManager.h"
#include "core/CurrencyTokens.h"
#include "core/GameData.h"
#include "core/Global.h"
#include "core/Nodes.h"
#include "core/Parts.h"
#include "core/freeDropInUI.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/base/Random.h"
#include "engine/template/Registry.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "player/AdsReward.h"
#include "player/AdsScript.h"
#include "player/AttributionTokens.h"
#include "player/MessageDialog.h"
#include "player/NativeMethd.h"
#include "player/PlayerData.h"
#include "player/UI_AdsTipPanel.h"
#include "rewards/ItemIndex.h"
#include "rewards/SignInCalendar.h"
#include "rewards/UI_GeneralRewardWindow.h"

static engine::Registrar<DailyRewardView> registerDailyRewardView("DailyRewardView", [](auto& t) {
    t.field("m_isMoney", &DailyRewardView::m_isMoney)
        .field("isLoopSk", &DailyRewardView::isLoopSk)
        .field("waitTime", &DailyRewardView::waitTime)
        .handler("btnExit", &DailyRewardView::btnExit)
        .handler("OpenAdsPanel", &DailyRewardView::OpenAdsPanel)
        .handler("keyToday", &DailyRewardView::keyToday)
        .handler("keyAds", &DailyRewardView::keyAds);
});

namespace {

// From the window's top node.
const PartList kParts("DailyRewardView", DailyRewardView::kTemplate, "",
                      {"bg", "Title", "bg/title", "bg/ScrollView/Content", "bg/loopSk",
                       "bg/btn_single", "bg/btn_ads", "bg/waiting", "Panel", "flyPos",
                       "Title/moneyBg", "Title/moneyBg/Text", "Title/moneyBg/icon", "Title/chipBg",
                       "Title/chipBg/Text", "Title/chipBg/icon", "Title/itemBg/Text"});
using Day = SignInCalendar::Day;

// The day cells' parts, from each cell's node: six plain days with one reward, and the seventh
// with three.
constexpr const char* kCellBg = "bg";
constexpr const char* kCellMask = "bg/animeMask";
constexpr const char* kCellCheck = "bg/check";
constexpr const char* kCellDay = "bg/day";
constexpr std::array<const char*, 3> kCellIcons = {"bg/icon0", "bg/icon1", "bg/icon2"};
constexpr std::array<const char*, 3> kCellNums = {"bg/num0", "bg/num1", "bg/num2"};
// What a claimed day greys.
constexpr std::array<const char*, 5> kDayGreyed = {kCellCheck, "bg/bgframe", kCellIcons[0],
                                                   kCellDay, kCellNums[0]};
constexpr std::array<const char*, 12> kSeventhGreyed = {
    kCellCheck,    "bg/bgframe0", "bg/bgframe1", "bg/bgframe2", kCellIcons[0], kCellIcons[1],
    kCellIcons[2], "bg/icon",     "bg/titleTxt", kCellNums[0],  kCellNums[1],  kCellNums[2]};
constexpr size_t kSeventhRewards = kCellIcons.size();

// The background and the mask come first because both kinds of cell have them; the greyed parts
// follow in their own order.
std::vector<std::string_view> cellPaths(const auto& greyed) {
    std::vector<std::string_view> paths{kCellBg, kCellMask};
    paths.insert(paths.end(), greyed.begin(), greyed.end());
    return paths;
}

// Globals built at run time are initialised from top to bottom within a file, so these two must
// stand above kCellParts, which is made from them.
const std::vector<std::string_view> kDayPaths = cellPaths(kDayGreyed);
const std::vector<std::string_view> kSeventhPaths = cellPaths(kSeventhGreyed);
const PartList kCellParts[] = {
    {"DailyRewardView day 1", DailyRewardView::kTemplate, "bg/ScrollView/Content/day1", kDayPaths},
    {"DailyRewardView day 2", DailyRewardView::kTemplate, "bg/ScrollView/Content/day2", kDayPaths},
    {"DailyRewardView day 3", DailyRewardView::kTemplate, "bg/ScrollView/Content/day3", kDayPaths},
    {"DailyRewardView day 4", DailyRewardView::kTemplate, "bg/ScrollView/Content/day4", kDayPaths},
    {"DailyRewardView day 5", DailyRewardView::kTemplate, "bg/ScrollView/Content/day5", kDayPaths},
    {"DailyRewardView day 6", DailyRewardView::kTemplate, "bg/ScrollView/Content/day6", kDayPaths},
    {"DailyRewardView day 7", DailyRewardView::kTemplate, "bg/ScrollView/Content/day7",
     kSeventhPaths}};
// cellParts uses the day as an index, so the table needs exactly one entry for each day of the
// calendar.
static_assert(std::size(kCellParts) == SignInCalendar::kDays);

const PartList& cellParts(int day) {
    // The clamp keeps the index inside the table even for -1, the value trDay_ has while no cell
    // is today's.
    return kCellParts[static_cast<size_t>(std::clamp(day, 0, SignInCalendar::kDays - 1))];
}

constexpr engine::Color kGrey{0.5f, 0.5f, 0.5f, 1};
constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr int kLastDay = SignInCalendar::kDays - 1;
constexpr const char* kIdleAnimation = "2";
constexpr float kIdlePulse = 1.06f;  // today's cell swells this much with each flourish

// Sets the whole colour, alpha included, on the image, the text or both, whichever the node has; a
// missing node is skipped.
void tint(const PartList& parts, engine::Node* base, std::string_view path, engine::Color c) {
    engine::Node* n = parts.at(base, path);
    if (!n) return;
    if (auto* img = n->getComponent<engine::Image>()) img->color = c;
    if (auto* txt = n->getComponent<engine::Text>()) txt->color = c;
}

// Null for a day outside the loaded rows; fillCell then leaves the cell's icons and numbers as the
// template has them.
const dailyRewardData* dayRow(int day) {
    const auto& rows = GameData::mDailyRewardData;
    return day >= 0 && static_cast<size_t>(day) < rows.size() ? &rows[static_cast<size_t>(day)]
                                                              : nullptr;
}

std::vector<AdsReward> offerLines(const RewardMap& reward) {
    std::vector<AdsReward> lines;
    for (const auto& [id, n] : reward) lines.emplace_back(id, n);
    return lines;
}

}  // namespace

void DailyRewardView::addExit(DialogExit action) {
    if (!mCallBack) {
        mCallBack = std::move(action);
        return;
    }
    // The earlier action moves into the new one, so adding A, B and C runs them in that order. The
    // closure is complete before it is assigned, which lets the member be moved from and replaced
    // in one statement. A later action may be empty and is tested when its turn comes.
    mCallBack = [first = std::move(mCallBack), then = std::move(action)] {
        first();
        if (then) then();
    };
}

// Goes by position, so the list's first seven children must be the cells in day order, matching
// the paths in kCellParts.
engine::Node* DailyRewardView::cell(int day) const {
    return list ? list->child(day) : nullptr;
}

void DailyRewardView::start() {
    m_root = kParts.at(node(), "bg");
    m_title = kParts.at(node(), "Title");
    m_titleName = kParts.at(node(), "bg/title");
    list = kParts.at(node(), "bg/ScrollView/Content");
    loopSk = kParts.comp<engine::SkeletonAnimation>(node(), "bg/loopSk");
    // Without the skeleton the idle timer has nothing to play, so it is switched off.
    if (!loopSk) isLoopSk = false;
    fillTitle();
    if (auto* dim = kParts.comp<engine::Image>(node(), "Panel")) {
        dim->color = {0, 0, 0, 0};
        engine::Tweens::fade(dim, 0.7f, 0.2f);
    }
    if (m_root) {
        // The template's own scale is the target, so a window laid out at 0.8 starts at 0.6 and
        // grows back to 0.8.
        const engine::Vec3 s = m_root->localScale();
        m_root->setLocalScale(s * 0.75f);
        engine::Tweens::scale(m_root, s, 0.5f).setEase(engine::Ease::OutBack);
    }
    fillCells();
    // Coins or chips fly after the claim as today's first reward is one or the other.
    const RewardMap today = SignInCalendar::dayReward(SignInCalendar::currentDay());
    // A value of 0 or 1 set beforehand is kept. Otherwise Money gives 0, Chip gives 1, and any
    // other reward leaves -1, for which receiveReward closes the window without a flight.
    if (!today.empty() && m_isMoney < 0) {
        const int32_t first = today.begin()->first;
        m_isMoney = first == Money ? 0 : first == Chip ? 1 : -1;
    }
}

void DailyRewardView::fillTitle() {
    kParts.setText(node(), "Title/moneyBg/Text", std::to_string(PlayerData::Money()));
    kParts.setText(node(), "Title/chipBg/Text", std::to_string(PlayerData::Chip()));
    // Summed in 64 bits, since two counts of 2000000000 would already overflow 32.
    int64_t items = 0;
    for (int32_t n : PlayerData::mItemNum) items += n;
    kParts.setText(node(), "Title/itemBg/Text", std::to_string(items));
}

void DailyRewardView::fillCells() {
    // Forgotten before each fill, because a refill may find another cell to be today's, or none.
    // In the last case tr stays null, which is why its users test it.
    tr = nullptr;
    trDay_ = -1;
    for (int day = 0; day < SignInCalendar::kDays; ++day) fillCell(day);
    const bool open = SignInCalendar::canClaim();
    kParts.setActive(node(), "bg/btn_single", open);
    kParts.setActive(node(), "bg/btn_ads", open);
    showWaiting();
}

void DailyRewardView::showWaiting() {
    waiting_ = SignInCalendar::waitingForDate() && !SignInCalendar::todayClaimed();
    kParts.setActive(node(), "bg/waiting", waiting_);
}

void DailyRewardView::fillCell(int day) {
    engine::Node* c = cell(day);
    const dailyRewardData* row = dayRow(day);
    if (!c) return;
    const PartList& parts = cellParts(day);
    const bool seventh = day == kLastDay;
    if (row) {
        // The smallest of the three counts wins. A plain day shows one pair even if its row lists
        // more, and a seventh day with three numbers but two icons shows two pairs.
        const size_t pairs =
            std::min({row->rewardNum.size(), row->iconPath.size(), seventh ? kSeventhRewards : 1});
        for (size_t i = 0; i < pairs; ++i) {
            parts.setSprite(c, kCellIcons[i], row->iconPath[i]);
            parts.setText(c, kCellNums[i], std::to_string(row->rewardNum[i]));
        }
    }
    if (!seventh) parts.setText(c, kCellDay, "DAY " + std::to_string(day + 1));
    // The scale the cell has now is taken as its full size, so no scale tween may be under way on
    // it when this runs.
    const engine::Vec3 s = c->localScale();
    c->setLocalScale(s * 0.5f);
    engine::Tweens::scale(c, s, 0.3f).setDelay(0.1f).setEase(engine::Ease::OutBack);

    const Day state = SignInCalendar::dayState(day);
    // Being today's cell is not enough: the calendar must also allow the claim.
    parts.setInteractable(c, kCellBg, state == Day::Today && SignInCalendar::canClaim());
    // Switched off for every state first, because a refill may meet a cell whose mask an earlier
    // fill turned on.
    parts.setActive(c, kCellMask, false);
    if (state == Day::Locked) {
        tint(parts, c, kCellBg, kWhite);
        parts.setActive(c, kCellCheck, false);
        return;
    }
    if (state == Day::Claimed) {
        parts.setActive(c, kCellCheck, true);
        // The seventh cell greys its background along with its parts; a plain day keeps the colour
        // its background has.
        if (seventh) {
            for (const char* p : kSeventhGreyed) tint(parts, c, p, kGrey);
            tint(parts, c, kCellBg, kGrey);
        } else {
            for (const char* p : kDayGreyed) tint(parts, c, p, kGrey);
        }
        return;
    }
    parts.setActive(c, kCellCheck, false);
    parts.setSprite(c, kCellBg,
                    seventh ? "Sprite/UI/daily/daliy_bg_7" : "Sprite/UI/daily/daliy_bg_5");
    tint(parts, c, kCellBg, kWhite);
    tr = c;
    trDay_ = day;
    parts.setActive(c, kCellMask, true);
    parts.onTap(c, kCellBg, [this] { keyToday(); });
}

void DailyRewardView::update(float dt) {
    advanceIdle(dt);
    // The calendar opened before the server's date came: it opens today once the date is in.
    if (waiting_ && !SignInCalendar::waitingForDate()) {
        // Completes the entrance tweens before the refill. fillCell reads the current scale as
        // full size, so a cell caught at 0.6 would stay that small.
        for (int day = 0; day < SignInCalendar::kDays; ++day)
            if (engine::Node* c = cell(day)) engine::Tweens::kill(c, true);
        // The refill ends in showWaiting, which lowers waiting_ now that the date is in, so this
        // branch does not run again on the next frame.
        fillCells();
    }
}

void DailyRewardView::advanceIdle(float dt) {
    if (!isLoopSk) return;
    time += dt;
    if (time < waitTime) return;
    // Starts again from zero and drops the excess, so two flourishes are never less than waitTime
    // apart.
    time = 0;
    playIdle();
}

// Today's cell swells and settles with the flourish, so the player's eye goes to the claim.
void DailyRewardView::playIdle() {
    if (!loopSk) return;
    loopSk->setAnimation(0, kIdleAnimation, false);
    // The pulse returns to the scale it started from, so starting it during another tween would
    // leave the cell at a size in between.
    if (!tr || engine::Tweens::isTweening(tr)) return;
    // Half the animation goes to swelling and half to settling: 1.2 seconds give 0.6 each way. The
    // lower bound keeps the tween from having no length when the animation's duration is 0.
    const float half = std::max(0.05f, loopSk->animationDuration(kIdleAnimation) * 0.5f);
    engine::Tweens::scale(tr, tr->localScale() * kIdlePulse, half)
        .setEase(engine::Ease::OutQuad)
        .setLoops(2, engine::LoopType::Yoyo);
}

void DailyRewardView::stopIdle() {
    // Cleared along with the pointer below, so update stops counting and playIdle cannot touch the
    // destroyed skeleton.
    isLoopSk = false;
    if (loopSk) loopSk->node()->destroy();
    loopSk = nullptr;
}

void DailyRewardView::keyToday() {
    if (!SignInCalendar::canClaim()) return;
    if (!Global::CanShowAdsTipPanel()) return receive(false);
    openOffer(true);
}

void DailyRewardView::keyAds() {
    receive(true);
}

void DailyRewardView::OpenAdsPanel() {
    if (isReceive || !SignInCalendar::canClaim()) return;
    if (!Global::CanShowAdsTipPanel()) return receive(false);
    openOffer(false);
}

void DailyRewardView::openOffer(bool doubled) {
    auto* panel = nodes::openWindow<UI_AdsTipPanel>(UI_AdsTipPanel::kTemplate, node());
    // If the panel cannot be opened, the tap still leads to a plain claim.
    if (!panel) return receive(false);
    const RewardMap reward = SignInCalendar::dayReward(SignInCalendar::currentDay());
    // The panel may outlast this view, so its callbacks do not hold "this". They look the
    // component up through the node and do nothing once it is gone.
    engine::NodeRef self(node());
    auto view = [self]() -> DailyRewardView* {
        return self ? self->getComponent<DailyRewardView>() : nullptr;
    };
    if (doubled) {
        panel->Init(
            offerLines(reward),
            [view] {
                if (auto* v = view()) v->receive(false);
            },
            [view] {
                if (auto* v = view()) v->receive(true);
            },
            true);
        return;
    }
    panel->Init(
        offerLines(reward), nullptr,
        [view] {
            auto* v = view();
            if (!v) return;
            AudioManager::playAudio("se_click");
            if (!AdsScript::canplayVideo()) {
                MessageDialog::showDialog(kNoVideoText);
                return v->receive(false);
            }
            NativeMethd::onEvent("tap_button1_doublecoin", "param,1");
            // The callback list is static and shared, so the id is kept to take out this handler
            // and no other.
            v->collectHandler_ =
                AdsScript::mVideoCallback.add([view](bool ok, const std::string& network) {
                    if (auto* w = view()) w->CollectCallback(ok, network);
                });
            AdsScript::RequestVideo("");
        },
        false);
}

void DailyRewardView::CollectCallback(bool /*success*/, const std::string& /*paltom*/) {
    AdsScript::mVideoCallback.remove(collectHandler_);
    receive(true);
}

void DailyRewardView::receive(bool isAds) {
    if (isReceive || !SignInCalendar::canClaim()) return;
    // Raised before the video is requested, so further taps are turned away while the reply is
    // awaited. Closing the no-video message lowers it again.
    isReceive = true;
    if (!isAds) return receiveReward(1);
    if (!AdsScript::canplayVideo()) return noVideo(true);
    engine::NodeRef self(node());
    // Added before the request, so that even an immediate reply finds its handler.
    videoHandler_ = AdsScript::mVideoCallback.add([self](bool ok, const std::string& network) {
        if (auto* v = self ? self->getComponent<DailyRewardView>() : nullptr)
            v->adsCallBack(ok, network);
    });
    AdsScript::RequestVideo("");
}

void DailyRewardView::adsCallBack(bool success, const std::string& /*paltom*/) {
    // Removed first, so that videos requested later from elsewhere do not reach this view.
    AdsScript::mVideoCallback.remove(videoHandler_);
    // A successful video claims with ratio 2, against 1 for a plain claim; a failed one claims
    // nothing and shows the message.
    if (success) return receiveReward(2);
    noVideo(true);
}

void DailyRewardView::noVideo(bool clearsClaim) {
    MessageDialog* box = MessageDialog::showDialog(kNoVideoText);
    if (!box || !clearsClaim) return;
    engine::NodeRef self(node());
    // The lock is lowered when the message closes, not when it opens, so no new claim can start
    // while it is showing.
    box->m_closeBack = [self] {
        if (auto* v = self ? self->getComponent<DailyRewardView>() : nullptr) v->isReceive = false;
    };
}

void DailyRewardView::sendClaimEvents(int day) {
    AudioManager::playAudio("dailyreward_popup");
    // Days count from 0 inside the code and from 1 in the event, so index 2 is sent as "day3,1".
    NativeMethd::onEvent("tap_DAILY", "day" + std::to_string(day + 1) + ",1");
    if (day == 0) AttributionTokens::send(AttributionTokens::signInDay1);
    if (day == 1) AttributionTokens::send(AttributionTokens::signInDay2);
    if (day == kLastDay) AttributionTokens::send(AttributionTokens::signInDay7);
}

void DailyRewardView::receiveReward(int ratio) {
    AudioManager::playAudio("se_click");
    // Read before the claim, so the events and the choice of window refer to the day being paid,
    // whatever the claim changes in the calendar.
    const int day = SignInCalendar::currentDay();
    if (tr) cellParts(trDay_).setActive(tr, kCellCheck, true);
    // The balance must be read before the claim pays into it. With 500 here and 700 in m_nowNum
    // afterwards, the counter later runs from 500 to 700.
    m_preNum = m_isMoney == 1 ? PlayerData::Chip() : PlayerData::Money();
    const RewardMap paid = SignInCalendar::claim(ratio);
    // An empty result means nothing was paid, so no event is sent and no reward window opens.
    if (paid.empty()) return;
    stopIdle();
    sendClaimEvents(day);
    // The last day can pay several rewards, so its window takes the whole map; the other days show
    // the first entry.
    if (day == kLastDay)
        UI_GeneralRewardWindow::showBeerDialog(paid, nullptr, false, false);
    else
        UI_GeneralRewardWindow::ZF_showDialog(paid.begin()->first, paid.begin()->second);
    if (tr) {
        cellParts(trDay_).setInteractable(tr, kCellBg, false);
        cellParts(trDay_).setActive(tr, kCellMask, false);
    }
    kParts.setActive(node(), "bg/btn_single", false);
    kParts.setActive(node(), "bg/btn_ads", false);
    if (m_isMoney == 0 || m_isMoney == 1) {
        m_nowNum = m_isMoney == 1 ? PlayerData::Chip() : PlayerData::Money();
        // playAnim calls btnExit itself when it ends, so this path must return before the call
        // below.
        startRoutine(playAnim());
        return;
    }
    btnExit();
}

void DailyRewardView::burst(bool coin) {
    const std::string prefix = coin ? "gold_" : "stake_";
    for (int i = 0; i < 20; ++i) {
        engine::Node* token = currency_tokens::spawn(
            node(), coin, prefix + std::to_string(engine::Random::rangeInclusive(1, 8)));
        if (!token) return;
        token->setLocalScale(engine::Vec3{1, 1, 1} * engine::Random::range(0.7f, 1.0f));
        // The sideways part runs both ways but the vertical part starts at 0, so the tokens spread
        // left and right and none is thrown downward.
        const engine::Vec2 v{static_cast<float>(engine::Random::rangeInclusive(-600, 600)),
                             static_cast<float>(engine::Random::rangeInclusive(0, 1300))};
        freeDropInUI* drop = freeDropInUI::create(token, {0, -2200}, {-9999, -420}, v, 0);
        // A token at rest on the floor has nothing more to show.
        engine::NodeRef ref(token);
        if (drop)
            drop->m_cmptCallback = [ref] {
                if (ref) ref->destroy();
            };
    }
}

void DailyRewardView::flyIn(bool coin) {
    engine::Node* from = kParts.at(node(), "flyPos");
    // A window without the "flyPos" node still gets its flight, from a fixed point.
    const engine::Vec3 p = from ? from->localPosition() : engine::Vec3{0, -200, 0};
    for (int i = 0; i < 20; ++i) {
        engine::Node* token = currency_tokens::spawn(node(), coin, coin ? "gold_1" : "stake_1");
        if (!token) return;
        token->setLocalPosition(p);
        token->setLocalScale(engine::Vec3{1, 1, 1} * engine::Random::range(0.5f, 0.7f));
        const engine::Vec3 spread{static_cast<float>(engine::Random::range(-100, 300)),
                                  static_cast<float>(engine::Random::range(-150, 20)), 0};
        engine::NodeRef ref(token);
        // Copied so that the second leg does not need the view. The token is tested before each
        // use, as it may be destroyed between the legs.
        const engine::Vec3 end = mFlyPos;
        // A short hop scatters the tokens, then each flies on to the counter. The hop takes 0.1 to
        // 0.2 seconds and the flight 1 to 2, so they land 1.1 to 2.2 seconds after the start.
        engine::Tweens::moveLocal(token, p + spread, engine::Random::range(0.1f, 0.2f))
            .onComplete([ref, end] {
                if (!ref) return;
                engine::Tweens::moveLocal(ref.get(), end, engine::Random::range(1.0f, 2.0f))
                    .setEase(engine::Ease::OutCubic)
                    .onComplete([ref] {
                        if (ref) ref->destroy();
                    });
            });
    }
}

void DailyRewardView::countUp(engine::Text* txt, int32_t from, int32_t to) {
    if (!txt) return;
    engine::Tweens::value<float>(
        this, static_cast<float>(from), static_cast<float>(to), 1.5f,
        [txt](float v) { txt->setText(std::to_string(static_cast<int64_t>(std::floor(v)))); });
}

// Runs on a fixed timeline: the burst at 0 seconds, the flight at 2, the count at 2.8, and the
// title's return and the exit at 6.3. receiveReward must have set m_preNum and m_nowNum before it
// starts.
engine::Routine DailyRewardView::playAnim() {
    const bool coin = m_isMoney == 0;
    const std::string counterPath = coin ? "Title/moneyBg" : "Title/chipBg";
    engine::Node* counter = kParts.at(node(), counterPath);
    // The counter's position is relative to the title, while the tokens are spawned on the
    // window's node, so the two are added: (100, 0) in a title at (0, 600) gives (100, 600).
    if (counter)
        mFlyPos = counter->localPosition() + (m_title ? m_title->localPosition() : engine::Vec3{});
    if (m_titleName)
        engine::Tweens::moveLocalX(m_titleName, -64, 0.3f).setEase(engine::Ease::OutBack);
    if (m_title) engine::Tweens::moveBy(m_title, {0, -50, 0}, 0.3f);
    burst(coin);
    co_await engine::WaitSeconds{2};
    flyIn(coin);
    co_await engine::WaitSeconds{0.8};
    // The count lasts from 2.8 to 4.3 seconds and so covers the landing of the tokens, which falls
    // between 3.1 and 4.2.
    countUp(kParts.comp<engine::Text>(node(), counterPath + "/Text"), m_preNum, m_nowNum);
    if (engine::Node* target = kParts.at(node(), counterPath + "/icon")) {
        const float y = target->localPosition().y;
        // Ten passes of 0.15 seconds last 1.5, as long as the count. Their number is even, so the
        // icon ends where it began.
        engine::Tweens::moveLocalY(target, y + 6, 0.15f).setLoops(10, engine::LoopType::Yoyo);
    }
    co_await engine::WaitSeconds{3.5};
    // Undoes the move of -50 made at the start. Both moves are relative, so the title's own
    // position need not be stored.
    if (m_title) engine::Tweens::moveBy(m_title, {0, 50, 0}, 0.3f);
    btnExit();
}

void DailyRewardView::btnExit() {
    if (act) act();
    if (isHaveCloseAnimation) {
        node()->destroy();
        return;
    }
    if (closing_) return;
    // A second press during the closing animation gets no further than the test above, so the exit
    // action and the shrink are not started twice.
    closing_ = true;
    if (auto action = std::move(mCallBack)) action();
    // A moved-from member is in no fixed state, so it is cleared explicitly.
    mCallBack = nullptr;
    AudioManager::playAudio("se_click");
    if (auto* dim = kParts.comp<engine::Image>(node(), "Panel")) engine::Tweens::fade(dim, 0, 0.1f);
    engine::NodeRef self(node());
    if (!m_root) return node()->destroy();
    // Ends an entrance tween that may still be running, as two tweens would otherwise both set the
    // scale.
    engine::Tweens::kill(m_root, true);
    engine::Tweens::scale(m_root, 0.5f, 0.25f).setEase(engine::Ease::InBack).onComplete([self] {
        if (self) self->destroy();
    });
}

void DailyRewardView::onDestroy() {
    Global::isOpenUIPanel = false;
    // The window may go while a video reply is still awaited, and its handlers would otherwise
    // stay in the shared list.
    AdsScript::mVideoCallback.remove(videoHandler_);
    AdsScript::mVideoCallback.remove(collectHandler_);
}
