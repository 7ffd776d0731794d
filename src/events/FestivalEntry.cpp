/*
 * Finds the card price, checks that a round can start, takes the chips and asks for the scene
 * "Game". In start() the checks that can refuse come first, so a refusal leaves the globals and
 * the player's data as they were; past them the globals, the payment and the charge are all in
 * place before the scene load.
 */
#include "events/FestivalEntry.h"

#include "core/GameData.h"
#include "core/Global.h"
#include "engine/scene/Engine.h"
#include "engine/template/Templates.h"
#include "player/NativeMethd.h"
#include "player/PlayerData.h"
#include "player/RoundCharge.h"

int32_t FestivalEntry::cardPrice() {
    const levelData* room = GameData::mLevelData.find(kRoom);
    if (!room || !room->m_newModeData) return -1;
    for (const auto& [key, mode] : *room->m_newModeData)
        if (mode.m_mode == GameMode_treasure1) return mode.mPrice;
    return -1;
}

void FestivalEntry::chooseRoom() {
    Global::mCurFightLevel = kRoom;
    Global::mCurGameMode = GameMode_treasure1;
}

FestivalEntry::Start FestivalEntry::start(int32_t cards) {
    if (cards != 1 && cards != 2 && cards != 4) return Start::NoChoice;
    if (Global::mIsKeyChooseCard) return Start::Busy;
    const int32_t price = cardPrice();
    if (price < 0 || !engine::Templates::dataSceneBuilds("Game")) return Start::NoRound;
    // Multiplied in 64 bits, so a large price cannot overflow before it is compared; 4 cards at
    // 500 need 2000 chips.
    const int64_t total = int64_t{cards} * price;
    if (PlayerData::Chip() < total) return Start::NotEnoughChips;
    // Set until the round starts, which clears it: a second tap meanwhile pays nothing.
    Global::mIsKeyChooseCard = true;
    chooseRoom();
    PlayerData::addCardNum(cards, false);
    PlayerData::addChip(-static_cast<int32_t>(total), true);
    RoundCharge::take(static_cast<int32_t>(total), false);  // back if the round cannot set up
    Global::mBoradNum = cards;
    NativeMethd::onEvent("event1_go_tap", "param,1");
    engine::SceneManager::loadScene("Game");
    return Start::Started;
}
