/*
 * Lets the player pick a mode, a number of cards and a bet, then charges the chips and loads the
 * round. showDialog opens the window for a city or, with id -1, a featured room; start repairs the
 * saved choices and shows either the mode choice or the card panel. inipanel sets the base price,
 * and changes of bet or mode then go through updatePrice. GameStart checks the balance, waits,
 * checks again and charges. The choices live in PlayerData and Global, which the round shares, so
 * ClosePanel resets what must not outlast the window.
 */
#include "lobby/UI_ChooseCard.h"

#include <algorithm>
#include <string>

#include "core/AudioManager.h"
#include "core/CityTables.h"
#include "core/DailyTables.h"
#include "core/GameData.h"
#include "core/Global.h"
#include "core/Nodes.h"
#include "core/Parts.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/base/Culture.h"
#include "engine/scene/Engine.h"
#include "engine/template/Registry.h"
#include "engine/template/Templates.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "lobby/UI_Entrances.h"
#include "player/LevelManager.h"
#include "player/NativeMethd.h"
#include "player/PlayerData.h"
#include "player/RoundCharge.h"

using namespace nodes;

// These actions can be reached by name. The plus and minus buttons are not among them: inipanel
// hooks those up itself.
static engine::Registrar<UI_ChooseCard> registerChooseCard("UI_ChooseCard", [](auto& t) {
    t.handler("KeyChooseCard", &UI_ChooseCard::KeyChooseCard)
        .handler("GameStart", &UI_ChooseCard::GameStart)
        .handler("keyClose", &UI_ChooseCard::keyClose)
        .handler("keyNormalMode", &UI_ChooseCard::keyNormalMode)
        .handler("keyTreasureMode", &UI_ChooseCard::keyTreasureMode)
        .handler("keyRatio", &UI_ChooseCard::keyRatio)
        .handler("keyTipState", &UI_ChooseCard::keyTipState)
        .handler("keyInfo", &UI_ChooseCard::keyInfo)
        .handler("keyBack", &UI_ChooseCard::keyBack)
        .handler("keyAdsBtn", &UI_ChooseCard::keyAdsBtn);
});

namespace {

// The parts the chooser looks up by path, from its node.
const PartList kParts("UI_ChooseCard", UI_ChooseCard::kTemplate, "",
                      {"BackBtn",
                       "Btn_changeTipState",
                       "Btn_changeTipState/Spin",
                       "Btn_changeTipState/Text",
                       "Btn_changeTipState/on",
                       "InfoBtn",
                       "btn_ads",
                       "choose_mode",
                       "choose_mode/btn_normal",
                       "choose_mode/btn_treasure",
                       "mask/choosecard",
                       "mask/choosecard/ChooseBet/bgBtn/AddButton",
                       "mask/choosecard/ChooseBet/bgBtn/SubButton",
                       "mask/choosecard/ChooseBet/bgBtn/Text",
                       "mask/choosecard/ChooseBet/content/RATIO1",
                       "mask/choosecard/ChooseBet/content/RATIO2",
                       "mask/choosecard/ChooseBet/content/RATIO3",
                       "mask/choosecard/ChooseBet/content/RATIO4",
                       "mask/choosecard/Collection",
                       "mask/choosecard/Collection/Bar1/Bar2",
                       "mask/choosecard/Collection/Island",
                       "mask/choosecard/Collection/Island/star",
                       "mask/choosecard/Collection/Title",
                       "mask/choosecard/Collection/Title/name",
                       "mask/choosecard/Collection/content",
                       "mask/choosecard/FourCards",
                       "mask/choosecard/OneCards",
                       "mask/choosecard/OneCards/spine",
                       "mask/choosecard/Play",
                       "mask/choosecard/Play/spend/Text",
                       "mask/choosecard/Tips/normal",
                       "mask/choosecard/Tips/spine1",
                       "mask/choosecard/Tips/spine2",
                       "mask/choosecard/TwoCards",
                       "mask/choosecard/TwoCards/spine",
                       "mask/title/icon",
                       "mask/title/tips",
                       "CloseBtn",
                       "fade"});

// The rows and buttons that have the same parts each, each list checked against its own node.
const std::vector<std::string_view> kPiecePaths = {"mask"};
// Indexed by the piece's position in the content node, so entry k must describe item k + 1. The
// loop in initCollectPanel stops at six to stay inside this array.
const PartList kPieceParts[] = {{"UI_ChooseCard piece", UI_ChooseCard::kTemplate,
                                 "mask/choosecard/Collection/content/item1", kPiecePaths},
                                {"UI_ChooseCard piece", UI_ChooseCard::kTemplate,
                                 "mask/choosecard/Collection/content/item2", kPiecePaths},
                                {"UI_ChooseCard piece", UI_ChooseCard::kTemplate,
                                 "mask/choosecard/Collection/content/item3", kPiecePaths},
                                {"UI_ChooseCard piece", UI_ChooseCard::kTemplate,
                                 "mask/choosecard/Collection/content/item4", kPiecePaths},
                                {"UI_ChooseCard piece", UI_ChooseCard::kTemplate,
                                 "mask/choosecard/Collection/content/item5", kPiecePaths},
                                {"UI_ChooseCard piece", UI_ChooseCard::kTemplate,
                                 "mask/choosecard/Collection/content/item6", kPiecePaths}};
const std::vector<std::string_view> kBoxPaths = {"ratioSpine"};
// Bets 1 to 4.
const PartList kBoxParts[] = {{"UI_ChooseCard bet box", UI_ChooseCard::kTemplate,
                               "mask/choosecard/ChooseBet/content/RATIO1", kBoxPaths},
                              {"UI_ChooseCard bet box", UI_ChooseCard::kTemplate,
                               "mask/choosecard/ChooseBet/content/RATIO2", kBoxPaths},
                              {"UI_ChooseCard bet box", UI_ChooseCard::kTemplate,
                               "mask/choosecard/ChooseBet/content/RATIO3", kBoxPaths},
                              {"UI_ChooseCard bet box", UI_ChooseCard::kTemplate,
                               "mask/choosecard/ChooseBet/content/RATIO4", kBoxPaths}};
const std::vector<std::string_view> kCardButtonPaths = {"check", "spine", "Text1", "Text2"};
// In the order of the card buttons below.
const PartList kCardButtonParts[] = {{"UI_ChooseCard card button", UI_ChooseCard::kTemplate,
                                      "mask/choosecard/FourCards", kCardButtonPaths},
                                     {"UI_ChooseCard card button", UI_ChooseCard::kTemplate,
                                      "mask/choosecard/TwoCards", kCardButtonPaths},
                                     {"UI_ChooseCard card button", UI_ChooseCard::kTemplate,
                                      "mask/choosecard/OneCards", kCardButtonPaths}};

}  // namespace

namespace {

constexpr const char* kCards = "mask/choosecard";
constexpr const char* kCostText = "mask/choosecard/Play/spend/Text";
constexpr const char* kBetText = "mask/choosecard/ChooseBet/bgBtn/Text";
constexpr const char* kSub = "mask/choosecard/ChooseBet/bgBtn/SubButton";
constexpr const char* kAdd = "mask/choosecard/ChooseBet/bgBtn/AddButton";
constexpr engine::Color kGrey{0.6f, 0.6f, 0.6f, 1};
// The names the city title pictures carry, as text over them.
constexpr const char* kCityNames[] = {"Kyoto",  "Stonehenge", "Shanghai", "Cairo", "Las Vegas",
                                      "Amazon", "Moscow",     "Rio",      "Sydney"};

// One choice of card count: the button's path, the animation played when it is chosen, and the
// ending of its analytics event, as in "count_tap_fourcards".
struct CardButton {
    int32_t count;
    const char* path;
    const char* animation;
    const char* event;
};
// showCards uses one index for this table and kCardButtonParts, so the two must list the buttons
// in the same order. The assertion below compares their lengths, not their order.
constexpr CardButton kCardButtons[] = {
    {4, "mask/choosecard/FourCards", "3_1", "fourcards"},
    {2, "mask/choosecard/TwoCards", "2_2", "twocards"},
    {1, "mask/choosecard/OneCards", "1_2", "onecard"},
};
static_assert(std::size(kCardButtons) == std::size(kCardButtonParts));

void click() {
    AudioManager::playAudio("se_click");
}

std::string boxPath(int32_t box) {
    return "mask/choosecard/ChooseBet/content/RATIO" + std::to_string(box);
}

void setAlpha(engine::Graphic* g, float a) {
    if (g) g->color.a = a;
}

}  // namespace

// --- price and unlocks ---

float UI_ChooseCard::priceRate(int32_t buff) {
    // The buff is a percentage taken off the price: 20 gives off = -0.2 and a rate of 0.8.
    const float off = -static_cast<float>(buff) / 100.0f;
    return 1.0f + off;
}

// The fraction is cut off, not rounded: a rate of 0.75 on a price of 50 gives 37.5 and so 37.
int32_t UI_ChooseCard::discountedPrice(float rate, int32_t price) {
    const float product = rate * static_cast<float>(price);
    return static_cast<int32_t>(product);
}

// The highest bet the player's level allows, from 1 to 4. Level 1 or an empty table gives 1. A
// level without a row of its own, such as one past the end of the table, takes the last row's bet.
int32_t UI_ChooseCard::highestBet(int32_t playerLevel) {
    const auto& rows = GameData::mlevelUpRewards;
    if (playerLevel <= 1 || rows.empty()) return 1;
    int32_t bet = rows.back().m_ratio;
    for (const LevelUpReward& row : rows)
        if (row.m_level == playerLevel) {
            bet = row.m_ratio;
            break;
        }
    // The window has four bet boxes, so a table value outside 1 to 4 is brought back into that
    // range.
    return std::clamp(bet, 1, 4);
}

// Returns 0 when no row reaches the bet. Rows for level 1 are passed over, as highestBet holds
// that level at bet 1 whatever the table says. The search takes the first match, so it counts on
// rows in rising level order.
int32_t UI_ChooseCard::unlockLevel(int32_t bet) {
    // The first level whose bet reaches it: the plus button and the boxes agree on this.
    for (const LevelUpReward& row : GameData::mlevelUpRewards)
        if (row.m_ratio >= bet && row.m_level > 1) return row.m_level;
    return 0;
}

// The price factor a city's collection stars have earned. Without a star, without a table for the
// city, or with a star count beyond its rows, the factor is 1 and the full price stands.
float UI_ChooseCard::cityRate(int32_t city) {
    const int32_t star = LevelManager::getCollectLevel(city);
    if (star < 1) return 1;
    const auto* rows = GameData::mCollectReward.find(city);
    if (!rows || star >= static_cast<int32_t>(rows->size())) return 1;
    return priceRate((*rows)[static_cast<size_t>(star)]->m_buffValue);
}

// mPrice already contains the bet: a base price of 100 at bet 3 makes it 300, and two cards then
// cost 600.
int32_t UI_ChooseCard::totalPrice() const {
    return mPrice * PlayerData::mCardNum;
}

// --- opening ---

UI_ChooseCard* UI_ChooseCard::showDialog(engine::Node* parent, int32_t id) {
    auto* window = nodes::openWindow<UI_ChooseCard>(kTemplate, parent);
    if (!window) return nullptr;
    engine::Node* node = window->node();
    if (auto* fade = kParts.comp<engine::Image>(node, "fade"))
        engine::Tweens::color(fade, engine::Color{0, 0, 0, 0}, 1.0f);
    // Set once the window exists; start and inipanel depend on both values to tell a city from a
    // featured room, so they must be set before start runs.
    window->levelId = id;
    window->isLevelEnter = id != -1;
    return window;
}

// The table row of the current room, looked up afresh on each call. It can be null, and the
// callers test it before use.
const levelData* UI_ChooseCard::room() const {
    return GameData::mLevelData.find(Global::mCurFightLevel);
}

// Order matters here: the saved choices are repaired before they are drawn, and the artist's
// colour is read before showCards tints anything. The slide-in runs alongside the rest.
void UI_ChooseCard::start() {
    // A damaged save can hold a count or a bet the window does not offer.
    if (PlayerData::mCardNum != 1 && PlayerData::mCardNum != 2 && PlayerData::mCardNum != 4)
        PlayerData::mCardNum = 2;
    // The limit comes first because the saved bet is clamped to it: a saved 4 with a limit of 2
    // becomes 2.
    highest_ = highestBet(PlayerData::mLevel);
    PlayerData::mRatio = std::clamp(PlayerData::mRatio, 1, highest_);
    m_priceRatio = PlayerData::mRatio;
    // Kept for the plus button's message, which names the level that opens the next bet.
    nextUnlock_ = unlockLevel(highest_ + 1);
    m_teach = [this] { runTeach(); };
    // The rest position is stored because keyInfo slides this button away and keyBack has to put
    // it back exactly.
    if (auto* info = engine::RectTransform::of(part("InfoBtn")))
        infoPos_ = info->anchoredPosition();

    // The mode buttons stay disabled until the window has finished sliding in, so a choice cannot
    // be made halfway.
    setModeButtons(false);
    // A featured room is headed with its mode's name; a city's chooser says what it does.
    if (const char* featured =
            isLevelEnter ? nullptr : UI_Entrances::titleOf(Global::mCurFightLevel))
        setText(part("mask/title/icon"), "", featured);
    if (auto* rt = engine::RectTransform::of(node())) {
        engine::Ref<UI_ChooseCard> self(this);
        engine::Tweens::anchorPosY(rt, 0, 0.7f).setEase(engine::Ease::OutBack).onComplete([self] {
            if (!self) return;
            // The guide starts once the window has come to rest, just before the mode buttons are
            // enabled.
            if (self->m_teach) self->m_teach();
            self->setModeButtons(true);
        });
    }
    // The tip is switched off at each opening, so it has to be chosen again for the round;
    // GameStart uses one up only while it is on.
    PlayerData::isOpenTip = false;
    drawBoxes("boxopen");
    // Read now because showCards overwrites the colour with grey when one card is not the choice;
    // the stored value later colours whichever button is chosen.
    if (auto* one =
            kParts.comp<engine::SkeletonAnimation>(node(), "mask/choosecard/OneCards/spine"))
        oneCardColour_ = one->color;
    showCards(PlayerData::mCardNum);

    const levelData* row = room();
    // A city with extra modes asks for the mode first and leaves the card panel hidden and
    // unpriced until keyGameMode. A featured room goes straight to the cards even when its row
    // lists modes, and then keeps the mode already set in Global.
    const bool modes = row && row->m_newModeData && !row->m_newModeData->empty();
    if (isLevelEnter && modes) {
        setActive(part("choose_mode"), "", true);
        setActive(part(kCards), "", false);
        setActive(part("InfoBtn"), "", false);
    } else {
        setActive(part("choose_mode"), "", false);
        setActive(part(kCards), "", true);
        // The first game's guide leads to Play alone: the rules page would slide Play out of
        // the guide's reach.
        setActive(part("InfoBtn"), "", !modes && !PlayerData::mTeachGame2);
        // A room without extra modes is played in the normal mode, whatever an earlier window left
        // in Global.
        if (!modes) Global::mCurGameMode = GameMode_normal;
        inipanel();
        if (m_btnChange) m_btnChange();
        if (!modes) canShowNextAds = true;
    }
    refreshTipText();
    if (auto* spin = kParts.comp<engine::SkeletonAnimation>(node(), "Btn_changeTipState/Spin"))
        spin->setAnimation(0, "dengpao_off", true);
    setActive(part("btn_ads"), "", false);
}

void UI_ChooseCard::setModeButtons(bool enabled) {
    for (const char* path : {"choose_mode/btn_normal", "choose_mode/btn_treasure"})
        if (auto* b = kParts.comp<engine::Button>(node(), path)) b->interactable = enabled;
}

// --- mode choice ---

void UI_ChooseCard::keyNormalMode() {
    canShowNextAds = true;
    click();
    if (isClick) return;
    // Further mode taps are ignored for half a second. keyClose tests the same flag, so closing is
    // held back for that time too.
    isClick = true;
    actionDelay(0.5f, [this] { isClick = false; });
    keyGameMode(GameMode_normal);
    setActive(part("InfoBtn"), "", true);
    if (m_btnChange) m_btnChange();
}

void UI_ChooseCard::keyTreasureMode() {
    canShowNextAds = true;
    click();
    if (isClick) return;
    const levelData* row = room();
    // The mode is looked up under id 1; if the room has none, the tap ends here with the mode
    // choice still showing.
    const NewModeConfig* mode = row && row->m_newModeData ? row->m_newModeData->find(1) : nullptr;
    if (!mode) return;
    isClick = true;
    actionDelay(0.5f, [this] { isClick = false; });
    keyGameMode(mode->m_mode);
    setActive(part("InfoBtn"), "", true);
    if (m_btnChange) m_btnChange();
}

// Common end of both mode buttons: it trades the mode choice for the card panel and prices it for
// the chosen mode.
void UI_ChooseCard::keyGameMode(GameMode mode) {
    setActive(part("choose_mode"), "", false);
    setActive(part(kCards), "", true);
    Global::mCurGameMode = mode;
    // Must come before the mode's own price: inipanel sets the discount rate used below and fills
    // mPricePre with the room's normal price, which would otherwise overwrite the mode's.
    inipanel();
    if (mode != GameMode_normal) {
        const levelData* row = room();
        const NewModeConfig* config =
            row && row->m_newModeData ? row->m_newModeData->find(Global::getDataIdByModeId(mode))
                                      : nullptr;
        if (config) {
            // The city's discount applies to the mode's price as well. updatePrice then multiplies
            // by the bet and refreshes the cost.
            mPricePre = discountedPrice(m_priceRate, config->mPrice);
            updatePrice(m_priceRatio, highest_);
        }
    }
    guideOnModeChosen();
}

// --- the card panel ---

void UI_ChooseCard::inipanel() {
    // Runs once per window; a second run would hook up the bet buttons again and put the room's
    // price back over a mode's.
    if (panelReady_) return;
    panelReady_ = true;
    // From city id 2 on the tip button slides in at once; the first two cities and featured rooms,
    // whose id is -1, get it half a second later.
    if (levelId >= 2)
        TipIn();
    else
        actionDelay(0.5f, [this] { TipIn(); });
    m_priceRate = isLevelEnter ? cityRate(levelId) : 1.0f;
    const levelData* row = room();
    // mPricePre stays the price of one card at bet 1, while mPrice is the same multiplied by the
    // bet, which updatePrice does below.
    mPricePre = mPrice = discountedPrice(m_priceRate, row ? row->mPrice : 0);
    initCollectPanel();
    onTap(part(kSub), "", [this] { keySub(); });
    onTap(part(kAdd), "", [this] { keyAdd(); });
    updatePrice(m_priceRatio, highest_);
    m_priceRatioPre = m_priceRatio;
}

void UI_ChooseCard::TipIn() {
    if (auto* rt = engine::RectTransform::of(part("Btn_changeTipState")))
        engine::Tweens::anchorPosX(rt, -30, 0.5f);
}

// Works from the base price rather than the last result, so repeated calls do not add up: base 40
// at bet 3 gives 120, and four cards show 480. The caller sets m_priceRatio first, as the greying
// reads that member and not the argument.
void UI_ChooseCard::updatePrice(int32_t bet, int32_t highest) {
    mPrice = bet * mPricePre;
    using engine::culture::formatInt;
    setText(part(kCostText), "", formatInt(totalPrice()));
    setText(part(kBetText), "", "X" + formatInt(bet));
    // The texts above are rewritten even for an unchanged bet, since a mode can change the base
    // price. The greying depends on the bet alone and is skipped.
    if (bet == m_priceRatioPre) return;
    auto* sub = kParts.comp<engine::Image>(node(), kSub);
    auto* add = kParts.comp<engine::Image>(node(), kAdd);
    // Minus is greyed at bet 1 and plus at the player's limit; both still take taps, which keySub
    // and keyAdd handle.
    if (sub) sub->grey = m_priceRatio == 1;
    if (add) add->grey = m_priceRatio == highest;
    m_priceRatioPre = bet;
}

// Fills the collection strip for the chosen city, or for the last of the player's cities when a
// featured room is open. The star count picks the reward row; past the last row there is none, and
// the icon and the piece limits are left as they were.
void UI_ChooseCard::initCollectPanel() {
    const int32_t city = isLevelEnter ? levelId : PlayerData::mCityCount - 1;
    const int32_t star = LevelManager::getCollectLevel(city);
    const auto* rows = GameData::mCollectReward.find(city);
    const CollectReward* row = rows && star < static_cast<int32_t>(rows->size())
                                   ? (*rows)[static_cast<size_t>(star)].get()
                                   : nullptr;
    if (row) m_maxArray = row->m_condition;
    engine::Node* strip = part("mask/choosecard/Collection");
    if (!strip) return;
    const int32_t needed = LevelManager::getCollectTotal(city);
    // The fill is capped at a full bar, and a total of 0 shows an empty one instead of dividing by
    // it.
    if (auto* bar = kParts.comp<engine::Image>(node(), "mask/choosecard/Collection/Bar1/Bar2"))
        bar->fillAmount =
            needed > 0 ? std::min(1.0f, static_cast<float>(LevelManager::getCollectNum(city)) /
                                            static_cast<float>(needed))
                       : 0.0f;
    // The picture and the name are both chosen by city, so kCityNames needs an entry for each path
    // in m_titlePath, in the same order.
    if (city >= 0 && city < static_cast<int32_t>(m_titlePath.size()))
        if (auto* title = kParts.comp<engine::Image>(node(), "mask/choosecard/Collection/Title")) {
            title->setSprite(m_titlePath[static_cast<size_t>(city)]);
            title->setNativeSize();
            setText(part("mask/choosecard/Collection/Title/name"), "", kCityNames[city]);
        }
    if (row) setSprite(part("mask/choosecard/Collection/Island"), "", row->m_iconPath);
    if (engine::Node* content = part("mask/choosecard/Collection/content"))
        for (int32_t k = 0; k < content->childCount() && k < 6; ++k) {
            engine::Node* item = content->child(k);
            const PartList& parts = kPieceParts[k];
            // File names count from 1: city 0 and k 0 give "scene_1_collection_1", with "_mask"
            // added for the cover.
            const std::string pic = "Sprite/UI/Collection/scene_" + std::to_string(city + 1) +
                                    "_collection_" + std::to_string(k + 1);
            setSprite(item, "", pic);
            parts.setSprite(item, "mask", pic + "_mask");
            // The collection is stored flat with six pieces to a city: city 2, k 3 is entry 15. A
            // negative city or an entry past the end keeps its cover.
            const size_t key = static_cast<size_t>(city * 6 + k);
            if (city < 0 || key >= PlayerData::mCollect.size()) continue;
            // A reference, so capping the amount below changes the player's own count and not a
            // copy.
            int32_t& held = PlayerData::mCollect[key];
            const int32_t cap = m_maxArray[static_cast<size_t>(k)];
            // Reaching the cap marks the piece as complete and takes its cover off.
            if (held >= cap) {
                held = cap;
                parts.setActive(item, "mask", false);
            }
        }
    if (engine::Node* stars = part("mask/choosecard/Collection/Island/star"))
        for (int32_t i = 0; i < stars->childCount(); ++i) stars->child(i)->setActive(i < star);
}

// --- bet ---

void UI_ChooseCard::setBet(int32_t bet) {
    // The window's bet and the player's saved bet change together; prices read the first and
    // keyRatio compares with the second.
    m_priceRatio = bet;
    PlayerData::mRatio = bet;
}

engine::Node* UI_ChooseCard::part(std::string_view path) const {
    return kParts.at(node(), path);
}

// The bet's box; none for a bet out of the four.
engine::Node* UI_ChooseCard::betBox(int32_t box) const {
    return box >= 1 && box <= 4 ? part(boxPath(box)) : nullptr;
}

// Draws one bet box, open or closed. Closed dims picture and animation to 0.3 and doubles the
// animation's scale from 0.3 to 0.6. The box number completes the animation's name: "open" for box
// 2 plays "open2".
void UI_ChooseCard::drawBox(int32_t box, const std::string& animation, bool open) {
    engine::Node* n = betBox(box);
    const float alpha = open ? 1.0f : 0.3f;
    setAlpha(comp<engine::Image>(n, ""), alpha);
    const PartList* parts = box >= 1 && box <= 4 ? &kBoxParts[box - 1] : nullptr;
    if (auto* spine = parts ? parts->comp<engine::SkeletonAnimation>(n, "ratioSpine") : nullptr) {
        spine->setAnimation(0, animation + std::to_string(box), false);
        spine->setAlpha(alpha);
        const float s = open ? 0.3f : 0.6f;
        spine->node()->setLocalScale({s, s, 1});
    }
}

void UI_ChooseCard::drawBoxes(const char* prefix) {
    // Boxes up to the bet are open. At bet 2 with the prefix "open", boxes 1 and 2 play "open1"
    // and "open2", while 3 and 4 play "box3" and "box4" dimmed.
    for (int32_t i = 1; i <= 4; ++i)
        drawBox(i, i <= m_priceRatio ? prefix : "box", i <= m_priceRatio);
}

void UI_ChooseCard::keySub() {
    if (m_isEnterGame) return;
    AudioManager::playAudio("se_bet_down");
    // At bet 1 the tap still sounds but changes nothing.
    if (m_priceRatio > 1) {
        setAlpha(comp<engine::Image>(betBox(m_priceRatio), ""), 0.3f);
        setBet(m_priceRatio - 1);
        // The bet has already gone down, so + 1 is the box just given up: from 3 to 2 it closes
        // box 3.
        drawBox(m_priceRatio + 1, "box", false);
    }
    updatePrice(m_priceRatio, highest_);
}

void UI_ChooseCard::keyAdd() {
    if (m_isEnterGame) return;
    AudioManager::playAudio("se_bet_up");
    // Three cases: below the limit the bet rises; at a limit under 4 a message names the level
    // that unlocks more; at 4 there is nothing left to unlock and no message.
    if (m_priceRatio < highest_) {
        setBet(m_priceRatio + 1);
        setAlpha(comp<engine::Image>(betBox(m_priceRatio), ""), 1.0f);
    } else if (highest_ != 4) {
        toast("Unlock at level " + std::to_string(nextUnlock_));
    }
    // Runs in those cases alike, so a tap at the limit replays the top box's animation.
    drawBox(m_priceRatio, "open", true);
    updatePrice(m_priceRatio, highest_);
}

void UI_ChooseCard::keyRatio(int32_t box) {
    if (m_isEnterGame || box < 1 || box > 4) return;
    // Chooses the sound by direction: at bet 3, box 2 sounds down and box 4 up. Box 1 counts as
    // down even when it is already the bet, and box 4 as up.
    const bool down = box == 1 || (box < 4 && PlayerData::mRatio > box);
    AudioManager::playAudio(down ? "se_bet_down" : "se_bet_up");
    // A locked box names its unlock level and leaves the bet unchanged.
    if (box > highest_) return toast("Unlock at level " + std::to_string(unlockLevel(box)));
    setBet(box);
    drawBoxes("open");
    updatePrice(m_priceRatio, highest_);
}

// --- card count ---

void UI_ChooseCard::showCards(int32_t count) {
    // Redraws the three card buttons as a group, so choosing one also greys the others. A count
    // that matches none would grey them all, which is why start repairs the saved count first.
    for (size_t k = 0; k < std::size(kCardButtons); ++k) {
        const CardButton& b = kCardButtons[k];
        const PartList& parts = kCardButtonParts[k];
        engine::Node* n = part(b.path);
        const bool on = b.count == count;
        parts.setActive(n, "check", on);
        if (auto* spine = parts.comp<engine::SkeletonAnimation>(n, "spine")) {
            // The animation is started on the chosen button alone; the others are just tinted.
            if (on) spine->setAnimation(0, b.animation, false);
            spine->setColor(on ? oneCardColour_ : kGrey);
        }
        if (auto* picture = comp<engine::Image>(n, ""))
            picture->color = on ? engine::Color::white() : kGrey;
        for (const char* label : {"Text1", "Text2"})
            if (auto* t = parts.comp<engine::Text>(n, label))
                t->color = on ? engine::Color::white() : kGrey;
    }
}

void UI_ChooseCard::KeyChooseCard(int32_t count) {
    click();
    // During the first game's guide a tap goes to the guide and does not pick a card count here.
    if (PlayerData::mTeachGame2) {
        firstGameCardTap();
    } else {
        const CardButton* chosen = nullptr;
        for (const CardButton& b : kCardButtons)
            if (b.count == count) chosen = &b;
        if (chosen) {
            PlayerData::mCardNum = count;
            showCards(count);
            // mPrice already includes the bet, so the count is the remaining factor.
            setText(part(kCostText), "", engine::culture::formatInt(mPrice * count));
        }
        NativeMethd::onEvent(std::string("count_tap_") + (chosen ? chosen->event : ""), "param,1");
        // The first tap after the guide is reported once; the flag is saved immediately so that a
        // restart does not report it again.
        if (!PlayerData::mSecondGame) {
            PlayerData::mSecondGame = true;
            PlayerData::saveToFile();
            NativeMethd::onEvent("begin_newgame", "param,1");
        }
    }
    // The cards count as played when the round starts, not at each tap.
    Global::mBoradNum = PlayerData::mCardNum;
    Global::mRatioNum = m_priceRatio;
}

// --- Play ---

void UI_ChooseCard::GameStart() {
    click();
    // The round's bet and card count are handed over through Global, where KeyChooseCard also
    // keeps them up to date.
    Global::mRatioNum = m_priceRatio;
    Global::mBoradNum = PlayerData::mCardNum;
    PlayerData::mTeach = false;
    // A start already waiting, or a round already entered, makes further taps on Play do nothing.
    if (Global::mIsKeyChooseCard || m_isEnterGame) return;
    Global::mIsKeyChooseCard = true;
    if (PlayerData::Chip() < totalPrice()) {
        Global::mIsKeyChooseCard = false;
        toast("Need more chip ");
        if (Global::CanShowAdsTipPanel() && Global::CanShowAdsPanel()) offerChipVideo();
    }
    engine::Ref<UI_ChooseCard> self(this);
    // The tween serves as a wait of 0.8 seconds; the start itself happens on completion, unless
    // the window is gone or closing by then.
    engine::Tweens::scale(node(), 1.0f, 0.8f).onComplete([self] {
        if (!self || self->closing_) return;
        // The bet and the cards can still be changed during the wait, so the price is worked out
        // again and the balance checked against it before charging.
        const int32_t total = self->totalPrice();
        if (PlayerData::Chip() < total) return;
        // A round that cannot be built takes nothing: the player is told and may try again.
        if (!engine::Templates::dataSceneBuilds("Game")) {
            Global::mIsKeyChooseCard = false;
            self->toast("The round cannot be opened. Nothing was charged.");
            return;
        }
        // Read before the count goes down: with one tip left, the round does get it although
        // mTipTimes is 0 a line later.
        const bool bulb = PlayerData::isOpenTip && PlayerData::mTipTimes > 0;
        if (PlayerData::isOpenTip) PlayerData::mTipTimes = std::max(0, PlayerData::mTipTimes - 1);
        PlayerData::addCardNum(PlayerData::mCardNum, false);
        self->subPrice = total;
        PlayerData::addChip(-total, true);
        // RoundCharge gets the same total that left the balance, and whether a tip was used, so
        // the two must stay in step.
        RoundCharge::take(total, bulb);
        Global::isOpenCard = false;
        engine::SceneManager::loadScene("Game");
        // From here the bet buttons and Play ignore taps, and ClosePanel leaves
        // Global::mIsKeyChooseCard set.
        self->m_isEnterGame = true;
        const std::string cards = std::to_string(PlayerData::mCardNum);
        const std::string mode = std::to_string(static_cast<int>(Global::mCurGameMode));
        // The room is counted from 1 here: room 0 with two cards and mode value 0 sends
        // "select_num2" with "param,select_1_2_0". The next event at bet 3 sends
        // "param,select__02_3".
        NativeMethd::onEvent("select_num" + cards, "param,select_" +
                                                       std::to_string(Global::mCurFightLevel + 1) +
                                                       "_" + cards + "_" + mode);
        NativeMethd::onEvent("select_gamemode_card_bet", "param,select__" + mode + cards + "_" +
                                                             std::to_string(self->m_priceRatio));
    });
}

// --- rules page ---

void UI_ChooseCard::keyInfo() {
    // Ignored during the first game's guide, because the page moves Play out of view.
    if (PlayerData::mTeachGame2) return;
    NativeMethd::onEvent("card_intro", "param,1");
    click();
    const GameMode mode = Global::mCurGameMode;
    // Modes beyond GameMode_treasure2 have no page of their own here, so the tips keep their
    // present state.
    if (mode <= GameMode_treasure2) {
        setActive(part("mask/choosecard/Tips/normal"), "", mode == GameMode_normal);
        setActive(part("mask/choosecard/Tips/spine1"), "", mode == GameMode_treasure1);
        setActive(part("mask/choosecard/Tips/spine2"), "", mode == GameMode_treasure2);
    }
    if (engine::Node* info = part("InfoBtn")) {
        engine::Ref<engine::Node> ref(info);
        engine::Ref<UI_ChooseCard> self(this);
        engine::Tweens::moveLocalX(info, -340, 0.5f).onComplete([ref, self] {
            if (ref) ref->setActive(false);
            // Two guide calls mark two moments: guideInfoTapped below runs at the tap, guideOnInfo
            // when the button has finished leaving.
            if (self) self->guideOnInfo();
        });
    }
    setActive(part("BackBtn"), "", true);
    // The card panel is moved aside, not hidden, so keyBack can bring it back by sliding it to 0.
    if (auto* rt = engine::RectTransform::of(part(kCards)))
        engine::Tweens::anchorPosX(rt, -690, 0.7f);
    setActive(part("mask/title/icon"), "", false);
    setActive(part("mask/title/tips"), "", true);
    guideInfoTapped();
}

void UI_ChooseCard::keyBack() {
    click();
    if (auto* rt = engine::RectTransform::of(part(kCards))) engine::Tweens::anchorPosX(rt, 0, 0.7f);
    if (engine::Node* info = part("InfoBtn")) {
        // Going back within half a second would otherwise let the slide finish and hide the button
        // again. Stopping it leaves the button partway, so its stored position is restored.
        engine::Tweens::kill(info);
        info->setActive(true);
        if (auto* rt = engine::RectTransform::of(info)) rt->setAnchoredPosition(infoPos_);
    }
    setActive(part("mask/title/icon"), "", true);
    setActive(part("BackBtn"), "", false);
    setActive(part("mask/title/tips"), "", false);
    guideOnBack();
}

// --- closing ---

void UI_ChooseCard::keyClose() {
    click();
    if (isClick || closing_) return;
    // Left set on purpose of closing: the mode buttons and a second close tap are ignored while
    // the window slides out.
    isClick = true;
    NativeMethd::onEvent("card_close", "param,1");
    ClosePanel();
}

void UI_ChooseCard::ClosePanel() {
    // Callers other than the close button are covered by this flag, which also cancels a start
    // waiting in GameStart.
    if (closing_) return;
    closing_ = true;
    setModeButtons(false);
    if (auto* tip = engine::RectTransform::of(part("Btn_changeTipState")))
        engine::Tweens::anchorPosX(tip, 680, 0.2f);
    if (auto* rt = engine::RectTransform::of(node())) {
        engine::Ref<UI_ChooseCard> self(this);
        // Stops movement still running on the window, such as the slide-in, so that it does not
        // pull against the slide out.
        engine::Tweens::kill(node());
        engine::Tweens::anchorPosY(rt, 780, 0.5f).setEase(engine::Ease::InBack).onComplete([self] {
            // The node goes 0.3 seconds after the slide ends; without a RectTransform there is no
            // slide and it goes at once.
            if (self) self->node()->destroy(0.3);
        });
    } else {
        node()->destroy();
    }
    if (welcome_) welcome_->destroy();
    // A start still waiting for its 0.8 s does not outlive the window.
    if (!m_isEnterGame) Global::mIsKeyChooseCard = false;
    // Runs before the mode is reset below, so the callback still sees the mode the window was left
    // with, and before the player's state is saved.
    if (m_closeCallBack) m_closeCallBack();
    Global::isOpenCard = false;
    Global::mCurGameMode = GameMode_normal;
    PlayerData::saveToFile();
}

void UI_ChooseCard::toast(const std::string& text) {
    BaseUI::ShowToast(engine::RectTransform::of(node()), text, 1, 1, 1, 1, "Sprite/img_toastbg",
                      20);
}

void UI_ChooseCard::actionDelay(float delay, std::function<void()> action) {
    // The actions passed in capture the bare window pointer, so the reference is tested first and
    // the action is dropped if the window has gone in the meantime.
    engine::Ref<UI_ChooseCard> self(this);
    delayCall(delay, [self, action = std::move(action)] {
        if (self && action) action();
    });
}
