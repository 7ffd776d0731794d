/*
 * Runs the player's profile window, with a statistics page and a collection page that share one
 * background, and panels for a city's pieces, a single piece, the avatars and account deletion.
 * start() looks up the nodes, fills the statistics and slides the window in; the template's
 * buttons then call the key handlers, which switch pages or open panels. The pages read the
 * PlayerData statics directly, and collectibles are numbered in one row, six to a city, so most of
 * the arithmetic turns on j / 6 and j % 6. Closing plays the exit slide before the callback runs
 * and the node is destroyed.
 */
#include "lobby/PersonView.h"

#include <cmath>

#include "core/AudioManager.h"
#include "core/GameData.h"
#include "core/Global.h"
#include "core/Nodes.h"
#include "core/Parts.h"
#include "engine/base/Culture.h"
#include "engine/scene/Engine.h"
#include "engine/template/Registry.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiTweens.h"
#include "lobby/ContactLinks.h"
#include "player/FaceBookUtils.h"
#include "player/LevelManager.h"
#include "player/NativeMethd.h"
#include "player/PlayerData.h"

using namespace nodes;

// Ties the names used in the template to members, so renaming a string here means renaming it
// there too. keyExitPanel is overloaded, and the cast picks the version that takes a path.
static engine::Registrar<PersonView> registerPersonView("PersonView", [](auto& t) {
    t.field("mPerson", &PersonView::mPerson)
        .field("mCollect", &PersonView::mCollect)
        .field("mCollectPanel", &PersonView::mCollectPanel)
        .field("mCollectDetail", &PersonView::mCollectDetail)
        .field("mHeadPanel", &PersonView::mHeadPanel)
        .handler("keyExit", &PersonView::keyExit)
        .handler("keyCollect", &PersonView::keyCollect)
        .handler("keyPerson", &PersonView::keyPerson)
        .handler("keyShowCollect", &PersonView::keyShowCollect)
        .handler("keyChangeIcon", &PersonView::keyChangeIcon)
        .handler("changeIcon", &PersonView::changeIcon)
        .handler("keyExitPanel",
                 static_cast<void (PersonView::*)(const std::string&)>(&PersonView::keyExitPanel))
        .handler("keyEMail", &PersonView::keyEMail);
});

namespace {

// Put in front of the sprite names stored in PlayerData, which hold no folder of their own.
constexpr const char* kPersonSprites = "Sprite/UI/Person/";
// From the window's node; the pages and panels the template binds (person, collection,
// collectPanel, collectDetail, headPanel and the delete panel) have lists of their own below.
const PartList kParts("PersonView", PersonView::kTemplate, "",
                      {"Panel", "bg", "bg/btn_fb", "bg/btn_discord", "bg/btn_delete",
                       "bg/btnperson", "bg/btnperson/icon", "bg/btnCollect", "bg/btnCollect/icon",
                       "bg/collection/collect", "deleteAccountPanel",
                       // the closes the template's buttons name
                       "collectPanel/bg/btnExit", "collectDetail/bg/btnExit",
                       "headPanel/bg/btnExit"});
// These paths start at bg/person, so lookups pass mPerson as the base and not the window's node.
const PartList kPersonParts("PersonView statistics", PersonView::kTemplate, "bg/person",
                            {"expBg/exp", "expBg/expIcon/Text", "expBg/expIcon/TextExp",
                             "bingoCountIcon/bingoCountIcon/Text",
                             "cardCountIcon/cardCountIcon/Text", "timeCountIcon/timeCountIcon/Text",
                             "cityCountIcon/cityCountIcon/Text",
                             "collecyCountIcon/collecyCountIcon/Text",
                             "finishCountIcon/finishCountIcon/Text", "headBg", "headBg/headIcon",
                             "headBg/headIcon/headFrame"});
const PartList kCityPanelParts("PersonView city pieces", PersonView::kTemplate, "collectPanel",
                               {"bg"});
const PartList kDetailParts("PersonView piece", PersonView::kTemplate, "collectDetail",
                            {"bg", "bg/iconbg", "bg/iconbg/icon", "bg/iconbg/mask", "bg/desBg/Name",
                             "bg/desBg/des", "bg/desBg/getTime"});
// The avatars 0 to 5.
constexpr const char* kAvatars[] = {"bg/0", "bg/1", "bg/2", "bg/3", "bg/4", "bg/5"};
// Includes the close button because changeIcon presses it from code.
const PartList kAvatarPanelParts("PersonView avatars", PersonView::kTemplate, "headPanel",
                                 {"bg", "bg/btnExit", kAvatars[0], kAvatars[1], kAvatars[2],
                                  kAvatars[3], kAvatars[4], kAvatars[5]});
const PartList kDeleteParts("PersonView delete", PersonView::kTemplate, "deleteAccountPanel",
                            {"bg", "bg/tog_confirm", "bg/btn_cancel", "bg/btn_delete"});

// The rows that have the same parts each, each list checked against its own node.
// The collection page's cities, in the page's order.
const std::vector<std::string_view> kCityRowPaths = {"progressBg/progressBar", "Text"};
// Indexed by the row's place among the page's children, so entry r must describe city r.
const PartList kCityRows[] = {
    {"PersonView city", PersonView::kTemplate, "bg/collection/collect/city0", kCityRowPaths},
    {"PersonView city", PersonView::kTemplate, "bg/collection/collect/city1", kCityRowPaths},
    {"PersonView city", PersonView::kTemplate, "bg/collection/collect/city2", kCityRowPaths},
    {"PersonView city", PersonView::kTemplate, "bg/collection/collect/city3", kCityRowPaths},
    {"PersonView city", PersonView::kTemplate, "bg/collection/collect/city4", kCityRowPaths},
    {"PersonView city", PersonView::kTemplate, "bg/collection/collect/city5", kCityRowPaths},
    {"PersonView city", PersonView::kTemplate, "bg/collection/collect/city6", kCityRowPaths},
    {"PersonView city", PersonView::kTemplate, "bg/collection/collect/city7", kCityRowPaths},
    {"PersonView city", PersonView::kTemplate, "bg/collection/collect/city8", kCityRowPaths}};
// A city's pieces, in the panel's order (its close comes last).
const std::vector<std::string_view> kPiecePaths = {"Image"};
// Entry k describes child k of the panel's bg, which is also slot k of the city.
const PartList kPieces[] = {
    {"PersonView city piece", PersonView::kTemplate, "collectPanel/bg/item0", kPiecePaths},
    {"PersonView city piece", PersonView::kTemplate, "collectPanel/bg/item1", kPiecePaths},
    {"PersonView city piece", PersonView::kTemplate, "collectPanel/bg/item2", kPiecePaths},
    {"PersonView city piece", PersonView::kTemplate, "collectPanel/bg/item3", kPiecePaths},
    {"PersonView city piece", PersonView::kTemplate, "collectPanel/bg/item4", kPiecePaths},
    {"PersonView city piece", PersonView::kTemplate, "collectPanel/bg/item5", kPiecePaths}};
const std::vector<std::string_view> kAvatarPaths = {"lockSpine", "HeadIcon", "HeadIcon/HeadFrame"};
const PartList kAvatarParts[] = {
    {"PersonView avatar", PersonView::kTemplate, "headPanel/bg/0", kAvatarPaths},
    {"PersonView avatar", PersonView::kTemplate, "headPanel/bg/1", kAvatarPaths},
    {"PersonView avatar", PersonView::kTemplate, "headPanel/bg/2", kAvatarPaths},
    {"PersonView avatar", PersonView::kTemplate, "headPanel/bg/3", kAvatarPaths},
    {"PersonView avatar", PersonView::kTemplate, "headPanel/bg/4", kAvatarPaths},
    {"PersonView avatar", PersonView::kTemplate, "headPanel/bg/5", kAvatarPaths}};

// The tint of a collectible that is not complete yet; white leaves the sprite's own colours.
const engine::Color kGrey{156 / 255.0f, 156 / 255.0f, 156 / 255.0f, 1};
const engine::Color kWhite{1, 1, 1, 1};

void click() {
    AudioManager::playAudio("se_click");
}

void event(const char* name) {
    NativeMethd::onEvent(name, "param,1");
}

// Does nothing for a null node or one without an Image, so callers can pass lookups straight in.
void tint(engine::Node* n, engine::Color c) {
    if (auto* img = n ? n->getComponent<engine::Image>() : nullptr) img->color = c;
}

// A template's placement is applied lazily; moves by code start from it.
void syncPlacement(engine::Node* n) {
    if (auto* rt = engine::RectTransform::of(n)) rt->sync();
}

template <class F>
void bindTap(engine::Node* base, std::string_view path, F action) {
    onTap(base, path, std::move(action));
}

// The threshold of collectible j at its city's current star level; 0 when the city has none.
int32_t threshold(int32_t j) {
    // Collectible 14 belongs to city 2 and is its slot 2, since 14 / 6 and 14 % 6 are both 2.
    const int32_t city = j / 6;
    const auto* rows = GameData::mCollectReward.find(city);
    if (!rows || rows->empty()) return 0;
    const size_t level = static_cast<size_t>(LevelManager::getCollectLevel(city));
    // A star level past the table keeps using the last row: with three rows, level 5 reads row 2.
    const auto& row = (*rows)[std::min(level, rows->size() - 1)];
    return row ? row->m_condition[static_cast<size_t>(j % 6)] : 0;
}

}  // namespace

// --- what the pages show ---

bool PersonView::isComplete(int32_t j) {
    // An index outside the saved collection counts as not complete, so callers may ask for slots
    // the save does not hold.
    if (j < 0 || static_cast<size_t>(j) >= PlayerData::mCollect.size()) return false;
    return PlayerData::mCollect[static_cast<size_t>(j)] >= threshold(j);
}

// City 2 covers the collectibles 12 to 17.
int32_t PersonView::completeInCity(int32_t city) {
    int32_t c = 0;
    for (int32_t k = 0; k < 6; ++k)
        if (isComplete(city * 6 + k)) ++c;
    return c;
}

// Whole minutes, rounded down, with negative times taken as 0: 125.9 seconds give "2m".
std::string PersonView::playTimeText(double seconds) {
    const int64_t whole = static_cast<int64_t>(std::floor(std::max(seconds, 0.0)));
    return std::to_string(whole / 60) + "m";
}

// The number is month, two-digit day and four-digit year run together, and the month has no
// leading zero. It is therefore cut from the right: 3072021 gives year 2021, day 07 and month 3,
// shown as "GET:2021/3/7". A number under seven digits, such as the 0 of a piece without a date,
// leaves the bare "GET:".
std::string PersonView::getTimeText(int32_t digits) {
    const std::string d = std::to_string(digits);
    if (d.size() < 7) return "GET:";
    const std::string year = d.substr(d.size() - 4);
    const std::string day = d.substr(d.size() - 6, 2);
    const std::string month = d.substr(0, d.size() - 6);
    return "GET:" + year + "/" + month + "/" + std::to_string(std::stoi(day));
}

// Swaps the last character for the new index, so a name ending in 3 ends in 5 for avatar 5. This
// relies on the index being a single digit, as the avatars 0 to 5 are. An empty name becomes just
// the number.
std::string PersonView::withAvatar(std::string name, int32_t i) {
    if (name.empty()) return std::to_string(i);
    name.pop_back();
    return name + std::to_string(i);
}

// --- opening and closing ---

void PersonView::start() {
    engine::Node* self = node();
    engine::Node* bg = kParts.at(self, "bg");
    // Hidden until the dimming has finished; enter() below shows it again.
    if (bg) bg->setActive(false);
    m_faceBook = kParts.at(self, "bg/btn_fb");
    m_discord = kParts.at(self, "bg/btn_discord");
    m_deleteAccountBtn = kParts.comp<engine::Button>(self, "bg/btn_delete");
    // All three account fields must be set. Otherwise the delete button is hidden and the delete
    // panel is not even looked up.
    const bool signedIn = !PlayerData::mAccountId.empty() && !PlayerData::mAccountName.empty() &&
                          !PlayerData::mAccountType.empty();
    if (m_deleteAccountBtn) {
        m_deleteAccountBtn->node()->setActive(signedIn);
        if (signedIn) {
            m_deleteAccountPanel = kParts.at(self, "deleteAccountPanel");
            bindTap(m_deleteAccountBtn->node(), "", [this] { openDeletePanel(); });
        }
    }
    // Must come after the lookups above, because it also binds the taps of m_faceBook and
    // m_discord.
    flushInfo();
    // The tween's callback may run after the window is gone, so it holds a Ref and tests it first.
    engine::Ref<PersonView> ref(this);
    auto enter = [ref] {
        if (!ref) return;
        engine::Node* b = kParts.at(ref->node(), "bg");
        if (!b) return;
        b->setActive(true);
        syncPlacement(b);
        // Starts 500 left of the centre and keeps the template's height, which is only right once
        // syncPlacement has applied the placement.
        b->setLocalPosition({-500, b->localPosition().y, 0});
        engine::Tweens::moveLocalX(b, 0, 0.4f).setEase(engine::Ease::OutBack);
        ref->flushInfo();
        ref->slideChildren(ref->mPerson.get(), 0.15f, false);
    };
    // The window enters when the fade to 0.7 is done. Without a dim image there is no tween to
    // wait for, so it enters at once.
    if (auto* dim = kParts.comp<engine::Image>(self, "Panel")) {
        dim->color = engine::Color(0, 0, 0, 0);
        engine::Tweens::fade(dim, 0.7f, 0.15f).onComplete(enter);
    } else {
        enter();
    }
}

// Every child of the page moves 50 to the left: back in from there, or out to there.
void PersonView::slideChildren(engine::Node* page, float delay, bool out) {
    if (!page) return;
    for (engine::Node* child : page->children()) {
        syncPlacement(child);
        const engine::Vec3 p = child->localPosition();
        const float to = out ? p.x - 50 : p.x;
        // Going in, a child placed at 120 is set to 70 and moves back to 120; going out, it moves
        // from 120 to 70. The target is read before the shift, or the child would settle 50 too
        // far left.
        if (!out) child->setLocalPosition({p.x - 50, p.y, p.z});
        engine::Tweens::moveLocalX(child, to, 0.3f)
            .setDelay(delay)
            .setEase(out ? engine::Ease::InBack : engine::Ease::OutBack);
    }
}

void PersonView::keyExit() {
    // A second tap during the exit slide is ignored, so the close callback and the destroy are not
    // started twice.
    if (closing_) return;
    closing_ = true;
    Global::isOpenUIPanel = false;
    click();
    engine::Node* bg = kParts.at(node(), "bg");
    // Only the page on show slides out; if the statistics page is not active, it is the
    // collection.
    engine::Node* page = mPerson && mPerson->activeSelf() ? mPerson.get() : mCollect.get();
    slideChildren(page, 0.1f, true);
    engine::Ref<PersonView> ref(this);
    // The callback runs before the node is destroyed, while the window still exists.
    auto done = [ref] {
        if (!ref) return;
        if (ref->mCloseCallback) ref->mCloseCallback();
        ref->node()->destroy();
    };
    // With no background to move there is no tween to end, so the window closes immediately.
    if (!bg) return done();
    engine::Tweens::moveLocalX(bg, 960, 0.6f).setEase(engine::Ease::InBack).onComplete(done);
}

// --- statistics page ---

void PersonView::flushInfo() {
    click();
    engine::Node* page = mPerson.get();
    const double need = PlayerData::getNextExp();
    // The share of the next level already earned, or 0 when no experience is needed, which avoids
    // dividing by zero. With 30 of 120 the bar fills to 0.25 and the text says 25; the cast below
    // cuts fractions, so 0.999 shows 99.
    const double e = need > 0 ? PlayerData::Exp() / need : 0;
    if (auto* fill = kPersonParts.comp<engine::Image>(page, "expBg/exp"))
        fill->fillAmount = static_cast<float>(e);
    using engine::culture::formatInt;
    kPersonParts.setText(page, "expBg/expIcon/Text", formatInt(PlayerData::mLevel));
    kPersonParts.setText(page, "expBg/expIcon/TextExp", formatInt(static_cast<int64_t>(e * 100)));
    kPersonParts.setText(page, "bingoCountIcon/bingoCountIcon/Text",
                         formatInt(PlayerData::mBingoCount));
    kPersonParts.setText(page, "cardCountIcon/cardCountIcon/Text",
                         formatInt(PlayerData::mCardCount));
    kPersonParts.setText(page, "timeCountIcon/timeCountIcon/Text",
                         playTimeText(PlayerData::mCreateTime));
    kPersonParts.setText(page, "cityCountIcon/cityCountIcon/Text",
                         formatInt(PlayerData::mCityCount));
    // One pass for two numbers: every complete collectible raises the first, and those in a city's
    // sixth slot (5, 11, 17 and so on) raise the second as well.
    int32_t complete = 0, finished = 0;
    for (size_t j = 0; j < PlayerData::mCollect.size(); ++j) {
        if (!isComplete(static_cast<int32_t>(j))) continue;
        ++complete;
        if (j % 6 == 5) ++finished;
    }
    kPersonParts.setText(page, "collecyCountIcon/collecyCountIcon/Text", formatInt(complete));
    kPersonParts.setText(page, "finishCountIcon/finishCountIcon/Text", formatInt(finished));
    flushAvatar();
    bindLinks();
}

// Kept apart from flushInfo so that changeIcon can redraw the portrait without refreshing the
// whole page.
void PersonView::flushAvatar() {
    engine::Node* page = mPerson.get();
    kPersonParts.setSprite(page, "headBg", kPersonSprites + PlayerData::mHeadBg);
    kPersonParts.setSprite(page, "headBg/headIcon", kPersonSprites + PlayerData::mHeadIcon);
    kPersonParts.setSprite(page, "headBg/headIcon/headFrame",
                           kPersonSprites + PlayerData::mHeadFrame);
}

// Each link acts once per press, however often the page is refreshed.
void PersonView::bindLinks() {
    bindTap(m_faceBook.get(), "", [] {
        event("comment_dislike_fb");
        FaceBookUtils::FollowFaceBook();
    });
    bindTap(m_discord.get(), "", [] {
        event("comment_dislike_discord");
        contact_links::openChatGroup();
    });
}

void PersonView::keyEMail() {
    event("comment_dislike_email");
    Global::OpenEmail();
}

// --- collection page ---

void PersonView::keyCollect() {
    click();
    // Tapping the open tab again changes nothing. The city rows are therefore recounted only on a
    // switch to this page.
    if (mCollect && mCollect->activeSelf()) return;
    if (mPerson) mPerson->setActive(false);
    if (mCollect) mCollect->setActive(true);
    engine::Node* bg = kParts.at(node(), "bg");
    setSprite(bg, "", "Sprite/UI/popup/box_bg01");
    // The open tab gets tab_box01 and a full-size icon, the other one tab_box02 and an icon at
    // 0.7. keyPerson sets the reverse, so the two must be changed together.
    setSprite(kParts.at(node(), "bg/btnperson"), "", "Sprite/UI/popup/tab_box02");
    engine::Node* personIcon = kParts.at(node(), "bg/btnperson/icon");
    setSprite(personIcon, "", "Sprite/UI/popup/tab_icon013");
    if (personIcon) personIcon->setLocalScale({0.7f, 0.7f, 1});
    setSprite(kParts.at(node(), "bg/btnCollect"), "", "Sprite/UI/popup/tab_box01");
    engine::Node* collectIcon = kParts.at(node(), "bg/btnCollect/icon");
    setSprite(collectIcon, "", "Sprite/UI/popup/tab_icon02");
    if (collectIcon) collectIcon->setLocalScale({1, 1, 1});
    engine::Node* rows = mCollect ? kParts.at(node(), "bg/collection/collect") : nullptr;
    if (!rows) return;
    // Stops at the shorter of the node's children and the part lists, so neither is read past its
    // end.
    const int32_t shown = std::min(rows->childCount(), static_cast<int32_t>(std::size(kCityRows)));
    for (int32_t r = 0; r < shown; ++r) {
        engine::Node* row = rows->child(r);
        const PartList& parts = kCityRows[r];
        // Three complete pieces give a half-filled bar and the text "3/6".
        const int32_t c = completeInCity(r);
        if (auto* bar = parts.comp<engine::Image>(row, "progressBg/progressBar"))
            bar->fillAmount = static_cast<float>(c) / 6.0f;
        parts.setText(row, "Text", std::to_string(c) + "/6");
    }
}

// The statistics tab: the page shows the values of its last refresh.
void PersonView::keyPerson() {
    click();
    // As in keyCollect, a tap on the open tab stops here.
    if (mPerson && mPerson->activeSelf()) return;
    if (mCollect) mCollect->setActive(false);
    if (mPerson) mPerson->setActive(true);
    engine::Node* bg = kParts.at(node(), "bg");
    setSprite(bg, "", "Sprite/UI/popup/box_bg00");
    setSprite(kParts.at(node(), "bg/btnperson"), "", "Sprite/UI/popup/tab_box01");
    if (engine::Node* icon = kParts.at(node(), "bg/btnperson/icon")) icon->setLocalScale({1, 1, 1});
    setSprite(kParts.at(node(), "bg/btnCollect"), "", "Sprite/UI/popup/tab_box02");
    if (engine::Node* icon = kParts.at(node(), "bg/btnCollect/icon"))
        icon->setLocalScale({0.7f, 0.7f, 1});
}

// The city index starts at 0 while the sprite names count from 1: city 2, piece 0 loads
// scene_3_collection_1.
void PersonView::keyShowCollect(int city) {
    click();
    engine::Node* panel = mCollectPanel.get();
    engine::Node* b = kCityPanelParts.at(panel, "bg");
    if (!b) return;
    panel->setActive(true);
    // The last child is the close button, so it is left out of the pieces.
    const int32_t shown = std::min(b->childCount() - 1, static_cast<int32_t>(std::size(kPieces)));
    for (int32_t k = 0; k < shown; ++k) {
        engine::Node* item = b->child(k);
        const PartList& parts = kPieces[k];
        const std::string sprite = "Sprite/UI/Collection/scene_" + std::to_string(city + 1) +
                                   "_collection_" + std::to_string(k + 1);
        parts.setSprite(item, "Image", sprite);
        // Back to the running number that isComplete and showDetail expect: city 2, piece 4 is 16.
        const int32_t j = city * 6 + k;
        const engine::Color colour = isComplete(j) ? kWhite : kGrey;
        tint(item, colour);
        tint(parts.at(item, "Image"), colour);
        bindTap(item, "", [this, j, sprite] { showDetail(j, sprite); });
        item->setLocalScale({0, 0, 0});
        // The pieces pop up one after another, the first after 0.1 and the sixth after 0.6.
        engine::Tweens::scale(item, 1.0f, 0.3f)
            .setDelay(0.1f + 0.1f * static_cast<float>(k))
            .setEase(engine::Ease::OutBack);
        // Makes the item's own image fully transparent, so this has to follow the tint above,
        // which would set the alpha back to 1. The child Image keeps its colour.
        tint(item, {colour.r, colour.g, colour.b, 0});
    }
    b->setLocalScale({0, 0, 0});
    engine::Tweens::scale(b, 1.0f, 0.5f).setEase(engine::Ease::OutBack);
}

// Takes the sprite from the tapped piece, so the detail shows the same picture without building
// its name again.
void PersonView::showDetail(int32_t j, const std::string& sprite) {
    click();
    engine::Node* panel = mCollectDetail.get();
    engine::Node* b = kDetailParts.at(panel, "bg");
    if (!b) return;
    panel->setActive(true);
    kDetailParts.setSprite(panel, "bg/iconbg/icon", sprite);
    if (const collectData* row = GameData::mCollectData.find(j)) {
        kDetailParts.setText(panel, "bg/desBg/Name", row->mCollectName);
        kDetailParts.setText(panel, "bg/desBg/des", row->mCollectDis);
    }
    const size_t slot = static_cast<size_t>(j % 6);
    // A collectible beyond the end of the saved list counts as none held.
    const int32_t n = static_cast<size_t>(j) < PlayerData::mCollect.size()
                          ? PlayerData::mCollect[static_cast<size_t>(j)]
                          : 0;
    const int32_t m = Global::mMaxPuzzleNum[slot];
    engine::Node* mask = kDetailParts.at(panel, "bg/iconbg/mask");
    if (n < m) {
        kDetailParts.setSprite(panel, "bg/iconbg", "Sprite/UI/Collection/collectBg_1");
        kDetailParts.setActive(panel, "bg/desBg/getTime", false);
        if (mask) {
            mask->setActive(true);
            // The mask's first nine children cover the picture and one goes for each piece held:
            // with n at 4, children 0 to 3 are hidden and 4 to 8 stay.
            for (int32_t i = 0; i < 9 && i < mask->childCount(); ++i)
                mask->child(i)->setActive(i >= n);
        }
    } else {
        // Once the count reaches m the whole mask goes, and the date line, hidden for an
        // unfinished piece, comes back.
        if (mask) mask->setActive(false);
        kDetailParts.setSprite(panel, "bg/iconbg", "Sprite/UI/Collection/collectBg_2");
        kDetailParts.setActive(panel, "bg/desBg/getTime", true);
        const int32_t digits = static_cast<size_t>(j) < PlayerData::mItemGetTime.size()
                                   ? PlayerData::mItemGetTime[static_cast<size_t>(j)]
                                   : 0;
        kDetailParts.setText(panel, "bg/desBg/getTime", getTimeText(digits));
    }
    b->setLocalScale({0, 0, 0});
    engine::Tweens::scale(b, 0.7f, 0.5f).setEase(engine::Ease::OutBack);
}

// The path is looked up from the window's node through kParts, which is why that list names the
// close buttons of the three panels.
void PersonView::keyExitPanel(const std::string& path) {
    keyExitPanel(kParts.at(node(), path));
}

void PersonView::keyExitPanel(engine::Node* element) {
    click();
    // Works from the button upwards: for collectPanel/bg/btnExit, bg shrinks to 0 and collectPanel
    // is then switched off. A close button must therefore sit directly under the part that
    // shrinks. The scale stays at 0, which suits the openers, as they start from 0 themselves.
    engine::Node* parent = element ? element->parent() : nullptr;
    if (!parent) return;
    engine::NodeRef outer(parent->parent());
    engine::Tweens::scale(parent, 0.0f, 0.5f).setEase(engine::Ease::InBack).onComplete([outer] {
        if (outer) outer->setActive(false);
    });
}

// --- avatar choice ---

void PersonView::keyChangeIcon() {
    click();
    engine::Node* panel = mHeadPanel.get();
    engine::Node* b = kAvatarPanelParts.at(panel, "bg");
    if (!b) return;
    panel->setActive(true);
    b->setLocalScale({0, 0, 0});
    engine::Tweens::scale(b, 1.0f, 0.5f).setEase(engine::Ease::OutBack);
    // Avatar i belongs to city i and opens once that city's collect level is above 0. Cities from
    // mMaxLevel on are not looked at.
    for (int32_t i = 0; i < 6 && i < Global::mMaxLevel; ++i) {
        engine::Node* avatar = kAvatarPanelParts.at(panel, kAvatars[i]);
        const PartList& parts = kAvatarParts[i];
        auto* button = kAvatarPanelParts.comp<engine::Button>(panel, kAvatars[i]);
        if (LevelManager::getCollectLevel(i) == 0) {
            // Only the button is switched off; the lock and the colours stay as they are.
            if (button) button->interactable = false;
            continue;
        }
        parts.setActive(avatar, "lockSpine", false);
        if (button) button->interactable = true;
        tint(avatar, kWhite);
        tint(parts.at(avatar, "HeadIcon"), kWhite);
        tint(parts.at(avatar, "HeadIcon/HeadFrame"), kWhite);
    }
    // Covers every child of bg, the close button included, and ends at 0.9 instead of full size.
    for (int32_t k = 0; k < b->childCount(); ++k) {
        engine::Node* child = b->child(k);
        child->setLocalScale({0, 0, 0});
        engine::Tweens::scale(child, 0.9f, 0.3f)
            .setDelay(0.1f + 0.1f * static_cast<float>(k))
            .setEase(engine::Ease::OutBack);
    }
}

void PersonView::changeIcon(int i) {
    click();
    // Background, icon and frame change together, so the three names keep the same index. They are
    // saved before the portrait is redrawn.
    PlayerData::mHeadIcon = withAvatar(PlayerData::mHeadIcon, i);
    PlayerData::mHeadBg = withAvatar(PlayerData::mHeadBg, i);
    PlayerData::mHeadFrame = withAvatar(PlayerData::mHeadFrame, i);
    PlayerData::saveToFile();
    flushAvatar();
    // Presses the panel's own close button, so a choice closes the panel the same way a tap on it
    // does.
    if (auto* close = kAvatarPanelParts.comp<engine::Button>(mHeadPanel.get(), "bg/btnExit"))
        close->click();
}

// --- account deletion ---

void PersonView::openDeletePanel() {
    // Ignores taps while the panel is still sliding in or out.
    if (m_isPlayAnima) return;
    click();
    engine::Node* panel = m_deleteAccountPanel.get();
    engine::Node* b = kDeleteParts.at(panel, "bg");
    if (!b) return;
    // Set only after bg has been found: an earlier return would leave the flag on and block every
    // later opening.
    m_isPlayAnima = true;
    panel->setActive(true);
    syncPlacement(b);
    // The resting place is read after the sync and before the shift. The panel then drops from 600
    // above it.
    const engine::Vec3 home = b->localPosition();
    b->setLocalPosition({home.x, home.y + 600, home.z});
    engine::Ref<PersonView> ref(this);
    engine::Tweens::moveLocalY(b, home.y, 0.5f).setEase(engine::Ease::OutBack).onComplete([ref] {
        if (!ref) return;
        ref->m_isPlayAnima = false;
        // The controls are bound only once the panel has landed.
        ref->armDeletePanel();
    });
}

void PersonView::armDeletePanel() {
    engine::Node* panel = m_deleteAccountPanel.get();
    auto* toggle = kDeleteParts.comp<engine::Toggle>(panel, "bg/tog_confirm");
    auto* remove = kDeleteParts.comp<engine::Button>(panel, "bg/btn_delete");
    // Each opening starts unconfirmed. The toggle is reset without notifying its listeners, and
    // the delete button stays off until the toggle is switched on.
    if (toggle) toggle->setIsOnWithoutNotify(false);
    if (remove) remove->interactable = false;
    if (toggle) {
        // Drops earlier listeners so that reopening does not stack them.
        toggle->onValueChanged.clear();
        engine::Ref<engine::Button> removeRef(remove);
        toggle->onValueChanged.add([removeRef](bool on) {
            if (removeRef) removeRef->interactable = on;
        });
    }
    kDeleteParts.onTap(panel, "bg/btn_cancel", [this] { cancelDelete(); });
    kDeleteParts.onTap(panel, "bg/btn_delete", [this] { deleteAccount(); });
}

void PersonView::cancelDelete() {
    click();
    engine::Node* panel = m_deleteAccountPanel.get();
    engine::Node* b = kDeleteParts.at(panel, "bg");
    if (!b) return;
    // Keeps openDeletePanel from starting a second slide while this one runs.
    m_isPlayAnima = true;
    b->setLocalPosition({0, 0, 0});
    engine::Ref<PersonView> ref(this);
    engine::Tweens::moveLocalY(b, 600, 0.5f).setEase(engine::Ease::InBack).onComplete([ref] {
        if (!ref) return;
        engine::Node* p = ref->m_deleteAccountPanel.get();
        // Undoes what armDeletePanel bound; the next opening binds it afresh.
        if (auto* toggle = kDeleteParts.comp<engine::Toggle>(p, "bg/tog_confirm"))
            toggle->onValueChanged.clear();
        if (auto* b1 = kDeleteParts.comp<engine::Button>(p, "bg/btn_cancel")) b1->onClick.clear();
        if (auto* b2 = kDeleteParts.comp<engine::Button>(p, "bg/btn_delete")) b2->onClick.clear();
        if (p) {
            p->setActive(false);
            // Back to 0 because the next opening reads its resting place from here. Left at 600,
            // the panel would come to rest 600 too high.
            if (engine::Node* bg = kDeleteParts.at(p, "bg")) bg->setLocalPosition({0, 0, 0});
        }
        ref->m_isPlayAnima = false;
    });
}

void PersonView::deleteAccount() {
    click();
    // These are the fields start() tests, so a window opened while they are empty hides the delete
    // button.
    PlayerData::mAccountId.clear();
    PlayerData::mAccountType.clear();
    PlayerData::mAccountName.clear();
    engine::SceneManager::loadScene("Conver");
}
