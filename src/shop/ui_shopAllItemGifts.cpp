// The lobby shop's free gifts, its power-up panel, its info panel, its message box and its
// tutorial steps.

#include <algorithm>
#include <map>
#include <memory>
#include <string>

#include "core/AudioManager.h"
#include "core/BroadcastCenter.h"
#include "core/DataBundle.h"
#include "core/GameData.h"
#include "core/Global.h"
#include "core/Nodes.h"
#include "engine/base/Clock.h"
#include "engine/base/Culture.h"
#include "engine/base/Random.h"
#include "engine/template/Templates.h"
#include "engine/tween/Ease.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "lobby/MianCamera.h"
#include "player/AdsScript.h"
#include "player/NativeMethd.h"
#include "player/PlayerData.h"
#include "rewards/UI_GeneralRewardWindow.h"
#include "shop/ui_shopAllItem.h"

namespace {

using nodes::at;
using nodes::comp;
using nodes::onTap;
using nodes::setActive;
using nodes::setSprite;
using nodes::setText;

constexpr int kVideoCoinsLeast = 150;
constexpr int kVideoCoinsMost = 399;
constexpr float kLineHeight = 73;
const char* const kNoVideosLeft = "You have received 3 rewards today,please try again tomorrow.";
const char* const kNoVideo = "There are currently no ads to watch,please try again later.";

// Power-up grades: 4 to 6 epic, below 3 common, the rest rare.
enum Grade { Epic, Rare, Common };
Grade gradeOf(int id) {
    return id >= 4 && id <= 6 ? Epic : id < 3 ? Common : Rare;
}

const reward* rewardRow(int id) {
    return GameData::mRewardTable.find(id);
}

}  // namespace

// --- free coins for a video ---

void ui_shopAllItem::updateFreeVideo() {
    engine::Node* half = at(mFreeTopObj, "Gold/shopViewCellSMFree");
    if (!half) return;
    const int lock =
        shop_shelves::videoLockSeconds(PlayerData::lastShopVideoTime, engine::Clock::now());
    setText(half, "Text",
            lock >= 0 ? std::to_string(lock) + "s"
                      : std::to_string(std::max(PlayerData::mShopVideoCount, 0)) + "/" +
                            std::to_string(shop_shelves::kVideosADay));
    nodes::setInteractable(half, "Button", lock < 0);
    setSprite(half, "Button", lock < 0 ? "Sprite/UI/Shop/btn_free" : "Sprite/UI/Shop/btn_off");
}

void ui_shopAllItem::keyAds() {
    AudioManager::playAudio("se_click");
    NativeMethd::onEvent("video_shop_tap", "param,1");
    if (PlayerData::mShopVideoCount <= 0) return message(kNoVideosLeft, true);
    if (shop_shelves::videoLockSeconds(PlayerData::lastShopVideoTime, engine::Clock::now()) >= 0)
        return;
    if (videoHandler_ >= 0 || !AdsScript::canplayVideo()) return;
    engine::Ref<ui_shopAllItem> self(this);
    videoHandler_ = AdsScript::mVideoCallback.add([self](bool ok, const std::string& network) {
        if (self) self->adsCallBack(ok, network);
    });
    if (AdsScript::RequestVideo("")) NativeMethd::onEvent("video_shop_see", "param,1");
}

void ui_shopAllItem::adsCallBack(bool success, const std::string& /*paltom*/) {
    if (videoHandler_ < 0) return;  // one result per request
    AdsScript::mVideoCallback.remove(videoHandler_);
    videoHandler_ = -1;
    if (!success) return message(kNoVideo, false);
    const int coins = engine::Random::rangeInclusive(kVideoCoinsLeast, kVideoCoinsMost);
    MianCamera::showReward(coins, 0, -1, 3, nullptr, -1);
    PlayerData::mShopVideoCount = std::max(PlayerData::mShopVideoCount - 1, 0);
    PlayerData::mLastShopVideoTime = engine::Clock::now();
    PlayerData::lastShopVideoTime = engine::Clock::now();
    PlayerData::saveToFile();
    NativeMethd::onEvent("video_shop_after", "param,1");
}

// --- the daily free gift ---

void ui_shopAllItem::RefreshDailyFreeGift(engine::Node* topObj) {
    engine::Node* half = at(topObj, "Gold/shopViewCellSMDaily");
    if (!half) return;
    half->setActive(true);
    const DailyFreeGift* gift = nullptr;
    if (PlayerData::mIsShopDailyFreeGiftGet)
        if (auto* found = GameData::mDailyFreeGiftData.find(PlayerData::mTodayGiftId))
            gift = found->get();
    const bool taken = PlayerData::mIsShopDailyFreeGiftGet;
    setActive(half, "numsText", taken && gift);
    setActive(half, "textbg", taken && gift);
    setActive(half, "img_randomIcon", !taken || !gift);
    setActive(half, "icon", taken && gift);
    setActive(half, "buy", !taken);
    setActive(half, "img_get", taken);
    if (gift) {
        setText(half, "numsText", engine::culture::formatInt(gift->mRewardNum));
        setSprite(half, "icon", gift->mIcon);
    }
    if (taken) {
        if (auto* b = comp<engine::Button>(half, "buy")) b->onClick.clear();
        return;
    }
    setText(half, "buy/Text", "Free");
    setActive(half, "buy/img_red", true);
    onTap(half, "buy", [this] { KeyGetDailyFreeGift(); });
}

void ui_shopAllItem::KeyGetDailyFreeGift() {
    if (PlayerData::mIsShopDailyFreeGiftGet) return;
    const int total = shop_shelves::dailyGiftWeight(GameData::mDailyFreeGiftData);
    if (total <= 0) return;
    const DailyFreeGift* gift =
        shop_shelves::drawDailyGift(GameData::mDailyFreeGiftData, engine::Random::range(0, total));
    if (!gift) return;
    AudioManager::playAudio("se_click");
    // Taken before the reward window grants it: a second tap finds it taken.
    PlayerData::mIsShopDailyFreeGiftGet = true;
    PlayerData::mTodayGiftId = gift->mId;
    RewardMap rewards;
    rewards[gift->mRewardType] = gift->mRewardNum;
    UI_GeneralRewardWindow::showBeerDialog(rewards, nullptr, false, true);
    PlayerData::saveToFile();
    RefreshDailyFreeGift(mDailyTopObj);
    flushTitle();
    zub::BroadcastCenter::BoradCast(Global::FLUSH_RESOURCES, nullptr);
}

// --- the power-up panel ---

void ui_shopAllItem::initItemPanel() {
    if (!itemPanel) return;
    epicContent = at(itemPanel, "epicBg/content");
    rareContent = at(itemPanel, "rareBg/content");
    commonContent = at(itemPanel, "commonBg/content");
    const std::pair<int, engine::Node*> groups[] = {
        {15, commonContent}, {14, rareContent}, {13, epicContent}};
    for (auto [rewardId, content] : groups)
        if (const reward* r = rewardRow(rewardId); r && content && r->sheetIndex)
            loadItemInfo(content, *r->sheetIndex);
}

void ui_shopAllItem::loadItemInfo(engine::Node* content, const std::vector<int>& items) {
    int line = 0;
    for (int id : items) {
        const reward* r = rewardRow(id);
        if (!r || id < 0 || id >= static_cast<int>(PlayerData::mItemNum.size())) continue;
        auto& stock = PlayerData::mItemNum;
        if (r->canuse == -1) {
            // A retired power-up: its stock goes to the one that took its place.
            if (r->exchange >= 0 && r->exchange < static_cast<int>(stock.size()) &&
                r->exchange != id) {
                stock[static_cast<size_t>(r->exchange)] += stock[static_cast<size_t>(id)];
                stock[static_cast<size_t>(id)] = 0;
            }
            continue;
        }
        engine::Node* n = engine::Templates::instantiate(itemInfoPath, content);
        if (!n) continue;
        n->setName(std::to_string(id));
        if (auto* rt = engine::RectTransform::of(n))
            rt->setAnchoredPosition({0, kLineHeight - kLineHeight * static_cast<float>(line)});
        setSprite(n, "icon", "Sprite/Item/item_" + std::to_string(id) + "_s");
        setText(n, "Text", r->name);
        setText(n, "numBg/Text", std::to_string(stock[static_cast<size_t>(id)]));
        ++line;
    }
}

void ui_shopAllItem::itemPanelEffect(const std::string& /*key*/, zub::DataBundle* bundle) {
    if (!bundle || !itemPanel) return;
    const std::string ids = bundle->getValue("itemids", std::string());
    // Counts by grade and line.
    std::map<int, int> counts[3];
    const std::map<int, int>* maps[3] = {&epicItemMapPosId, &rareItemMapPosId, &comItemMapPosId};
    size_t from = 0;
    while (from < ids.size()) {
        const size_t comma = ids.find(',', from);
        const std::string piece = ids.substr(from, comma - from);
        from = comma == std::string::npos ? ids.size() : comma + 1;
        if (piece.empty() || piece.size() > 4) continue;
        int id = -1;
        try {
            id = std::stoi(piece);
        } catch (const std::exception&) {
            continue;
        }
        const reward* r = rewardRow(id);
        if (!r || r->canuse == -1) continue;
        const Grade g = gradeOf(id);
        const auto line = maps[g]->find(id);
        if (line != maps[g]->end()) ++counts[g][line->second];
    }
    engine::Node* contents[3] = {epicContent, rareContent, commonContent};
    float delay = 0;
    for (int g = 0; g < 3; ++g) {
        if (counts[g].empty() || !contents[g]) continue;
        engine::Node* title = at(contents[g]->parent(), "titleBg/anime");
        engine::Ref<engine::Node> flash(title);
        delayCall(delay, [flash] {
            engine::Node* f = flash.get();
            auto* img = f ? f->getComponent<engine::Image>() : nullptr;
            if (!img) return;
            f->setActive(true);
            img->color.a = 1;
            engine::Tweens::fade(img, 0.0f, 0.6f).onComplete([flash] {
                if (flash) flash->setActive(false);
            });
        });
        delay += 0.3f;
        for (auto [line, n] : counts[g]) {
            if (line >= contents[g]->childCount()) continue;
            engine::Node* fade = at(contents[g]->child(line), "fadeText");
            auto* t = fade ? fade->getComponent<engine::Text>() : nullptr;
            if (!t) continue;
            std::string gain = "+";
            gain += std::to_string(n);
            t->text = gain;
            t->color.a = 1;
            fade->setLocalPosition({0, -4.5f, 0});
            engine::Ref<engine::Node> ref(fade);
            engine::Tweens::moveLocal(fade, {0, 4.5f, 0}, 0.5f).setOwner(this).onComplete([ref] {
                engine::Node* f = ref.get();
                if (!f) return;
                if (auto* text = f->getComponent<engine::Text>()) text->color.a = 0;
                f->setLocalPosition({0, -4.5f, 0});
            });
        }
    }
    engine::Ref<ui_shopAllItem> self(this);
    delayCall(0.6, [self] {
        if (self) self->flushItemPanelDelay();
    });
}

void ui_shopAllItem::flushItemPanelDelay() {
    updateItemInfo();
    flushTitle();
}

void ui_shopAllItem::updateItemInfo() {
    const std::pair<engine::Node*, const std::map<int, int>*> groups[] = {
        {epicContent, &epicItemMapPosId},
        {rareContent, &rareItemMapPosId},
        {commonContent, &comItemMapPosId}};
    for (auto [content, map] : groups) {
        if (!content) continue;
        for (auto [id, line] : *map)
            if (line < content->childCount())
                setText(content->child(line), "numBg/Text",
                        std::to_string(PlayerData::mItemNum[static_cast<size_t>(id)]));
    }
}

// --- the info panel ---

void ui_shopAllItem::initInfoPanel() {
    engine::Node* pages = at(node(), "InfoPanel/bg/ScrollView/Viewport/Content");
    if (!pages) return;
    for (const char* page : {"page01/bg", "page02/bg"}) {
        engine::Node* bg = at(pages, page);
        if (!bg) continue;
        for (int i = 0; i < bg->childCount(); ++i) {
            engine::Node* entry = bg->child(i);
            try {
                if (const reward* r = rewardRow(std::stoi(entry->name())))
                    setText(entry, "Text", r->des);
            } catch (const std::exception&) {
            }
        }
    }
}

void ui_shopAllItem::keyOpenInfo() {
    engine::Node* panel = at(node(), "InfoPanel");
    if (!panel) return;
    AudioManager::playAudio("se_click");
    panel->setActive(true);
    if (auto* dim = panel->getComponent<engine::Image>()) {
        dim->color.a = 0;
        engine::Tweens::fade(dim, 0.75f, 0.5f).setOwner(this);
    }
    if (engine::Node* bg = at(panel, "bg")) {
        bg->setLocalPosition({0, -600, 0});
        engine::Tweens::moveLocalY(bg, 0, 0.5f).setEase(engine::Ease::OutBack).setOwner(this);
    }
}

void ui_shopAllItem::keyCloseInfo() {
    AudioManager::playAudio("se_click");
    setActive(node(), "InfoPanel", false);
}

// --- the message box ---

void ui_shopAllItem::message(const std::string& text, bool growFirst) {
    engine::Node* box = engine::Templates::instantiate("Prefabs/UI_welcome", node());
    if (!box) return;
    box->setLocalPosition({0, 0, 0});
    box->setLocalScale({1, 1, 1});
    engine::Node* bg = at(box, "bg");
    engine::Node* cat = at(box, "catRightAnim");
    setText(bg, "Text", text);
    if (cat) cat->setActive(true);
    const engine::Vec3 catPlace = cat ? cat->localPosition() : engine::Vec3{};
    if (cat) cat->setLocalPosition(catPlace + engine::Vec3{450, 0, 0});
    engine::Ref<engine::Node> catRef(cat);
    auto catIn = [catRef, catPlace] {
        if (catRef) engine::Tweens::moveLocal(catRef.get(), catPlace, 0.7f);
    };
    if (bg) {
        bg->setLocalScale({0, 0, 1});
        auto grow = engine::Tweens::scale(bg, 1.0f, 0.1f).setEase(engine::Ease::OutBack);
        if (growFirst) grow.onComplete(catIn);
    }
    if (!growFirst) catIn();
    engine::Ref<engine::Node> ref(box);
    onTap(box, "Panel", [ref, growFirst, catPlace] {
        engine::Node* b = ref.get();
        engine::Node* body = at(b, "bg");
        if (!b || !body || engine::Tweens::isTweening(body)) return;
        if (engine::Node* c = at(b, "catRightAnim"); c && engine::Tweens::isTweening(c)) return;
        setActive(body, "title", false);
        engine::Node* c = at(b, "catRightAnim");
        auto gone = [ref] {
            if (ref) ref->destroy();
        };
        auto catOut = [ref, catPlace](std::function<void()> then) {
            engine::Node* cc = at(ref.get(), "catRightAnim");
            if (!cc) return then();
            engine::Tweens::moveLocal(cc, catPlace + engine::Vec3{450, 0, 0}, 0.5f)
                .onComplete(std::move(then));
        };
        engine::Ref<engine::Node> bodyRef(body);
        auto shrink = [bodyRef](std::function<void()> then) {
            if (!bodyRef) return then();
            engine::Tweens::scale(bodyRef.get(), 0.0f, 0.3f).onComplete(std::move(then));
        };
        (void)c;
        if (growFirst)
            catOut([shrink, gone] { shrink(gone); });
        else
            shrink([catOut, gone] { catOut(gone); });
    });
}

// --- the tutorial ---

void ui_shopAllItem::teachMoveContent() {
    setActive(node(), "mask", true);
    engine::Ref<ui_shopAllItem> self(this);
    delayCall(1.5, [self] {
        if (!self) return;
        self->moveStrip(self->pageX(3), 0.8f);
        setActive(self->node(), "mask", false);
    });
}

// After the first tutorial the shop's close hands on to the lobby's task step: no exit offer, the
// light panel goes and the shop goes a second later.
void ui_shopAllItem::showCloseShopTeach() {
    if (engine::Node* light = engine::Node::findInScene("Canvas/UI_lightPanle(Clone)"))
        light->destroy();
    node()->destroy(1.0f);
}
