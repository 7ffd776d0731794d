/*
 * Runs the trade board window. showDialog stores the event, start builds the look and finds the
 * parts, and flushUIPanel redraws the board from the player's round and pieces. A tap on the trade
 * button goes through keyTradeButton and keyTrade to TradeBoard, then to a reward window whose
 * callback redraws the board; that redraw notices a finished round and shows its prize. The redraw
 * also sets shownRound_ and curLevel_, which tell the next tap what to buy, so a flush must
 * precede a trade. Callbacks given to other windows hold a Ref, since the panel may be gone when
 * they run.
 */
#include "events/UI_tradePanel.h"

#include <string>
#include <utility>

#include "core/AudioManager.h"
#include "core/BaseUI.h"
#include "core/BroadcastCenter.h"
#include "core/DataBundle.h"
#include "core/GameData.h"
#include "core/Global.h"
#include "core/Nodes.h"
#include "core/Parts.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/base/Clock.h"
#include "engine/template/Registry.h"
#include "engine/template/Templates.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "events/EventExitOffer.h"
#include "events/TradeBoard.h"
#include "events/UI_JourneyGift.h"
#include "events/UI_SummerGift.h"
#include "events/UI_ThanksGift.h"
#include "player/NativeMethd.h"
#include "player/PlayerData.h"
#include "rewards/ItemIndex.h"
#include "rewards/RewardGrant.h"
#include "rewards/UI_GeneralRewardWindow.h"
#include "rewards/UI_GeneralRewardWnd2.h"
#include "shop/UI_CommonGiftWnd.h"
#include "shop/UI_StpatricksdayGift.h"
#include "shop/UI_labordaygift.h"

static engine::Registrar<UI_tradePanel> registerTradePanel("UI_tradePanel");

namespace {

// From the window's top node.
// Each of a board's rewards is a copy of its own template.
const PartList kRewardParts("UI_tradePanel reward", UI_tradePanel::kRewardItem, "",
                            {"icon", "num"});
const PartList kParts("UI_tradePanel", UI_tradePanel::kTemplate, "",
                      {"Canvas", "Canvas/Panel/Bg", "Canvas/Panel/Bg/InfoPanel",
                       "Canvas/Panel/Bg/InfoPanel/bg", "Canvas/Panel/Bg/InfoPanel/bg/exitBtn",
                       "Canvas/Panel/Bg/btn_close", "Canvas/Panel/Bg/btn_gift",
                       "Canvas/Panel/Bg/giftBtnPos1", "Canvas/Panel/Bg/giftBtnPos2",
                       "Canvas/Panel/Bg/imgGroup_decorUnder", "Canvas/Panel/Bg/imgGroup_decorTop",
                       "Canvas/Panel/Bg/imgGroup_middle", "Canvas/Panel/Bg/img_bg"});
// The event's board, a copy of its look's middle template.
constexpr const char* kBoardTemplate = "Prefabs/event/trade_board";
// These paths start at the board node, so callers pass m_boardPanel here and not the window's own
// node.
const PartList kBoardParts("UI_tradePanel", kBoardTemplate, "board",
                           {"btn_openInfo", "btn_trade", "txt_time", "img_roundBg/txt_roundNum",
                            "img_puzzleBg/txt_num", "img_puzzleBg/img_icon", "imgGroup_items",
                            "totalReward"});
// The board's boxes, one list each.
constexpr const char* kBoxIcon = "img_icon";
constexpr const char* kBoxMark = "img_mark";
constexpr const char* kBox = "img_box";
constexpr const char* kBoxRewards = "img_box/tradeRewardItem";
constexpr const char* kBoxPrice = "txt_num";
constexpr const char* kBoxAnimation = "eff_icon";
const std::vector<std::string_view> kBoxPaths = {kBoxIcon,    kBoxMark,  kBox,
                                                 kBoxRewards, kBoxPrice, kBoxAnimation};
// Entry i is used for child i of imgGroup_items, so the children have to stand in the order cell0
// to cell5. The loops stop at kBoxes, so a seventh child would be left untouched.
const PartList kBoxParts[] = {
    {"UI_tradePanel box 1", kBoardTemplate, "board/imgGroup_items/cell0", kBoxPaths},
    {"UI_tradePanel box 2", kBoardTemplate, "board/imgGroup_items/cell1", kBoxPaths},
    {"UI_tradePanel box 3", kBoardTemplate, "board/imgGroup_items/cell2", kBoxPaths},
    {"UI_tradePanel box 4", kBoardTemplate, "board/imgGroup_items/cell3", kBoxPaths},
    {"UI_tradePanel box 5", kBoardTemplate, "board/imgGroup_items/cell4", kBoxPaths},
    {"UI_tradePanel box 6", kBoardTemplate, "board/imgGroup_items/cell5", kBoxPaths}};
constexpr size_t kBoxes = std::size(kBoxParts);
// The round's prizes beside the boxes.
const PartList kPrizeParts[] = {
    {"UI_tradePanel prize 1", kBoardTemplate, "board/totalReward/prize0", {"icon", "num"}},
    {"UI_tradePanel prize 2", kBoardTemplate, "board/totalReward/prize1", {"icon", "num"}},
    {"UI_tradePanel prize 3", kBoardTemplate, "board/totalReward/prize2", {"icon", "num"}}};
// The prize loop stops here too: a fourth reward in a round's list would get no slot on the board.
constexpr size_t kPrizes = std::size(kPrizeParts);

constexpr int kLaborGift = 156;
constexpr int kPatrickGift = 160;

void event(const std::string& name) {
    NativeMethd::onEvent(name, "param,1");
}

// Pads a single digit with a zero: 7 gives 07, while 12 stays 12.
std::string twoDigits(int v) {
    return (v <= 9 ? "0" : "") + std::to_string(v);
}

RewardMap rewardsOf(const RewardList& list) {
    RewardMap map;
    for (const RewardStruct& r : list) map.add(r.m_id, r.m_num);
    return map;
}

// An id with no row in the reward table gives an empty name instead of a read through a null
// pointer.
std::string iconOf(int rewardId) {
    const reward* row = GameData::mRewardTable.find(rewardId);
    return row ? row->icon : std::string();
}

}  // namespace

// The event has to be stored before start() runs, because start takes the music and the look from
// it. Returns null when the window can't be opened, so callers must check before setting
// m_closeCallBack.
UI_tradePanel* UI_tradePanel::showDialog(const ActiveEvent& active) {
    auto* window = nodes::openWindow<UI_tradePanel>(kTemplate);
    if (!window) return nullptr;
    window->activeEvent = active;
    if (auto* canvas = kParts.comp<engine::Canvas>(window->node(), "Canvas"))
        canvas->sortingOrder = 1;
    return window;
}

// Days and hours are left out on their own when they are zero, minutes never are: 2 days, 0 hours
// and 7 minutes read 02d:07m.
std::string UI_tradePanel::countdownText(engine::TimeSpan left) {
    std::string text;
    if (left.days() > 0) text += twoDigits(left.days()) + "d:";
    if (left.hours() > 0) text += twoDigits(left.hours()) + "h:";
    return text + twoDigits(left.minutes()) + "m";
}

// Null both when the kind has no entry and when the entry holds no row. Callers test this one
// result before they touch the look.
const ActiveEventsUIData* UI_tradePanel::look() const {
    const auto* ui = GameData::mActiveEventUIData.find(activeEvent.dataid);
    return ui && *ui ? ui->get() : nullptr;
}

engine::Node* UI_tradePanel::part(std::string_view path) const {
    return kParts.at(node(), path);
}

// The order matters: setUpLook creates the board, the part lookups need that board, and the first
// flush needs the parts.
void UI_tradePanel::start() {
    AudioManager::playMusic(AudioManager::m_commonPlayer, activeEvent.getBgMusic());
    // Taking the current round as the baseline keeps the first flush from showing a prize for
    // rounds finished before the window was opened.
    m_preRound = PlayerData::m_round;
    m_root = part("Canvas/Panel/Bg");
    engine::Node* root = m_root.get();
    const ActiveEventsUIData* ui = look();
    if (!root || !ui) {
        engine::Log::error("trade board: no look for event kind " +
                           std::to_string(activeEvent.dataid));
        // closePanel destroys the window's node, so nothing may be set up after it. The listener
        // hasn't been added yet, and listening_ stays false for onDestroy.
        closePanel();
        return;
    }
    setUpLook(*ui);
    engine::Node* board = m_boardPanel.get();
    m_infoPanel = part("Canvas/Panel/Bg/InfoPanel");
    m_closeBtn = kParts.comp<engine::Button>(node(), "Canvas/Panel/Bg/btn_close");
    m_giftBtn = kParts.comp<engine::Button>(node(), "Canvas/Panel/Bg/btn_gift");
    m_tipBtn = kBoardParts.comp<engine::Button>(board, "btn_openInfo");
    m_tradeBtn = kBoardParts.comp<engine::Button>(board, "btn_trade");
    m_time = kBoardParts.comp<engine::Text>(board, "txt_time");
    m_roundNum = kBoardParts.comp<engine::Text>(board, "img_roundBg/txt_roundNum");
    m_puzzleNum = kBoardParts.comp<engine::Text>(board, "img_puzzleBg/txt_num");

    nodes::onTap(part("Canvas/Panel/Bg/btn_close"), "", [this] { keyClose(); });
    nodes::onTap(part("Canvas/Panel/Bg/btn_gift"), "", [this] { keyGift(); });
    placeGiftButton();
    nodes::onTap(kBoardParts.at(board, "btn_openInfo"), "", [this] { showInfo(true); });
    nodes::onTap(part("Canvas/Panel/Bg/InfoPanel/bg/exitBtn"), "", [this] { showInfo(false); });
    flushUIPanel(activeEvent.dataid);
    listening_ = zub::BroadcastCenter::addListener(Global::BUY_SUCCESS_NEW,
                                                   {this, &UI_tradePanel::buySuccess});
}

// Removes the listener with the same object and method it was added with, and only if start got
// far enough to add it. Left behind, it would call into a destroyed panel on the next purchase.
void UI_tradePanel::onDestroy() {
    if (listening_)
        zub::BroadcastCenter::removeListener(Global::BUY_SUCCESS_NEW,
                                             {this, &UI_tradePanel::buySuccess});
}

// Recomputes the time left from the clock on each call, so no drift builds up. Once the event has
// ended the last text stays, and no zero or negative time is written.
void UI_tradePanel::update(float) {
    engine::Text* time = m_time.get();
    if (!time) return;
    const engine::TimeSpan left = activeEvent.getCloseTime() - engine::Clock::now();
    if (left.totalSeconds() <= 0) return;
    time->text = countdownText(left);
}

// Fills the window from the look row: optional decorations below and above, the board itself in
// the middle, then the background and the piece icons. It must run once, before the board's parts
// are looked up.
void UI_tradePanel::setUpLook(const ActiveEventsUIData& ui) {
    if (!ui.m_underPrefab.empty())
        engine::Templates::instantiate(ui.m_underPrefab,
                                       part("Canvas/Panel/Bg/imgGroup_decorUnder"));
    if (!ui.m_topPrefab.empty())
        engine::Templates::instantiate(ui.m_topPrefab, part("Canvas/Panel/Bg/imgGroup_decorTop"));
    engine::Node* middle = part("Canvas/Panel/Bg/imgGroup_middle");
    engine::Templates::instantiate(ui.m_middlePrefab, middle);
    // The board is taken as the first child of the middle group, so no other node may stand before
    // the new copy. If that child has children of its own, the first of them is the board, because
    // the template's top node merely wraps it.
    m_boardPanel = middle && !middle->children().empty() ? middle->children()[0] : nullptr;
    if (m_boardPanel.get() && !m_boardPanel->children().empty())
        m_boardPanel = m_boardPanel->children()[0];

    if (auto* bg = kParts.comp<engine::Image>(node(), "Canvas/Panel/Bg/img_bg")) {
        bg->setSprite(ui.m_bgIcon);
        bg->setNativeSize();
        const engine::Rect r = engine::RectTransform::of(part("Canvas"))->rect();
        const engine::Vec2 canvas{r.w, r.h};
        auto* rt = bg->rectTransform();
        const engine::Vec2 size = rt->sizeDelta;
        // Scales the picture to cover the canvas without distorting it; the longer side spills
        // over. A 500 by 800 picture has q 0.625: on a 1000 by 2000 canvas, fitting the width
        // gives a height of just 1600, so the height is fitted instead, giving 1250 by 2000. A
        // picture without height counts as square, which avoids dividing by zero.
        const float q = size.y > 0 ? size.x / size.y : 1.f;
        rt->sizeDelta = canvas.y <= canvas.x / q ? engine::Vec2{canvas.x, canvas.x / q}
                                                 : engine::Vec2{canvas.y * q, canvas.y};
    }
    engine::Node* board = m_boardPanel.get();
    nodes::setSprite(kBoardParts.at(board, "img_puzzleBg/img_icon"), ui.m_itemIcon);
    m_rewardGroup = kBoardParts.at(board, "imgGroup_items");
    if (engine::Node* group = m_rewardGroup.get())
        for (size_t i = 0; i < group->children().size() && i < kBoxes; ++i) {
            engine::Node* cell = group->children()[i];
            kBoxParts[i].setSprite(cell, kBoxIcon, ui.m_itemIcon);
            // Kinds 0 and 9 keep the mark hidden throughout. For kinds 10 and 11 fillBox decides,
            // box by box.
            if (activeEvent.dataid == 0 || activeEvent.dataid == 9)
                kBoxParts[i].setActive(cell, kBoxMark, false);
        }
}

// Chooses the gift button's picture and place by event kind. A kind added here also needs a case
// in keyGift, otherwise its button is shown but a tap opens nothing.
void UI_tradePanel::placeGiftButton() {
    engine::Button* gift = m_giftBtn.get();
    if (!gift) return;
    struct Place {
        const char* picture;
        const char* anchor;
        bool hideDecor;
        float shift;
    };
    Place place{};
    switch (activeEvent.dataid) {
        case 0:
            place = {"Sprite/UI/halloween/halloween_gifticon", "giftBtnPos2", false, 0};
            break;
        case 5:
            place = {"Sprite/UI/labor/labor_gift_enter", "giftBtnPos2", false, 0};
            break;
        case 9:
            place = {"Sprite/UI/Patrick/Patrick_gift_enter", "giftBtnPos1", false, 0};
            break;
        case 2:
            place = {"Sprite/UI/thanksgiving/tg_gifticon", "giftBtnPos2", false, 0};
            break;
        case 10:
            place = {"Sprite/UI/summer/summer_gift_enter", "giftBtnPos2", true, 0};
            break;
        case 11:
            place = {"Sprite/UI/journey/journey_gift_enter", "giftBtnPos2", true, -20};
            break;
        default:
            // The other kinds' gift windows are not part of the game yet: no button, no dead end.
            gift->node()->setActive(false);
            return;
    }
    auto* img = gift->node()->getComponent<engine::Image>();
    if (img) {
        img->setSprite(place.picture);
        img->setNativeSize();
    }
    if (engine::Node* anchor = part(std::string("Canvas/Panel/Bg/") + place.anchor)) {
        // The anchor nodes only mark a position. The shift applies to both axes, so kind 11 sits
        // at its anchor's x - 20 and y - 20.
        engine::Vec3 p = anchor->position();
        p.x += place.shift;
        p.y += place.shift;
        gift->node()->setPosition(p);
    }
    if (place.hideDecor) {
        nodes::setActive(part("Canvas/Panel/Bg/imgGroup_decorUnder"), "", false);
        nodes::setActive(part("Canvas/Panel/Bg/imgGroup_decorTop"), "", false);
    }
}

// Shared by the kinds whose gift window takes the event itself and has a single close callback.
// The callback redraws the board, as a purchase may have changed the number of pieces. The Ref
// turns null if the board is destroyed first, and the redraw is then skipped.
template <class Gift>
static void openEventGift(UI_tradePanel* board, const char* tap) {
    NativeMethd::onEvent(tap, "param,1");
    if (Gift* w = Gift::showDialog(board->activeEvent)) {
        engine::Ref<UI_tradePanel> self(board);
        w->mCloseCallBack = [self] {
            if (self) self->flushUIPanel(self->activeEvent.dataid);
        };
    }
}

void UI_tradePanel::keyGift() {
    AudioManager::playAudio("se_click");
    engine::Ref<UI_tradePanel> self(this);
    // The same redraw for the windows opened directly below. The first of them keeps a list of
    // callbacks, so it is appended there; the others hold one, so it is assigned.
    auto refresh = [self] {
        if (self) self->flushUIPanel(self->activeEvent.dataid);
    };
    switch (activeEvent.dataid) {
        case 0:
            event("event12_sale_tap");
            if (UI_CommonGiftWnd* w = UI_CommonGiftWnd::showDialog(40))
                w->mCloseCallBack.push_back(refresh);
            return;
        case 5:
            // The labour board's own gift, granted by its panel.
            event("event_labor_sale_tap");
            if (UI_labordaygift* w = UI_labordaygift::showView(part("Canvas"), kLaborGift))
                w->CloseCallback = refresh;
            return;
        case 9:
            event("event9_sale_tap");
            if (auto* w = UI_StpatricksdayGift::showView(part("Canvas"), kPatrickGift))
                w->mCloseCallBack = refresh;
            return;
        case 2:
            return openEventGift<UI_ThanksGift>(this, "event11_sale_tap");
        case 10:
            return openEventGift<UI_SummerGift>(this, "event13_sale_tap");
        case 11:
            return openEventGift<UI_JourneyGift>(this, "event14_sale_tap");
        default:
            return;
    }
}

// ---- the board

void UI_tradePanel::flushUIPanel(int id) {
    // Safe to repeat, as it rebuilds from the player's state each time. An empty item list has to
    // stop here, because the shown round is used as an index into it further down.
    const ActiveEventsUIData* ui = look();
    engine::Node* board = m_boardPanel.get();
    engine::Node* group = m_rewardGroup.get();
    if (!ui || !board || !group || ui->m_item.empty()) return;
    (void)id;
    const TradeBoard rules(ui->m_item);
    const int rounds = rules.roundCount();
    // Kept in a member so that the trade button later buys from the round that was drawn.
    shownRound_ = rules.shownRound();
    if (engine::Text* t = m_roundNum.get())
        t->text = std::to_string(PlayerData::m_round) + "/" + std::to_string(rounds);
    // Old reward entries go first, because fillBox adds new copies on each redraw and they would
    // pile up otherwise.
    for (size_t i = 0; i < group->children().size() && i < kBoxes; ++i)
        if (engine::Node* holder = kBoxParts[i].at(group->children()[i], kBoxRewards))
            for (engine::Node* c : holder->children()) {
                c->setActive(false);  // gone from the layout now, destroyed at the frame's end
                c->destroy();
            }
    if (engine::Text* t = m_puzzleNum.get()) t->text = std::to_string(PlayerData::m_tradePuzzle);

    const ActiveItem& item = ui->m_item[static_cast<size_t>(shownRound_)];
    if (engine::Node* prizes = kBoardParts.at(board, "totalReward"))
        for (size_t k = 0; k < prizes->children().size() && k < kPrizes; ++k) {
            engine::Node* slot = prizes->children()[k];
            const bool has = k < item.m_reward.size();
            slot->setActive(has);
            if (!has) continue;
            kPrizeParts[k].setSprite(slot, "icon", iconOf(item.m_reward[k].m_id));
            kPrizeParts[k].setText(slot, "num", nodes::numbered("", item.m_reward[k].m_num));
        }

    // fillBox counts the bought boxes up from here, so the reset must come before the loop.
    curLevel_ = 0;
    bool opened = false;
    const int boxes = rules.boxCount(shownRound_);
    // The cells must be filled in ascending order, as fillBox compares each index with the count
    // so far. Cells past the round's box count are hidden: with four boxes, cells 4 and 5
    // disappear.
    for (size_t i = 0; i < group->children().size() && i < kBoxes; ++i) {
        engine::Node* cell = group->children()[i];
        cell->setActive(static_cast<int>(i) < boxes);
        if (static_cast<int>(i) < boxes) fillBox(cell, shownRound_, static_cast<int>(i), opened);
    }
    nodes::onTap(kBoardParts.at(board, "btn_trade"), "", [this] { keyTradeButton(); });
    // Must follow the loop, since curLevel_ only now names the next box. Grey is just the look of
    // the button: taps still arrive, and the handlers check round and price again.
    if (engine::Button* trade = m_tradeBtn.get())
        if (auto* img = trade->node()->getComponent<engine::Image>())
            img->grey = PlayerData::m_round >= rounds ||
                        PlayerData::m_tradePuzzle < rules.price(shownRound_, curLevel_);
    if (m_preRound != PlayerData::m_round) {
        // The baseline moves on before the prize window opens, because that window's callback
        // flushes again and would otherwise find the same difference and show the prize twice.
        // Going from round 1 to 2 shows the prize of index 1.
        const int done = m_preRound;
        m_preRound = PlayerData::m_round;
        receiveRoundReward(done);
    }
}

// Draws one box and adds it to curLevel_ if bought. The caller must have checked the look and both
// indexes, as they are used here without a test. opened is shared by the boxes of one redraw, so
// at most one of them starts its opening animation.
void UI_tradePanel::fillBox(engine::Node* cell, int round, int box, bool& opened) {
    const ActiveEventsUIData* ui = look();
    const TradeBoard rules(ui->m_item);
    const ActiveInfo& info =
        ui->m_item[static_cast<size_t>(round)].m_info[static_cast<size_t>(box)];
    const PartList& parts = kBoxParts[static_cast<size_t>(box)];
    parts.setText(cell, kBoxPrice, nodes::numbered("x", info.m_count));
    const bool bought = rules.isBought(round, box);
    const int kind = activeEvent.dataid;
    engine::Node* holder = parts.at(cell, kBoxRewards);
    for (const RewardStruct& r : info.m_reward) {
        engine::Node* entry = engine::Templates::instantiate(kRewardItem, holder);
        if (!entry) continue;
        kRewardParts.setSprite(entry, "icon", iconOf(r.m_id));
        kRewardParts.setText(entry, "num", nodes::numbered("", r.m_num));
        // These two kinds get white numbers with a dark outline and their own icon sizes for two
        // reward types; the other kinds keep what the template sets.
        if (kind == 10 || kind == 11) {
            if (auto* num = kRewardParts.comp<engine::Text>(entry, "num")) {
                num->color = {1, 1, 1, 1};
                num->outline = true;
                num->outlineColor = {0.5294118f, 0.17254902f, 0.2f, 1};
            }
            if (auto* icon = engine::RectTransform::of(kRewardParts.at(entry, "icon"))) {
                const int type = RewardGrant::kindOf(r.m_id);
                if (type == rewardType_AllRandom) icon->sizeDelta = {47.8f, 45.6f};
                if (type == rewardType_Chip) icon->sizeDelta = {50, 47.7f};
            }
        }
    }
    auto* anim = parts.comp<engine::SkeletonAnimation>(cell, kBoxAnimation);
    // Animation names count from 1 while boxes count from 0: box 0 plays box1-standby2.
    const std::string name = "box" + std::to_string(box + 1);
    // The box picture opens once bought, so every kind shows what is left to buy.
    parts.setSprite(cell, kBox,
                    bought ? "Sprite/UI/event/trade_box_open" : "Sprite/UI/event/trade_box");
    if (bought) {
        ++curLevel_;
        if (anim) anim->setAnimation(0, name + "-standby2", false);
        // The mark is set on each redraw, because the same cells are reused for the next round and
        // would still show the last one's marks.
        if (isMarkKind(kind)) parts.setActive(cell, kBoxMark, kind == 10 || kind == 11);
        if (auto* img = parts.comp<engine::Image>(cell, kBox)) img->color = {1, 1, 1, 1};
        return;
    }
    // Dims a box that isn't bought; the end of the method restores full colour for the one that is
    // next.
    if (auto* img = parts.comp<engine::Image>(cell, kBox)) img->color = {0.75f, 0.75f, 0.8f, 1};
    if (isMarkKind(kind)) {
        parts.setActive(cell, kBoxMark, false);
    } else if (anim) {
        anim->setAnimation(0, name + "-standby", false);
        // The first unbought box that the pieces can pay for plays its opening. During the redraw
        // that detects a finished round, m_preRound still differs from m_round, so nothing opens
        // behind the prize window; the redraw after it can animate.
        if (!opened && PlayerData::m_tradePuzzle >= info.m_count &&
            m_preRound == PlayerData::m_round) {
            opened = true;
            // Buttons stay locked for two seconds while the animation plays, so the player can't
            // trade or leave midway. The delayed call must unlock them again.
            setButtonsInteractable(false);
            anim->restart();
            anim->setAnimation(0, name + "-open", false);
            anim->addAnimation(0, name + "-standby2", false);
            engine::Ref<UI_tradePanel> self(this);
            excuteDelay(2.f, [self] {
                if (self) self->setButtonsInteractable(true);
            });
        }
    }
    // With boxes 0 and 1 bought, curLevel_ is 2: box 2 gets full colour, and boxes 3 and up stay
    // dimmed because the count no longer rises.
    if (box == curLevel_)
        if (auto* img = parts.comp<engine::Image>(cell, kBox)) img->color = {1, 1, 1, 1};
}

void UI_tradePanel::setButtonsInteractable(bool on) {
    for (engine::Button* b : {m_closeBtn.get(), m_giftBtn.get(), m_tradeBtn.get(), m_tipBtn.get()})
        if (b) b->interactable = on;
}

void UI_tradePanel::keyTradeButton() {
    AudioManager::playAudio("se_click");
    const ActiveEventsUIData* ui = look();
    // Past the last round there is nothing to buy, although the board still shows a round. Without
    // this test the tap would go on to price a box.
    if (!ui || PlayerData::m_round >= static_cast<int>(ui->m_item.size())) {
        toast("Opps,Enjoy Turkey next time!");
        return;
    }
    keyTrade(shownRound_, curLevel_);
}

// Checks the price, buys, then shows the contents. Any result other than the two successes ends
// without a reward window.
void UI_tradePanel::keyTrade(int item, int level) {
    const ActiveEventsUIData* ui = look();
    if (!ui) return;
    const TradeBoard rules(ui->m_item);
    if (PlayerData::m_tradePuzzle < rules.price(item, level)) {
        toast("Not enough items");
        return;
    }
    // Sent before the purchase, because completing a round can move m_round on and the name should
    // carry the round being played.
    event("event4_r" + std::to_string(PlayerData::m_round) + "_make_tap");
    const TradeBoard::Buy result = rules.buy(level);
    if (result != TradeBoard::Buy::Bought && result != TradeBoard::Buy::RoundCompleted) return;
    receiveReward(item, level);
}

void UI_tradePanel::receiveReward(int item, int level) {
    const ActiveEventsUIData* ui = look();
    if (!ui) return;
    const ActiveInfo& info =
        ui->m_item[static_cast<size_t>(item)].m_info[static_cast<size_t>(level)];
    // The board isn't redrawn after buying until this window's callback runs, so the box turns to
    // its bought look, and a finished round is noticed, only then.
    engine::Ref<UI_tradePanel> self(this);
    UI_GeneralRewardWindow::showBeerDialog(
        rewardsOf(info.m_reward),
        [self] {
            if (!self) return;
            self->flushUIPanel(self->activeEvent.dataid);
            event("event4_r" + std::to_string(PlayerData::m_round) + "_reward_tap");
        },
        false, true);
}

void UI_tradePanel::receiveRoundReward(int item) {
    const ActiveEventsUIData* ui = look();
    // The index comes from an earlier value of m_round, so it is checked against the list before
    // use.
    if (!ui || item < 0 || item >= static_cast<int>(ui->m_item.size())) return;
    engine::Ref<UI_tradePanel> self(this);
    UI_GeneralRewardWnd2::showDialog(
        rewardsOf(ui->m_item[static_cast<size_t>(item)].m_reward),
        [self] {
            if (!self) return;
            self->flushUIPanel(self->activeEvent.dataid);
            // The player's round has already advanced, so one is taken off to name the finished
            // round: with m_round at 2 the name has r1.
            event("event4_r" + std::to_string(PlayerData::m_round - 1) + "_reward_tap");
        },
        false, true);
}

void UI_tradePanel::buySuccess(const std::string&, zub::DataBundle* db) {
    // A missing bundle or id becomes -1, which matches none of the listed ids, so that purchase
    // leaves the board as it is.
    const int id = db ? db->getValue<int>("payidx", -1) : -1;
    if (id == 42 || id == 105 || id == 106 || id == 107) flushUIPanel(activeEvent.dataid);
}

// ---- help, toasts, leaving

void UI_tradePanel::showInfo(bool show) {
    // Showing activates the panel first and then animates it in. Hiding runs the other way: the
    // panel stays active until its box has slid out, and is switched off at the end. Without a box
    // to slide, it is switched off at once.
    AudioManager::playAudio("se_click");
    engine::Node* info = m_infoPanel.get();
    if (!info) return;
    auto* dim = info->getComponent<engine::Image>();
    engine::Node* bg = part("Canvas/Panel/Bg/InfoPanel/bg");
    auto* rt = bg ? engine::RectTransform::of(bg) : nullptr;
    if (show) {
        info->setActive(true);
        if (dim) engine::Tweens::fade(dim, 0.75f, 0.5f);
        if (rt) engine::Tweens::anchorPosY(rt, 0.f, 0.5f).setEase(engine::Ease::OutBack);
        event("event4_intro_tap");
        return;
    }
    if (dim) engine::Tweens::fade(dim, 0.f, 0.5f);
    engine::Ref<engine::Node> ref(info);
    if (rt)
        engine::Tweens::anchorPosY(rt, 500.f, 0.5f).setEase(engine::Ease::InBack).onComplete([ref] {
            if (engine::Node* n = ref.get()) n->setActive(false);
        });
    else
        info->setActive(false);
}

void UI_tradePanel::toast(const std::string& text) {
    zub::UI::BaseUI::ShowToast(engine::RectTransform::of(part("Canvas")), text, 1, 1, 1, 1,
                               "Sprite/img_toastbg", 20);
}

// Leaving goes through the exit offer, which gets 0 as the item when there is no look. The panel
// closes only when the offer runs the callback.
void UI_tradePanel::keyClose() {
    const ActiveEventsUIData* ui = look();
    engine::Ref<UI_tradePanel> self(this);
    event_exit_offer::offer(m_root.get(), ui ? ui->m_activityItemID : 0, [self] {
        if (self) self->closePanel();
    });
}

// closed_ lets the body run once, so a second call can't repeat the callback or the destroy. The
// callback runs before the node is destroyed, while the panel can still be read.
void UI_tradePanel::closePanel() {
    if (closed_) return;
    closed_ = true;
    AudioManager::playAudio("se_click");
    event("event4_close");
    Global::isOpenUIPanel = false;
    if (m_closeCallBack) m_closeCallBack();
    AudioManager::playMusic(AudioManager::m_commonPlayer, "bgm_level");
    node()->destroy();
}

void UI_tradePanel::excuteDelay(float delay, std::function<void()> ua) {
    startRoutine(actionDelay(delay, std::move(ua)));
}

// Both parameters are taken by value on purpose: the coroutine keeps its own copies across the
// wait, whereas references could dangle by the time ua is called.
engine::Routine UI_tradePanel::actionDelay(float delay, std::function<void()> ua) {
    co_await engine::WaitSeconds{delay};
    if (ua) ua();
}
