/*
 * Joins the album's table of rounds with the piece counts and page states that Collection keeps
 * for the player. Opening a box weighs the draw over the unfinished items, stores the piece and
 * then takes the debris. A page's state goes from 0 to 1 when its items are complete and to 2 when
 * its reward is claimed. Once both pages are at 2, judgePage moves the album to the next round or
 * reports the final one.
 */
#include "events/AlbumBook.h"

#include <algorithm>

#include "engine/base/Random.h"
#include "player/Collection.h"
#include "player/PlayerData.h"

const CollectionActivityData* AlbumBook::round(int r) const {
    const auto* found = rounds_.find(r);
    return found && *found ? found->get() : nullptr;
}

const CollectionActivityItemData* AlbumBook::item(int r, int number) const {
    const CollectionActivityData* row = round(r);
    // Items are numbered 0 to 7 across two pages of four: number 6 is place 2 on page 1.
    if (!row || number < 0 || number > 7) return nullptr;
    const auto* page = row->pageDIc.find(number / 4);
    if (!page || !*page) return nullptr;
    const auto* it = (*page)->ItemDatas.find(number % 4);
    return it && *it ? it->get() : nullptr;
}

int AlbumBook::boxCost(int r) const {
    const CollectionActivityData* row = round(r);
    return row ? row->openBoxCostDic.get(r, 0) : 0;
}

AlbumBook::Item AlbumBook::itemState(int r, int number) const {
    const CollectionActivityItemData* it = item(r, number);
    if (!it) return {};
    const std::vector<int32_t>* counts = Collection::Instance().getDescribeNum(r);
    // The counts may be absent or shorter than the item number, which reads as no pieces. Surplus
    // pieces are cut to the target below, so they cannot make up for another item in pageTotals.
    int have = counts && static_cast<size_t>(number) < counts->size()
                   ? (*counts)[static_cast<size_t>(number)]
                   : 0;
    return {std::min(have, it->targetNum), it->targetNum};
}

std::pair<int, int> AlbumBook::pageTotals(int r, int page) const {
    int have = 0, target = 0;
    for (int i = 0; i < 4; ++i) {
        const Item s = itemState(r, page * 4 + i);
        have += s.have;
        target += s.target;
    }
    return {have, target};
}

void AlbumBook::refreshPageState(int r, int page) const {
    const auto [have, target] = pageTotals(r, page);
    Collection& album = Collection::Instance();
    // Only state 0 moves on, so a page whose reward was already claimed is not offered again.
    if (have == target && album.isGetTwoReward(page) == 0) album.RefreshPage(page, 1);
}

std::vector<std::pair<int, const CollectionActivityItemData*>> AlbumBook::sortedItems(int r) const {
    std::vector<std::pair<int, const CollectionActivityItemData*>> items;
    for (int k = 0; k < 8; ++k)
        if (const CollectionActivityItemData* it = item(r, k)) items.emplace_back(k, it);
    // The sort is stable, so items of equal rate stay in number order and pick gives the same
    // result for the same roll.
    std::stable_sort(items.begin(), items.end(),
                     [](const auto& a, const auto& b) { return a.second->rate < b.second->rate; });
    return items;
}

int AlbumBook::largestRate(const CollectionActivityData& row) {
    int most = 0;
    for (const auto& [p, page] : row.pageDIc)
        if (page)
            for (const auto& [i, it] : page->ItemDatas)
                if (it) most = std::max(most, it->rate);
    return most;
}

std::optional<int> AlbumBook::pick(int r, int roll) const {
    // Item k of the sorted thresholds c takes the draws c(k-1) < a <= c(k) (item 0 from 0 on);
    // the draws of finished items go to the unfinished ones in proportion, so every box gives
    // a piece while the odds between unfinished items stay as the table sets them.
    const auto items = sortedItems(r);
    if (items.empty()) return std::nullopt;
    const int top = items.back().second->rate;
    std::vector<std::pair<int, int>> open;  // item number, draws it takes
    int total = 0, below = -1;
    for (size_t k = 0; k < items.size(); ++k) {
        // Draws run from 0 to top - 1. Rates 10, 30 and 60 give spans of 11, 20 and 29 draws, 60
        // in all.
        const int upper = std::min(items[k].second->rate, top - 1);
        const int span = std::max(0, upper - below);
        // This moves on for finished items too, before they are skipped; otherwise the next item
        // would take over their draws.
        below = std::max(below, upper);
        if (itemState(r, items[k].first).have >= items[k].second->targetNum) continue;
        open.emplace_back(items[k].first, span > 0 ? span : 0);
        total += span;
    }
    if (open.empty()) return std::nullopt;
    // An unfinished item can have no draws of its own: with two items of rate 10 the first takes
    // all ten, and once it is finished the second is given directly.
    if (total <= 0) return open.front().first;
    // The roll is shrunk to the draws still open. With rates 10, 30, 60 and the second item
    // finished, total is 40; roll 30 becomes 30 * 40 / 60 = 20, past the first 11, so the third
    // item is picked.
    const long long scaled =
        top > 0 ? static_cast<long long>(std::clamp(roll, 0, top - 1)) * total / top : 0;
    long long acc = 0;
    for (const auto& [number, span] : open) {
        acc += span;
        if (scaled < acc) return number;
    }
    return open.back().first;
}

AlbumBook::Open AlbumBook::openBox(int r, int& picked) const {
    Collection& album = Collection::Instance();
    if (album.isGetTwoReward(0) >= 1 && album.isGetTwoReward(1) >= 1) return Open::AllCollected;
    const int cost = boxCost(r);
    if (Collection::GetDebrisNum() < cost) return Open::NotEnough;
    const CollectionActivityData* row = round(r);
    const int top = row ? largestRate(*row) : 0;
    const std::optional<int> chosen = pick(r, engine::Random::range(0, top));
    const CollectionActivityItemData* it = chosen ? item(r, *chosen) : nullptr;
    if (!it || !album.AddSuiPian(r, {*chosen}, it->targetNum)) return Open::AllCollected;
    // Debris is taken after the piece has been stored, so a refused piece costs nothing; picked is
    // set in that case alone.
    Collection::AddDebris(-cost);
    picked = *chosen;
    return Open::Opened;
}

void AlbumBook::claimPage(int page) const {
    Collection::Instance().RefreshPage(page, 2);
    PlayerData::saveToFile();
}

AlbumBook::RoundCheck AlbumBook::judgePage() const {
    Collection& album = Collection::Instance();
    RoundCheck check;
    if (album.isGetTwoReward(0) != 2 || album.isGetTwoReward(1) != 2) return check;
    if (album.curLevel >= roundCount() - 1) {
        check.rewardDue = check.finalRound = true;
        return check;
    }
    // Both states return to 0, or the new round would pass the check above at once. The final
    // round leaves them at 2 and curLevel as it is.
    album.RefreshPage(0, 0);
    album.RefreshPage(1, 0);
    album.curLevel += 1;
    check.rewardDue = true;
    return check;
}
