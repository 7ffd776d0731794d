// Every window built so far, drawn offscreen from its shipped template with the shipped art:
// pictures are the art pipeline's (not placeholders) and every text fits its rectangle.
// BINGO_LOOK_DIR=folder writes each screenshot there to look at.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/DesktopHostUi.h"
#include "core/GameData.h"
#include "core/GameLoader.h"
#include "core/ShopTables.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/base/Random.h"
#include "engine/base/Resources.h"
#include "engine/host/HostUi.h"
#include "engine/sdl/OffscreenTarget.h"
#include "engine/sdl/PlaceholderColor.h"
#include "engine/template/Templates.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "events/ActiveEventManager.h"
#include "events/UI_BlackFridayGift.h"
#include "events/UI_Easter2023Gift.h"
#include "events/UI_IndependenceGift.h"
#include "events/UI_JourneyGift.h"
#include "events/UI_LimitHoliday.h"
#include "events/UI_PassBundle.h"
#include "events/UI_SummerGift.h"
#include "events/UI_ThanksGift.h"
#include "events/UI_WeekendGift.h"
#include "events/UI_activeEventPopUp.h"
#include "events/UI_christmas2022Gift.h"
#include "events/ui_chrismasgift.h"
#include "events/ui_collection.h"
#include "events/ui_collectionPet.h"
#include "lobby/LobbyTestSupport.h"
#include "lobby/MissionView.h"
#include "lobby/PersonView.h"
#include "lobby/RateView.h"
#include "lobby/UI_ChooseCard.h"
#include "lobby/UI_Notice.h"
#include "lobby/UI_collectPanel.h"
#include "player/AdsReward.h"
#include "player/Collection.h"
#include "player/LevelManager.h"
#include "player/MessageDialog.h"
#include "player/PlayerData.h"
#include "player/UI_AdsTipPanel.h"
#include "player/UI_facebookWish.h"
#include "rewards/SlotMachineView.h"
#include "rewards/UI_GeneralRewardWindow.h"
#include "shop/OfferPanel.h"
#include "shop/UI_CommonGiftWnd.h"
#include "shop/UI_JackPotVip.h"
#include "shop/UI_MonthBonus.h"
#include "shop/UI_MonthFund.h"
#include "shop/UI_StpatricksdayGift.h"
#include "shop/UI_labordaygift.h"
#include "shop/UI_summer2023.h"
#include "shop/ui_giftDialog.h"
#include "shop/ui_laborDay.h"
#include "shop/ui_luckscale.h"
#include "support/LookSupport.h"

using engine::Node;

namespace {

// One window to check. The cases are brace-initialised by position, so the order of these members
// matters. The last two have defaults, and an entry that has no containment pairs simply stops
// after its pictures.
struct LookCase {
    // Serves as the failure trace, as the name given to the drawing and as the suffix of the
    // test's name. Googletest therefore needs it to be unique and made only of letters, digits and
    // underscores.
    const char* name;
    // Receives the fixture's canvas and may destroy it. The node it returns need not be a scene
    // root: it is the base of all the paths below, and only texts under it are checked. Null means
    // that the window did not open, which fails the case.
    std::function<Node*(Node* canvas)> open;  // the window's root
    // Each path must lead to a node with an Image that lies on the screen. The colour at its
    // centre must be neither the sprite's placeholder colour nor the renderer's background.
    std::vector<const char*> pictures;        // paths below the root drawn with real art
    // (element, container): the element's rectangle lies within the container's
    std::vector<std::pair<const char*, const char*>> inside = {};
    // When false, only the contrast check is left out; the texts still have to fit their
    // rectangles.
    bool legible = true;  // every text without an outline stands out from what is behind it
};

Node* fromTemplate(const char* path, Node* parent = nullptr) {
    return engine::Templates::instantiate(path, parent);
}

// The shipped tables and a new player's state, for windows opened without a scene root.
void loadTables() {
    // With the flag set, neither the tables nor the player file is read again. Most helpers call
    // this before they write PlayerData, because a load that came afterwards could replace the
    // values they had just set.
    if (Global::m_initRes) return;
    zub::Common::GameLoader::initData();
    PlayerData::loadFromFile();
}

// Goes through all the roots without stopping at the first match, so the last one of that name
// wins. A root whose destruction was requested can still be in the list and is passed over.
// Returns null when none is left.
Node* lastRootNamed(std::string_view name) {
    Node* found = nullptr;
    for (Node* r : engine::Engine::get().roots())
        if (r->name() == name && !r->destroyRequested()) found = r;
    return found;
}

// Searches only the roots that this load returned. The fixture has a root named "Canvas" too, and
// a search through all the engine's roots could pick up that one. Null when the scene has no such
// root.
Node* sceneCanvas(const char* scene) {
    Node* canvas = nullptr;
    for (Node* r : engine::Templates::loadSceneFile(scene))
        if (r->name() == "Canvas") canvas = r;
    return canvas;
}

// Advances the engine in fixed steps of 1/64 s, a value that binary floating point holds exactly.
// The number of steps is cut down to a whole one: 0.1 s gives 6 steps (6.4 cut), 2.6 s gives 166,
// and anything under 1/64 s gives none.
void frames(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 64); ++i) engine::Engine::get().step(1.0 / 64);
}

// The title once its notice is accepted and the account choice is on screen.
Node* titleAfterTheNotice() {
    Node* canvas = sceneCanvas("Scenes/Conver");
    if (!canvas) return nullptr;
    frames(0.1);
    // Accepts through the button's own click, so whatever is bound to the button runs as it would
    // for a player. If the canvas holds no notice, the wait below simply goes on.
    if (auto* notice = canvas->getComponentInChildren<UI_Notice>()) notice->mAcceptButton->click();
    frames(2.6);
    return canvas;
}

// Looks at direct children only, not deeper. It serves windows whose opening call hands back no
// node, so they have to be found by their clone name. As with the roots, the last match that is
// not being destroyed wins.
Node* lastChildNamed(Node* parent, std::string_view name) {
    Node* found = nullptr;
    for (Node* c : parent->children())
        if (c->name() == name && !c->destroyRequested()) found = c;
    return found;
}

// The lobby of a returning player at level 12 with four cities, without its guides.
MissionView* returningLobby(Node* canvas) {
    // The lobby scene brings its own "Canvas", so the fixture's one goes. Callers must not use the
    // node they passed in after this call, which is why overLobby hands its callback nothing but
    // the view.
    canvas->destroy();
    Node* lobby = nullptr;
    for (Node* r : engine::Templates::loadSceneFile("Scenes/Mission"))
        if (r->name() == "Canvas") lobby = r;
    // One step lets the lobby start before its state is changed. Player values written earlier
    // could be overwritten by what the start-up does.
    engine::Engine::get().step(1.0 / 64);
    auto* view = lobby ? lobby->getComponent<MissionView>() : nullptr;
    // Null travels up through overLobby and chooserOf to the test, where the assertion on the root
    // reports it.
    if (!view) return nullptr;
    // The lobby started as a new player's: its greeting flight stops here.
    engine::Tweens::kill(view->mPlane.get(), false);
    if (view->mMask) view->mMask->setActive(false);
    // These flags are global, so a greeting that has already begun, or an earlier case in the same
    // process, could leave them set.
    Global::isOpenCard = Global::isOpenUIPanel = false;
    PlayerData::mTeachGame2 = false;
    PlayerData::mTeach = false;
    PlayerData::mIsTeachNewMode = true;
    PlayerData::mLevel = 12;
    PlayerData::mTipTimes = 3;
    // Adds cities 0 to 3, and mCityCount below has to agree with that number. The view is
    // refreshed only after all these fields are written, so that it shows the finished state
    // rather than a mixture.
    for (int c = 0; c < 4; ++c) LevelManager::addLevel(c);
    PlayerData::mCityCount = 4;
    view->updateLevelInfo();
    view->showBtns(false);
    view->focusMission(1);
    // 40 steps are 0.625 s, time for the lobby to settle before a window is opened over it.
    for (int i = 0; i < 40; ++i) engine::Engine::get().step(1.0 / 64);
    return view;
}

// The first round of an album event's rows with these pieces per item, and a few pieces held.
void albumOf(int kind, std::vector<int32_t> pieces) {
    // The rows are emptied before the parser fills the same container, and the counts held by the
    // Collection singleton are dropped as well, so nothing from another album remains. The pieces
    // are then stored by position: with {2, 1, 0, 3} the first item has 2 pieces and the third has
    // none.
    GameData::mCollectionActivityData.clear();
    zub::Common::GameLoader::ParserCollectionActivityData(GameData::mCollectionActivityData, kind);
    Collection::Instance().ClearData();
    Collection::Instance().getDescribeNum(0);
    *Collection::Instance().getDescribeNum(0) = std::move(pieces);
    PlayerData::m_tradePuzzle = 12;
}

// A window opened over that lobby; none without the lobby.
std::function<Node*(Node*)> overLobby(std::function<Node*(MissionView*)> open) {
    // The callback is moved into the returned function, which then owns it, so the case table can
    // keep it after this call has returned. Since the callback runs only with a lobby, its body
    // may use the view without a null check. Nothing is opened when the table is built, only when
    // the test calls the result.
    return [open = std::move(open)](Node* canvas) -> Node* {
        MissionView* view = returningLobby(canvas);
        return view ? open(view) : nullptr;
    };
}

// The first city's island panel over the shipped tables.
UI_collectPanel* islandPanel(Node* canvas) {
    // The tables and the player file come first, because reading the file after addLevel could
    // drop the city again. A panel that failed to open comes back as null, and both callers check
    // for that.
    loadTables();
    LevelManager::addLevel(0);
    UI_collectPanel* panel = UI_collectPanel::showDialog(0, canvas);
    if (panel) panel->init();
    return panel;
}

// The card chooser of a city, opened from the lobby.
Node* chooserOf(Node* canvas, int city, bool chooseNormal) {
    MissionView* view = returningLobby(canvas);
    if (!view) return nullptr;
    // Goes through the lobby's own handler and then looks the chooser up by its clone name, since
    // the call gives no window back.
    view->keyChooseCard(city);
    Node* chooser = view->node()->find("UI_ChooseCard(Clone)");
    if (chooser && chooseNormal) {
        // 64 steps are one second, which lets the chooser open before its mode is picked.
        for (int i = 0; i < 64; ++i) engine::Engine::get().step(1.0 / 64);
        chooser->getComponent<UI_ChooseCard>()->keyNormalMode();
    }
    // Returns the lobby, not the chooser. The paths of these cases therefore begin with
    // "UI_ChooseCard(Clone)", a chooser that did not open fails at the first of them, and the
    // lobby's own active texts are checked along with the chooser's.
    return view->node();
}

// The parts of a progress gift that show real pictures, below its "Canvas/Panel".
std::vector<const char*> giftPictures(bool badge) {
    // One list serves all the progress gifts, so their templates have to keep the same node names.
    // The item under row1 is a clone made at run time, so finding it also shows that the rows were
    // filled.
    std::vector<const char*> out = {"bg",
                                    "bg/img_progressBg",
                                    "bg/img_progressBg/img_totalVal",
                                    "bg/img_progressBg/steps/step0/icon",
                                    "bg/content/row0/btn_buy",
                                    "bg/content/row2/btn_buy",
                                    "bg/content/row1/reward/increaseGiftItem(Clone)/icon",
                                    "bg/btn_exit"};
    // Only the independence and Black Friday gifts pass true, the two whose panels are expected to
    // have this node.
    if (badge) out.push_back("bg/img_bg/img_val");
    return out;
}

// A progress gift over the shipped tables with these points, the first milestones claimed.
template <class Gift, class Arg>
Node* progressGift(Arg arg, int32_t* points, int32_t value, int claimed, int32_t* mask) {
    // Loading comes before the points and claims are written, since it also reads the player file
    // and could replace them. The window is opened last, when the state it is to show is complete.
    loadTables();
    *points = value;
    // Marks milestones 0 to claimed - 1. With a mask the bits are added to those already there, so
    // 3 claimed gives 0b111 from an empty mask. Without one the flags shared by several gifts are
    // used, and claimed must not exceed their number.
    for (int p = 0; p < claimed; ++p) {
        if (mask)
            *mask |= 1 << p;
        else
            PlayerData::m_increaseReceiveState[static_cast<size_t>(p)] = true;
    }
    // Any gift class fits whose static showDialog accepts the argument and returns a pointer to
    // something with a node. The argument is a plain number for some gifts and an ActiveEvent for
    // others, and the compiler deduces which.
    Gift* w = Gift::showDialog(arg);
    return w ? w->node()->find("Canvas/Panel") : nullptr;
}

// Only the id and the kind differ between the event gifts; the remaining arguments are the same
// for each of them. The two numbers are independent: one case pairs id 30 with kind 10, another id
// 23 with kind 3.
ActiveEvent eventOfKind(int id, int kind) {
    return ActiveEvent(id, 2, 4, 3, true, 100, kind);
}

// An offer of the gift window over the shipped tables, as its panel's parent's root.
Node* giftOffer(int shopId) {
    loadTables();
    UI_CommonGiftWnd* w = UI_CommonGiftWnd::showDialog(shopId);
    return w ? w->node()->find("Canvas/Panel") : nullptr;
}

// A small offer panel over the shipped tables, as its backdrop "Panel".
Node* offerPanel(OfferPanel* panel) {
    // Accepts the common base class, so the result of each small offer's show function can be
    // passed straight in. A null panel stays null and fails the test at its root assertion.
    return panel ? panel->node()->find("Panel") : nullptr;
}

// The bingo pass over the shipped steps after this many bingos, the first steps' free rewards
// claimed, with or without the pass.
Node* bingoPass(int bingos, bool taken) {
    loadTables();
    PlayerData::t_DaubBingos = bingos;
    // Bits 1 and 2 are set and bit 0 is clear. These masks count from bit 1, unlike those filled
    // by progressGift, which start at bit 0.
    PlayerData::mFreePassBundle = 0b110;
    if (taken) {
        // The purchase and the claimed paid step are recorded before the window opens. The case
        // without the pass expects a lock on the paid item, so the two states have to be told
        // apart by then.
        PlayerData::setBuyShopItem(32);
        PlayerData::mPayPassBundle = 0b10;
    }
    UI_PassBundle* w = UI_PassBundle::showDialog();
    return w ? w->node()->find("Canvas/Panel") : nullptr;
}

// The beer festival over the shipped rows with some beers made and ingredients held, with or
// without the festival pack.
Node* beerFestival(bool pack) {
    loadTables();
    PlayerData::m_beerMakeNum = 6;
    // Only the fifth amount depends on the pack: 153 with it and 0 without. The first four are the
    // same in both cases, so the two drawings can be compared.
    PlayerData::m_canMakeBeerItem = {3, 5, 2, 7, pack ? 153 : 0};
    PlayerData::m_freeReceiveState = 0b110;
    if (pack) {
        PlayerData::setBuyShopItem(36);
        // Like the free mask above, this one starts at bit 1, so 0b10 marks a single paid reward.
        PlayerData::m_payReceiveState = 0b10;
    }
    UI_LimitHoliday* w = UI_LimitHoliday::showDialog();
    return w ? w->node()->find("Canvas/Panel/Bg") : nullptr;
}

// Builds the whole table anew on every call: when the tests are registered, for each test's name
// and inside each test. Building it must stay free of engine work, so everything that opens a
// window sits inside a function that only the test runs. The paths are string literals and so stay
// valid after the table is gone.
std::vector<LookCase> cases() {
    return {
        {"logo_scene", [](Node*) { return sceneCanvas("Scenes/Logo"); }, {"Background", "mark"}},
        {"title_account_panel",
         [](Node*) { return titleAfterTheNotice(); },
         {"Background", "title", "panel_account/btn_fb", "panel_account/btn_guest",
          "panel_account/btn_fb/icon"}},
        {"title_tap",
         [](Node*) {
             // The account is set before the scene loads, so that the title comes up with its tap
             // prompt instead of the account choice.
             PlayerData::mAccountType = "facebook";
             PlayerData::mAccountId = "u-look";
             PlayerData::mAccountName = "Ann";
             Node* canvas = titleAfterTheNotice();
             // PlayerData is static, so an id left here could turn a later title case in the same
             // process into this one. By now the title has been built.
             PlayerData::mAccountId.clear();
             return canvas;
         },
         {"title", "tap"}},
        {"notice",
         [](Node* canvas) {
             UI_Notice* n = UI_Notice::showDialog(canvas);
             return n ? n->node() : nullptr;
         },
         {"bg", "bg/card", "bg/icon", "bg/btn_accept"}},
        {"scene_root_quit",
         [](Node*) {
             Node* n = fromTemplate(MianCamera::kQuitTemplate);
             // The template is instantiated directly, without the action that normally brings up
             // the question, so its panel is switched on by hand. Texts in an inactive branch
             // would be passed over by the test.
             if (n) n->find("quitpanel")->setActive(true);
             return n;
         },
         {"quitpanel/bg", "quitpanel/bg/btn_cancel", "quitpanel/bg/btn_ok"}},
        {"scene_root_reward",
         [](Node* canvas) {
             loadTables();
             // The result is looked up under the fixture's canvas because the call gives no window
             // back here. If nothing was opened there, the lookup yields null.
             MianCamera::showReward(1500, 200, -1, 3, nullptr, -1);
             return lastChildNamed(canvas, "UI_Window(Clone)");
         },
         {"bg", "bg/rewards/coin/icon", "bg/rewards/chip/icon", "Button"}},
        {"scene_root_pack",
         [](Node* canvas) {
             loadTables();
             shopItem pack;
             pack.id = 45;
             pack.shopType = 6;
             pack.rewardIds = {0, 1};
             // Paired by position with the ids above: three of reward 0 and two of reward 1. Both
             // lists need the same length.
             pack.rewardNums = {3, 2};
             pack.icon = "Sprite/UI/Shop/libao_03";
             MianCamera::showShopRewardDialog(pack, false);
             return lastChildNamed(canvas, "UI_Window(Clone)");
         },
         {"bg", "bg/rewards/item/icon", "Button"}},
        {"message_box",
         [](Node*) {
             MessageDialog* d = MessageDialog::showDialog(
                 "Sorry, the video is not available. Please try again later.");
             return d ? d->node() : nullptr;
         },
         {"Canvas/buyMessage/bg", "Canvas/buyMessage/bg/bg_2", "Canvas/buyMessage/bg/btnExit"}},
        {"damaged_save_message",
         [](Node*) {
             loadTables();
             {
                 // The inner block closes the stream, and with that writes the text out, before
                 // the file is read again below.
                 std::ofstream out(PlayerData::savePath(), std::ios::binary);
                 out << "not a save";
             }
             // Calls the load directly, since loadTables would return at once now that the tables
             // are there. This read meets the broken file and leaves the notice that the dialog
             // shows.
             PlayerData::loadFromFile();
             MessageDialog* d = MessageDialog::showDialog(PlayerData::damagedFileNotice());
             return d ? d->node() : nullptr;
         },
         {"Canvas/buyMessage/bg", "Canvas/buyMessage/bg/bg_2", "Canvas/buyMessage/bg/btnExit"}},
        {"ad_offer",
         [](Node* canvas) {
             // Adds just the two reward rows that the offer needs instead of loading the shipped
             // tables. Their ids, 11 and 12, have to match those given to Init below, or the offer
             // would have no icons to look up.
             for (auto [id, icon] :
                  {std::pair{11, "Sprite/Item/item_11"}, std::pair{12, "Sprite/Item/item_12"}}) {
                 reward row;
                 row.id = id;
                 row.icon = icon;
                 GameData::mRewardTable.add(id, row);
             }
             Node* n = fromTemplate(UI_AdsTipPanel::kTemplate, canvas);
             if (auto* p = n ? n->getComponent<UI_AdsTipPanel>() : nullptr)
                 p->Init(
                     {{11, 2000}, {12, 5}}, [] {}, [] {}, false);
             return n;
         },
         {"BG", "BG/btn_collect", "BG/btn_exit", "BG/btn_close", "BG/type_2/rewardImg_1"}},
        {"follow_page",
         [](Node*) { return fromTemplate("Prefabs/uiPrefab/UI_facebook"); },
         {"Canvas/Panel/bg", "Canvas/Panel/bg/icon", "Canvas/Panel/bg/btn_connect",
          "Canvas/Panel/bg/btnExit"}},
        {"join_group",
         [](Node*) { return fromTemplate("Prefabs/uiPrefab/UI_faceBookGroup"); },
         {"Canvas/Panel/Bg", "Canvas/Panel/Bg/btn_fb", "Canvas/Panel/Bg/btn_close"}},
        {"fan_goal",
         [](Node*) { return fromTemplate("Prefabs/uiPrefab/UI_facebookWish"); },
         {"Canvas/Panel/Bg", "Canvas/Panel/Bg/img_Bg", "Canvas/Panel/Bg/slider_Progress",
          "Canvas/Panel/Bg/imgGroup_Star/star0", "Canvas/Panel/Bg/btn_Fb"}},
        {"fan_goal_known",
         [](Node*) {
             loadTables();
             PlayerData::m_fbFansCount = 12500;
             PlayerData::m_fbReceiveState.fill(true);  // stages already paid: no reward window
             Node* window = fromTemplate("Prefabs/uiPrefab/UI_facebookWish");
             frames(0.1);
             // Hands the window a reply directly, so the case needs no network. The count differs
             // from the 12500 stored above, so the window passes through an update and not only
             // its first display.
             if (window) window->getComponent<UI_facebookWish>()->getCallBack(1, "count=12800");
             return window;
         },
         {"Canvas/Panel/Bg/img_Bg/rewardGroup/row0/item0/icon",
          "Canvas/Panel/Bg/img_Bg/rewardGroup/row4/item2/icon"}},
        {"quit_confirmation",
         [](Node*) {
             // The host calls in this case and the next two return no node. Each makes a root of
             // its own, which is then found by its clone name.
             engine::HostUi::quitDialog();
             return lastRootNamed("UI_QuitConfirm(Clone)");
         },
         {"Window", "Window/Quit", "Window/Cancel"}},
        {"ad_video",
         [](Node*) {
             engine::HostUi::showAdOverlay("rewarded video", 5);
             return lastRootNamed("UI_AdOverlay(Clone)");
         },
         {"Screen", "Bar"}},
        {"progress",
         [](Node*) {
             engine::HostUi::showProgress("Connecting...");
             return lastRootNamed("UI_HostProgress(Clone)");
         },
         {"Panel", "Panel/Ring"}},
        {"tutorial_overlay",
         [](Node* canvas) {
             Node* n = fromTemplate("Prefabs/TeachPanel2", canvas);
             if (!n) return n;
             n->find("txtbg")->setActive(true);
             n->find("animationCircle")->setActive(true);
             n->find("txtbg/Text")->getComponent<engine::Text>()->text =
                 "Tap the called numbers on your card to daub them!";
             // Loops on track 0, so the figure is still moving in a defined pose when the picture
             // is taken 1.5 s later.
             n->find("txtbg/catRight")
                 ->getComponent<engine::SkeletonAnimation>()
                 ->setAnimation(0, "idle", true);
             return n;
         },
         {"txtbg", "txtbg/title", "animation", "animationCircle"}},
        {"lobby_map",
         [](Node* canvas) {
             canvas->destroy();
             Node* lobby = nullptr;
             for (Node* r : engine::Templates::loadSceneFile("Scenes/Mission"))
                 if (r->name() == "Canvas") lobby = r;
             engine::Engine::get().step(1.0 / 64);
             auto* view = lobby ? lobby->getComponent<MissionView>() : nullptr;
             // The cast gives this return the type Node*. A bare nullptr would have another type
             // than the return at the end, and the lambda's result type could not be deduced.
             if (!view) return static_cast<Node*>(nullptr);
             // A returning player at level 12 with four cities.
             PlayerData::mTeachGame2 = false;
             // Sets up less than returningLobby does: the greeting flight, the open-window flags
             // and the remaining tutorial fields are left as the start made them, because no
             // window is opened over the lobby here.
             PlayerData::mLevel = 12;
             for (int c = 0; c < 4; ++c) LevelManager::addLevel(c);
             view->updateLevelInfo();
             view->showBtns(false);
             view->focusMission(1);
             return lobby;
         },
         {"UI_Choose/Title", "UI_Choose/keyShop", "UI_Choose/LeftPart/key_tasks",
          "UI_Choose/LeftPart/keySpinBonus", "UI_Choose/RightPart/keyPassBundle",
          "UI_Choose/Title/moneyBg/icon", "UI_Choose/Title/exp/headBg"}},
        {"card_chooser",
         [](Node* canvas) { return chooserOf(canvas, 3, true); },
         {"UI_ChooseCard(Clone)/mask", "UI_ChooseCard(Clone)/mask/choosecard/TwoCards",
          "UI_ChooseCard(Clone)/mask/choosecard/Play",
          "UI_ChooseCard(Clone)/mask/choosecard/ChooseBet/bgBtn/AddButton",
          "UI_ChooseCard(Clone)/mask/choosecard/Collection/Island",
          "UI_ChooseCard(Clone)/Btn_changeTipState", "UI_ChooseCard(Clone)/CloseBtn"}},
        {"card_chooser_modes",
         [](Node* canvas) { return chooserOf(canvas, 1, false); },
         {"UI_ChooseCard(Clone)/choose_mode/btn_normal",
          "UI_ChooseCard(Clone)/choose_mode/btn_treasure"}},
        {"card_chooser_rules",
         [](Node* canvas) {
             Node* lobby = chooserOf(canvas, 3, true);
             if (Node* c = lobby ? lobby->find("UI_ChooseCard(Clone)") : nullptr)
                 c->getComponent<UI_ChooseCard>()->keyInfo();
             return lobby;
         },
         {"UI_ChooseCard(Clone)/mask/choosecard/Tips/normal/picture",
          "UI_ChooseCard(Clone)/BackBtn"}},
        {"card_chooser_first_game",
         [](Node* canvas) {
             canvas->destroy();
             Global::isOpenCard = Global::isOpenUIPanel = false;
             Node* lobby = nullptr;
             for (Node* r : engine::Templates::loadSceneFile("Scenes/Mission"))
                 if (r->name() == "Canvas") lobby = r;
             for (int i = 0; i < 40; ++i) engine::Engine::get().step(1.0 / 64);
             auto* view = lobby ? lobby->getComponent<MissionView>() : nullptr;
             if (!view) return static_cast<Node*>(nullptr);
             // The tutorial fields are left untouched, so the lobby is still a new player's.
             // Opening city 0 in that state is what brings up the welcome window whose figure is
             // checked below.
             view->keyChooseCard(0);
             return lobby;
         },
         {"UI_ChooseCard(Clone)/UI_welcome(Clone)/catRightAnim"}},
        {"featured_panel",
         overLobby([](MissionView* view) {
             view->keyModeEntrance(-1);
             return view->node();
         }),
         {"UI_Entrances(Clone)/panel", "UI_Entrances(Clone)/panel/content/escape",
          "UI_Entrances(Clone)/panel/content/cook"}},
        {"lobby_options",
         overLobby([](MissionView* view) {
             view->ISOption(true);
             return view->node();
         }),
         {"UI_Choose/optionPanel/panel/BG", "UI_Choose/optionPanel/panel/BG/Item/setting",
          "UI_Choose/optionPanel/panel/BG/Item/fanpanel",
          "UI_Choose/optionPanel/panel/BG/Item/connect"},
         {{"UI_Choose/optionPanel/panel/BG/Item/setting", "UI_Choose/optionPanel/panel/BG"},
          {"UI_Choose/optionPanel/panel/BG/Item/connect", "UI_Choose/optionPanel/panel/BG"}}},
        {"reward_window",
         [](Node*) {
             loadTables();
             RewardMap rewards;
             rewards.add(11, 1000);
             rewards.add(12, 500);
             rewards.add(17, 3);
             auto* w = UI_GeneralRewardWindow::showBeerDialog(rewards, nullptr, false, false);
             return w ? w->node() : nullptr;
         },
         {"Canvas/Panel/bg", "Canvas/Panel/Button", "Canvas/Panel/title_anim",
          "Canvas/Panel/bg/rewards/money/icon", "Canvas/Panel/bg/rewards/ticket/icon"}},
        {"island_panel",
         [](Node* canvas) {
             UI_collectPanel* panel = islandPanel(canvas);
             return panel ? panel->node() : nullptr;
         },
         {"Panel/bg", "Panel/bg/Btn_Exit", "Panel/bg/Btn_PageIsland",
          "Panel/bg/Panel_Buildings/IslandInfo/Img_Icon"}},
        {"island_collectibles",
         [](Node* canvas) {
             UI_collectPanel* panel = islandPanel(canvas);
             if (!panel) return static_cast<Node*>(nullptr);
             // The tab is switched after init has run, and the pictures expected below are all on
             // the second page or on the frame around it.
             panel->keyCollectTab();
             return panel->node();
         },
         {"Panel/bg", "Panel/bg/Btn_PageCollect",
          "Panel/bg/Panel_Buildings/CollectInfo/item1/Image",
          "Panel/bg/Panel_Buildings/CollectInfo/item6/progressBg"}},
        {"new_city",
         [](Node* canvas) {
             Node* n = fromTemplate("Prefabs/UI_lockLevel", canvas);
             if (n)
                 n->find("Panel/bg")->getComponent<engine::Image>()->setSprite("Sprite/UI/daoyu/2");
             return n;
         },
         {"Panel/bg", "Panel/bg/Button", "Panel/bgGirl"}},
        {"toast",
         [](Node* canvas) {
             // The toast goes under the canvas that is already there, so the canvas itself is
             // returned and the toast's background is looked up below it.
             engine::HostUi::toast("Need More Gold");
             return canvas;
         },
         {"toastbg"}},
        {"settings",
         overLobby([](MissionView* view) {
             view->keySetting();
             return view->node()->find("UI_Option(Clone)");
         }),
         {"bg", "bg/musicBg/Button", "bg/VoiceBg/Button", "bg/btn_rate", "bg/btnExit"}},
        {"rate_question",
         overLobby([](MissionView* view) {
             view->hideBtns(false);
             // The two flags pick the part of the window. True and false open the question with
             // its stars; false and true, in the next case, open the contact part with the mail
             // button.
             RateView* rate = RateView::ShowDialog(view->node(), true, false);
             return rate ? rate->node() : nullptr;
         }),
         {"Panel/root", "Panel/root/panel_choose/btn_like", "Panel/root/panel_choose/stars"}},
        {"rate_contact",
         overLobby([](MissionView* view) {
             view->hideBtns(false);
             RateView* rate = RateView::ShowDialog(view->node(), false, true);
             return rate ? rate->node() : nullptr;
         }),
         {"Panel/root", "Panel/root/panel_feedback/btn_mail"}},
        {"profile",
         overLobby([](MissionView* view) {
             view->keyPerson();
             return view->node()->find("UI_Person(Clone)");
         }),
         {"bg", "bg/person/headBg", "bg/person/bingoCountIcon/bingoCountIcon", "bg/btnExit"}},
        {"profile_album",
         overLobby([](MissionView* view) {
             view->keyPerson();
             Node* window = view->node()->find("UI_Person(Clone)");
             // One second for the profile to open before its page is switched to the album.
             frames(1.0);
             if (window) window->getComponent<PersonView>()->keyCollect();
             return window;
         }),
         {"bg", "bg/collection/collect/city0", "bg/btnCollect/icon"}},
        {"calendar",
         overLobby([](MissionView* view) {
             PlayerData::isGetDailySignRew = false;
             view->hideBtns(false);
             return fromTemplate("Prefabs/UI_DailyReward", view->node());
         }),
         {"bg", "bg/btn_single", "bg/btn_ads", "bg/ScrollView/Content/day1/bg",
          "bg/ScrollView/Content/day7/bg/icon"}},
        {"trade_board",
         overLobby([](MissionView* view) {
             PlayerData::m_tradePuzzle = 25;
             PlayerData::m_receiveState = 0b11;  // two boxes bought
             view->keyOpenActiveEvent(ActiveEventManager::curActive);
             // The board opens as a root of its own, not under the lobby, so a search below the
             // view would not find it.
             Node* board = lastRootNamed("UI_tradePanel(Clone)");
             frames(0.1);
             return board;
         }),
         {"Canvas/Panel/Bg/img_bg", "Canvas/Panel/Bg/btn_close",
          "Canvas/Panel/Bg/imgGroup_middle/trade_board(Clone)/board",
          "Canvas/Panel/Bg/imgGroup_middle/trade_board(Clone)/board/btn_trade",
          "Canvas/Panel/Bg/imgGroup_middle/trade_board(Clone)/board/imgGroup_items/cell0/img_box",
          "Canvas/Panel/Bg/imgGroup_middle/trade_board(Clone)/board/img_puzzleBg/img_icon"}},
        {"event_announcement",
         overLobby([](MissionView* view) {
             view->hideBtns(false);
             auto* w = UI_activeEventPopUp::showDialog(ActiveEventManager::curActive);
             return w ? w->node() : nullptr;
         }),
         {"Canvas/Panel/bg/giftImg", "Canvas/Panel/bg/enter_Btn", "Canvas/Panel/bg/btnExit",
          "Canvas/Panel/bg/ribbon"}},
        {"independence_gift",
         [](Node*) {
             return progressGift<UI_IndependenceGift>(101, &PlayerData::m_IndependenceItemNum, 1600,
                                                      3,
                                                      &PlayerData::mIndependenceGiftReceiveState);
         },
         giftPictures(true),
         {{"bg/content", "bg"}, {"bg/img_progressBg", "bg"}}},
        {"black_friday_gift",
         [](Node*) {
             // Called here although progressGift calls it too: the purchase must be recorded after
             // the player file has been read, or that read could undo it. The journey gift does
             // the same.
             loadTables();
             PlayerData::setBuyShopItem(43);
             return progressGift<UI_BlackFridayGift>(0, &PlayerData::m_blackFridayItemNum, 700, 2,
                                                     nullptr);
         },
         giftPictures(true),
         {{"bg/content", "bg"}}},
        {"christmas2022_gift",
         [](Node*) {
             return progressGift<UI_christmas2022Gift>(104, &PlayerData::m_christmas2022Num, 2000,
                                                       3,
                                                       &PlayerData::mChristmas2022GiftReceiveState);
         },
         giftPictures(false),
         {{"bg/content", "bg"}}},
        {"easter2023_gift",
         [](Node*) {
             // The untouched state, with 0 points and nothing claimed. The claim loop does not run
             // and the mask stays as it was, yet the same pictures are expected, the progress
             // bar's fill among them.
             return progressGift<UI_Easter2023Gift>(105, &PlayerData::m_Easter2023Num, 0, 0,
                                                    &PlayerData::mEaster2023GiftReceiveState);
         },
         giftPictures(false),
         {{"bg/content", "bg"}}},
        {"thanks_gift",
         [](Node*) {
             // This gift and the summer, journey and Christmas album ones all count points in
             // m_increaseItem and keep claims in the shared flags, hence the null mask. Each of
             // these cases therefore has to set its own points.
             return progressGift<UI_ThanksGift>(eventOfKind(2, 2), &PlayerData::m_increaseItem,
                                                1200, 3, nullptr);
         },
         giftPictures(false),
         {{"bg/content", "bg"}, {"bg/countTime", "bg"}}},
        {"summer_gift",
         [](Node*) {
             return progressGift<UI_SummerGift>(eventOfKind(30, 10), &PlayerData::m_increaseItem,
                                                250, 1, nullptr);
         },
         giftPictures(false),
         {{"bg/content", "bg"}}},
        {"journey_gift",
         [](Node*) {
             loadTables();
             PlayerData::setBuyShopItem(61);
             return progressGift<UI_JourneyGift>(eventOfKind(31, 11), &PlayerData::m_increaseItem,
                                                 2600, 5, nullptr);
         },
         giftPictures(false),
         {{"bg/content", "bg"}}},
        {"christmas_album_gift",
         [](Node*) {
             return progressGift<ui_chrismasgift>(eventOfKind(23, 3), &PlayerData::m_increaseItem,
                                                  600, 2, nullptr);
         },
         giftPictures(false),
         {{"bg/content", "bg"}}},
        {"weekend_gift",
         overLobby([](MissionView* view) {
             view->hideBtns(false);
             PlayerData::m_weekendItem = 900;
             PlayerData::m_weekReceiveState = 0b111;
             // Measured back from the engine's clock rather than written as a fixed date, so the
             // distance is ten minutes whenever the test runs.
             PlayerData::m_freeTime = engine::Clock::now() - engine::TimeSpan::fromMinutes(10);
             UI_WeekendGift* w = UI_WeekendGift::showDialog(view->node());
             frames(1.5);  // the gift opens before the rows come in
             return w ? w->node() : nullptr;
         }),
         {"Panel/bg", "Panel/bg/anim_bg", "Panel/bg/img_progressBg/img_02/icon",
          "Panel/bg/img_progressBg/steps/step2/icon", "Panel/bg/content/row0/btn_buy",
          "Panel/bg/content/row1/btn_buy", "Panel/bg/img_bg/img_val", "Panel/bg/btn_exit"},
         {{"Panel/bg/content", "Panel/bg"}}},
        {"collection_album",
         overLobby([](MissionView* view) {
             view->hideBtns(false);
             // The pieces are in place before the album opens. The first number picks the table
             // rows and is separate from the argument of ShowView: the pet album uses rows of kind
             // 1 but also passes 3.
             albumOf(3, {2, 1, 0, 3, 1, 0, 2, 1});
             auto* w = ui_collection::ShowView(3);
             return w ? w->node() : nullptr;
         }),
         {"Canvas/bg/bg", "Canvas/bg/btn_close", "Canvas/content/bottom/box",
          "Canvas/content/item0", "Canvas/content/item0/title/content/cell0/Image",
          "Canvas/content/item1/title/content/cell3/Image",
          "Canvas/content/item0/title/reward1icon"}},
        {"pet_album",
         overLobby([](MissionView* view) {
             view->hideBtns(false);
             albumOf(1, {2, 2, 2, 1, 0, 1, 0, 0});
             auto* w = ui_collectionPet::ShowView(3);
             return w ? w->node() : nullptr;
         }),
         {"Canvas/bg/bg", "Canvas/content/libao", "Canvas/content/item0/title/content/cell0/icon",
          "Canvas/content/item1/title/content/cell2/icon", "Canvas/content/item0/btn_collect"}},
        {"sale_offer",
         overLobby([](MissionView* view) {
             view->hideBtns(false);
             ui_luckscale* sale = ui_luckscale::showDialog(34, view->node());
             return sale ? sale->node() : nullptr;
         }),
         {"Bg", "Bg/buyBtn", "Bg/btnExit", "Bg/spine", "Bg/spine/off", "Bg/reward/chip",
          "Bg/reward/money/Icon", "Bg/buyBtn/tag"},
         {{"Bg/reward", "Bg"}, {"Bg/spine/off", "Bg"}}},
        {"supply_offer",
         overLobby([](MissionView* view) {
             view->hideBtns(false);
             // The same class as the sale offer; the shop id alone selects the content. 34 is
             // expected to show chips and money, 134 the epic, rare and common rewards.
             ui_luckscale* supply = ui_luckscale::showDialog(134, view->node());
             return supply ? supply->node() : nullptr;
         }),
         {"Bg", "Bg/reward/epic/Icon", "Bg/reward/rare", "Bg/reward/common", "Bg/spine/off"},
         {{"Bg/reward", "Bg"}}},
        {"bonus_wheel",
         overLobby([](MissionView* view) {
             PlayerData::setTicket(12);
             PlayerData::m_spinScoreNum = 45;
             PlayerData::m_spinReceiveState[0] = true;
             view->keySpinBonus(false);
             // 192 steps, on top of the 1.5 s that the test itself waits.
             frames(3.0);  // past the wheel's entry
             return view->node()->find("UI_SpinBonus(Clone)");
         }),
         {"MainPanel/spinTableBg", "MainPanel/spinTableBg/spinTable", "MainPanel/pointer",
          "MainPanel/btn_rotate", "MainPanel/AddRatio/Add", "MainPanel/img_Jackpot",
          "MainPanel/group_gift/0", "MainPanel/btn_ads", "Title/btnExit", "Title/moneyBg/icon"}},
        {"slot_machine",
         overLobby([](MissionView* view) {
             PlayerData::setMoney(25000);
             view->keySlotMachine();
             return view->node()->find("UI_SlotMachine(Clone)");
         }),
         {"bg", "bg/slotMachine", "bg/slotMachine/board/0",
          "bg/slotMachine/board/4/Content/slotItem(Clone)/icon", "bg/slotMachine/Go",
          "bg/totleBet/add", "bg/maxBet", "bg/playerMoney/add", "bg/btnExit", "bg/infoButton"}},
        {"slot_machine_win",
         overLobby([](MissionView* view) {
             PlayerData::setMoney(25000);
             view->keySlotMachine();
             Node* slot = view->node()->find("UI_SlotMachine(Clone)");
             // Tries seeds 1, 2, 3 and so on until a spin wins. Seeding right before each spin
             // makes the search take the same course in every run, so the picture does not depend
             // on chance. Without a slot window the loop ends before its first pass.
             for (uint64_t seed = 1; slot; ++seed) {
                 engine::Random::seed(seed);
                 frames(0.1);
                 slot->getComponent<SlotMachineView>()->keyStartScroll();
                 frames(5.0);  // the reels have stopped and the win is counted
                 // Checked before the extra wait, so that the win panel is still showing when the
                 // picture is taken. A losing spin gets another 1.5 s before the next seed is
                 // tried.
                 if (slot->find("bg/settle")->activeSelf()) break;
                 frames(1.5);
             }
             return slot;
         }),
         {"bg/settle/bg", "bg/settle/bg/icon",
          "bg/slotMachine/board/2/Content/slotItem(Clone)/icon"}},
        {"gift_code",
         overLobby([](MissionView* view) {
             view->keyTask();
             frames(1.0);
             Node* daily = view->node()->find("UI_Daily(Clone)");
             if (!daily) return daily;
             // Opens the code panel by a click on the real button, after the daily window has had
             // a second to come in.
             daily->find("bg/btn_eventCode")->getComponent<engine::Button>()->click();
             frames(0.5);
             // The panel itself becomes the root, so the paths are short and the texts of the
             // daily window around it are not checked in this case. The code typed in below puts a
             // realistic entry in the field, which then has to fit like any other text.
             Node* panel = daily->find("bg/bg1/gift/GiftCodePanel");
             if (panel)
                 panel->find("InputField")
                     ->getComponent<engine::InputField>()
                     ->setText("SPRING2027");
             return panel;
         }),
         {"icon", "InputField", "btn_ok", "btn_fb", "btn_fb/icon", "btn_discord",
          "btn_discord/icon"}},
        {"slot_odds",
         overLobby([](MissionView* view) {
             view->keySlotMachine();
             Node* slot = view->node()->find("UI_SlotMachine(Clone)");
             if (slot) slot->getComponent<SlotMachineView>()->keyInfo();
             return slot;
         }),
         {"slotTable/bg", "slotTable/bg/title", "slotTable/bg/toggle", "slotTable/bg/close",
          "slotTable/bg/bg2/table/sym_1/icon", "slotTable/bg/bg2/table/sym_9/icon"}},
        {"month_fund",
         overLobby([](MissionView* view) {
             view->hideBtns(false);
             UI_MonthFund* fund = UI_MonthFund::showDialog(view->node());
             return fund ? fund->node() : nullptr;
         }),
         {"bg", "bg/instant_gift", "bg/instant_gift/slots/slot0/icon", "bg/daily_bonus/slots/slot2",
          "bg/btn_Buy", "bg/btn_close"},
         {{"bg/instant_gift", "bg"}, {"bg/daily_bonus", "bg"}}},
        {"daily_bonus_mix",
         overLobby([](MissionView* view) {
             view->hideBtns(false);
             // Both purchases are recorded before the window opens, because the mixed layout with
             // the vip and the fund picture side by side is the one to be checked.
             PlayerData::setBuyShopItem(33);
             PlayerData::setBuyShopItem(45);
             UI_MonthBonus* bonus = UI_MonthBonus::showDialog(view->node());
             return bonus ? bonus->node() : nullptr;
         }),
         {"Panel/bg", "Panel/bg/mix/vip", "Panel/bg/mix/fund", "Panel/bg/rewards/slot0/icon",
          "Panel/bg/btn_Claim"},
         {{"Panel/bg/rewards", "Panel/bg"}}},
        {"bingo_pass",
         [](Node*) { return bingoPass(24, false); },
         {"Bg", "Bg/freeRow", "Bg/paidRow",
          "Bg/Scroll/Content/freeList/Content/ui_freeBundle(Clone)",
          "Bg/Scroll/Content/payList/Content/ui_payBundle(Clone)/lock",
          "Bg/Scroll/Content/levelList/barBg/bar", "Bg/buyBtn", "Bg/btnExit"},
         {{"Bg/Scroll", "Bg"}, {"Bg/buyBtn", "Bg"}}},
        {"bingo_pass_taken",
         [](Node*) { return bingoPass(60, true); },
         {"Bg", "Bg/Scroll/Content/payList/Content/ui_payBundle(Clone)",
          "Bg/Scroll/Content/freeList/Content/ui_freeBundle(Clone)/receive"},
         {{"Bg/Scroll", "Bg"}}},
        {"beer_festival",
         [](Node*) { return beerFestival(false); },
         {"left_panel", "left_panel/count/img_beer", "left_panel/group_btn/btn_getReward",
          "left_panel/group_btn/btn_buy",
          "left_panel/Scroll/Viewport/Content/free_list/beerItem(Clone)", "right_panel",
          "right_panel/contentBg/materialContent/material0/icon", "right_panel/contentBg/btn_play",
          "right_panel/chooseCard/card_two", "right_panel/btn_play", "btn_close", "openInfoBtn"},
         {{"left_panel/Scroll", "left_panel"}, {"right_panel/chooseCard", "right_panel"}}},
        {"beer_festival_pack",
         [](Node*) { return beerFestival(true); },
         {"left_panel", "left_panel/Scroll/Viewport/Content/pay_list/beerItem(Clone)",
          "right_panel/contentBg/btn_play"}},
        {"summer_ladder",
         [](Node*) {
             loadTables();
             // The purchase and the unlock count are set after the load and before the window is
             // built. The case then expects buy buttons on both of the first two steps.
             PlayerData::setBuyShopItem(55);
             PlayerData::mSummerGiftUnlockCount = 1;
             UI_summer2023* w = UI_summer2023::ShowDialog();
             return w ? w->node()->find("Canvas/Panel") : nullptr;
         },
         {"bg", "bg/content/step0", "bg/content/step0/btn_buy", "bg/content/step1/btn_buy",
          "bg/content/step4/reward/slot0/icon", "bg/btn_exit"},
         {{"bg/content", "bg"}}},
        {"gift_coupon",
         [](Node*) { return giftOffer(131); },
         {"bg", "bg/giftAnim", "bg/rewardNum/slot0", "bg/rewardNum/slot0/icon",
          "bg/rewardNum/slot2/icon", "bg/buyBtn", "bg/buyBtn/discount", "bg/btnExit"},
         {{"bg/rewardNum", "bg"}, {"bg/buyBtn/discount", "bg"}}},
        {"gift_spin_pack",
         [](Node*) {
             PlayerData::m_giftDatetime[0] = engine::Clock::now() - engine::TimeSpan::fromHours(1);
             return giftOffer(124);
         },
         {"bg", "bg/giftImg", "bg/rays", "bg/buyBtn", "bg/btnExit"},
         {{"bg/txt_time", "bg"}, {"bg/giftImg", "bg"}}},
        {"gift_pet_album",
         [](Node*) { return giftOffer(41); },
         {"bg", "bg/giftImg", "bg/buyBtn", "bg/buyBtn/discount/strike"}},
        {"labor_board_gift",
         [](Node* canvas) {
             loadTables();
             return offerPanel(UI_labordaygift::showView(canvas, 156));
         },
         {"Bg", "Bg/Image", "Bg/goods/slot0/icon", "Bg/goods/slot1", "Bg/buyBtn", "Bg/btnExit"},
         {{"Bg/goods", "Bg"}, {"Bg/buyBtn/discount", "Bg"}}},
        {"vip_card_offer",
         [](Node* canvas) {
             loadTables();
             return offerPanel(UI_JackPotVip::m_ShowView(canvas));
         },
         {"Bg", "Bg/Image", "Bg/daily", "Bg/goods/slot3/icon", "Bg/buyBtn", "Bg/btnExit"},
         {{"Bg/goods", "Bg"}, {"Bg/daily", "Bg"}}},
        {"flag_day_pack",
         [](Node*) {
             loadTables();
             ui_laborDay* w = ui_laborDay::showView();
             frames(1.6);  // its buttons come after a pause
             return w ? w->node()->find("Canvas/Panel") : nullptr;
         },
         {"bg", "bg/Image", "bg/goods/slot1/icon", "bg/former", "btn_buy", "btn_exit"},
         {{"bg/goods", "bg"}, {"btn_buy", "bg"}}},
        {"labor_day_picture_offer",
         [](Node*) {
             loadTables();
             ui_giftDialog* w = ui_giftDialog::showDialog(35);
             return w ? w->node()->find("Canvas/Panel") : nullptr;
         },
         {"bg", "bg/img_icon", "bg/former", "bg/btn_buy", "bg/btn_close"},
         {{"bg/img_icon", "bg"}, {"bg/btn_buy", "bg"}}},
        {"patrick_board_gift",
         [](Node* canvas) {
             loadTables();
             return offerPanel(UI_StpatricksdayGift::showView(canvas, 160));
         },
         {"Bg", "Bg/Image", "Bg/goods/slot2/icon", "Bg/buyBtn/discount", "Bg/btnExit"},
         {{"Bg/goods", "Bg"}}},
    };
}

// The shipped data in a fresh user folder with the host doubles (the lobby scene starts the
// game), and a root canvas for the windows that open under one.
class WindowLookTest : public lobbytest::LobbyTest, public ::testing::WithParamInterface<size_t> {
  protected:
    void SetUp() override {
        // The base fixture goes first, since it prepares the user folder and the engine in which
        // the canvas is created.
        LobbyTest::SetUp();
        canvasNode = Node::create("Canvas");
        canvasNode->addComponent<engine::RectTransform>();
        canvasNode->addComponent<engine::Canvas>();
        // Installed after the base set-up, so that host calls such as the toast, the progress ring
        // and the quit question put real nodes on the screen that can be drawn and measured.
        DesktopHostUi::install();
        // A fatal failure in SetUp keeps googletest from running the test body, so nothing is
        // drawn to a target that could not be made. TearDown still runs.
        ASSERT_TRUE(target_.ok());
    }
    void TearDown() override {
        // Undone in the reverse order of SetUp: the desktop host goes while the base fixture is
        // still in place.
        DesktopHostUi::uninstall();
        LobbyTest::TearDown();
    }

    // Corners 0 and 2 lie diagonally opposite, so their midpoint is the rectangle's centre even
    // when it is rotated. Corners (100, 50) and (300, 150) give (200, 100), which is then turned
    // into the screen position that the renderer's pixel lookup takes.
    engine::Vec2 screenCentre(Node* n) {
        auto c = engine::RectTransform::of(n)->worldCorners();
        return engine::Screen::worldToScreen({(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2});
    }

    // A plain pointer that dangles once a case has replaced the canvas by the lobby's, so the test
    // body does not touch it after opening the window.
    Node* canvasNode = nullptr;
    // As a member it exists before SetUp and outlives TearDown, so each test draws into a target
    // of its own.
    engine::OffscreenTarget target_{960, 540};
};

bool near(engine::Color a, engine::Color b, float tol) {
    return std::fabs(a.r - b.r) <= tol && std::fabs(a.g - b.g) <= tol &&
           std::fabs(a.b - b.b) <= tol;
}

// Relative luminance of an sRGB colour. The channels are first made linear, with a straight piece
// for very dark values and a power curve above it, so 0.5 becomes about 0.214. The weights add up
// to 1, which puts black at 0 and white at 1. Alpha plays no part.
float luminance(engine::Color c) {
    auto lin = [](float v) {
        return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * lin(c.r) + 0.7152f * lin(c.g) + 0.0722f * lin(c.b);
}

// The usual contrast ratio of two colours, 1 (same) to 21 (black on white).
float contrast(engine::Color a, engine::Color b) {
    // The brighter colour always goes on top, so the order of the arguments does not matter, and
    // the added 0.05 keeps black from dividing by zero. On white, a grey of 0.5 gives 1.05 /
    // 0.264, about 4.0, and a grey of 0.6 gives about 2.8, which is under the limit of 3 used
    // below.
    float la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

using looktest::expectFits;

// The order of the steps matters. The first drawing supplies the pixels for the picture checks;
// only after them are the texts made invisible and the window drawn again, which replaces those
// pixels. Most checks are EXPECTs, so that one run reports everything wrong with a window.
TEST_P(WindowLookTest, DrawsItsPicturesAndFitsItsTexts) {
    // Copied out of the table, because the vector that cases returns is gone at the end of this
    // statement and a reference into it would dangle.
    const LookCase c = cases()[GetParam()];
    SCOPED_TRACE(c.name);
    Node* root = c.open(canvasNode);
    ASSERT_NE(root, nullptr);
    run(1.5);  // past every opening animation
    engine::Renderer& renderer = target_.renderer();
    // The pixels read in the picture loop come from this drawing.
    looktest::draw(renderer, c.name);

    const engine::Vec2 screen = engine::Screen::canvasSize();
    for (const char* path : c.pictures) {
        Node* n = root->find(path);
        // Fatal, unlike the position check below, because the following lines use the node.
        ASSERT_NE(n, nullptr) << path;
        for (const engine::Vec3& corner : engine::RectTransform::of(n)->worldCorners()) {
            engine::Vec2 p = engine::Screen::worldToScreen(corner.xy());
            // One pixel of slack on every side absorbs rounding. On a screen 960 wide a corner at
            // 960.8 passes and one at 961.5 fails. All four corners are tested, so a rotated
            // picture counts too.
            EXPECT_TRUE(p.x >= -1 && p.x <= screen.x + 1 && p.y >= -1 && p.y <= screen.y + 1)
                << path << " reaches off the screen at " << p.x << "," << p.y;
        }
        auto* img = n->getComponent<engine::Image>();
        ASSERT_NE(img, nullptr) << path;
        // Asks whether real art stands behind the sprite's name. The two colour checks below then
        // look at what actually reached the screen.
        EXPECT_TRUE(renderer.sprites().hasPicture(img->sprite)) << path << ": " << img->sprite;
        // A single sample at the centre. It shows whatever was drawn last at that point, which
        // includes children lying over the picture.
        auto pixel = renderer.pixel(screenCentre(n));
        ASSERT_TRUE(pixel.has_value()) << path;
        // The placeholder colour is worked out from the sprite's name, so each picture is compared
        // with the very colour it would have had without its art.
        EXPECT_FALSE(near(*pixel, engine::placeholderColor(img->sprite), 0.02f)) << path;
        // The background colour at this point means that nothing was drawn there at all, for
        // instance because the node is inactive.
        EXPECT_FALSE(near(*pixel, engine::Renderer::kBackground, 0.02f))
            << path << " is drawn where it stands";
    }
    // Compares rectangles only, so the two nodes need not be parent and child. In flag_day_pack
    // the buy button is a sibling of the background that it has to lie within.
    for (const auto& [inner, outer] : c.inside) {
        Node* a = root->find(inner);
        Node* b = root->find(outer);
        ASSERT_TRUE(a && b) << inner << " in " << outer;
        auto in = engine::RectTransform::of(a)->worldCorners();
        auto out = engine::RectTransform::of(b)->worldCorners();
        // Takes corner 0 as the lowest x and y and corner 2 as the highest, with one unit of
        // slack. Inside a container that ends at 400, an element ending at 400.6 passes and one
        // ending at 402 sticks out.
        EXPECT_TRUE(in[0].x >= out[0].x - 1 && in[0].y >= out[0].y - 1 && in[2].x <= out[2].x + 1 &&
                    in[2].y <= out[2].y + 1)
            << inner << " sticks out of " << outer;
    }
    std::vector<engine::Text*> shown;
    for (engine::Text* t : root->getComponentsInChildren<engine::Text>()) {
        // Inactive and empty texts are not visible, so they neither have to fit nor count as
        // shown.
        if (!t->node()->activeInHierarchy() || t->text.empty()) continue;
        shown.push_back(t);
        expectFits(t, t->node()->name());
    }
    // With no texts the loops around this line would pass without having checked anything, so a
    // window with none fails here.
    EXPECT_GT(shown.size(), 0u) << "the window shows some text";

    // A text without an outline stands out from what is drawn behind it.
    std::vector<float> alphas;
    // Stores each alpha at the same index as its text and sets the text's own to 0. The nodes stay
    // active and in place, so the second drawing differs only in the missing letters.
    for (engine::Text* t : shown) alphas.push_back(std::exchange(t->color.a, 0.f));
    // No engine step lies between the two drawings, so no animation can move anything or set the
    // colours again.
    renderer.render();
    for (size_t i = 0; i < shown.size(); ++i) {
        engine::Text* t = shown[i];
        // Restored before any of the skips below, so that every text gets its alpha back,
        // including those whose contrast is not checked.
        t->color.a = alphas[i];
        // An outline separates letters from their ground by itself. Texts less than half opaque
        // are left out because the ratio below uses their plain colour and would not match what is
        // seen.
        if (!c.legible || t->outline || alphas[i] < 0.5f) continue;
        auto behind = renderer.pixel(screenCentre(t->node()));
        // A text whose centre has no pixel is skipped, whereas a picture in that position fails
        // its check above.
        if (!behind) continue;
        EXPECT_GE(contrast(t->color, *behind), 3.f)
            << t->node()->name() << ": \"" << t->text << "\" is hard to read on what is behind it";
    }
}

// The parameter is only an index, so a case added in the middle shifts those after it. The names
// come from the table and stay the same, for example
// Windows/WindowLookTest.DrawsItsPicturesAndFitsItsTexts/toast, so filter by name rather than by
// number.
INSTANTIATE_TEST_SUITE_P(Windows, WindowLookTest, ::testing::Range<size_t>(0, cases().size()),
                         [](const auto& info) { return std::string(cases()[info.param].name); });

}  // namespace
