#pragma once

#include <cstdint>

struct shopItem;

// Taking offers. A money-priced offer is taken once the store has confirmed its payment
// (OfferPurchase); a coin-priced row is bought from the player's coins.
class ShopUtils {
  public:
    // Takes the money-priced offer shopId at once: the spending total grows by its price, its
    // one-time bit is set, the central grant gives what it covers, "buy_success_new" with
    // "payidx" reaches every open window, and the save (written first) goes to the cloud backup.
    // An id without a row only records the request.
    static void takeOffer(int32_t shopId);

    // Buys a coin-priced row: false (nothing changes) when the coins do not reach its price;
    // otherwise the coins are paid, the row is granted without doubling and "se_buy" plays. No
    // one-time bit, no spending and no message: a coin purchase is not an offer taken.
    static bool buyWithCoins(const shopItem& row);
};
