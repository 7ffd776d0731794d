/*
 * Runs the beer event's window: a track of free and paid rewards on the left, and on the right a
 * brewery that turns ingredients into beers and a choice of cards for a festival round. Once start
 * has found the panel, it wires the buttons, fills both sides and slides them in. Merging,
 * claiming and buying change the player's state elsewhere, mostly in BeerTrack, and the window
 * then redraws from that state instead of patching what it shows. Closing happens once: it saves,
 * slides the sides out, runs the callback and destroys the node.
 */
#include "events/UI_LimitHoliday.h"

#include <algorithm>

#include "core/AudioManager.h"
#include "core/BroadcastCenter.h"
#include "core/DataBundle.h"
#include "core/GameData.h"
#include "core/Global.h"
#include "core/Nodes.h"
#include "core/Parts.h"
#include "core/PriceText.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/template/Registry.h"
#include "engine/template/Templates.h"
#include "engine/tween/Ease.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiTweens.h"
#include "events/FestivalEntry.h"
#include "events/UI_tradePanel.h"
#include "player/NativeMethd.h"
#include "player/PlayerData.h"
#include "rewards/UI_GeneralRewardWindow.h"

static engine::Registrar<UI_LimitHoliday> registerLimitHoliday("UI_LimitHoliday", [](auto& t) {
    t.handler("keyMerge", &UI_LimitHoliday::keyMerge)
        .handler("keyGetReward", &UI_LimitHoliday::keyGetReward)
        .handler("keyBuy", &UI_LimitHoliday::keyBuy)
        .handler("openInfoPanel", &UI_LimitHoliday::openInfoPanel);
});

namespace {

constexpr const char* kPanel = "Canvas/Panel/Bg";
// Paths in this list start at the window's own node, unlike those of kParts, which start at the
// panel.
const PartList kWindowParts("UI_LimitHoliday", UI_LimitHoliday::kTemplate, "", {kPanel, "Canvas"});
// The track's rows and their rewards are copies of their own templates.
const PartList kRowParts("UI_LimitHoliday row", UI_LimitHoliday::kRowTemplate, "",
                         {"floor", "condition/num", "content", "lock", "mask", "receive"});
const PartList kSlotParts("UI_LimitHoliday reward", UI_LimitHoliday::kSlotTemplate, "",
                          {"icon", "num"});
// The parts reached through at(), colour() and the kParts calls, all relative to the panel. A path
// newly used in the code belongs in this list as well.
const PartList kParts("UI_LimitHoliday", UI_LimitHoliday::kTemplate, kPanel,
                      {"btn_close",
                       "getBeer_Panel",
                       "left_panel/Scroll",
                       "left_panel/count/img_beer/num",
                       "left_panel/group_btn/btn_buy",
                       "left_panel/group_btn/btn_buy/txt",
                       "left_panel/group_btn/btn_getReward",
                       "left_panel/group_btn/btn_getReward/txt",
                       "left_panel/time",
                       "openInfoBtn",
                       "right_panel/btn_play",
                       "right_panel/btn_play/price/txt",
                       "right_panel/contentBg/btn_play",
                       "right_panel/contentBg/btn_play/txt_beerState",
                       "InfoPanel",
                       "InfoPanel/bg",
                       "InfoPanel/bg/exitBtn",
                       "beerItem",
                       "getBeer_Panel/bg",
                       "getBeer_Panel/bg/rewards/beer/Text",
                       "left_panel",
                       "left_panel/Scroll/Viewport/Content/free_list",
                       "left_panel/Scroll/Viewport/Content/pay_list",
                       "left_panel/count/img_beer",
                       "right_panel",
                       "right_panel/chooseCard",
                       "right_panel/chooseCard/card_one/spine",
                       "right_panel/chooseCard/card_two/spine",
                       "right_panel/chooseCard/card_four/spine",
                       "right_panel/contentBg/materialContent",
                       "startPos",
                       "left_panel/Scroll/Viewport",
                       "left_panel/Scroll/Viewport/Content"});
// The card counts to choose from, each with its tick.
const PartList kCardParts[] = {{"UI_LimitHoliday one card",
                                UI_LimitHoliday::kTemplate,
                                "Canvas/Panel/Bg/right_panel/chooseCard/card_one",
                                {"pick"}},
                               {"UI_LimitHoliday two cards",
                                UI_LimitHoliday::kTemplate,
                                "Canvas/Panel/Bg/right_panel/chooseCard/card_two",
                                {"pick"}},
                               {"UI_LimitHoliday four cards",
                                UI_LimitHoliday::kTemplate,
                                "Canvas/Panel/Bg/right_panel/chooseCard/card_four",
                                {"pick"}}};
// The brewery's ingredients, each with its count.
const PartList kIngredientParts[] = {
    {"UI_LimitHoliday ingredient 1",
     UI_LimitHoliday::kTemplate,
     "Canvas/Panel/Bg/right_panel/contentBg/materialContent/material0",
     {"txt_beerState"}},
    {"UI_LimitHoliday ingredient 2",
     UI_LimitHoliday::kTemplate,
     "Canvas/Panel/Bg/right_panel/contentBg/materialContent/material1",
     {"txt_beerState"}},
    {"UI_LimitHoliday ingredient 3",
     UI_LimitHoliday::kTemplate,
     "Canvas/Panel/Bg/right_panel/contentBg/materialContent/material2",
     {"txt_beerState"}},
    {"UI_LimitHoliday ingredient 4",
     UI_LimitHoliday::kTemplate,
     "Canvas/Panel/Bg/right_panel/contentBg/materialContent/material3",
     {"txt_beerState"}},
    {"UI_LimitHoliday ingredient 5",
     UI_LimitHoliday::kTemplate,
     "Canvas/Panel/Bg/right_panel/contentBg/materialContent/material4",
     {"txt_beerState"}}};
// Tints for a button that can be used and one that cannot: half brightness, still fully opaque.
constexpr engine::Color kOn{1, 1, 1, 1};
constexpr engine::Color kOff{0.5f, 0.5f, 0.5f, 1};
// How far the two sides and the information panel travel when they slide in or out.
constexpr float kSlide = 500;
constexpr int kMostFlyingBeers = 20;  // a big merge still flies a handful, not hundreds

// What one card offers: the count a round is started with, where its skeleton sits, and the
// animation that loops while it is chosen.
struct CardChoice {
    int count;
    const char* spine;
    const char* animation;
};
// The index is the card's position under chooseCard and also its index in kCardParts, so the three
// orders must agree. Index 2, for example, is the third card and plays four cards.
constexpr CardChoice kChoices[] = {{1, "right_panel/chooseCard/card_one/spine", "1_2"},
                                   {2, "right_panel/chooseCard/card_two/spine", "2_2"},
                                   {4, "right_panel/chooseCard/card_four/spine", "3_1"}};

// Tints an image, a text or both on the same node, so one call serves a button and another its
// label. A missing node is skipped.
void colour(engine::Node* base, std::string_view path, engine::Color c) {
    engine::Node* n = kParts.at(base, path);
    if (!n) return;
    if (auto* img = n->getComponent<engine::Image>()) img->color = c;
    if (auto* t = n->getComponent<engine::Text>()) t->color = c;
}

void clearChildren(engine::Node* parent) {
    if (!parent) return;
    // Walking the list while destroying works because the nodes leave their parent only at the end
    // of the frame.
    for (engine::Node* c : parent->children()) {
        c->setActive(false);  // out of the layout now, gone at the frame's end
        c->destroy();
    }
}

}  // namespace

UI_LimitHoliday* UI_LimitHoliday::showDialog(engine::Node* parent) {
    return nodes::openWindow<UI_LimitHoliday>(kTemplate, parent);
}

engine::Node* UI_LimitHoliday::at(std::string_view path) const {
    return kParts.at(panel_, path);
}

void UI_LimitHoliday::start() {
    panel_ = kWindowParts.at(node(), kPanel);
    // Without the panel nothing is wired and no listener is added; update then returns at its own
    // check, and onDestroy has nothing to remove.
    if (!panel_) {
        engine::Log::error("UI_LimitHoliday without " + std::string(kPanel));
        return;
    }
    kParts.setActive(panel_, "getBeer_Panel", false);
    if (engine::Node* bg = at("getBeer_Panel/bg")) bg->setLocalScale({0, 0, 1});
    // The child's position is passed on as the card index. A child beyond the known choices is
    // harmless, since keyChooseCard checks the range.
    if (engine::Node* cards = at("right_panel/chooseCard"))
        for (int i = 0; i < cards->childCount(); ++i)
            nodes::onTap(cards->child(i), "", [this, i] { keyChooseCard(i); });
    kParts.onTap(panel_, "right_panel/contentBg/btn_play", [this] { keyMerge(); });
    kParts.onTap(panel_, "left_panel/group_btn/btn_getReward", [this] { keyGetReward(); });
    kParts.onTap(panel_, "left_panel/group_btn/btn_buy", [this] { keyBuy(); });
    kParts.onTap(panel_, "openInfoBtn", [this] { openInfoPanel(); });
    kParts.onTap(panel_, "btn_close", [this] { closeOrOpenPanel(false); });
    // If the shop table has no such pack, the button keeps the text of its template.
    if (const shopItem* pack = GameData::mShopList.find(BeerTrack::kShopId))
        kParts.setText(panel_, "left_panel/group_btn/btn_buy/txt",
                       "UNLOCK " + dollarPrice(pack->price));

    FestivalEntry::chooseRoom();
    // The price must be known before keyChooseCard, which multiplies it by the card count for the
    // play button. Index 1 makes two cards the first choice.
    m_price = FestivalEntry::cardPrice();
    keyChooseCard(1);
    updateLeftPanel();
    updateRightPanel();
    closeOrOpenPanel(true);
    // The result is kept so that onDestroy removes the listener only if it was really added. It
    // has to be removed there, because it holds a plain pointer to this window.
    listening_ = zub::BroadcastCenter::addListener(Global::BUY_SUCCESS_NEW,
                                                   {this, &UI_LimitHoliday::buySuccess});
}

void UI_LimitHoliday::onDestroy() {
    // Cleared here as well as on closing, so the flag does not stay set when the window is
    // destroyed without its close button.
    Global::isOpenUIPanel = false;
    if (listening_)
        zub::BroadcastCenter::removeListener(Global::BUY_SUCCESS_NEW,
                                             {this, &UI_LimitHoliday::buySuccess});
}

void UI_LimitHoliday::update(float) {
    if (!panel_) return;
    const std::string left = countdownText(engine::Clock::now());
    // An empty text means there is no end date or it has passed; the label then keeps what it
    // showed before.
    if (!left.empty()) kParts.setText(panel_, "left_panel/time", left);
}

std::string UI_LimitHoliday::countdownText(engine::DateTime now) {
    if (!GameData::mHolidayEnd) return {};
    const engine::TimeSpan left = *GameData::mHolidayEnd - now;
    // Exactly zero seconds left already counts as over.
    if (left.totalSeconds() <= 0) return {};
    return UI_tradePanel::countdownText(left);
}

// ---- the track

void UI_LimitHoliday::updateLeftPanel() {
    // The focused row is about to be destroyed with its column, so the focus is dropped before
    // anything is rebuilt.
    m_focusObj = nullptr;
    m_focusFreeIdx = m_focusPayIdx = -1;
    engine::Node* free = at("left_panel/Scroll/Viewport/Content/free_list");
    engine::Node* paid = at("left_panel/Scroll/Viewport/Content/pay_list");
    clearChildren(free);
    clearChildren(paid);
    const BeerTrack track = BeerTrack::current();
    const BeerTrack::Claimable claim = track.claimable();
    m_canGetList = claim.rewards;
    m_canGetFreeRewardId = claim.freeIds;
    m_canGetPayRewardId = claim.payIds;
    // The cast comes before the subtraction, so an empty list gives -1, the value for no focus,
    // and not a huge unsigned number.
    m_focusFreeIdx = static_cast<int>(claim.freeIds.size()) - 1;
    m_focusPayIdx = static_cast<int>(claim.payIds.size()) - 1;

    // Summed over the paid rows only, since both columns get one row per entry. Each row adds its
    // height and the layout's spacing, the last one included: ten rows of 100 with a spacing of 8
    // make 1080, and the content around them becomes 1094.
    float height = 0;
    auto* layout = free ? free->getComponent<engine::VerticalLayoutGroup>() : nullptr;
    for (const auto& [id, row] : GameData::mHolidayData) {
        if (!row) continue;
        if (engine::Node* r = engine::Templates::instantiate(kRowTemplate, free))
            setSingleItem(r, *row, Column::Free);
        if (engine::Node* r = engine::Templates::instantiate(kRowTemplate, paid)) {
            // Paid rows come from the same template as free ones, so they are told apart here by
            // hiding the floor and changing the background.
            kRowParts.setActive(r, "floor", false);
            nodes::setSprite(r, "Sprite/UI/beer/row_paid");
            setSingleItem(r, *row, Column::Paid);
            height += engine::RectTransform::of(r)->sizeDelta.y + (layout ? layout->spacing : 0);
        }
    }
    // This is only a tint. The claim button can still be tapped, and keyGetReward stops by itself
    // when nothing is granted.
    const engine::Color claimColour = m_canGetList.empty() ? kOff : kOn;
    colour(panel_, "left_panel/group_btn/btn_getReward", claimColour);
    colour(panel_, "left_panel/group_btn/btn_getReward/txt", claimColour);
    if (BeerTrack::packTaken()) kParts.setActive(panel_, "left_panel/group_btn/btn_buy", false);
    for (engine::Node* column : {free, paid})
        if (auto* rt = engine::RectTransform::of(column)) rt->sizeDelta.y = height;
    if (auto* content = engine::RectTransform::of(at("left_panel/Scroll/Viewport/Content")))
        content->sizeDelta.y = height + 14;

    if (m_focusFreeIdx != -1 && free && m_focusFreeIdx < free->childCount())
        m_focusObj = free->child(m_focusFreeIdx);
    else if (m_focusPayIdx != -1 && paid && m_focusPayIdx < paid->childCount())
        m_focusObj = paid->child(m_focusPayIdx);
    // By the time the delay is over, the cleared rows have left their columns, so the sibling
    // index that focusTo reads counts only the new ones.
    if (m_focusObj) startRoutine(actionDelay(0.1f, [this] { focusTo(); }));
}

void UI_LimitHoliday::setSingleItem(engine::Node* row, const HolidayReward& data, Column column) {
    kRowParts.setText(row, "condition/num", std::to_string(data.m_count));
    const auto& ids = column == Column::Free ? data.m_freeList : data.m_payList;
    const auto& nums = column == Column::Free ? data.m_freeNum : data.m_payNum;
    engine::Node* content = kRowParts.at(row, "content");
    // Ids and amounts are parallel lists; an id without an amount, or the reverse, is not shown.
    for (size_t i = 0; i < ids.size() && i < nums.size(); ++i) {
        engine::Node* slot = engine::Templates::instantiate(kSlotTemplate, content);
        if (!slot) continue;
        // For an id missing from the reward table the slot keeps its template icon but still shows
        // the amount.
        const reward* r = GameData::mRewardTable.find(ids[i]);
        if (r) kSlotParts.setSprite(slot, "icon", r->icon);
        kSlotParts.setText(slot, "num", nodes::numbered("x", nums[i]));
    }
    const BeerTrack::Reward state = BeerTrack::current().state(data, column);
    // A row not yet reached and a row waiting for the pack look the same, with lock and mask. A
    // claimed row shows only the receive mark, and in any other state none of the three is
    // visible.
    const bool shut = state == BeerTrack::Reward::Locked || state == BeerTrack::Reward::PackNeeded;
    kRowParts.setActive(row, "lock", shut);
    kRowParts.setActive(row, "mask", shut);
    kRowParts.setActive(row, "receive", state == BeerTrack::Reward::Claimed);
}

// The row to focus comes to the middle of the track's view.
void UI_LimitHoliday::focusTo() {
    auto* scroll = kParts.comp<engine::ScrollRect>(panel_, "left_panel/Scroll");
    engine::Node* row = m_focusObj.get();
    auto* content = engine::RectTransform::of(at("left_panel/Scroll/Viewport/Content"));
    auto* view = engine::RectTransform::of(at("left_panel/Scroll/Viewport"));
    if (!scroll || !row || !content || !view || !row->parent()) return;
    // Elasticity is switched off so that the view jumps to its place without springing, and comes
    // back after 0.1 seconds.
    scroll->elasticity = 0;
    // The part of the content that does not fit in the view. When it is zero or less there is
    // nothing to scroll, and the division below must not run.
    const float spare = content->sizeDelta.y - view->rect().h;
    if (spare > 0) {
        // Finds the scroll offset that centres the row. With rows of 100 the pitch is 108; in a
        // view of 540, row 5 starts at 540 and is moved up by 216, which gives 324. If 554 is
        // spare, that is about 0.585 of the way down, so the position is 0.415, as 1 is the top.
        // Row 0 gives a negative offset, is clamped to 0 and stays at the top.
        const float pitch = engine::RectTransform::of(row)->sizeDelta.y + 8;
        const float y =
            static_cast<float>(row->siblingIndex()) * pitch - (view->rect().h - pitch) / 2;
        scroll->setVerticalNormalizedPosition(1 - std::clamp(y / spare, 0.f, 1.f));
    }
    startRoutine(actionDelay(0.1f, [scroll] { scroll->elasticity = 0.1f; }));
}

void UI_LimitHoliday::keyGetReward() {
    AudioManager::playAudio("se_click");
    // The event name depends on whether the pack is owned at the moment of the tap.
    NativeMethd::onEvent(BeerTrack::packTaken() ? "event1_unlockclaim_tap" : "event1_claim_tap",
                         "param,1");
    const RewardMap granted = BeerTrack::current().claimAll();
    // Nothing was claimable, so there is no reward window to show and the track has not changed.
    if (granted.empty()) return;
    // Granted and saved already: the window only shows what came.
    UI_GeneralRewardWindow::showBeerDialog(granted, nullptr, false, false);
    // The rows just claimed need their receive mark, and the claim button its grey tint.
    updateLeftPanel();
}

// ---- the brewery

void UI_LimitHoliday::updateRightPanel() {
    const bool ready = PlayerData::makeBeerItemState() >= BeerTrack::kIngredients;
    kParts.setText(panel_, "right_panel/contentBg/btn_play/txt_beerState", BeerTrack::makeLabel());
    colour(panel_, "right_panel/contentBg/btn_play", ready ? kOn : kOff);
    // The button is disabled as well as greyed, so a tap cannot start a merge before the
    // ingredients are complete.
    kParts.setInteractable(panel_, "right_panel/contentBg/btn_play", ready);
    if (engine::Node* items = at("right_panel/contentBg/materialContent"))
        for (int i = 0; i < items->childCount() && i < std::ssize(kIngredientParts); ++i) {
            const auto k = static_cast<size_t>(i);
            // A player's list shorter than the row of ingredients counts as zero for the rest.
            const int32_t n =
                k < PlayerData::m_canMakeBeerItem.size() ? PlayerData::m_canMakeBeerItem[k] : 0;
            kIngredientParts[k].setText(items->child(i), "txt_beerState", BeerTrack::countText(n));
        }
    kParts.setText(panel_, "left_panel/count/img_beer/num",
                   std::to_string(PlayerData::m_beerMakeNum));
}

void UI_LimitHoliday::keyMerge() {
    AudioManager::playAudio("se_click");
    // The merge is done here, before any animation; the popup and the flying beers only show its
    // result. With 0 made the popup is left out, but both sides are still refreshed.
    const int32_t n = BeerTrack::merge();
    if (n > 0) {
        engine::Node* beerPanel = at("getBeer_Panel");
        engine::Node* bg = at("getBeer_Panel/bg");
        if (beerPanel && bg) {
            beerPanel->setActive(true);
            if (auto* img = beerPanel->getComponent<engine::Image>()) {
                // Alpha and scale are reset first, because the popup may have been shown and
                // hidden before, and each opening should start from nothing.
                img->color.a = 0;
                engine::Tweens::fade(img, 0.7f, 0.3f).setOwner(this);
            }
            bg->setLocalScale({0, 0, 1});
            engine::Tweens::scale(bg, 1.f, 0.5f).setEase(engine::Ease::OutBack).setOwner(this);
            kParts.setText(panel_, "getBeer_Panel/bg/rewards/beer/Text", nodes::numbered("x", n));
            // The handler is set at each merge, both to carry the new amount and because
            // hideBeerPanel leaves an empty one behind.
            nodes::onTap(beerPanel, "", [this, n] {
                AudioManager::playAudio("se_click");
                flyBeer(n);
                hideBeerPanel();
            });
        }
    }
    updateRightPanel();
    // New beers can bring further rows of the track within reach, so the left side is rebuilt too.
    updateLeftPanel();
    NativeMethd::onEvent("event1_make_tap", "param,1");
}

void UI_LimitHoliday::hideBeerPanel() {
    engine::Node* beerPanel = at("getBeer_Panel");
    engine::Node* bg = at("getBeer_Panel/bg");
    if (!beerPanel || !bg) return;
    // An empty handler replaces the old one, so a second tap while the popup shrinks does not send
    // the beers flying again.
    nodes::onTap(beerPanel, "", [] {});
    if (auto* img = beerPanel->getComponent<engine::Image>())
        engine::Tweens::fade(img, 0.f, 0.3f).setOwner(this);
    // The popup is switched off only when the shrinking ends, as doing it now would hide the
    // animation. The reference guards against the node being gone by then.
    engine::Ref<engine::Node> ref(beerPanel);
    engine::Tweens::scale(bg, 0.f, 0.5f)
        .setEase(engine::Ease::InBack)
        .setOwner(this)
        .onComplete([ref] {
            if (engine::Node* p = ref.get()) p->setActive(false);
        });
}

void UI_LimitHoliday::flyBeer(int n) {
    engine::Node* beer = at("beerItem");
    engine::Node* from = at("startPos");
    engine::Node* to = at("left_panel/count/img_beer");
    if (!beer || !from || !to) return;
    engine::Rng& rng = engine::Random::global();
    // The target is a world position because the counter has another parent than the copies. The
    // burst below therefore moves in local space and the flight in world space.
    const engine::Vec3 target = to->position();
    // A merge of 50 flies 20 copies, one of 3 flies 3; the counter shows the true number either
    // way.
    for (int i = 0; i < std::min(n, kMostFlyingBeers); ++i) {
        engine::Node* copy = engine::Templates::clone(beer, panel_);
        if (!copy) continue;
        copy->setActive(true);
        copy->setLocalScale({1, 1, 1});
        const engine::Vec3 start = from->localPosition();
        copy->setLocalPosition(start);
        // Each copy first scatters up to 20 units from the start on both axes. Together with the
        // random times below, this keeps the beers from moving as one.
        const engine::Vec3 spread{start.x + static_cast<float>(rng.range(-20, 20)),
                                  start.y + static_cast<float>(rng.range(-20, 20)), start.z};
        const float burst = rng.range(0.2f, 0.5f), flight = rng.range(0.5f, 1.f);
        engine::Ref<engine::Node> ref(copy);
        engine::Tweens::moveLocal(copy, spread, burst)
            .setOwner(this)
            .onComplete([this, ref, target, flight] {
                // The copy may have been destroyed during the burst, so it is looked up again
                // before the flight begins.
                engine::Node* c = ref.get();
                if (!c) return;
                engine::Tweens::scale(c, 0.5f, 0.8f).setOwner(this);
                engine::Tweens::move(c, target, flight)
                    .setEase(engine::Ease::OutCubic)
                    .setOwner(this)
                    .onComplete([ref] {
                        if (engine::Node* done = ref.get()) done->destroy();
                    });
            });
    }
}

// ---- the festival round

void UI_LimitHoliday::keyChooseCard(int idx) {
    AudioManager::playAudio("se_click");
    // The card chosen before is frozen first, so only the new one is animated.
    if (auto* anim = cardAnim_.get()) anim->timeScale = 0;
    engine::Node* cards = at("right_panel/chooseCard");
    // An index outside the choices changes neither the count nor the ticks; the price and the play
    // button are then set again from the earlier choice.
    if (idx >= 0 && idx < static_cast<int>(std::size(kChoices))) {
        const CardChoice& choice = kChoices[idx];
        if (auto* anim = kParts.comp<engine::SkeletonAnimation>(panel_, choice.spine)) {
            anim->setAnimation(0, choice.animation, true);
            anim->timeScale = 1;
            cardAnim_ = anim;
        }
        // Despite its name this holds the number of cards, not the index: choosing index 2 stores
        // 4, and at a price of 500 the button shows 2000.
        m_levelIdx = choice.count;
        if (cards)
            for (int i = 0; i < cards->childCount() && i < std::ssize(kCardParts); ++i)
                kCardParts[i].setActive(cards->child(i), "pick", i == idx);
    }
    kParts.setText(panel_, "right_panel/btn_play/price/txt",
                   m_levelIdx < 0 ? "" : std::to_string(m_levelIdx * m_price));
    // Copied so that the button starts the count chosen now. Each new choice binds the button
    // again with its own count.
    const int count = m_levelIdx;
    kParts.onTap(panel_, "right_panel/btn_play", [this, count] { keyStartGame(count); });
}

void UI_LimitHoliday::keyStartGame(int count) {
    AudioManager::playAudio("se_click");
    // A count of -1 means no card was chosen. While the window slides out, a tap must not start a
    // round any more.
    if (count == -1 || closing_) return;
    switch (FestivalEntry::start(count)) {
        case FestivalEntry::Start::NotEnoughChips:
            toast("Oops,not enough credits!");
            // The card stays frozen until the next choice sets its time scale back to 1.
            if (auto* anim = cardAnim_.get()) anim->timeScale = 0;
            break;
        case FestivalEntry::Start::NoRound:
            toast("The round cannot be opened. Nothing was charged.");
            break;
        default:
            break;
    }
}

// ---- the pack, the information panel and closing

void UI_LimitHoliday::keyBuy() {
    // One purchase at a time: taps are ignored while one is pending or the window is closing.
    // Success is not handled here but arrives through the broadcast, in buySuccess.
    if (closing_ || purchase_.pending()) return;
    AudioManager::playAudio("se_click");
    NativeMethd::onEvent("event1_unlock_tap", "param,1");
    purchase_.start(this, BeerTrack::kShopId);
}

// Only the festival pack's own offer opens the paid column.
void UI_LimitHoliday::buySuccess(const std::string& /*key*/, zub::DataBundle* bundle) {
    // A missing bundle or a missing key both become -1 and are dropped, as are purchases of other
    // packs made while this window is open.
    const int payidx = bundle ? bundle->getValue("payidx", -1) : -1;
    if (payidx != BeerTrack::kShopId || !panel_) return;
    updateLeftPanel();
    toast("You Get The Beer Gift");
}

void UI_LimitHoliday::openInfoPanel() {
    engine::Node* info = at("InfoPanel");
    engine::Node* bg = at("InfoPanel/bg");
    if (!info || !bg) return;
    info->setActive(true);
    if (auto* img = info->getComponent<engine::Image>()) {
        // The backdrop fades in from clear while the sheet drops from above, so both starting
        // values are set before the tweens begin.
        img->color.a = 0;
        engine::Tweens::fade(img, 0.75f, 0.5f).setOwner(this);
    }
    if (auto* rt = engine::RectTransform::of(bg)) {
        rt->setAnchoredPosition({rt->anchoredPosition().x, kSlide});
        engine::Tweens::anchorPosY(rt, 0, 0.5f).setEase(engine::Ease::OutBack).setOwner(this);
    }
    NativeMethd::onEvent("event1_intro_tap", "param,1");
    kParts.onTap(panel_, "InfoPanel/bg/exitBtn", [this] { closeInfoPanel(); });
}

void UI_LimitHoliday::closeInfoPanel() {
    engine::Node* info = at("InfoPanel");
    auto* rt = engine::RectTransform::of(at("InfoPanel/bg"));
    if (!info || !rt) return;
    if (auto* img = info->getComponent<engine::Image>())
        engine::Tweens::fade(img, 0.f, 0.5f).setOwner(this);
    // Hidden only after the sheet has slid out, or the slide would not be seen.
    engine::Ref<engine::Node> ref(info);
    engine::Tweens::anchorPosY(rt, kSlide, 0.5f)
        .setEase(engine::Ease::InBack)
        .setOwner(this)
        .onComplete([ref] {
            if (engine::Node* n = ref.get()) n->setActive(false);
        });
}

void UI_LimitHoliday::closeOrOpenPanel(bool open) {
    engine::Node* left = at("left_panel");
    engine::Node* right = at("right_panel");
    if (open) {
        // The left side comes in from the left, the right side from above. Each one's current
        // position is taken as its home, so this must run while the sides are at rest; in the
        // middle of a slide it would settle them in the wrong place.
        for (auto [part, shift] : {std::pair{left, engine::Vec3{-kSlide, 0, 0}},
                                   std::pair{right, engine::Vec3{0, kSlide, 0}}}) {
            if (!part) continue;
            const engine::Vec3 home = part->localPosition();
            part->setLocalPosition(home + shift);
            engine::Tweens::moveLocal(part, home, 1.f)
                .setEase(engine::Ease::OutBack)
                .setOwner(this);
        }
        return;
    }
    // Set before anything else happens, so a second tap on the close button cannot run the
    // callback or destroy the node again.
    if (closing_) return;
    closing_ = true;
    Global::isOpenUIPanel = false;
    AudioManager::playAudio("se_click");
    NativeMethd::onEvent("event1_close", "param,1");
    // Saved before the slide, so the save does not depend on the animation finishing.
    PlayerData::saveToFile();
    if (left)
        engine::Tweens::moveBy(left, {-kSlide, 0, 0}, 0.5f)
            .setEase(engine::Ease::InBack)
            .setOwner(this);
    engine::Ref<UI_LimitHoliday> self(this);
    auto done = [self] {
        if (!self) return;
        // The callback is moved out and the member emptied before the call, so it runs at most
        // once, even if it leads back to this window.
        auto callback = std::move(self->mCloseCallback);
        self->mCloseCallback = nullptr;
        if (callback) callback();
        self->node()->destroy();
    };
    // The right side's slide carries the end of the closing; without that side the window finishes
    // at once. The left slide takes the same 0.5 seconds and needs no callback of its own.
    if (!right) return done();
    engine::Tweens::moveBy(right, {0, kSlide, 0}, 0.5f)
        .setEase(engine::Ease::InBack)
        .setOwner(this)
        .onComplete(done);
}

// The action is taken by value because the coroutine outlives the call: a reference to the
// caller's lambda would dangle after the wait.
engine::Routine UI_LimitHoliday::actionDelay(float seconds, std::function<void()> action) {
    co_await engine::WaitSeconds{seconds};
    if (action) action();
}

void UI_LimitHoliday::toast(const std::string& text) {
    // The canvas lies above the panel, so it is looked up from the window's node and not through
    // kParts.
    ShowToast(engine::RectTransform::of(kWindowParts.at(node(), "Canvas")), text, 1, 1, 1, 1,
              "Sprite/img_toastbg", 20);
}
