/*
 * Finds the room's badge and ranking list under the owner's node and drives them with texts,
 * sprites and tweens. part() is the way in for both drawing methods and gives null without an
 * owner, so they show nothing before bind. The pulse is the one animation that outlives a call
 * under control: the caller holds it and passes it in by reference. A rival's entry, once added,
 * runs on its own tweens.
 */
#include "round/RivalBoard.h"

#include <string>

#include "core/GameData.h"
#include "core/Nodes.h"
#include "core/Parts.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/template/Templates.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

namespace {

constexpr const char* kBadge = "lasyBingoBg";
constexpr const char* kCount = "lasyBingoBg/lastBingo";
constexpr const char* kList = "RankingList";
constexpr const char* kEntry = "RankingList/bg_rank";
const PartList kParts("RivalBoard", "Scenes/Game", "Canvas", {kBadge, kCount, kList, kEntry});
// A rival's entry, a copy of the list's hidden one.
constexpr const char* kEntrySpine = "spine";
constexpr const char* kEntryFace = "person";
constexpr const char* kEntryRank = "rank";
constexpr const char* kEntryRankText = "rank/rankText";
constexpr const char* kEntryName = "name";
const PartList kEntryParts("RivalBoard entry", "Scenes/Game", "Canvas/RankingList/bg_rank",
                           {kEntrySpine, kEntryFace, kEntryRank, kEntryRankText, kEntryName});

// In 8-bit channels this is 255, 59, 13: 59 / 255 is 0.2314 and 13 / 255 is 0.0510.
const engine::Color kRedCount{1, 0.23137255f, 0.050980393f, 1};
constexpr int kRedCountSize = 46;

}  // namespace

engine::Node* RivalBoard::part(const char* path) const {
    engine::Node* root = owner_ ? owner_->node() : nullptr;
    return root ? kParts.at(root, path) : nullptr;
}

void RivalBoard::showCount(int left, bool alarm, engine::Sequence& pulse) const {
    engine::Node* badge = part(kBadge);
    engine::Node* countNode = badge ? part(kCount) : nullptr;
    auto* count = countNode ? countNode->getComponent<engine::Text>() : nullptr;
    if (count) count->text = std::to_string(left);
    if (!alarm || !count) return;
    count->color = kRedCount;
    count->fontSize = kRedCountSize;
    // One pulse runs from the first red refresh on; a shake starts when none is running.
    if (!pulse.isActive()) {
        engine::Node* text = count->node();
        pulse = engine::Tweens::sequence();
        // One beat lasts 1.2 s, 0.6 s up and 0.6 s down; ending at scale 1.0 lets the loops join
        // without a jump.
        pulse.append(engine::Tweens::scale(text, 1.15f, 0.6f))
            .append(engine::Tweens::scale(text, 1.0f, 0.6f))
            .setLoops(1000000);
    }
    // The shake takes 4 * 0.05 = 0.2 s and ends at angle 0, so the badge rests upright; this test
    // keeps a quick second refresh from stacking another on it.
    if (badge && !engine::Tweens::isTweening(badge)) {
        engine::Sequence shake = engine::Tweens::sequence();
        for (float angle : {-10.0f, 0.0f, 10.0f, 0.0f})
            shake.append(engine::Tweens::rotateZ(badge, angle, 0.05f));
    }
}

void RivalBoard::addRival(int rank, int rankPicture, roundEnd::RivalLook look) const {
    engine::Node* list = part(kList);
    engine::Node* tpl = list ? part(kEntry) : nullptr;
    if (!tpl) return;
    engine::Node* entry = engine::Templates::clone(tpl, list);
    if (!entry) return;
    entry->setActive(true);
    entry->setLocalScale({0.5f, 0.5f, 1});
    if (auto* spine = kEntryParts.comp<engine::SkeletonAnimation>(entry, kEntrySpine)) {
        spine->initialize();
        spine->setAnimation(0, "2", false);
    }
    kEntryParts.setSprite(entry, kEntryFace, "Sprite/UI/Person/head_" + std::to_string(look.face));
    // The name has a fixed 0 before the number, which suits the single digits of
    // roundEnd::rankPicture: rank 12 shows ranking_09 beside the text 12.
    kEntryParts.setSprite(entry, kEntryRank, "Sprite/Game/ranking_0" + std::to_string(rankPicture));
    kEntryParts.setText(entry, kEntryRankText, std::to_string(rank));
    if (look.name >= 0 && !GameData::mRobotNameDic.empty()) {
        // An id the table lacks takes the first entry's name, which exists since the table is not
        // empty here; with name -1 the template's text stays.
        const std::string* name = GameData::mRobotNameDic.find(look.name);
        kEntryParts.setText(entry, kEntryName,
                            name ? *name : GameData::mRobotNameDic.entryAt(0).second);
    }
    engine::Tweens::scale(entry, 1.0f, 0.5f);
    auto* rt = engine::RectTransform::of(entry);
    if (!rt) return;
    rt->setAnchoredPosition({0, 35});
    // The rise ends 0.8 s later, when the entry may already be gone, so the callback asks the Ref
    // rather than keeping the raw pointer.
    engine::Ref<engine::Node> ref(entry);
    engine::Tweens::anchorPosY(rt, 170, 0.8f).onComplete([ref] {
        engine::Node* e = ref.get();
        if (!e) return;
        if (auto* group = e->getComponent<engine::CanvasGroup>())
            engine::Tweens::fade(group, 0, 0.8f).setDelay(0.5f);
        // 1.3 s is the fade's delay of 0.5 s plus its 0.8 s, so the entry goes just as it has
        // faded out.
        e->destroy(1.3f);
    });
}
