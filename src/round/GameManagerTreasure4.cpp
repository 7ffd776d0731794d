// Treasure mode 4 in the round: a find pops on its cell, opens into pieces that drop into the
// card's treasure display, and the card's bar counts the points up to 20.

#include <memory>
#include <string>

#include "core/Global.h"
#include "core/Nodes.h"
#include "core/freeDropInUI.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/base/Random.h"
#include "engine/tween/Ease.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "round/GameManager.h"
#include "round/TreasureModeGameData4.h"

namespace {

constexpr float kPopSeconds = 0.4f;
constexpr float kIconScale = 0.66f;
constexpr float kPieceScale = 0.67f;
const engine::Vec2 kGravity{0, -2000};
const engine::Vec2 kFloor{-9999, -150};

// Pieces drift towards the middle of the card.
int drift(int col) {
    if (col < 2) return 1;
    if (col == 2) return 0;
    return -1;
}

engine::Node* pictureAt(const char* name, engine::Node* frame, engine::Node* cell,
                        const std::string& sprite, float scale) {
    engine::Node* n = nodes::picture(name, frame, sprite);
    n->setPosition(cell->position());
    n->setLocalScale({scale, scale, scale});
    return n;
}

}  // namespace

void GameManager::showMode4Find(int iconIndex, int boardId, int colId, int rowId) {
    engine::Node* frame = cardNode(boardId);
    engine::Node* cell = cellNode(boardId, colId, rowId);
    const NewModeConfig* row = treasureRow();
    if (!frame || !cell || !row) {
        refreshMode4Bar(boardId);
        return;
    }
    engine::Node* icon =
        pictureAt("collect_Icon", frame, cell, row->m_icons[static_cast<size_t>(iconIndex)], 0);
    engine::Ref<engine::Node> iconRef(icon), cellRef(cell);
    engine::Tweens::scale(icon, kIconScale, kPopSeconds)
        .setEase(engine::Ease::OutBack)
        .setOwner(this)
        .onComplete([this, iconIndex, boardId, colId, iconRef, cellRef] {
            const NewModeConfig* r = treasureRow();
            const int pieces = !r               ? 0
                               : iconIndex == 0 ? 1
                                                : static_cast<int>(r->m_openIcons.size());
            if (pieces == 0 || r->m_openIcons.empty() || !cellRef) {
                // A row without opened pieces still counts the find on the bar.
                if (engine::Node* i = iconRef.get()) i->destroy();
                refreshMode4Bar(boardId);
                return;
            }
            // The first piece of the find to land refreshes the bar.
            auto barDone = std::make_shared<bool>(false);
            for (int i = 1; i <= pieces; ++i)
                dropMode4Piece(boardId, colId, cellRef.get(), i, iconIndex != 0, iconRef, barDone);
        });
}

void GameManager::dropMode4Piece(int boardId, int colId, engine::Node* from, int piece,
                                 bool manyPieces, engine::Ref<engine::Node> icon,
                                 std::shared_ptr<bool> barDone) {
    engine::Node* frame = cardNode(boardId);
    const NewModeConfig* row = treasureRow();
    if (!frame || !row || row->m_openIcons.empty()) return;
    const auto& sprites = row->m_openIcons;
    const std::string& sprite =
        sprites[static_cast<size_t>(engine::Random::range(0, static_cast<int>(sprites.size())))];
    engine::Node* p = pictureAt("open_Icon", frame, from, sprite, kPieceScale);
    const int d = drift(colId);
    const engine::Vec2 speed = manyPieces ? engine::Vec2{d * 200.0f, 200.0f + 100.0f * (piece - 1)}
                                          : engine::Vec2{d * 250.0f, 200.0f};
    freeDropInUI* drop = freeDropInUI::create(p, kGravity, kFloor, speed, 0);
    engine::Ref<engine::Node> pieceRef(p);
    const std::string target = "treasure4_pos/eff_" + std::to_string(piece);
    drop->m_DropCallback = [this, boardId, pieceRef, icon, target, barDone] {
        engine::Node* landed = pieceRef.get();
        if (!landed || landed->destroyRequested()) return;  // later contacts are ignored
        engine::Node* f = cardNode(boardId);
        if (engine::Node* eff = f ? f->find(target) : nullptr) {
            const engine::Vec3 at = eff->localPosition();
            eff->setLocalPosition({landed->localPosition().x, at.y, at.z});
            if (auto* anim = eff->getComponent<engine::SkeletonAnimation>())
                anim->setAnimation(0, "animation", false);
        }
        landed->destroy();
        if (engine::Node* i = icon.get()) i->destroy();
        if (!*barDone) {
            *barDone = true;
            refreshMode4Bar(boardId);
        }
    };
}

void GameManager::refreshMode4Bar(int boardId) {
    auto* game = dynamic_cast<TreasureModeGameData4*>(mNewModeGame.get());
    engine::Node* frame = cardNode(boardId);
    auto* slider = nodes::comp<engine::Slider>(frame, "treasure4_Slider");
    if (!game || !slider) return;
    const int n = game->getSingleBoardItemnum(boardId);
    const float full = static_cast<float>(game->m_bingoCount);
    slider->setValue(static_cast<float>(n) / full);
    auto* text = nodes::comp<engine::Text>(slider->node(), "Text");
    int before = 0;
    if (text) {
        const std::string& shown = text->text;
        const size_t slash = shown.find('/');
        try {
            before = std::stoi(shown.substr(0, slash));
        } catch (const std::exception&) {
            before = 0;  // a label that is no count yet starts from 0
        }
    }
    playAnimTxt(slider, before, n);
    if (text) text->text = std::to_string(n) + "/" + std::to_string(game->m_bingoCount);
}

void GameManager::playAnimTxt(engine::Slider* slider, int from, int to) {
    if (!slider) return;
    auto* game = dynamic_cast<TreasureModeGameData4*>(mNewModeGame.get());
    const float full = game ? static_cast<float>(game->m_bingoCount) : 20.0f;
    engine::Ref<engine::Slider> ref(slider);
    engine::Tweens::value<float>(slider, static_cast<float>(from), static_cast<float>(to), 0,
                                 [ref, full](float v) {
                                     if (auto* s = ref.get()) s->setValue(v / full);
                                 })
        .setOwner(this);
}
