/*
 * Draws one round of an album event and turns taps into calls on AlbumBook, which holds the rules.
 * start() finds the nodes, copies the tables and calls JudgePage, which lets the book move to the
 * next round before redrawing through SetCollection, SetPageData and showItem. A box tap runs
 * keyBox, which pays and saves first, then FlyPuzzle for the show and a later redraw. A page claim
 * opens the reward dialog, whose callback runs payRoundReward; showAllReward and isTeshu carry the
 * round's outcome from JudgePage to it. Delayed steps check a Ref, as the window may be gone by
 * then.
 */
#include "events/AlbumWindow.h"

#include <string>
#include <utility>

#include "core/AudioManager.h"
#include "core/BaseUI.h"
#include "core/GameData.h"
#include "core/Global.h"
#include "core/Parts.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/base/Random.h"
#include "engine/template/Templates.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "events/ActiveEventManager.h"
#include "events/AlbumBook.h"
#include "player/Collection.h"
#include "player/NativeMethd.h"
#include "player/PlayerData.h"
#include "rewards/UI_GeneralRewardWindow.h"
#include "rewards/UI_GeneralRewardWnd2.h"

namespace {

// Each of a page's rewards is a copy of its own template.
constexpr const char* kRewardItem = "Prefabs/item/rewardItemWhite";
const PartList kRewardParts("AlbumWindow reward", kRewardItem, "", {"icon", "num"});

void send(const std::string& name) {
    NativeMethd::onEvent(name, "param,1");
}

// Turns a table's id-to-count rows into the map the reward dialogs take, adding them in the
// table's own order.
RewardMap rewardMap(const engine::OrderedMap<int, int>& rewards) {
    RewardMap map;
    for (const auto& [id, n] : rewards) map.add(id, n);
    return map;
}

// Reward slots in a page's title, named reward1 and reward2. SetPageData stops drawing after them,
// while claimPage hands the dialog the page's whole reward row.
constexpr int kPageRewardSlots = 2;
constexpr int kPageCells = 4;

// An item cell's parts: its count, its tick and its picture or pet.
constexpr const char* kCount = "Text";
constexpr const char* kDone = "complete";
constexpr const char* kPicture = "Image";
constexpr const char* kPet = "icon";

// Joins the paths both albums use with one album's own. Only views are copied, so the text behind
// own must live at least until the PartList is built; string literals do.
std::vector<std::string_view> sharedParts(std::initializer_list<std::string_view> own) {
    std::vector<std::string_view> paths = {"content/AllRewards",
                                           "content/libao",
                                           "content/alldescribe/image_roundbg/Text",
                                           "content/alldescribe/text_alldescribe",
                                           "content/bottom/num",
                                           "content/bottom/box",
                                           "bg/image_tips",
                                           "bg/btn_close",
                                           "InfoPanel",
                                           "InfoPanel/bg/exitBtn"};
    // The two pages, their two rewards each and their four items.
    paths.insert(paths.end(),
                 {"content/item0", "content/item0/title/content", "content/item0/btn_collect",
                  "content/item0/allprogress", "content/item0/title/reward1icon",
                  "content/item0/title/reward1num", "content/item0/title/reward2icon",
                  "content/item0/title/reward2num", "content/item1", "content/item1/title/content",
                  "content/item1/btn_collect", "content/item1/allprogress",
                  "content/item1/title/reward1icon", "content/item1/title/reward1num",
                  "content/item1/title/reward2icon", "content/item1/title/reward2num"});
    paths.insert(paths.end(), own.begin(), own.end());
    return paths;
}

// Names just the picture child that this kind of album uses, so a pet album does not list "Image"
// and a plain one does not list "icon".
std::vector<std::string_view> cellPaths(bool pets) {
    return {kCount, kDone, pets ? kPet : kPicture};
}

}  // namespace

// The cell lists take c_str() pointers into cellNames, so cellNames must stay declared before
// cells: members are built in the order of declaration, whatever the order written here. Cells 0
// to 3 belong to page 0 and 4 to 7 to page 1, the same numbering the book uses for items.
AlbumWindow::Parts::Parts(const char* owner, const char* source,
                          std::initializer_list<std::string_view> own, bool pets)
    : window(owner, source, "", {"Canvas"}),
      canvas(owner, source, "Canvas", sharedParts(own)),
      cellNames{std::string(owner) + " item 1", std::string(owner) + " item 2",
                std::string(owner) + " item 3", std::string(owner) + " item 4",
                std::string(owner) + " item 5", std::string(owner) + " item 6",
                std::string(owner) + " item 7", std::string(owner) + " item 8"},
      cells{{cellNames[0].c_str(), source, "Canvas/content/item0/title/content/cell0",
             cellPaths(pets)},
            {cellNames[1].c_str(), source, "Canvas/content/item0/title/content/cell1",
             cellPaths(pets)},
            {cellNames[2].c_str(), source, "Canvas/content/item0/title/content/cell2",
             cellPaths(pets)},
            {cellNames[3].c_str(), source, "Canvas/content/item0/title/content/cell3",
             cellPaths(pets)},
            {cellNames[4].c_str(), source, "Canvas/content/item1/title/content/cell0",
             cellPaths(pets)},
            {cellNames[5].c_str(), source, "Canvas/content/item1/title/content/cell1",
             cellPaths(pets)},
            {cellNames[6].c_str(), source, "Canvas/content/item1/title/content/cell2",
             cellPaths(pets)},
            {cellNames[7].c_str(), source, "Canvas/content/item1/title/content/cell3",
             cellPaths(pets)}} {}

// Null when start() found no active event for DataId, so callers must check. Otherwise it points
// at the copy taken then, which does not follow later changes to the event.
const ActiveEvent* AlbumWindow::event() const {
    return hasEvent_ ? &event_ : nullptr;
}

// DataId must be set before this runs, as the event is looked up by it. The order inside matters
// too: part() searches from mRoot, so mRoot comes before the first tap is wired, and mData is
// filled before JudgePage reads the rounds from it.
void AlbumWindow::start() {
    engine::Node* canvasNode = parts().window.at(node(), "Canvas");
    if (auto* canvas = canvasNode ? canvasNode->getComponent<engine::Canvas>() : nullptr)
        canvas->sortingOrder = 20;
    mRoot = canvasNode;
    allRewardList = part("content/AllRewards");
    nodes::onTap(part("bg/image_tips"), "", [this] {
        send(std::string(flavor_.events) + "_intro_tap");
        nodes::setActive(part("InfoPanel"), "", true);
    });
    nodes::onTap(part("InfoPanel/bg/exitBtn"), "",
                 [this] { nodes::setActive(part("InfoPanel"), "", false); });
    nodes::onTap(part("bg/btn_close"), "", [this] { keyClose(); });
    mData = GameData::mCollectionActivityData;
    if (const ActiveEvent* e = ActiveEventManager::getActiveEvent(DataId)) {
        event_ = *e;
        hasEvent_ = true;
    }
    nodes::setActive(part("content/libao"), "", true);
    nodes::onTap(part("content/libao"), "", [this] { keySale(); });
    // The derived album's hook runs once mRoot, mData and the event are in place, but before the
    // round is drawn.
    opened();
    JudgePage();
}

// Tied to destruction and not to closeWindow, so the flag is cleared however the window goes away.
void AlbumWindow::onDestroy() {
    Global::isOpenUIPanel = false;
}

// Settles the round, then draws it. The book may raise curLevel, so the level is read only after
// judgePage. The flags are only ever raised here; payRoundReward lowers showAllReward once the
// reward is handled.
void AlbumWindow::JudgePage() {
    const AlbumBook book(mData);
    const AlbumBook::RoundCheck check = book.judgePage();
    if (check.rewardDue) {
        showAllReward = true;
        if (check.finalRound) isTeshu = true;
    }
    Collection& album = Collection::Instance();
    SetCollection(album.curLevel);
    // Levels count from 0 and the label from 1: curLevel 0 of three rounds reads "Round 1/3".
    nodes::setText(
        part("content/alldescribe/image_roundbg/Text"), "",
        "Round " + std::to_string(album.curLevel + 1) + "/" + std::to_string(book.roundCount()));
}

// An id without a reward row gives an empty name, not a bare suffix.
std::string AlbumWindow::rewardIcon(int id) const {
    const reward* row = GameData::mRewardTable.find(id);
    return row ? row->icon + flavor_.iconSuffix : std::string();
}

// Redraws everything that depends on the round. Here page is a round index, unlike in SetPageData,
// where it is 0 or 1 within the round. An unknown round leaves the old picture standing.
void AlbumWindow::SetCollection(int page) {
    const AlbumBook book(mData);
    const CollectionActivityData* row = book.round(page);
    engine::Node* root = mRoot.get();
    if (!row || !root) return;
    // The old reward slots are removed before new ones are added, otherwise each redraw would
    // lengthen the list.
    if (engine::Node* list = allRewardList.get()) {
        for (engine::Node* c : list->children()) {
            c->setActive(false);
            c->destroy();
        }
        for (const auto& [id, n] : row->rewardDic) {
            engine::Node* slot = engine::Templates::instantiate(kRewardItem, list);
            if (!slot) continue;
            kRewardParts.setSprite(slot, "icon", rewardIcon(id));
            kRewardParts.setText(slot, "num", nodes::numbered("", n));
        }
    }
    // A round without stored counts is drawn as eight zeros, one for each item of its two pages.
    const std::vector<int32_t>* counts = Collection::Instance().getDescribeNum(page);
    const std::vector<int32_t> none(8, 0);
    const int held = Collection::GetDebrisNum();
    const int cost = book.boxCost(page);
    nodes::setText(part("content/alldescribe/text_alldescribe"), "", std::to_string(held));
    nodes::setText(part("content/bottom/num"), "", nodes::numbered("x ", cost));
    // The tap's action is chosen from the pieces held at drawing time. That is only a shortcut to
    // the message: openBox checks the cost again when the box is really tapped, and keyBox handles
    // a refusal.
    if (held < cost)
        nodes::onTap(part("content/bottom/box"), "",
                     [this] { toast("Oops, lack of items! Time to start Bingos!"); });
    else
        nodes::onTap(part("content/bottom/box"), "", [this, page] { keyBox(page); });
    SetPageData(*row, counts ? *counts : none, 0);
    SetPageData(*row, counts ? *counts : none, 1);
}

// Draws one page, adds up its progress and shows its claim button or its counter. describeList
// covers the whole round, so page 1 reads its items from index 4 on.
void AlbumWindow::SetPageData(const CollectionActivityData& tempData,
                              const std::vector<int32_t>& describeList, int page) {
    const auto* pageRow = tempData.pageDIc.find(page);
    const std::string pagePath = "content/item" + std::to_string(page);
    engine::Node* element = part(pagePath);
    if (!pageRow || !*pageRow || !element) return;
    int n = 1;
    for (const auto& [id, count] : (*pageRow)->rewardPageDic) {
        if (n > kPageRewardSlots) break;
        const std::string slot = pagePath + "/title/reward" + std::to_string(n);
        // The sprite goes first, because the native size is taken from it; the album's scale then
        // shrinks the icon to fit the slot.
        if (auto* icon = parts().canvas.comp<engine::Image>(mRoot.get(), slot + "icon")) {
            icon->setSprite(rewardIcon(id));
            icon->setNativeSize();
            icon->node()->setLocalScale({flavor_.pageRewardScale, flavor_.pageRewardScale, 1});
        }
        nodes::setText(part(slot + "num"), "", nodes::numbered("", count));
        ++n;
    }
    int have = 0, target = 0;
    // Cells are taken from the content node by position, while their part lists were made for the
    // paths cell0 to cell3. The template must keep these four children first and in that order.
    engine::Node* content = part(pagePath + "/title/content");
    for (int i = 0; i < kPageCells && page * kPageCells + i < Parts::kCells; ++i) {
        const auto* it = (*pageRow)->ItemDatas.find(i);
        if (!it || !*it || !content || static_cast<size_t>(i) >= content->children().size())
            continue;
        // Item 2 of page 1 is number 1 * 4 + 2 = 6, which indexes both the counts and the cell
        // lists.
        const int number = page * kPageCells + i;
        const auto k = static_cast<size_t>(number);
        const int t = (*it)->targetNum;
        // A count missing from a short list is 0, and a surplus is cut to the target: 5 pieces for
        // a target of 3 count as 3. Without the cap, one overfull item could hide another's
        // shortage in the page total.
        const int h = std::min(k < describeList.size() ? describeList[k] : 0, t);
        have += h;
        target += t;
        showItem(parts().cells[k], content->children()[static_cast<size_t>(i)], number, h, t, **it);
    }
    Collection& album = Collection::Instance();
    // Only a page still collecting (state 0) may become ready (1). Without that test a redraw
    // would make a claimed page claimable again. The state is read anew afterwards because this
    // call may have just changed it.
    if (have == target && album.isGetTwoReward(page) == 0) album.RefreshPage(page, 1);
    const int state = album.isGetTwoReward(page);
    // State 1 shows the button, state 0 the counter, and a claimed page neither.
    nodes::setActive(part(pagePath + "/btn_collect"), "", state == 1);
    nodes::setActive(part(pagePath + "/allprogress"), "", state == 0);
    if (state == 0)
        nodes::setText(part(pagePath + "/allprogress"), "",
                       std::to_string(have) + "/" + std::to_string(target));
    if (state == 1)
        nodes::onTap(part(pagePath + "/btn_collect"), "", [this, page] { claimPage(page); });
}

// Expects have already capped at target, as SetPageData passes it; the tick tests for equality and
// would stay off for a larger count. The "_s" sprite stands for an unfinished item.
void AlbumWindow::showItem(const PartList& parts, engine::Node* cell, int number, int have,
                           int target, const CollectionActivityItemData& item) {
    parts.setText(cell, kCount, std::to_string(have) + "/" + std::to_string(target));
    parts.setActive(cell, kDone, have == target);
    const bool done = have >= target;
    if (!flavor_.pets) {
        parts.setSprite(cell, kPicture, done ? item.icon_collection : item.icon_collection + "_s");
        return;
    }
    // A pet plays its own animation, dozing until it is complete.
    engine::Node* pet = parts.at(cell, kPet);
    nodes::setSprite(pet, "", done ? item.icon_collection : item.icon_collection + "_s");
    // Animation names count from 1: item 2 loops "3_1" until complete, then "3". The name and data
    // path are compared first, so a redraw does not restart an animation that is already playing.
    if (auto* anim = pet ? pet->getComponent<engine::SkeletonAnimation>() : nullptr) {
        if (anim->dataPath != "SpintAnimaton/Dogs/dog") anim->setDataPath("SpintAnimaton/Dogs/dog");
        const std::string name = std::to_string(number + 1) + (done ? "" : "_1");
        if (anim->currentAnimation(0) != name) anim->setAnimation(0, name, true);
    }
}

// Draws an item number without paying or saving anything. The list holds a single number, and it
// is 0 also when there was nothing to pick, so 0 alone does not prove that item 0 was drawn.
std::vector<int> AlbumWindow::RandomRate(int page) {
    const AlbumBook book(mData);
    const CollectionActivityData* row = book.round(page);
    const int top = row ? AlbumBook::largestRate(*row) : 0;
    return {book.pick(page, engine::Random::range(0, top)).value_or(0)};
}

// Opens a box of round r. By the time openBox returns Opened, the cost and the new piece are
// saved, so everything after the switch is only show, and closing the window midway loses nothing.
void AlbumWindow::keyBox(int r) {
    Collection& album = Collection::Instance();
    send(std::string(flavor_.events) + "_r" + std::to_string(album.curLevel) + "make_tap");
    const AlbumBook book(mData);
    int picked = 0;
    switch (book.openBox(r, picked)) {
        case AlbumBook::Open::AllCollected:
            toast("You have get all items");
            return;
        case AlbumBook::Open::NotEnough:
            toast("Oops, lack of items! Time to start Bingos!");
            return;
        case AlbumBook::Open::Opened:
            break;
    }
    auto* box = parts().canvas.comp<engine::Button>(mRoot.get(), "content/bottom/box");
    // Blocks further taps while the show runs. The refusals above return before this point, so
    // they never leave the button disabled.
    if (box) box->interactable = false;
    if (auto* anim =
            parts().canvas.comp<engine::SkeletonAnimation>(mRoot.get(), "content/bottom/box"))
        anim->setAnimation(0, "1", false);
    // The piece count drops at once, while the item's own count waits for the redraw at the end of
    // FlyPuzzle.
    nodes::setText(part("content/alldescribe/text_alldescribe"), "",
                   std::to_string(Collection::GetDebrisNum()));
    engine::Ref<AlbumWindow> self(this);
    startRoutine(actionDelay(0.2f, [self, picked, r] {
        if (self) self->FlyPuzzle(picked, r);
    }));
    // FlyPuzzle starts at 0.2 s and redraws 1.1 s later, at about 1.3 s, so the button comes back
    // at 1.86 s with its tap action already renewed.
    startRoutine(actionDelay(1.86f, [self] {
        if (!self) return;
        if (auto* b =
                self->parts().canvas.comp<engine::Button>(self->mRoot.get(), "content/bottom/box"))
            b->interactable = true;
    }));
}

// Sends three trails from the box to the item that got the piece, then redraws. idx is the item
// number within the round, and page is the round to redraw.
void AlbumWindow::FlyPuzzle(int idx, int page) {
    engine::Node* root = mRoot.get();
    engine::Node* box = part("content/bottom/box");
    engine::Node* content =
        part(idx <= 3 ? "content/item0/title/content" : "content/item1/title/content");
    // Item 6 lies on the second page, at child 6 - 4 = 2.
    const size_t k = static_cast<size_t>(idx <= 3 ? idx : idx - 4);
    if (!box || !content || k >= content->children().size()) return;
    engine::Node* cell = content->children()[k];
    const engine::Vec3 from = box->position();
    const engine::Vec3 to = cell->position();
    for (int i = 0; i < 3; ++i) {
        engine::Node* trail = engine::Templates::instantiate("Prefabs/tuowei", root);
        if (!trail) continue;
        trail->setPosition(from);
        // Integer division gives 0, 0 and 1, so the third trail bends through a midpoint range
        // shifted by one unit.
        const float g = static_cast<float>(i / 2);
        const engine::Vec3 mid{engine::Random::range(to.x + g, from.x + g),
                               engine::Random::range(to.y - 1 + g, from.y + 1 + g), 0};
        engine::Ref<engine::Node> ref(trail);
        engine::Ref<engine::Node> rootRef(root);
        // A flight takes at most 1.0 s, so all the trails have landed before the redraw at 1.1 s.
        // The callback checks its Refs because the trail or the window's root may be destroyed
        // during the flight.
        engine::Tweens::path(trail, {from, mid, to}, engine::Random::range(0.5f, 1.0f), 10)
            .onComplete([ref, rootRef, to] {
                if (engine::Node* t = ref.get()) t->destroy();
                engine::Node* r = rootRef.get();
                engine::Node* fx =
                    r ? engine::Templates::instantiate("Prefabs/effect/building_unlock_effect", r)
                      : nullptr;
                if (!fx) return;
                fx->setPosition(to);
                fx->setLocalScale({0.8f, 0.8f, 1});
                fx->destroy(1.5f);
            });
    }
    engine::Ref<AlbumWindow> self(this);
    startRoutine(actionDelay(1.1f, [self, page] {
        if (self) self->SetCollection(page);
    }));
}

// Claims a page of the current round. The reward row must be looked up first: JudgePage below may
// raise curLevel, and the same lookup would then find the next round's page.
void AlbumWindow::claimPage(int page) {
    const AlbumBook book(mData);
    const CollectionActivityData* row = book.round(Collection::Instance().curLevel);
    const auto* pageRow = row ? row->pageDIc.find(page) : nullptr;
    if (!pageRow || !*pageRow) return;
    engine::Ref<AlbumWindow> self(this);
    UI_GeneralRewardWindow::showBeerDialog(
        rewardMap((*pageRow)->rewardPageDic),
        [self] {
            if (self) self->payRoundReward();
        },
        false, true);
    book.claimPage(page);
    // Sets the flags that the dialog's callback reads in payRoundReward, and redraws with the page
    // claimed or the next round in place.
    JudgePage();
}

// Shows the round's reward after a page reward, or does nothing when the claim did not finish a
// round.
void AlbumWindow::payRoundReward() {
    if (!showAllReward) return;
    const int cur = Collection::Instance().curLevel;
    // JudgePage has already moved an ordinary round on, so the finished one is curLevel - 1. After
    // round 0, curLevel is 1 and paid is 0, logged as "_r1_reward_tap". The final round does not
    // move, so there curLevel itself is paid.
    const int paid = isTeshu ? cur : cur - 1;
    const AlbumBook book(mData);
    const CollectionActivityData* row = book.round(paid);
    // Lowered before the dialog opens, so one finished round is handled once.
    showAllReward = false;
    if (!row) return;
    send(std::string(flavor_.events) + "_r" + std::to_string(paid + 1) + "_reward_tap");
    UI_GeneralRewardWnd2::showDialog(rewardMap(row->rewardDic), nullptr, false, true);
}

void AlbumWindow::toast(const std::string& text) {
    zub::UI::BaseUI::ShowToast(engine::RectTransform::of(mRoot.get()), text, 1, 1, 1, 1,
                               "Sprite/img_toastbg", 20);
}

// closeact is optional and runs while the window still exists, before its node is destroyed.
void AlbumWindow::closeWindow() {
    if (closeact) closeact();
    node()->destroy();
}

// The arguments are taken by value so that the coroutine keeps its own copies; references would
// dangle once the caller returned.
engine::Routine AlbumWindow::actionDelay(float delay, std::function<void()> ua) {
    co_await engine::WaitSeconds{delay};
    if (ua) ua();
}
