// The scene root's reward grants and the coin and chip effects.
#include <string>

#include "core/AudioManager.h"
#include "core/BroadcastCenter.h"
#include "core/CurrencyTokens.h"
#include "core/DataBundle.h"
#include "core/GameData.h"
#include "core/Global.h"
#include "core/Hooks.h"
#include "core/Nodes.h"
#include "core/Parts.h"
#include "core/ShopTables.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/template/Templates.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "lobby/MianCamera.h"
#include "lobby/MissionView.h"
#include "player/NativeMethd.h"
#include "player/PlayerData.h"
#include "rewards/RewardGrant.h"
#include "shop/ui_shopAllItem.h"

namespace {

// The reward dialog's slots: coins, chips and a power-up or pack, in that order.
constexpr const char* kSlots[] = {"bg/rewards/coin", "bg/rewards/chip", "bg/rewards/item"};
// Runs parallel to kSlots: entry i is the text inside slot i. The Slot values index both arrays,
// so the three must keep the same order.
constexpr const char* kSlotTexts[] = {"bg/rewards/coin/Text", "bg/rewards/chip/Text",
                                      "bg/rewards/item/Text"};
constexpr const char* kSlotIcon = "bg/rewards/item/icon";
// The reward dialog's parts, from its top node.
const PartList kParts("MianCamera", MianCamera::kRewardTemplate, "",
                      {"bg", "bg/rewards", "bg/rewardsVip", "bg/rewardsluckScale",
                       "bg/rewardsluckScale/Image (2)/Text", "bg/rewardsluckScale/Image (3)/Text",
                       "Button", "Panel", kSlots[0], kSlots[1], kSlots[2], kSlotTexts[0],
                       kSlotTexts[1], kSlotTexts[2], kSlotIcon});

using nodes::setActive;

// The counters the coins and chips fly to, and where they start in the lobby.
const PartList kLobbyParts("MianCamera lobby", "Scenes/Mission", "Canvas/UI_Choose",
                           {"Title/moneyBg", "Title/chipBg", "flyPos"});
const PartList kShopParts("MianCamera shop", ui_shopAllItem::kTemplate, "", {"pos1", "pos2"});
const PartList kWheelParts("MianCamera wheel", MissionView::sWheelWindow, "",
                           {"Title/moneyBg", "Title/chipBg"});

// A burst throws 16 pieces out from the middle and leaves each for 5 seconds; a flight sends 20
// pieces to a counter.
constexpr int kBurstPieces = 16;
constexpr int kFlightPieces = 20;
constexpr float kBurstLife = 5;
// The ids under which coins and chips are entered in the map for the reward window or RewardGrant.
constexpr int kRewardMoney = 11;
constexpr int kRewardChip = 12;

// "x" and the count, as the slots show it.
std::string times(int count) {
    std::string text = "x";
    text += std::to_string(count);
    return text;
}

enum Slot { CoinSlot = 0, ChipSlot = 1, ItemSlot = 2 };

engine::Node* sceneCanvas() {
    return engine::Node::findInScene("Canvas");
}

// The lobby is open when the scene's "Canvas" carries the lobby component.
bool lobbyOpen() {
    // An installed hook decides alone; the scene is searched only without one.
    if (SceneRootHooks::isLobbyOpen) return SceneRootHooks::isLobbyOpen();
    engine::Node* canvas = sceneCanvas();
    return canvas && canvas->getComponent<MissionView>();
}

engine::Node* slot(engine::Node* dialog, int index) {
    return kParts.at(dialog, kSlots[index]);
}

void setSlotText(engine::Node* dialog, int index, const std::string& text) {
    engine::Node* s = slot(dialog, index);
    if (!s) return;
    // Writing a slot also shows it, so a slot hidden earlier comes back as soon as it gets a text.
    // The slot is shown even when its text part is missing.
    s->setActive(true);
    if (auto* t = kParts.comp<engine::Text>(dialog, kSlotTexts[index])) t->setText(text);
}

void hideSlot(engine::Node* dialog, int index) {
    if (engine::Node* s = slot(dialog, index)) s->setActive(false);
}

engine::Image* slotIcon(engine::Node* dialog) {
    return kParts.comp<engine::Image>(dialog, kSlotIcon);
}

void broadcastItemIds(const std::string& key, const std::string& itemids) {
    // The ids travel as one string with a comma after each, so power-ups 4 and 8 arrive as "4,8,".
    // A reader has to expect the comma at the end.
    auto bundle = zub::DataBundle::getDefaultBundle();
    bundle->setValue("itemids", itemids);
    zub::BroadcastCenter::BoradCast(key, bundle);
}

engine::Node* createDialog(float bgScale) {
    engine::Node* dialog =
        engine::Templates::instantiate(MianCamera::kRewardTemplate, sceneCanvas());
    if (!dialog) {
        engine::Log::error(std::string("cannot open ") + MianCamera::kRewardTemplate);
        return nullptr;
    }
    dialog->setLocalPosition({0, 0, 0});
    dialog->setLocalRotationZ(0);
    dialog->setLocalScale({1, 1, 1});
    // The background starts at the given scale and popIn grows it to 1. A dialog created at 0
    // therefore stays invisible until popIn is called.
    if (engine::Node* bg = kParts.at(dialog, "bg")) bg->setLocalScale({bgScale, bgScale, 1});
    return dialog;
}

// The collect button: a press while "bg" still tweens does nothing; otherwise "bg" shrinks
// away and the dialog goes.
void wireCollect(engine::Node* dialog, std::function<void()> beforeClose,
                 std::function<void()> afterClose, bool ignoreWhileTweening) {
    auto* button = kParts.comp<engine::Button>(dialog, "Button");
    if (!button) return;
    // The dialog may be destroyed before the press or during the shrinking, so both steps look it
    // up again through the reference.
    engine::NodeRef ref(dialog);
    button->onClick.clear();
    button->onClick.add([ref, beforeClose, afterClose, ignoreWhileTweening] {
        engine::Node* d = ref.get();
        engine::Node* bg = d ? kParts.at(d, "bg") : nullptr;
        if (!bg) return;
        // With the flag set, a press during the pop-in is ignored. Without it the press counts at
        // once, and the kill below stops the pop-in so that two tweens do not pull on the same
        // scale.
        if (ignoreWhileTweening && engine::Tweens::isTweening(bg)) return;
        if (auto* btn = kParts.comp<engine::Button>(d, "Button"))
            btn->onClick.clear();  // one collect per dialog
        // beforeClose runs at the press; afterClose runs when the half-second shrink is complete,
        // just before the dialog is destroyed. If the dialog goes away in between, afterClose is
        // not called.
        if (beforeClose) beforeClose();
        AudioManager::playAudio("se_click");
        engine::Tweens::kill(bg);
        engine::Tweens::scale(bg, 0.f, 0.5f)
            .setEase(engine::Ease::InBack)
            .onComplete([ref, afterClose] {
                engine::Node* dlg = ref.get();
                if (!dlg) return;
                if (auto* img = kParts.comp<engine::Image>(dlg, "Button"))
                    img->raycastTarget = false;
                if (afterClose) afterClose();
                dlg->destroy();
            });
    });
}

void popIn(engine::Node* dialog, float seconds) {
    if (engine::Node* bg = kParts.at(dialog, "bg"))
        engine::Tweens::scale(bg, 1.f, seconds).setEase(engine::Ease::OutBack);
}

int rewardKind(int id) {
    const reward* r = GameData::mRewardTable.find(id);
    if (!r) {
        engine::Log::error("shop grant: reward id " + std::to_string(id) + " is not in the table");
        // The -1 matches no case in the switches that use it, so an entry with an unknown id is
        // logged and skipped while the rest of the pack is still handled.
        return -1;
    }
    return r->rewardType;
}

// A random power-up id of the pool (ids from 0 to 9 are drawn until one is in it).
int drawFrom(std::initializer_list<int> pool) {
    // The pool must hold at least one id from 0 to 9, or the loop has no end. The callers pass
    // fixed pools that do.
    for (;;) {
        int k = engine::Random::range(0, 10);
        for (int p : pool)
            if (p == k) return k;
    }
}

int drawUsable() {
    // The table is looked through first because the draw below repeats until it meets a usable id.
    // The -1 tells the caller to stop drawing.
    bool any = false;
    for (int k = 0; k < 10; ++k)
        if (const reward* r = GameData::mRewardTable.find(k); r && r->canuse != -1) any = true;
    if (!any) return -1;  // no usable power-up in the table: never loop for ever
    for (;;) {
        int k = engine::Random::range(0, 10);
        if (const reward* r = GameData::mRewardTable.find(k); r && r->canuse != -1) return k;
    }
}

void burst(bool coins) {
    engine::Node* canvas = sceneCanvas();
    const std::string prefix = coins ? "gold_" : "stake_";
    for (int i = 0; i < kBurstPieces; ++i) {
        // Each piece gets one of seven pictures at random, gold_1 to gold_7 or stake_1 to stake_7.
        const int k = engine::Random::rangeInclusive(1, 7);
        engine::Node* piece = currency_tokens::spawn(canvas, coins, prefix + std::to_string(k));
        // When one piece cannot be made the rest are not tried; those already thrown still
        // disappear after their time.
        if (!piece) return;
        if (auto* rt = engine::RectTransform::of(piece)) rt->setAnchoredPosition({0, 0});
        piece->setLocalScale({1, 1, 1});
        currency_tokens::throwOut(piece);
        piece->destroy(kBurstLife);
    }
}

// Where the pieces fly, over whichever of these is open (none of them may be): the lobby's title
// bar, the shop's counters, the wheel's title bar.
engine::Node* flightTarget(bool coins) {
    engine::Node* lobby = engine::Node::findInScene("Canvas/UI_Choose");
    // The checks run from the lowest priority to the highest, and a later one replaces the
    // earlier. The shop's counter replaces the lobby's whenever the shop flag is set, even if none
    // is found there; the wheel's takes over only when it is found.
    engine::Node* target = kLobbyParts.at(lobby, coins ? "Title/moneyBg" : "Title/chipBg");
    if (Global::mIsOpenShop)
        target = kShopParts.at(engine::Node::findInScene("Canvas/UI_Shop(Clone)"),
                               coins ? "pos1" : "pos2");
    if (engine::Node* wheel = kWheelParts.at(engine::Node::findInScene("UI_SpinBonus(Clone)"),
                                             coins ? "Title/moneyBg" : "Title/chipBg"))
        target = wheel;
    return target;
}

void flight(bool coins) {
    engine::Node* target = flightTarget(coins);
    // Without a counter to fly to, the whole effect is left out, including the broadcast for the
    // counter's text at the end.
    if (!target) return;
    engine::Node* canvas = sceneCanvas();
    engine::Node* from = kLobbyParts.at(engine::Node::findInScene("Canvas/UI_Choose"), "flyPos");
    const engine::Vec3 p = from ? from->localPosition() : engine::Vec3{};
    // The counter is looked up again when the first leg ends, one to two seconds later, as its
    // window may have been closed by then.
    engine::NodeRef targetRef(target);
    for (int i = 0; i < kFlightPieces; ++i) {
        engine::Node* piece = currency_tokens::spawn(canvas, coins, coins ? "gold_1" : "stake_1");
        if (!piece) return;
        piece->setLocalPosition(p);
        const float s = engine::Random::range(0.5f, 0.7f);
        piece->setLocalScale({s, s, 1});
        // The first leg scatters the pieces downwards and mostly to the right. From a start at (0,
        // 0) a draw of 250 and -40 sends one to (250, -40).
        const engine::Vec3 spread{static_cast<float>(engine::Random::range(-100, 300)),
                                  static_cast<float>(engine::Random::range(-150, -20)), 0};
        // Both times are drawn for each piece, so the pieces arrive spread out between two and
        // four seconds after the start.
        const float first = engine::Random::range(1.f, 2.f);
        const float second = engine::Random::range(1.f, 2.f);
        engine::NodeRef pieceRef(piece);
        engine::Tweens::moveLocal(piece, p + spread, first)
            .onComplete([pieceRef, targetRef, second] {
                engine::Node* n = pieceRef.get();
                if (!n) return;
                engine::Node* t = targetRef.get();
                // If the counter is gone, the piece still flies up to a fixed point and is
                // destroyed there, instead of staying where it was scattered.
                const engine::Vec3 end = t ? t->position() : engine::Vec3{0, 600, 0};
                engine::Tweens::move(n, end, second)
                    .setEase(engine::Ease::OutCubic)
                    .onComplete([pieceRef] {
                        if (engine::Node* m = pieceRef.get()) m->destroy();
                    });
                engine::Tweens::scale(n, 0.5f, 1.5f);
            });
    }
    // The flag for the shop's own counter is raised only while the shop is open, coins and chips
    // each having their own.
    if (Global::mIsOpenShop) (coins ? Global::mShopCoinRise : Global::mShopChipRise) = true;
    auto bundle = zub::DataBundle::getDefaultBundle();
    bundle->setValue("delaytime", 1.5f);
    bundle->setValue("animatime", 1.5f);
    zub::BroadcastCenter::BoradCast(
        coins ? Global::SHOW_COINTEXT_ANIMA : Global::SHOW_CHIPTEXT_ANIMA, bundle);
}

// A reward window entry of the lobby video; paid here, as the window would, when no reward
// window is installed.
void grantThroughWindow(const RewardWindowHook::RewardMap& rewards) {
    // A true answer means the window has taken over the paying. Granting here as well would pay
    // twice, so the loop runs only on false.
    if (RewardWindowHook::show(rewards, nullptr)) return;
    for (const auto& [id, count] : rewards) RewardGrant::grant(id, count);
}

}  // namespace

void MianCamera::boomCoinsEffect() {
    // The two parts are independent: the burst plays even when no counter is open for the flight.
    burst(true);
    flight(true);
}

void MianCamera::boomChipsEffect() {
    burst(false);
    flight(false);
}

void MianCamera::showReward(int money, int chip, int itemId, int itemCount,
                            std::function<void()> callback, int randomItem) {
    AudioManager::playAudio("se_reward");
    // The dialog is optional throughout. When it cannot be built, the payment, the save, the
    // effects and the broadcasts below still happen.
    engine::Node* dialog = createDialog(0.75f);
    const bool lobbyVideo = Global::mIsFreeChip || Global::mIsADs;
    // Read once at the top so that the choice of who pays and the hand-over to the window further
    // down rest on the same answer. If they differed, a reward could be paid twice or not at all.
    const bool inLobby = lobbyOpen();
    // The lobby's coins-and-chips video shows its reward in the reward window, which pays it.
    const bool windowPays = Global::mIsADs && !Global::mIsFreeChip && inLobby;
    // For a lobby video the dialog stays hidden and is destroyed at the end, so its collect button
    // is not pressed and the callback does not run.
    if (dialog && lobbyVideo) dialog->setActive(false);
    if (dialog) {
        if (auto* panel = kParts.comp<engine::Image>(dialog, "Panel")) {
            panel->color = engine::Color{0, 0, 0, 0};
            engine::Tweens::fade(panel, 0.7f, 0.3f);
        }
    }
    if (money != 0) {
        if (dialog) setSlotText(dialog, CoinSlot, times(money));
        // With mIsADs alone set in the lobby, 300 coins and 150 chips are not added here but go to
        // the window as one map. Outside the lobby the same call adds them directly.
        if (!windowPays) PlayerData::addMoney(money, false);
        boomCoinsEffect();
    } else if (dialog) {
        hideSlot(dialog, CoinSlot);
    }
    if (chip != 0) {
        if (dialog) setSlotText(dialog, ChipSlot, times(chip));
        if (!windowPays) PlayerData::addChip(chip, false);
        boomChipsEffect();
    } else if (dialog) {
        hideSlot(dialog, ChipSlot);
    }
    if (dialog) {
        if (itemId == -1)
            hideSlot(dialog, ItemSlot);
        else
            setSlotText(dialog, ItemSlot, times(itemCount));
    }
    // One save after both amounts, made before the collect button is pressed: closing the game
    // with the dialog open loses nothing that was paid here.
    PlayerData::saveToFile();
    if (!PlayerData::mTeach && !PlayerData::mTeachGame2 && Global::mFirstTimeAfterTeach)
        NativeMethd::onEvent("show_rewards", "param,1");
    if (dialog) wireCollect(dialog, callback, nullptr, true);
    if (inLobby) {
        // This flag is tested first, as in windowPays: with both flags set the coins and chips
        // were already added above, and only the random power-up goes through the window.
        if (Global::mIsFreeChip) {
            grantThroughWindow({{randomItem, 1}});
            Global::mIsFreeChip = false;
        } else if (Global::mIsADs) {
            grantThroughWindow({{kRewardMoney, money}, {kRewardChip, chip}});
        } else {
            zub::BroadcastCenter::BoradCast(Global::FLUSH_RESOURCES);
        }
    }
    if (dialog && !lobbyVideo) popIn(dialog, 0.4f);
    if (Global::mIsADs) SceneRootHooks::lobbyBoomCoin();
    // The lobby video's reward is paid: later reward dialogs of the run take their own path.
    Global::mIsADs = false;
    // A dialog hidden for a lobby video is never collected: it must not stay behind.
    if (dialog && lobbyVideo) dialog->destroy();
}

bool MianCamera::firstTakingDoubles(const shopItem& sp) {
    // The id range is tested before the purchase record, so HadDoubleBuy is asked about ids 0 to
    // 63 only. Nothing is changed here, which makes this the one to call for showing an offer.
    return sp.id >= 0 && sp.id < 64 && !PlayerData::HadDoubleBuy(sp.id) && sp.canBuyDouble == 1;
}

int MianCamera::takeDoubling(const shopItem& sp, bool isCheckDouble) {
    if (!isCheckDouble || !firstTakingDoubles(sp)) return 0;
    // Marking the row uses up its doubling, so this belongs to an actual grant and must run once
    // for it.
    PlayerData::SetDoubleBuy(sp.id);
    return 1;
}

void MianCamera::showShopRewardDialog(const shopItem& sp, bool isCheckDouble) {
    // The result is 1 or 0 and is used as 1 + d. A coins row with a first count of 500 gives 500 *
    // 2 = 1000 on its doubled taking and 500 after that.
    const int d = takeDoubling(sp, isCheckDouble);
    const int firstCount = sp.rewardNums.empty() ? 0 : sp.rewardNums.front();
    switch (sp.shopType) {
        case 0:
            // With an item id of -1 the dialog hides its item slot, so the count of 3 is not
            // shown.
            showReward(firstCount * (1 + d), 0, -1, 3, nullptr, -1);
            return;
        case 1:
            showReward(0, firstCount * (1 + d), -1, 3, nullptr, -1);
            return;
        case 3: {
            // Row 27 adds 25 tips, or 50 when doubled, and the dialog is given the same number as
            // text.
            const int tips = 25 * (1 + d);
            if (sp.id == 27) PlayerData::addTipTimes(tips, true);
            showReward(sp, "", true, sp.id == 27 ? std::to_string(tips) : "25", false);
            PlayerData::saveToFile();
            return;
        }
        case 4:
        case 6:
            break;
        default:
            return;
    }
    std::string itemids;
    bool doubledShown = false;
    const int each = 1 + d;
    // The ids and the counts are read in pairs; when the lists differ in length, entries without a
    // partner are ignored.
    const size_t entries = std::min(sp.rewardIds.size(), sp.rewardNums.size());
    for (size_t i = 0; i < entries; ++i) {
        const int k = sp.rewardIds[i];
        const int n = sp.rewardNums[i];
        switch (rewardKind(k)) {
            case 0:
                PlayerData::addMoney(n, false);
                break;
            case 1:
                PlayerData::addChip(n, false);
                break;
            case 2:
                PlayerData::addItem(k, n, false);
                itemids += std::to_string(k) + ",";
                break;
            case 3:
                // This leaves the switch, not the loop, so later entries of the row are still
                // granted.
                if (i > 2) break;  // only the first three places have a pool
                for (int j = 0; j < n; ++j) {
                    // The entry's place in the row picks the pool. A count of 3 in the first place
                    // makes three draws from 4 and 5, repeats allowed; when doubled each draw adds
                    // two, 6 power-ups in all, while the id is listed once per draw.
                    const int id = i == 0   ? drawFrom({4, 5})
                                   : i == 1 ? drawFrom({3, 8, 9})
                                            : drawFrom({0, 1, 2});
                    PlayerData::addItem(id, each, false);
                    itemids += std::to_string(id) + ",";
                    doubledShown = doubledShown || d == 1;
                }
                break;
            case 4:
                for (int j = 0; j < n; ++j) {
                    const int id = drawUsable();
                    // Ends only the draws of this entry; the next entry of the row goes on.
                    if (id < 0) break;
                    PlayerData::addItem(id, each, false);
                    itemids += std::to_string(id) + ",";
                    doubledShown = doubledShown || d == 1;
                }
                break;
            case 5:
                PlayerData::addTicket(n, true);
                break;
            case 6:
                PlayerData::addTipTimes(n * each, true);
                doubledShown = doubledShown || d == 1;
                break;
            default:
                break;
        }
    }
    // The grant is saved before its dialog is built, so it holds even if the dialog cannot be
    // opened or is not collected.
    PlayerData::saveToFile();
    showReward(sp, itemids, true, "25", doubledShown);
}

void MianCamera::showReward(const shopItem& sp, const std::string& itemids, bool test,
                            const std::string& tipCount, bool isShowDouble) {
    // This overload adds nothing to the player's data; it shows what was granted before. With test
    // false there is no sound and the dialog is destroyed at the end, though the effects for the
    // row still start.
    if (test) AudioManager::playAudio("se_reward");
    engine::Node* dialog = createDialog(0.f);
    if (!dialog) return;
    hideSlot(dialog, CoinSlot);
    hideSlot(dialog, ChipSlot);
    const int firstCount = sp.rewardNums.empty() ? 0 : sp.rewardNums.front();
    if (engine::Image* icon = slotIcon(dialog)) icon->setSprite(sp.icon);
    // The general layout, for instance "3PACK" for a first count of 3. The blocks for single rows
    // and the totals for type 4 below write over it, so they have to come after.
    setSlotText(dialog, ItemSlot, std::to_string(firstCount) + "PACK");
    if (sp.id == 27) setSlotText(dialog, ItemSlot, tipCount);
    if (sp.id == 31) {
        // The texts of this row are fixed and do not follow the row's counts: a change of the row
        // in the table needs a change here too.
        setSlotText(dialog, CoinSlot, "x5000");
        if (engine::Image* icon = slotIcon(dialog))
            icon->setSprite("Sprite/UI/Shop/shop_icon_libao");
        setSlotText(dialog, ItemSlot, "x10");
        boomCoinsEffect();
    }
    if (sp.id == 33) {
        // The three panels share the same place in the dialog's choice of layout, so showing one
        // means switching the other two off.
        setActive(kParts.at(dialog, "bg/rewards"), "", false);
        setActive(kParts.at(dialog, "bg/rewardsluckScale"), "", false);
        setActive(kParts.at(dialog, "bg/rewardsVip"), "", true);
        boomChipsEffect();
        boomCoinsEffect();
        // Sent as soon as the dialog is built. The collect button sends this message only for shop
        // types 3 and 4.
        broadcastItemIds(Global::BUY_SUCCESS, itemids);
    }
    if (sp.id == 34) {
        setActive(kParts.at(dialog, "bg/rewards"), "", false);
        setActive(kParts.at(dialog, "bg/rewardsVip"), "", false);
        setActive(kParts.at(dialog, "bg/rewardsluckScale"), "", true);
        // This panel shows the row's first two counts, with 0 for one that is missing.
        const int second = sp.rewardNums.size() > 1 ? sp.rewardNums[1] : 0;
        if (auto* t = kParts.comp<engine::Text>(dialog, "bg/rewardsluckScale/Image (2)/Text"))
            t->setText(std::to_string(firstCount));
        if (auto* t = kParts.comp<engine::Text>(dialog, "bg/rewardsluckScale/Image (3)/Text"))
            t->setText(std::to_string(second));
        boomChipsEffect();
        boomCoinsEffect();
    }
    if (engine::Image* icon = slotIcon(dialog); icon && icon->node()->activeInHierarchy()) {
        // The icon is made 105 high and keeps its picture's proportions: a 210x140 sprite becomes
        // 157.5 wide. The height is checked because it is the divisor, and a picture whose size is
        // unknown keeps the size it had.
        if (auto size = engine::Image::spriteSize(icon->sprite); size && size->y > 0)
            if (auto* rt = icon->rectTransform()) rt->setSize({105 * size->x / size->y, 105});
    }
    if (sp.shopType == 4 && sp.id != 31) {
        // A pack of this type is shown by totals, so the slots are cleared first and only those
        // with an amount return. Row 31 is left out to keep its fixed texts.
        for (int s : {CoinSlot, ChipSlot, ItemSlot}) hideSlot(dialog, s);
        int coins = 0, chips = 0, items = 0;
        // Follows the doubling of the drawn power-ups: an entry of kind 3 with a count of 3 was
        // granted as 6 and is shown as 3 * 2 = 6. Coins and chips are not scaled, just as the
        // grant does not double them in a pack.
        const int scale = isShowDouble ? 2 : 1;
        const size_t entries = std::min(sp.rewardIds.size(), sp.rewardNums.size());
        for (size_t i = 0; i < entries; ++i) {
            const int n = sp.rewardNums[i];
            switch (rewardKind(sp.rewardIds[i])) {
                case 0:
                    coins += n;
                    break;
                case 1:
                    chips += n;
                    break;
                case 2:
                case 3:
                case 4:
                    items += n * scale;
                    break;
                case 6:
                    items = n * scale;
                    break;
                default:
                    break;
            }
        }
        if (coins != 0) {
            setSlotText(dialog, CoinSlot, std::to_string(coins));
            boomCoinsEffect();
        }
        if (chips != 0) {
            setSlotText(dialog, ChipSlot, std::to_string(chips));
            boomChipsEffect();
        }
        if (items != 0) {
            setSlotText(dialog, ItemSlot, std::to_string(items));
            if (engine::Image* icon = slotIcon(dialog)) {
                if (auto* rt = icon->rectTransform()) {
                    // Replaces the size worked out above with a fixed one and lifts the icon by
                    // 10.
                    rt->setSize({125, 104.96f});
                    rt->setAnchoredPosition(rt->anchoredPosition() + engine::Vec2{0, 10});
                }
                const char* sprite = sp.id == 29   ? "Sprite/UI/Shop/libao_02"
                                     : sp.id == 30 ? "Sprite/UI/Shop/libao_03"
                                     : sp.id == 35 ? "Sprite/Item/item_10"
                                                   : "Sprite/UI/Shop/shop_icon_libao";
                icon->setSprite(sprite);
                // Rows 29, 30 and 35 keep the fixed size; the shared picture takes its own size
                // instead. This has to follow setSprite, as the size comes from the picture just
                // set.
                if (sp.id != 29 && sp.id != 30 && sp.id != 35) icon->setNativeSize();
            }
        }
    }
    // The type and the ids are copied into the button's action, because sp is a reference and may
    // be gone when the player collects.
    const int shopType = sp.shopType;
    wireCollect(
        dialog, nullptr,
        [shopType, itemids] {
            // These messages wait until the dialog has shrunk away. Other shop types announce
            // nothing on collect.
            if (shopType == 3) {
                zub::BroadcastCenter::BoradCast(Global::BUY_GIFT);
                broadcastItemIds(Global::BUY_SUCCESS, itemids);
            } else if (shopType == 4) {
                broadcastItemIds(Global::BUY_SUCCESS, itemids);
                zub::BroadcastCenter::BoradCast(Global::BUY_GIFT);
                zub::BroadcastCenter::BoradCast(Global::BUY_GIFT);
            }
        },
        false);
    if (test)
        popIn(dialog, 0.5f);
    else
        dialog->destroy();
}
