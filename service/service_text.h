// Texts of the service screens: money with " RUB", a date with its time unless it is midnight.
#pragma once
#include <cstdint>
#include <string>

// The amount of money units in roubles with two decimals and " RUB", "2500.00 RUB".
std::string ServiceMoneyText(int32_t amount);
// "dd.mm.yyyy hh:mm:ss" of a date-time (days since 30 December 1899), the time left out when it
// is exactly midnight.
std::string ServiceDateTimeText(double dateTime);
