/*
 * Lays out the power-up panel and animates what a pack adds to it. The fill step first moves
 * retired stock to its replacements, then builds lines by grade and remembers the panel, the grade
 * contents and the caller's part lists. The later steps work from those remembered references, so
 * fill has to run before effect or refresh shows anything. Lines are addressed by position: kLines
 * has to agree with the order in which fill creates them from the reward rows.
 */
#include "shop/ShopPowerUps.h"

#include <string>

#include "core/GameData.h"
#include "core/Nodes.h"
#include "core/Parts.h"
#include "engine/scene/Component.h"
#include "engine/template/Templates.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "player/PlayerData.h"

namespace {

constexpr float kLineHeight = 73;
constexpr float kFlashGap = 0.3f;
constexpr double kRefreshDelay = 0.6;

// The line of each power-up within its grade.
const std::map<int, int> kLines[3] = {
    {{4, 0}, {5, 1}},
    {{8, 0}, {9, 1}, {3, 2}},
    {{0, 0}, {2, 1}, {1, 2}},
};
const char* const kGroups[3] = {"epicBg/content", "rareBg/content", "commonBg/content"};
const char* const kFlashes[3] = {"epicBg/titleBg/anime", "rareBg/titleBg/anime",
                                 "commonBg/titleBg/anime"};
const int kGradeRows[3] = {13, 14, 15};

// Power-ups 4 to 6 are epic, those below 3 common, the rest rare.
int gradeOf(int id) {
    return id >= 4 && id <= 6 ? 0 : id < 3 ? 2 : 1;
}

bool itemId(int id) {
    return id >= 0 && id < static_cast<int>(PlayerData::mItemNum.size());
}

// The text starts 4.5 units below its line's origin, rises to 4.5 above in half a second, then is
// made transparent and put back so that the next gain starts from the same place.
void floatGain(const PartList& parts, engine::Node* line, int n, engine::Component* owner) {
    engine::Node* fade = parts.at(line, "fadeText");
    auto* t = fade ? fade->getComponent<engine::Text>() : nullptr;
    if (!t) return;
    std::string gain = "+";
    gain += std::to_string(n);
    t->text = gain;
    t->color.a = 1;
    fade->setLocalPosition({0, -4.5f, 0});
    // The line can be destroyed while the tween runs, so the callback holds a reference it can
    // test rather than the raw pointer.
    engine::Ref<engine::Node> ref(fade);
    engine::Tweens::moveLocal(fade, {0, 4.5f, 0}, 0.5f).setOwner(owner).onComplete([ref] {
        engine::Node* f = ref.get();
        if (!f) return;
        if (auto* text = f->getComponent<engine::Text>()) text->color.a = 0;
        f->setLocalPosition({0, -4.5f, 0});
    });
}

void flashTitle(engine::Node* flashNode, float delay, engine::Component* owner) {
    engine::Ref<engine::Node> flash(flashNode);
    owner->delayCall(delay, [flash] {
        engine::Node* f = flash.get();
        auto* img = f ? f->getComponent<engine::Image>() : nullptr;
        if (!img) return;
        f->setActive(true);
        img->color.a = 1;
        engine::Tweens::fade(img, 0.0f, 0.6f).onComplete([flash] {
            if (flash) flash->setActive(false);
        });
    });
}

}  // namespace

std::vector<std::string_view> ShopPowerUps::panelPaths() {
    return {kGroups[0], kGroups[1], kGroups[2], kFlashes[0], kFlashes[1], kFlashes[2]};
}

std::vector<std::string_view> ShopPowerUps::linePaths() {
    return {"icon", "Text", "numBg/Text", "fadeText"};
}

void ShopPowerUps::count(const std::string& itemids, bool stopAtGap, Counts& out) {
    size_t from = 0;
    while (from < itemids.size()) {
        const size_t comma = itemids.find(',', from);
        // Without a further comma the length is npos minus from, which substr cuts to the rest of
        // the text.
        const std::string piece = itemids.substr(from, comma - from);
        from = comma == std::string::npos ? itemids.size() : comma + 1;
        int id = -1;
        // At most four digits reach stoi, so it can neither throw nor overflow; any other piece
        // keeps -1 and is handled as a gap.
        if (!piece.empty() && piece.size() <= 4 &&
            piece.find_first_not_of("0123456789") == std::string::npos)
            id = std::stoi(piece);
        const reward* r = GameData::mRewardTable.find(id);
        if (id < 0 || !r || r->canuse == -1) {
            if (stopAtGap) return;
            continue;
        }
        const int g = gradeOf(id);
        const auto line = kLines[g].find(id);
        if (line != kLines[g].end()) ++out[g][line->second];
    }
}

void ShopPowerUps::fill(engine::Node* panel, const PartList& panelParts,
                        const std::string& linePath, const PartList& lineParts,
                        const std::string& iconPrefix, const std::string& iconSuffix) {
    panel_ = engine::Ref<engine::Node>(panel);
    panelParts_ = &panelParts;
    lineParts_ = &lineParts;
    auto& stock = PlayerData::mItemNum;
    // A retired power-up's stock goes to the one that took its place before any line shows it.
    for (int g = 0; g < 3; ++g) {
        const reward* row = GameData::mRewardTable.find(kGradeRows[g]);
        if (!row || !row->sheetIndex) continue;
        for (int id : *row->sheetIndex) {
            const reward* r = GameData::mRewardTable.find(id);
            if (!r || !itemId(id) || r->canuse != -1) continue;
            // An entry naming itself as its replacement is left alone: adding and then clearing
            // the same slot would wipe its stock. Clearing the old slot also keeps a second fill
            // from moving the same stock twice.
            if (itemId(r->exchange) && r->exchange != id) {
                stock[static_cast<size_t>(r->exchange)] += stock[static_cast<size_t>(id)];
                stock[static_cast<size_t>(id)] = 0;
            }
        }
    }
    for (int g = 0; g < 3; ++g) {
        engine::Node* content = panelParts.at(panel, kGroups[g]);
        contents_[g] = engine::Ref<engine::Node>(content);
        const reward* row = GameData::mRewardTable.find(kGradeRows[g]);
        if (!content || !row || !row->sheetIndex) continue;
        int line = 0;
        for (int id : *row->sheetIndex) {
            const reward* r = GameData::mRewardTable.find(id);
            if (!r || !itemId(id) || r->canuse == -1) continue;
            engine::Node* n = engine::Templates::instantiate(linePath, content);
            if (!n) continue;
            n->setName(std::to_string(id));
            // The first line sits at y 73, the second at 0, the third at -73; line counts only the
            // lines really created, so skipped ids leave no hole.
            if (auto* rt = engine::RectTransform::of(n))
                rt->setAnchoredPosition({0, kLineHeight - kLineHeight * static_cast<float>(line)});
            lineParts.setSprite(n, "icon", iconPrefix + std::to_string(id) + iconSuffix);
            lineParts.setText(n, "Text", r->name);
            lineParts.setText(n, "numBg/Text", std::to_string(stock[static_cast<size_t>(id)]));
            ++line;
        }
    }
}

void ShopPowerUps::effect(const std::string& itemids, bool stopAtGap, engine::Component* owner) {
    Counts counts;
    count(itemids, stopAtGap, counts);
    float delay = 0;
    for (int g = 0; g < 3; ++g) {
        engine::Node* content = contents_[g].get();
        if (counts[g].empty() || !content) continue;
        flashTitle(panelParts_->at(panel_.get(), kFlashes[g]), delay, owner);
        // Only a grade that flashes takes a turn: with epic and common gains alone, common starts
        // at 0.3 s, not 0.6.
        delay += kFlashGap;
        for (auto [line, n] : counts[g])
            if (line < content->childCount())
                floatGain(*lineParts_, content->child(line), n, owner);
    }
    const ShopPowerUps* self = this;
    engine::Ref<engine::Component> ref(owner);
    // The callback tests only the owner, so this object has to live at least as long as that
    // component.
    owner->delayCall(kRefreshDelay, [self, ref] {
        if (ref) self->refresh();
    });
}

void ShopPowerUps::refresh() const {
    for (int g = 0; g < 3; ++g) {
        engine::Node* content = contents_[g].get();
        if (!content) continue;
        for (auto [id, line] : kLines[g])
            if (line < content->childCount())
                lineParts_->setText(content->child(line), "numBg/Text",
                                    std::to_string(PlayerData::mItemNum[static_cast<size_t>(id)]));
    }
}
