// Items buried under cells: the free-cell choice, burying with its trail, the start power-ups,
// and what each kind gives when its cell is daubed (the bomb daubs its neighbours).

#include <algorithm>
#include <string>

#include "core/AudioManager.h"
#include "core/GameData.h"
#include "core/Global.h"
#include "core/Nodes.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/base/Random.h"
#include "engine/template/Templates.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/ActiveEventManager.h"
#include "player/PlayerData.h"
#include "round/BuriedItems.h"
#include "round/GameManager.h"

namespace {

constexpr const char* kTrail = "Prefabs/tuowei";
constexpr const char* kUseItem = "Prefabs/animation/useItem";
using buriedItems::kBomb;
using buriedItems::kChest;
using buriedItems::kCoinBag;
using buriedItems::kEventPiece;
using buriedItems::kInstantBingo;
using buriedItems::kNone;

// The picture of a buried item; the coin bag's is number 5.
std::string markerSprite(int kind) {
    return "Sprite/Item/itembg_" + std::to_string(kind == kCoinBag ? 5 : kind);
}

// Plays a one-shot effect from a template under parent at a world position; it goes when done.
engine::Node* playOnce(const char* prefab, engine::Node* parent, engine::Vec3 at,
                       const char* animation) {
    engine::Node* fx = parent ? engine::Templates::instantiate(prefab, parent) : nullptr;
    if (!fx) return nullptr;
    fx->setPosition(at);
    auto* anim = fx->getComponent<engine::SkeletonAnimation>();
    if (!anim) {
        fx->destroy(1);
        return fx;
    }
    anim->setAnimation(0, animation, false);
    nodes::destroyWhenDone(anim);
    return fx;
}

}  // namespace

int GameManager::buriedKind(CellRef c) const {
    if (c.board < 0 || c.board >= static_cast<int>(mCards.size())) return kNone;
    return buriedItems::kindAt(mCards[static_cast<size_t>(c.board)], c.col, c.row);
}

std::optional<GameManager::CellRef> GameManager::chooseAvilibleSlot(
    int board, const std::vector<CellRef>& ignores, bool isBruy) const {
    if (board < 0 || board >= static_cast<int>(mCards.size())) return std::nullopt;
    return buriedItems::chooseSlot(engine::Random::global(), mCards[static_cast<size_t>(board)],
                                   board, Global::mCurGameMode, ignores, isBruy);
}

void GameManager::flyTrail(engine::Vec3 from, engine::Vec3 to, std::function<void()> arrive) {
    const float seconds = engine::Random::range(0.5f, 1.0f);
    const float midX = engine::Random::range(std::min(from.x, to.x), std::max(from.x, to.x));
    const float midY =
        engine::Random::range(std::min(to.y - 1, from.y + 1), std::max(to.y - 1, from.y + 1));
    engine::Node* holder = mCanvas ? mCanvas->node() : node();
    engine::Node* trail = engine::Templates::instantiate(kTrail, holder);
    if (!trail) {
        if (arrive) delayCall(seconds, std::move(arrive));
        return;
    }
    trail->setPosition(from);
    engine::Ref<engine::Node> ref(trail);
    engine::Tweens::path(trail, {from, {midX, midY, 0}, to}, seconds, 10)
        .setOwner(this)
        .onComplete([ref, arrive = std::move(arrive)] {
            if (engine::Node* t = ref.get()) t->destroy();
            if (arrive) arrive();
        });
}

void GameManager::layItem(int kind, CellRef trs, const std::string& sprite) {
    if (trs.board < 0 || trs.board >= static_cast<int>(mCards.size())) return;
    CardState& state = mCards[static_cast<size_t>(trs.board)];
    const size_t c = static_cast<size_t>(BingoCard::cell(trs.col, trs.row));
    // Two buries that chose the same cell before either landed: the later one takes it.
    if (engine::Node* old = state.buriedMarker[c].get()) old->destroy();
    buriedItems::lay(state, trs.col, trs.row, kind);
    state.buriedMarker[c].reset();
    engine::Node* cell = cellNode(trs.board, trs.col, trs.row);
    engine::Node* marker =
        cell && mItemImage ? engine::Templates::clone(mItemImage.get(), cell) : nullptr;
    if (!marker) return;
    marker->setActive(true);
    marker->setAsFirstSibling();
    marker->setLocalPosition({0, 0, 0});
    marker->setLocalScale({1, 1, 1});
    nodes::setSprite(marker, sprite.empty() ? markerSprite(kind) : sprite);
    nodes::setActive(marker, "Text", false);
    state.buriedMarker[c] = marker;
}

void GameManager::buryItems(int idx, CellRef trs) {
    engine::Node* icon = meterPart("iconBg");
    engine::Node* cell = cellNode(trs.board, trs.col, trs.row);
    const engine::Vec3 from = icon ? icon->position() : engine::Vec3{};
    const engine::Vec3 to = cell ? cell->position() : from;
    flyTrail(from, to, [this, idx, trs] {
        if (!mIsBruyItem) {
            mIsBruyItem = true;
            layItem(idx, trs);
            return;
        }
        engine::Node* c = cellNode(trs.board, trs.col, trs.row);
        engine::Node* fx = c ? engine::Templates::instantiate(kUseItem, c) : nullptr;
        auto* anim = fx ? fx->getComponent<engine::SkeletonAnimation>() : nullptr;
        if (!anim) {
            if (fx) fx->destroy();
            layItem(idx, trs);
            return;
        }
        fx->setLocalPosition({0, 0, 0});
        anim->setAnimation(0, "item_" + std::to_string(idx), false);
        engine::Ref<engine::Node> ref(fx);
        anim->addCompleteListener([this, ref, idx, trs](const std::string&) {
            if (engine::Node* f = ref.get()) f->destroy();
            layItem(idx, trs);
        });
    });
}

void GameManager::startUseRandomItem() {
    useItem(1, true);
    if (Global::mCurFightLevel < 100) useItem(2, true);
}

void GameManager::uncoverFlyOff(engine::Node* item) {
    if (!item) return;
    item->setParent(node(), true);
    item->setAsLastSibling();
    engine::Tweens::moveBy(item, {0, 50, 0}, 0.5f);
    item->destroy(0.5f);
}

void GameManager::activeItem(CellRef trs) {
    if (trs.board < 0 || trs.board >= static_cast<int>(mCards.size())) return;
    CardState& state = mCards[static_cast<size_t>(trs.board)];
    const size_t c = static_cast<size_t>(BingoCard::cell(trs.col, trs.row));
    const int kind = buriedItems::take(state, trs.col, trs.row);
    if (kind == kNone) return;
    engine::Node* item = state.buriedMarker[c].get();
    state.buriedMarker[c].reset();
    if (item) {
        engine::Tweens::kill(item, true);
        item->setAsLastSibling();
    }
    AudioManager::playAudio("se_item_" + std::to_string(kind));
    auto* picture = item ? item->getComponent<engine::Image>() : nullptr;
    const engine::Vec3 at = item ? item->position() : engine::Vec3{};
    auto reveal = [&](const char* prefab, const std::string& label) {
        playOnce(prefab, item, at, "1");
        if (picture) picture->setEnabled(false);
        if (engine::Node* text = item ? item->find("Text") : nullptr) {
            text->setActive(true);
            nodes::setText(item, "Text", label);
        }
    };
    switch (kind) {
        case kCoinBag: {
            AudioManager::playAudio("se_item_1" + std::to_string(kind));
            const int amount = buriedItems::coinBagAmount(engine::Random::global());
            reveal("Prefabs/animation/activeGold", nodes::numbered("x", amount));
            buriedItems::collect(usedItemBouns, kind, amount);
            break;
        }
        case kChest:
            AudioManager::playAudio("se_item_2" + std::to_string(kind));
            reveal("Prefabs/animation/activeBox", "x 1");
            buriedItems::collect(usedItemBouns, kind, 0);
            break;
        case kBomb: {
            AudioManager::playAudio("se_item_1" + std::to_string(kind));
            startRoutine(bombEffectDelay(1, trs));
            if (picture) picture->setEnabled(false);
            engine::Node* fx =
                engine::Templates::instantiate("Prefabs/animation/activeBomb", cardNode(trs.board));
            if (auto* anim = fx ? fx->getComponent<engine::SkeletonAnimation>() : nullptr) {
                fx->setPosition(at);
                anim->setAnimation(0, "standby4", false);
                engine::Ref<engine::Node> ref(fx);
                auto stage = std::make_shared<int>(0);
                anim->addCompleteListener([ref, anim, stage](const std::string&) {
                    engine::Node* f = ref.get();
                    if (!f) return;
                    if ((*stage)++ == 0) {
                        anim->restart();
                        anim->setAnimation(0, "bang", false);
                        AudioManager::playAudio("bomb");
                        return;
                    }
                    f->destroy();
                });
            } else if (fx) {
                fx->destroy();
            }
            return;  // the bomb stays on its cell, without its picture
        }
        case kInstantBingo: {
            AudioManager::playAudio("se_item_4" + std::to_string(kind));
            ++mCanBingo[static_cast<size_t>(trs.board)];
            playBingoAnimation(trs.board);
            startRoutine(DelayPlayChipAni(trs.board));
            break;
        }
        case kEventPiece: {
            if (const ActiveEvent* event =
                    ActiveEventManager::getActiveEvent(ActiveEventManager::curActive);
                event && picture) {
                const auto* ui = GameData::mActiveEventUIData.find(event->dataid);
                if (ui && *ui) picture->sprite = (*ui)->m_gameItemIcon;
            }
            ++PlayerData::m_tradePuzzle;
            ++ActionPuzzleCount;
            break;
        }
        default:
            break;
    }
    uncoverFlyOff(item);
}

engine::Routine GameManager::bombEffectDelay(float t, CellRef trs) {
    co_await engine::WaitSeconds{t};
    for (const CellRef& n : buriedItems::bombNeighbours(trs)) {
        forceCell(n.board, n.col, n.row);
        clickCell(n.board, n.col, n.row);
    }
}
