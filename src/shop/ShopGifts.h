#pragma once

#include <functional>
#include <string>

namespace engine {
class Node;
}

// What both shops give away and say: the free coins for a video (three a day, one a minute, the
// count and the times shared by the two shops) and their message box.
namespace shop_gifts {

inline constexpr const char* kNoVideosLeft =
    "You have received 3 rewards today,please try again tomorrow.";
inline constexpr const char* kNoVideo =
    "There are currently no ads to watch,please try again later.";

// The free video button's state now: the seconds of its one-minute lock, or -1 when free.
int videoLock();

// One free video at a time per shop: asks for a video unless none is left today (the limit
// message shows under parent), the lock runs, a video is showing or one is already asked for.
// done gets the result once; on success the coins have been granted and saved.
class FreeVideo {
  public:
    ~FreeVideo();
    // True when a video was asked for.
    bool request(engine::Node* parent, std::function<void(bool)> done);
    bool pending() const { return handler_ >= 0; }

  private:
    void ended(bool success, engine::Node* parent);
    int handler_ = -1;
    std::function<void(bool)> done_;
};

// The coins of one rewarded video: 150 to 399, granted through the coin window; the count falls
// and both video times become now; saved.
int grantVideoCoins();

// The host's message box under parent. growFirst: the box grows, then the host slides in (and on
// closing slides out first); otherwise the other way round.
void showMessage(engine::Node* parent, const std::string& text, bool growFirst);

}  // namespace shop_gifts
