#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Nodes.h"
#include "core/Parts.h"
#include "engine/base/DateTime.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "events/ActiveEvent.h"
#include "events/ProgressGift.h"
#include "events/ProgressGiftLook.h"
#include "shop/OfferPurchase.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine
namespace zub {
class DataBundle;
}

// The window of a progress gift: a column of packs whose first row is free until claimed, a bar
// of the gift's points with its milestones along it, each granted once when reached, and a
// countdown. The gifts differ only in their Variant; the rules are ProgressGift's.
class ProgressGiftWindow : public engine::Component {
  public:
    // How the discount steps play: the badge flies at every step, or once per tier and with the
    // big badge shown only from the first tier.
    enum class Discount { None, EveryStep, OncePerTier };

    // Every list of one kind's template: the panel's parts (from kPanel), its bar's and each
    // pack row's. The rows of a kind with discount steps also have a sale glow.
    struct Parts {
        static constexpr int kRows = 3;
        Parts(const char* owner, const char* source, Discount discount);
        PartList window;  // the panel, from the window's node
        PartList panel;
        progress_gift_look::BarParts bar;
        std::string rowNames[kRows];  // "UI_SummerGift row 1", the rows' lists' owners
        PartList rows[kRows];
    };

    struct Variant {
        ProgressGift::Rules rules;
        float panelHeight = -25;
        bool eventBound = false;       // the opener's callback runs after every grant
        bool hasCountdown = true;      // false: the label is hidden
        bool clearsPanelFlag = false;  // the lobby's window flag is the window's to clear
        Discount discount = Discount::None;
        std::optional<engine::Vec2> iconSize;           // every icon, unless named below
        std::map<int32_t, engine::Vec2> iconSizes;      // by reward id, on every row
        std::map<int32_t, engine::Vec2> freeIconSizes;  // on the free row, over iconSizes
        std::optional<engine::Vec2> iconAnchor;         // every icon's position in its item
        const Parts* parts = nullptr;                   // the kind's template's
    };

    // The panel every kind's template has; its parts are looked up from there.
    static constexpr const char* kPanel = "Canvas/Panel/bg";

    std::function<void()> mCloseCallBack;
    // The end of a countdown that no event gives ("2021-11-29 00:00", local time); a template
    // field, so the date is data.
    std::string mCountdownEnd;

    static constexpr const char* kItemTemplate = "Prefabs/item/increaseGiftItem";

    // Parts of the window, found when it starts.
    engine::Node* m_root = nullptr;
    engine::Node* m_content = nullptr;
    engine::Slider* m_progressVal = nullptr;
    engine::Text* m_countTime = nullptr;
    engine::Node* m_closeBtn = nullptr;
    int32_t m_preProgressVal = 0;
    std::vector<const ScoreReward*> m_scoreData;

    void flushUI();
    void flushProgress();
    void receiveProgressReward(int idx);
    void flushTime();
    void buySuccess(const std::string& key, zub::DataBundle* bundle);
    void closePanel();
    void flushOff(bool isShow);
    static void deleteUIChild(engine::Node* trs);
    void playAnimTxt(engine::Text* txt, int numStart, int numEnd);

    const ProgressGift& gift() const { return gift_; }
    bool closing() const { return closing_; }
    // The end of the countdown; the minimum date when the window shows none.
    engine::DateTime countdownEnd() const;

  protected:
    explicit ProgressGiftWindow(Variant variant);
    void start() override;
    void update(float dt) override;
    void onDestroy() override;

    // The event windows read the milestones of the event they were opened for.
    void setMilestoneKey(int32_t key) {
        variant_.rules.key = key;
        gift_ = ProgressGift(variant_.rules);
    }
    // Event windows count down to their event's end.
    virtual engine::DateTime eventEnd() const { return engine::DateTime::minValue(); }

    template <class T>
    static T* openGift(const char* path);

  private:
    engine::Node* part(std::string_view path) const;
    template <class T>
    T* partOf(std::string_view path) const {
        return variant_.parts ? variant_.parts->panel.comp<T>(m_root, path) : nullptr;
    }
    // The list of row r; null past the template's rows or without lists.
    const PartList* rowParts(size_t r) const;
    void fillRow(const PartList& parts, engine::Node* row, int r);
    void fillRewards(engine::Node* container, int32_t shopId, bool freeRow);
    void claimFree();
    void buy(int32_t shopId);
    void layOutSteps();
    void flushSteps();
    void afterGrant();
    void showOffIcon(int offIdx);
    void flyBadge(int idx, const std::string& path);
    void restartSaleGlow();

    Variant variant_;
    ProgressGift gift_;
    OfferPurchase purchase_;
    std::vector<engine::Node*> m_animTrs;  // the tier badges on the bar
    int32_t m_offVal = 0;
    int mNowShowOffIdx = -1;
    bool closing_ = false;
};

// Opening (static showDialog of each gift): the window template at path over the scene.
template <class T>
T* ProgressGiftWindow::openGift(const char* path) {
    return nodes::openWindow<T>(path, nullptr);
}
