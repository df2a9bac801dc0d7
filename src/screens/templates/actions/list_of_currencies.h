// The currencies in which a payment or a donation can be asked for, by their ISO 4217 codes.
#pragma once

#include <array>

namespace zelvo::listOfCurrencies {

inline constexpr std::array currencies{"AUD", "BRL", "CAD", "CZK", "DKK", "EUR", "HKD", "HUF", "ILS",
                                       "JPY", "MYR", "MXN", "NOK", "NZD", "PHP", "PLN", "GBP", "RUB",
                                       "SGD", "SEK", "CHF", "TWD", "THB", "TRY", "USD"};

/// From 1.
inline constexpr int defaultIndex = 25;
inline constexpr const char* defaultCurrency = currencies[defaultIndex - 1];

}  // namespace zelvo::listOfCurrencies
