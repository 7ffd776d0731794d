#pragma once

#include <string>

// Takes the money-priced offer of shop item id at once (the game has no payment provider): adds
// its price to the player's spending, marks a one-time offer (ids below 64) as taken, grants
// its contents, broadcasts "buy_success_new" with "payidx" = id and uploads the cloud backup.
// An id without a shop row is refused with an error and changes nothing.
void takeOffer(int id);

// How a money price is shown: "$" and the price of whole cents in dollars with its cents ("$1.99").
std::string dollarPrice(int cents);
