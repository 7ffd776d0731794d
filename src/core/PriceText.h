#pragma once

#include <string>

// How offer prices are written. A money price is whole US cents shown in dollars without
// trailing zeros: 499 is "4.99", 500 is "5", 150 is "1.5". A price no row should have (negative,
// or beyond any real offer) is logged and shown as no price, the empty text.
std::string priceNumber(int cents);

// "$" and priceNumber, or the empty text for a price that cannot be shown.
std::string dollarPrice(int cents);
