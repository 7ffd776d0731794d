#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "core/EventTables.h"
#include "core/Nodes.h"
#include "core/Parts.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"
#include "events/ActiveEvent.h"

namespace engine {
class Node;
}

// What the two album windows share: rounds of two pages of four items, boxes paid with event
// pieces that fill the items, page and round rewards. The collection album and the pet album
// differ only in their look, their sale button and how they close.
class AlbumWindow : public engine::Component {
  public:
    int DataId = -1;
    CollectionActivityDataMap mData;
    std::function<void()> closeact;
    bool showAllReward = false;
    bool isTeshu = false;
    engine::Ref<engine::Node> mRoot;
    engine::Ref<engine::Node> allRewardList;

    void JudgePage();
    void SetCollection(int page);
    void SetPageData(const CollectionActivityData& tempData,
                     const std::vector<int32_t>& describeList, int page);
    std::vector<int> RandomRate(int page);
    void FlyPuzzle(int idx, int page);
    engine::Routine actionDelay(float delay, std::function<void()> ua);

    // Every list of one album's template: its "Canvas" from the window's node, the parts both
    // albums have from there followed by own, and each item cell of the two pages (a picture,
    // or an animated pet with pets).
    struct Parts {
        static constexpr int kCells = 8;
        Parts(const char* owner, const char* source, std::initializer_list<std::string_view> own,
              bool pets);
        PartList window;
        PartList canvas;
        std::string cellNames[kCells];  // "ui_collection item 1", the cells' lists' owners
        PartList cells[kCells];
    };

  protected:
    // The look and ways of one album.
    struct Flavor {
        const char* events;      // analytics prefix: "event3" or "event5"
        const char* iconSuffix;  // added to reward icons: "_s" or none
        float pageRewardScale;   // page reward slots: 0.6 or 0.45
        bool pets;               // items are animated pets
    };
    explicit AlbumWindow(Flavor flavor) : flavor_(flavor) {}

    template <class T>
    static T* open(const char* path, int dataid) {
        T* window = nodes::openWindow<T>(path);
        if (window) window->DataId = dataid;
        return window;
    }

    void start() override;
    void onDestroy() override;
    // The lists of this album's template.
    virtual const Parts& parts() const = 0;
    engine::Node* part(std::string_view path) const { return parts().canvas.at(mRoot.get(), path); }
    // The sale button and the close button of the album.
    virtual void keySale() = 0;
    virtual void keyClose() = 0;
    // Plays the album's music or fits its backdrop when it opens.
    virtual void opened() = 0;
    void closeWindow();
    void toast(const std::string& text);
    const ActiveEvent* event() const;

  private:
    void keyBox(int r);
    void claimPage(int page);
    void payRoundReward();
    void showItem(const PartList& parts, engine::Node* cell, int number, int have, int target,
                  const CollectionActivityItemData& item);
    std::string rewardIcon(int id) const;

    Flavor flavor_;
    ActiveEvent event_;
    bool hasEvent_ = false;
};
