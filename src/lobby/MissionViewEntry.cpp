// The lobby's ways into a round: a city of the map and the featured-mode side panel both open the
// card chooser, clear the lobby for it and give it the lobby's reactions to its showing and
// closing.

#include <string>

#include "core/AudioManager.h"
#include "core/GameData.h"
#include "core/Global.h"
#include "core/Nodes.h"
#include "core/Parts.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "lobby/LobbyOffers.h"
#include "lobby/MissionView.h"
#include "lobby/UI_ChooseCard.h"
#include "lobby/UI_Entrances.h"
#include "player/NativeMethd.h"
#include "player/PlayerData.h"

using namespace nodes;

namespace {

// The card chooser over the lobby, while it is open.
constexpr const char* kChooser = "UI_ChooseCard(Clone)";
const PartList kChooserParts("MissionView chooser", UI_ChooseCard::kTemplate, "",
                             {"Btn_changeTipState/Text"});

// The room's backdrop behind the chooser. It covers the map but not the title bar and the
// buttons the lobby keeps while the chooser is open.
void showBackdrop(MissionView& lobby, int32_t uiResource) {
    engine::Node* mask = lobby.part("UI_Choose/ChooseCardMask");
    if (!mask) return;
    if (engine::Node* map = lobby.part("UI_Choose/scrollView"))
        mask->setSiblingIndex(map->siblingIndex() + 1);
    const auto* found = GameData::mUIResourceDic.find(uiResource);
    if (auto* img = mask->getComponent<engine::Image>()) {
        if (found && *found) img->setSprite("Sprite/UI/Common/" + (*found)->bg);
        img->color = engine::Color::white();
    }
    mask->setActive(true);
}

void slideChooser(MissionView& lobby, float y) {
    if (auto* rt = engine::RectTransform::of(at(lobby.node(), kChooser)))
        engine::Tweens::anchorPosY(rt, y, 0.7f).setEase(engine::Ease::OutBack);
}

// While the chooser shows its cards the lobby keeps its title bar and a reduced set of buttons.
void chooserLayout(MissionView& lobby) {
    lobby.ischange = true;
    for (engine::Node* n :
         {lobby.m_activeEventIcon.get(), lobby.m_tasks.get(), lobby.m_bingoPassBtn.get()})
        if (n) n->setParent(lobby.mCLeftPart.get());
    if (engine::Node* week = lobby.part("UI_Choose/key_week"))
        lobby.m_weekPos = {week->localPosition().x, week->localPosition().y};
    if (engine::Node* week = lobby.m_weekBtn.get()) week->setParent(lobby.mCRightPart.get());
    for (engine::Node* n : {lobby.m_newGameBtn.get(), lobby.mLeftPart.get(), lobby.mRightPart.get(),
                            lobby.mOption.get(), lobby.mBtnLabor.get(), lobby.mFbGroupBtn.get(),
                            lobby.mBtnEaster2023.get()})
        if (n) n->setActive(false);
    lobby.showCBtns(true);
    lobby.showBtns(true);
}

// The chooser's close: the buttons leave, then come back in the lobby's own layout.
void closeToLobby(MissionView& lobby) {
    lobby.hideBtns(true);
    lobby.hideCBtns(true);
    engine::Ref<MissionView> ref(&lobby);
    lobby.excuteDelay(0.5f, [ref] {
        if (!ref) return;
        // Back above the buttons, where the lobby uses it to hold touches while they slide.
        if (engine::Node* mask = ref->part("UI_Choose/ChooseCardMask")) mask->setAsLastSibling();
        ref->laterHide();
    });
}

}  // namespace

void MissionView::keyChooseCard(int city) {
    if (Global::isOpenUIPanel || Global::isOpenCard) return;
    if (mTeachPanel) mTeachPanel->destroy();
    mTeachPanel = {};
    if (mWelcomePanel) mWelcomePanel->destroy();
    mWelcomePanel = {};
    const levelData* row = GameData::mLevelData.find(city);
    if (!row) return;
    if (!lobbyOffers::roomOpen(PlayerData::mLevel, row->mLevel)) {
        showWelcome(" Sorry, This island will unlock at level " + std::to_string(row->mLevel), city,
                    nullptr, nullptr, true);
        return;
    }
    hideBtns(city >= 2);
    hideCBtns(city >= 2);
    Global::isOpenCard = true;
    AudioManager::playAudio("se_click");
    Global::mCurFightLevel = city;
    UI_ChooseCard* chooser = UI_ChooseCard::showDialog(node(), city);
    if (!chooser) {
        Global::isOpenCard = false;
        return laterHide();
    }
    if (m_airShipAds) m_airShipAds->setActive(false);
    if (mFbGroupBtn) mFbGroupBtn->setActive(false);
    showBackdrop(*this, row->cardType);

    m_hidePanel = [this] { slideChooser(*this, 780); };
    m_showPanel = [this] {
        kChooserParts.setText(at(node(), kChooser), "Btn_changeTipState/Text",
                              UI_ChooseCard::tipCountText());
        slideChooser(*this, 0);
    };
    chooser->m_btnChange = [this] { chooserLayout(*this); };
    chooser->m_closeCallBack = [this] {
        closeToLobby(*this);
        if (Global::m_isFromSettle && m_airShipAds) m_airShipAds->setActive(true);
    };
}

void MissionView::keyModeEntrance(int idx) {
    AudioManager::playAudio("se_click");
    if (Global::isOpenUIPanel) return;
    NativeMethd::onEvent("mapto_featured_tap", "param,1");
    const int* firstRoom = Global::m_newGameIdDic.find(0);
    const levelData* row = firstRoom ? GameData::mLevelData.find(*firstRoom) : nullptr;
    if (!row) return;
    if (!lobbyOffers::roomOpen(PlayerData::mLevel, row->mLevel)) {
        showWelcome(" This will open at level " + std::to_string(row->mLevel), 0, nullptr, nullptr,
                    true);
        return;
    }
    Global::isOpenUIPanel = true;
    UI_Entrances* panel = UI_Entrances::showDialog(node(), idx);
    if (!panel) {
        Global::isOpenUIPanel = false;
        return;
    }
    panel->m_panelopen = [this] {
        Global::isOpenCard = true;
        const levelData* room = GameData::mLevelData.find(Global::mCurFightLevel);
        const NewModeConfig* mode =
            room && room->m_newModeData
                ? room->m_newModeData->find(Global::getDataIdByModeId(Global::mCurGameMode))
                : nullptr;
        if (mode) showBackdrop(*this, mode->cardType);
        auto* chooser = comp<UI_ChooseCard>(node(), kChooser);
        if (!chooser) return;
        chooser->m_btnChange = [this] { chooserLayout(*this); };
        chooser->m_closeCallBack = [this] { closeToLobby(*this); };
    };
    hideBtns(true);
    hideCBtns(true);
    m_hidePanel = [this] { slideChooser(*this, 780); };
    m_showPanel = [this] { slideChooser(*this, 0); };
    panel->m_closeCallback = [this] {
        if (!Global::isOpenCard) showBtns(true);
        Global::isOpenUIPanel = false;
    };
}
