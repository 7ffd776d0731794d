#include "round/RoundEnd.h"

namespace roundEnd {

void check(RoundEnd& e, int roomBingosLeft, bool treasureCardsDone) {
    if (e.over) return;
    if (roomBingosLeft <= 0 || treasureCardsDone) e.over = true;
}

bool rivalCalls(int& roomBingosLeft) {
    if (roomBingosLeft <= 0) {
        roomBingosLeft = 0;
        return false;
    }
    --roomBingosLeft;
    return true;
}

void takeRoomBingo(int& roomBingosLeft) {
    if (roomBingosLeft > 0) --roomBingosLeft;
}

bool perfect(int missed, int bingos) {
    return missed == 0 && bingos != 0;
}

bool offersDaubAlert(int missed, bool alertInUse, bool boughtToday) {
    return missed >= 3 && !alertInUse && !boughtToday;
}

}  // namespace roundEnd
