#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

class PartList;

// The free bonus hub of the lobby: the entry to the sign-in calendar, the free-coins and free
// power-up videos with their one-minute cool-downs, and the online-time chain. It lives with the
// lobby and is only hidden and shown again. Its rules are FreeBonusHub's.
class ui_dailyfreebonus : public engine::Component {
  public:
    static constexpr const char* kTemplate = "Prefabs/uiPrefab/ui_dailyfreebonus";
    static constexpr const char* kName = "ui_dailyfreebonus";

    std::function<void()> keyfree;      // the free-coins video request
    std::function<void()> keyitem;      // the free power-up video request
    std::function<void()> closeAction;  // the opener's continuation when the hub closes
    bool isRefresh = true;              // the online-time chain has a step left today
    bool isActiveClick = false;

    // Shows the hub that is the child "ui_dailyfreebonus" of trs, made there the first time.
    static ui_dailyfreebonus* ShowView(engine::Node* trs, bool isActiveClick);
    void ClosePanel();

    void keyCalendar();
    void keyOnlineTime();
    void keyExit();

    // The video buttons are on: no cool-down runs.
    bool coinsReady() const;
    bool itemReady() const;

  protected:
    void update(float dt) override;

  private:
    void bindOnce();
    void show();
    void refreshVideo(const PartList& button, bool ready, const std::string& text);
    void refreshOnline();
    void openOffer(bool coins);

    engine::Node* mRoot = nullptr;
    bool bound_ = false;
    bool closing_ = false;
};
