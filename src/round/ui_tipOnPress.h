#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

// The daub-alert bulb of the round: a touch spends one alert from the stock and switches the
// hint on for this round; its bubble says what the alert does.
class ui_tipOnPress : public engine::Component,
                      public engine::PointerDownHandler,
                      public engine::PointerUpHandler {
  public:
    static constexpr const char* kUseCounter = "useTipNum";
    static constexpr int kUseCounterMax = 10;

    void pointerDown(engine::PointerEventData& e) override;
    void pointerUp(engine::PointerEventData&) override {}
    // The touch on the bulb, whoever delivers it.
    void press();
    void DelayClose();
    // Counts one alert switched on in the stored setting, up to ten.
    static void statsEvent();

  protected:
    void start() override;

  private:
    void showCount();
    void playOn();
};
