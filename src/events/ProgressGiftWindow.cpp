#include "events/ProgressGiftWindow.h"

#include "core/Global.h"
#include "engine/base/Culture.h"

std::string ProgressGiftWindow::description() const {
    return std::string(pointsName()) + " collected: " + engine::culture::formatInt(points());
}

void ProgressGiftWindow::closed() {
    Global::isOpenUIPanel = false;
    if (mCloseCallBack) mCloseCallBack();
}
