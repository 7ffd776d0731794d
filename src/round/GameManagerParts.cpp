// The parts the round looks up by path from its node ("Canvas" of the round's scene), beside the
// ones its scene binds to its fields; a test resolves them against the scene.
#include "core/Parts.h"

namespace {

const PartList kParts("GameManager", "Scenes/Game", "Canvas",
                      {"RankingList", "bg_allballs", "boardMask", "btnBack", "end_anima",
                       "itemProg", "itemProg/bruyEffect", "itemProg/btn_auto", "itemProg/itembg",
                       "lasyBingoBg", "lasyBingoBg/endGame", "spine_gold", "tip_falg", "btnOption",
                       "message/bg/btnClose", "itemProg/iconBg"});

}  // namespace
