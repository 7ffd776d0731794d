#pragma once

#include "core/BroadcastCenter.h"
#include "core/GameData.h"
#include "core/GameLoader.h"
#include "core/Global.h"
#include "core/Hooks.h"

namespace testsupport {

// The table store, the message bus, the loader's hooks and what a load sets in Global, as before
// any load.
inline void clearLoadedState() {
    GameData::clearAll();
    zub::BroadcastCenter::clearAllBroadCasts();
    StartupHooks::createSdkObject = nullptr;
    zub::Common::GameLoader::useIosShop = false;
    Global::m_initRes = false;
    Global::mMaxLevel = 0;
    Global::m_newGameIdDic.clear();
}

}  // namespace testsupport
