#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "shop/OfferWindow.h"

// What the seasonal progress gifts share: the points collected toward their gifts, and a close
// that clears the lobby's window flag before the opener's action runs.
class ProgressGiftWindow : public OfferWindow {
  public:
    std::function<void()> mCloseCallBack;
    int32_t mGiftKey = 0;  // the progress gift shown

  protected:
    // The points collected so far and their name.
    virtual int32_t points() const = 0;
    virtual const char* pointsName() const = 0;

    std::string description() const override;
    void closed() override;

    template <class T>
    static T* openGift(int32_t giftKey) {
        T* w = open<T>(T::kTemplate, nullptr);
        if (w) w->mGiftKey = giftKey;
        return w;
    }
};
