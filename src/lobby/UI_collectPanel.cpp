/*
 * Shows one city's collection on two tabbed pages and animates the window in and out. showDialog
 * opens the window and stores the city index in levelId, which init and the later steps read. init
 * loads the piece caps, looks up the nodes under Panel/bg, binds the taps, selects the island page
 * and fills both pages; switching tabs later just toggles which page is active. showDetail fills a
 * separate detail node, and keyExit shrinks the window, destroys it and then runs mCloseCallback.
 * City indexes start at 0 here, while picture names, event names and the bonus table use index +
 * 1.
 */
#include "lobby/UI_collectPanel.h"

#include <algorithm>

#include "core/AudioManager.h"
#include "core/CityTables.h"
#include "core/GameData.h"
#include "core/Global.h"
#include "core/Nodes.h"
#include "core/Parts.h"
#include "engine/base/Culture.h"
#include "engine/base/Log.h"
#include "engine/template/Registry.h"
#include "engine/tween/NodeTweens.h"
#include "lobby/LobbyBoard.h"
#include "player/LevelManager.h"
#include "player/NativeMethd.h"
#include "player/PlayerData.h"

using namespace nodes;

static engine::Registrar<UI_collectPanel> registerCollectPanel("UI_collectPanel", [](auto& t) {
    // mCollectDetail is registered as a field instead of being looked up in init, and showDetail
    // returns early while it is null.
    t.field("mCollectDetail", &UI_collectPanel::mCollectDetail)
        .handler("keyCollectTab", &UI_collectPanel::keyCollectTab)
        .handler("keyIslandTab", &UI_collectPanel::keyIslandTab)
        .handler("keyExit", &UI_collectPanel::keyExit);
});

namespace {

// From the panel; the pages' items, star lines and reward slots are looked up in each.
const PartList kParts("UI_collectPanel", UI_collectPanel::kTemplate, "Panel/bg",
                      {"Panel_Buildings/CollectInfo", "Panel_Buildings/IslandInfo",
                       "Panel_Buildings/IslandInfo/Img_Icon",
                       "Panel_Buildings/IslandInfo/Panel_Progress/progressBg/progressBar",
                       "Panel_Buildings/IslandInfo/Panel_Progress/progressBg/Txt_Describ",
                       "Panel_Buildings/IslandInfo/Panel_StarDes",
                       "Panel_Buildings/IslandInfo/Panel_Reward", "Btn_PageCollect",
                       "Btn_PageIsland", "Btn_PageCollect/Text", "Btn_PageIsland/Text", "Btn_Exit",
                       "Img_Title", "Img_Title/title", "Txt_Describ"});
// Looked up from the window's own node. The result becomes m_root, the node that the paths in
// kParts start from, so the two lists are not interchangeable.
const PartList kWindowParts("UI_collectPanel", UI_collectPanel::kTemplate, "", {"Panel/bg"});
const PartList kDetailParts("UI_collectPanel detail", UI_collectPanel::kTemplate, "Detail",
                            {"bg", "bg/iconbg", "bg/iconbg/icon", "bg/iconbg/mask", "bg/desBg/Name",
                             "bg/desBg/des", "bg/desBg/getTime"});

// The pages' rows have the same parts each; each row's list is checked against its own node, in
// the page's order.
const std::vector<std::string_view> kItemPaths = {"Image", "Image/mask", "Text",
                                                  "progressBg/progressBar", "des/num"};
const std::vector<std::string_view> kStarPaths = {"icon", "Txt_Describ"};
const std::vector<std::string_view> kRewardPaths = {"icon", "Txt_Describ"};
// Entry k belongs to child k of the page, so entry 0 is item1. The order here has to follow the
// order of the children in the template.
const PartList kItems[] = {{"UI_collectPanel piece", UI_collectPanel::kTemplate,
                            "Panel/bg/Panel_Buildings/CollectInfo/item1", kItemPaths},
                           {"UI_collectPanel piece", UI_collectPanel::kTemplate,
                            "Panel/bg/Panel_Buildings/CollectInfo/item2", kItemPaths},
                           {"UI_collectPanel piece", UI_collectPanel::kTemplate,
                            "Panel/bg/Panel_Buildings/CollectInfo/item3", kItemPaths},
                           {"UI_collectPanel piece", UI_collectPanel::kTemplate,
                            "Panel/bg/Panel_Buildings/CollectInfo/item4", kItemPaths},
                           {"UI_collectPanel piece", UI_collectPanel::kTemplate,
                            "Panel/bg/Panel_Buildings/CollectInfo/item5", kItemPaths},
                           {"UI_collectPanel piece", UI_collectPanel::kTemplate,
                            "Panel/bg/Panel_Buildings/CollectInfo/item6", kItemPaths}};
const PartList kStars[] = {{"UI_collectPanel star", UI_collectPanel::kTemplate,
                            "Panel/bg/Panel_Buildings/IslandInfo/Panel_StarDes/star1", kStarPaths},
                           {"UI_collectPanel star", UI_collectPanel::kTemplate,
                            "Panel/bg/Panel_Buildings/IslandInfo/Panel_StarDes/star2", kStarPaths},
                           {"UI_collectPanel star", UI_collectPanel::kTemplate,
                            "Panel/bg/Panel_Buildings/IslandInfo/Panel_StarDes/star3", kStarPaths}};
const PartList kRewards[] = {
    {"UI_collectPanel reward", UI_collectPanel::kTemplate,
     "Panel/bg/Panel_Buildings/IslandInfo/Panel_Reward/reward0", kRewardPaths},
    {"UI_collectPanel reward", UI_collectPanel::kTemplate,
     "Panel/bg/Panel_Buildings/IslandInfo/Panel_Reward/reward1", kRewardPaths},
    {"UI_collectPanel reward", UI_collectPanel::kTemplate,
     "Panel/bg/Panel_Buildings/IslandInfo/Panel_Reward/reward2", kRewardPaths},
    {"UI_collectPanel reward", UI_collectPanel::kTemplate,
     "Panel/bg/Panel_Buildings/IslandInfo/Panel_Reward/reward3", kRewardPaths}};

// The rows a page shows: its children, at most as many as the template has.
template <size_t N>
int shownRows(const engine::Node* page, const PartList (&)[N]) {
    // N is deduced from the array, so for an index below the result both child(i) and the matching
    // list entry exist. With six lists, a page of eight children gives 6 and a page of four gives
    // 4.
    return std::min(page->childCount(), static_cast<int>(N));
}

// Rows are indexed by star level, with row 0 for a city that has no star yet. The result is null
// for an unknown city or a level outside its rows; otherwise it points into GameData's table and
// the caller does not own it.
const CollectReward* starRow(int32_t city, int32_t star) {
    const auto* rows = GameData::mCollectReward.find(city);
    if (!rows || star < 0 || star >= static_cast<int32_t>(rows->size())) return nullptr;
    return (*rows)[static_cast<size_t>(star)].get();
}

// An index outside the player's list counts as zero pieces held, so callers need no range check of
// their own.
int32_t heldPieces(int32_t globalIndex) {
    const auto& held = PlayerData::mCollect;
    return globalIndex >= 0 && globalIndex < static_cast<int32_t>(held.size())
               ? held[static_cast<size_t>(globalIndex)]
               : 0;
}

std::string replaceAll(std::string text, std::string_view from, std::string_view to) {
    // The search goes on behind the inserted text, so a replacement that itself contains the
    // pattern is not replaced again. The pattern must not be empty, because an empty one matches
    // at every position and the loop would not end.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

}  // namespace

UI_collectPanel* UI_collectPanel::showDialog(int32_t city, engine::Node* parent) {
    auto* panel = nodes::openWindow<UI_collectPanel>(kTemplate, parent);
    if (!panel) return nullptr;
    // levelId is set after the window exists, and init works from it, so init has to run after
    // this assignment. Until then levelId is 0, which is also a valid city index.
    panel->levelId = city;
    return panel;
}

std::string UI_collectPanel::bonusText(int32_t city, int32_t k) {
    // The bonus table is keyed by the city number starting at 1, so city 0 reads entry 1. A
    // missing entry and an entry holding null both end in an empty text.
    const auto* found = GameData::mPuzzleReward.find(city + 1);
    const PuzzleReward* row = found ? found->get() : nullptr;
    if (!row) return "";
    using engine::culture::formatInt;
    // Each collectible position has its own bonus column. Position 1 is the one shown with a
    // minus, since its value is a reduction; position 0 is the one formatted as a float.
    switch (k) {
        case 0:
            return "+" + engine::culture::formatFloat(row->mCount);
        case 1:
            return "-" + formatInt(row->mCd);
        case 2:
            return "+" + formatInt(row->mItemBox);
        case 3:
            return "+" + formatInt(row->mMoney);
        case 4:
            return "+" + formatInt(row->mChip);
        case 5:
            return "+" + formatInt(row->mBingoMoney);
        default:
            return "";
    }
}

std::string UI_collectPanel::completionText(int32_t stored) {
    // The month and day digits stand before the four year digits. With two of them each is one
    // digit (3/5 gives "35"); with more the day takes the last two.
    const int32_t monthDay = stored / 10000;
    // 11 is the smallest possible value, for January 1st. The lower bound also turns away 0, which
    // showDetail passes when no time is stored.
    if (stored <= 0 || monthDay < 11) return "";
    const bool short_ = monthDay < 100;
    // 352021 gives monthDay 35, so day 5 and month 3, shown as "GET:2021/3/5". 12252021 gives
    // monthDay 1225, so day 25 and month 12, shown as "GET:2021/12/25".
    const int32_t day = short_ ? monthDay % 10 : monthDay % 100;
    const int32_t month = short_ ? monthDay / 10 : monthDay / 100;
    // Catches digits that pass the first test but form no date: 20 would be day 0 and 1340 would
    // be month 13. The day is checked against 31 for every month.
    if (month < 1 || month > 12 || day < 1 || day > 31) return "";
    using engine::culture::formatInt;
    return "GET:" + formatInt(stored % 10000) + "/" + formatInt(month) + "/" + formatInt(day);
}

void UI_collectPanel::init() {
    const int32_t s = LevelManager::getCollectLevel(levelId);
    // The caps must be in place before fillCollectPage runs below. Without a row for this star
    // level m_maxArray keeps its previous content, which is all zeros in a new panel.
    if (const CollectReward* row = starRow(levelId, s)) m_maxArray = row->m_condition;

    m_root = kWindowParts.at(node(), "Panel/bg");
    engine::Node* root = m_root.get();
    // Without the root there is nothing to fill or animate, so init stops here. m_root stays null,
    // and keyExit then destroys the window without an animation.
    if (!root) {
        engine::Log::error("UI_collectPanel lacks Panel/bg");
        return;
    }
    m_collectPanel = kParts.at(root, "Panel_Buildings/CollectInfo");
    m_islandPanel = kParts.at(root, "Panel_Buildings/IslandInfo");
    m_collect = kParts.at(root, "Btn_PageCollect");
    m_island = kParts.at(root, "Btn_PageIsland");
    for (const char* p : {"Img_Title", "Btn_Exit", "Txt_Describ"})
        setActive(kParts.at(root, p), "", false);
    // The window grows from nothing to full size in half a second; OutBack overshoots a little
    // before it settles. Title, exit button and description stay hidden until the growth is
    // complete.
    root->setLocalScale({0, 0, 0});
    // The completion handler holds a Ref and tests it, because the window can be destroyed while
    // the tween is still running.
    engine::Ref<engine::Node> rootRef(root);
    engine::Tweens::scale(root, 1.0f, 0.5f).setEase(engine::Ease::OutBack).onComplete([rootRef] {
        for (const char* p : {"Img_Title", "Btn_Exit", "Txt_Describ"})
            if (rootRef) setActive(kParts.at(rootRef.get(), p), "", true);
    });

    onTap(m_collect.get(), "", [this] { keyCollectTab(); });
    onTap(m_island.get(), "", [this] { keyIslandTab(); });
    // Opens on the island page by the same path as a tap, so the click sound and the selection
    // event happen here too. It needs the page and button references looked up above.
    keyIslandTab();
    onTap(kParts.at(root, "Btn_Exit"), "", [this] { keyExit(); });
    fillCollectPage();
    fillIslandPage();
}

void UI_collectPanel::selectTab(bool collect) {
    AudioManager::playAudio("se_click");
    // Exactly one page is active after this call. Both were filled by init, so a switch does not
    // rebuild their content.
    if (m_collectPanel) m_collectPanel->setActive(collect);
    if (m_islandPanel) m_islandPanel->setActive(!collect);
    engine::Node* on = (collect ? m_collect : m_island).get();
    engine::Node* off = (collect ? m_island : m_collect).get();
    engine::Node* root = m_root.get();
    const char* onText = collect ? "Btn_PageCollect/Text" : "Btn_PageIsland/Text";
    const char* offText = collect ? "Btn_PageIsland/Text" : "Btn_PageCollect/Text";
    if (auto* t = kParts.comp<engine::Text>(root, offText))
        t->color = engine::Color{0.18f, 0.25f, 0.51f, 1};
    if (auto* t = kParts.comp<engine::Text>(root, onText)) t->color = engine::Color::white();
    // The unselected button goes to the front of the child order and the selected one to the end,
    // so the selected button comes after everything else that shares their parent.
    if (off) off->setAsFirstSibling();
    if (on) on->setAsLastSibling();
    // For levelId 2 the event is "select_3_coll" or "select_3_isl".
    NativeMethd::onEvent("select_" + std::to_string(levelId + 1) + (collect ? "_coll" : "_isl"),
                         "param,1");
}

void UI_collectPanel::keyCollectTab() {
    selectTab(true);
}

void UI_collectPanel::keyIslandTab() {
    selectTab(false);
}

void UI_collectPanel::fillCollectPage() {
    engine::Node* root = m_root.get();
    const std::string city = std::to_string(levelId + 1);
    if (auto* title = kParts.comp<engine::Image>(root, "Img_Title/title")) {
        title->setSprite("Sprite/UI/building/build_title0" + city);
        // The native size has to be restored before the factor is applied: sizeDelta then starts
        // from the new picture's own size, and filling the page again does not shrink the title a
        // second time.
        title->setNativeSize();
        if (auto* rt = title->rectTransform()) rt->sizeDelta = rt->sizeDelta * 0.67f;
    }
    if (auto* bg = kParts.comp<engine::Image>(root, "Img_Title")) {
        // Two cities, shown as numbers 2 and 8, take the wider title background; the rest use the
        // middle one.
        const bool large = levelId == 1 || levelId == 7;
        bg->setSprite(large ? "Sprite/UI/building/title_bg_large"
                            : "Sprite/UI/building/title_bg_middle");
        bg->setNativeSize();
        if (auto* rt = bg->rectTransform()) rt->sizeDelta = rt->sizeDelta * 0.67f;
    }
    engine::Node* page = m_collectPanel.get();
    if (!page) return;
    // kItems has six entries, so k stays within 0 to 5 and within m_maxArray, even if the page has
    // more children.
    for (int k = 0; k < shownRows(page, kItems); ++k) {
        engine::Node* item = page->child(k);
        const PartList& parts = kItems[k];
        const std::string picture =
            "Sprite/UI/Collection/scene_" + city + "_collection_" + std::to_string(k + 1);
        parts.setSprite(item, "Image", picture);
        parts.setSprite(item, "Image/mask", picture + "_mask");
        const int32_t cap = k < 6 ? m_maxArray[static_cast<size_t>(k)] : 0;
        // The player's list holds the pieces of all cities in a row, six for each city. Piece k =
        // 3 of city 2 is entry 2 * 6 + 3 = 15.
        const int32_t held = heldPieces(levelId * 6 + k);
        // Shown at most at the cap; the held count itself stays as it is.
        const int32_t shown = std::min(held, cap);
        // The mask is switched off here but not on, so an incomplete piece keeps the state it has
        // in the template. The test uses the real held count, not the capped one; with 7 held and
        // a cap of 5 the text reads "5/5" and the mask goes.
        if (held >= cap) parts.setActive(item, "Image/mask", false);
        using engine::culture::formatInt;
        parts.setText(item, "Text", formatInt(shown) + "/" + formatInt(cap));
        if (auto* bar = parts.comp<engine::Image>(item, "progressBg/progressBar"))
            bar->fillAmount = lobbyBoard::fraction(shown, cap);
        if (k < 6) parts.setText(item, "des/num", bonusText(levelId, k));
        // The items pop in one after another: the first starts after 0.1 s and the sixth after 0.6
        // s, so with 0.3 s each the last one is done at 0.9 s. They must start at scale 0, or they
        // would be visible while waiting.
        item->setLocalScale({0, 0, 0});
        engine::Tweens::scale(item, 1.0f, 0.3f)
            .setEase(engine::Ease::OutBack)
            .setDelay(0.1f + 0.1f * static_cast<float>(k));
        if (auto* own = item->getComponent<engine::Image>()) own->color.a = 0;
    }
}

void UI_collectPanel::fillIslandPage() {
    engine::Node* root = m_root.get();
    if (!m_islandPanel) return;
    const int32_t s = LevelManager::getCollectLevel(levelId);
    // Everything about the current state, meaning the island picture and the rewards, comes from
    // this one row. When it is null the picture keeps the template's image and no reward is shown.
    const CollectReward* row = starRow(levelId, s);
    if (row) setSprite(kParts.at(root, "Panel_Buildings/IslandInfo/Img_Icon"), row->m_iconPath);

    const int32_t held = LevelManager::getCollectNum(levelId);
    const int32_t needed = LevelManager::getCollectTotal(levelId);
    if (engine::Node* bar =
            kParts.at(root, "Panel_Buildings/IslandInfo/Panel_Progress/progressBg/progressBar")) {
        const engine::Vec3 sc = bar->localScale();
        // The bar shows progress through its x scale, so y and z are carried over unchanged. The
        // limit of 1 keeps it inside its background when more is held than needed, while the text
        // below still shows the real count.
        bar->setLocalScale({std::min(1.0f, lobbyBoard::fraction(held, needed)), sc.y, sc.z});
    }
    using engine::culture::formatInt;
    setText(kParts.at(root, "Panel_Buildings/IslandInfo/Panel_Progress/progressBg/Txt_Describ"), "",
            formatInt(held) + "/" + formatInt(needed));

    if (engine::Node* stars = kParts.at(root, "Panel_Buildings/IslandInfo/Panel_StarDes"))
        for (int i = 0; i < shownRows(stars, kStars); ++i) {
            engine::Node* line = stars->child(i);
            // Line i describes star i + 1, because row 0 is the state without stars. A star
            // without a row keeps the template's text. In the description "{1}" stands for the
            // bonus value, so a value of 15 is inserted as "15%".
            if (const CollectReward* starI = starRow(levelId, i + 1))
                kStars[i].setText(
                    line, "Txt_Describ",
                    replaceAll(starI->m_buffDes, "{1}", formatInt(starI->m_buffValue) + "%"));
            // Lines below the current star level get their icon replaced and the others keep the
            // template's. At s = 2 star1 and star2 change, star3 does not.
            if (i < s) kStars[i].setSprite(line, "icon", Global::STAR_LOCK_PATH);
        }

    m_rewardDic = row ? row->getReward() : engine::OrderedMap<int32_t, int32_t>{};
    engine::Node* slots = kParts.at(root, "Panel_Buildings/IslandInfo/Panel_Reward");
    if (!slots) return;
    int j = 0;
    for (const auto& [id, n] : m_rewardDic) {
        // Rewards beyond the available slots are not shown. Slots are filled from the front in map
        // order, and a slot without a reward keeps the state the template gave it.
        if (j >= shownRows(slots, kRewards)) break;
        const PartList& parts = kRewards[j];
        // j is raised only after the part list for the same index was taken, so list and slot stay
        // paired.
        engine::Node* slot = slots->child(j++);
        slot->setActive(true);
        if (auto* icon = parts.comp<engine::Image>(slot, "icon"))
            if (const reward* r = GameData::mRewardTable.find(id)) {
                icon->setSprite(r->icon);
                // This reward's picture is drawn at half its native size; the others keep the size
                // of the template's icon. An id missing from the reward table leaves the icon
                // alone, but its amount is still written below.
                if (id == 17) {
                    icon->setNativeSize();
                    icon->node()->setLocalScale({0.5f, 0.5f, 1});
                }
            }
        parts.setText(slot, "Txt_Describ", formatInt(n));
    }
}

void UI_collectPanel::keyExit() {
    // The shrink takes half a second, and a second tap in that time would otherwise start another
    // one and run the close callback twice. The flag is not reset, since the window is gone
    // afterwards.
    if (closing_) return;
    closing_ = true;
    AudioManager::playAudio("se_click");
    engine::Node* root = m_root.get();
    // Copied before destroy, because the component holding the member belongs to the node being
    // destroyed. The callback comes last, so it runs after the window was told to go.
    std::function<void()> callback = mCloseCallback;
    if (!root) {
        node()->destroy();
        if (callback) callback();
        return;
    }
    setActive(kParts.at(root, "Txt_Describ"), "", false);
    for (const char* p : {"Btn_Exit", "Img_Title"})
        if (engine::Node* n = kParts.at(root, p)) engine::Tweens::scale(n, 0.0f, 0.5f);
    // The Ref turns empty if something else destroys the panel during the shrink; in that case
    // neither destroy nor the callback runs from here.
    engine::Ref<UI_collectPanel> self(this);
    engine::Tweens::scale(root, 0.0f, 0.5f).setEase(engine::Ease::InBack).onComplete([self] {
        if (!self) return;
        // Read when the shrink ends and not when the tap came, so a callback assigned in between
        // still counts.
        std::function<void()> cb = self->mCloseCallback;
        self->node()->destroy();
        if (cb) cb();
    });
}

// index is the global piece index, city * 6 + position, as used in the player's lists and in
// mCollectData. The caps, however, come from levelId, so the piece should belong to the city on
// display.
void UI_collectPanel::showDetail(int32_t index, const std::string& picture) {
    AudioManager::playAudio("se_click");
    engine::Node* detail = mCollectDetail.get();
    if (!detail) return;
    const int32_t s = LevelManager::getCollectLevel(levelId);
    // The caps are read again because the star level may have changed since init.
    if (const CollectReward* row = starRow(levelId, s)) m_maxArray = row->m_condition;
    detail->setActive(true);
    engine::Node* bg = kDetailParts.at(detail, "bg");
    kDetailParts.setSprite(detail, "bg/iconbg/icon", picture);
    if (const collectData* data = GameData::mCollectData.find(index)) {
        kDetailParts.setText(detail, "bg/desBg/Name", data->mCollectName);
        kDetailParts.setText(detail, "bg/desBg/des", data->mCollectDis);
    }
    // Gives the position within the city: 15 becomes 3. The extra + 6 brings a negative index into
    // range as well, so -1 becomes 5 and the array access below stays within its six entries.
    const int32_t k = ((index % 6) + 6) % 6;
    const bool complete = heldPieces(index) >= m_maxArray[static_cast<size_t>(k)];
    kDetailParts.setActive(detail, "bg/iconbg/mask", !complete);
    kDetailParts.setSprite(
        detail, "bg/iconbg",
        complete ? "Sprite/UI/Collection/collectBg_2" : "Sprite/UI/Collection/collectBg_1");
    kDetailParts.setActive(detail, "bg/desBg/getTime", complete);
    if (complete) {
        const auto& times = PlayerData::mItemGetTime;
        // An index without a stored time yields 0, which completionText turns into an empty text.
        const int32_t stored = index >= 0 && index < static_cast<int32_t>(times.size())
                                   ? times[static_cast<size_t>(index)]
                                   : 0;
        kDetailParts.setText(detail, "bg/desBg/getTime", completionText(stored));
    }
    if (bg) engine::Tweens::scale(bg, 1.0f, 0.5f).setEase(engine::Ease::OutBack);
}
