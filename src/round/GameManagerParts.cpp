// The parts the round looks up by path from its node ("Canvas" of the round's scene), beside the
// ones its scene binds to its fields; a test resolves them against the scene.
#include "core/Parts.h"
#include "round/GameManager.h"

namespace {

const PartList kParts("GameManager", "Scenes/Game", "Canvas",
                      {"ballMask", "bg", "bg_Allball", "bg_allballs", "boardMask", "btnBack",
                       "btn_change", "buyMessage", "clickEffect_sp_2", "closeAllballs", "itemProg",
                       "itemProg/btn_auto", "lasyBingoBg", "openAllballs", "overProgress", "readGo",
                       "tip_falg"});

}  // namespace

const PartList& GameManager::parts() {
    return kParts;
}

engine::Node* GameManager::part(std::string_view path) const {
    return kParts.at(node(), path);
}

void GameManager::showPart(std::string_view path, bool shown) const {
    if (engine::Node* n = part(path)) n->setActive(shown);
}
