// Offer windows show a picture of what they sell, not one gift box for every offer.

#include <set>
#include <string>

#include "core/GameData.h"
#include "engine/ui/Image.h"
#include "lobby/LobbyFixture.h"
#include "shop/OfferWindow.h"

namespace {

// Compares offerPicture with the shipped reward table: the picture has to be the icon of the
// reward paired with the offer, and its sprite must have a known size.
class OfferPictureTest : public LobbyTest {};

TEST_F(OfferPictureTest, EachOfferShowsWhatItGivesFirst) {
    struct Case {
        int shopId;
        int firstReward;
    };
    // Offers 136 and 59 both give reward 11 first, so four cases leave three different pictures in
    // the set.
    std::set<std::string> pictures;
    for (Case c : {Case{136, 11}, Case{135, 12}, Case{134, 13}, Case{59, 11}}) {
        SCOPED_TRACE(c.shopId);
        const std::string picture = OfferWindow::offerPicture(c.shopId);
        EXPECT_EQ(picture, GameData::mRewardTable.at(c.firstReward).icon);
        EXPECT_TRUE(engine::Image::spriteSize(picture).has_value()) << picture;
        pictures.insert(picture);
    }
    EXPECT_EQ(pictures.size(), 3u) << "coins, chips and power-up packs look apart";
    EXPECT_EQ(OfferWindow::offerPicture(-1), "");
}

}  // namespace
