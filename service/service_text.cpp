/*
 * Trims the shared money and date texts for the service screens.
 */
#include "service/service_text.h"

#include "cycle/modes.h"
#include "presentation/draw.h"

std::string ServiceMoneyText(int32_t amount) {
  char buf[32];
  const std::string text = MoneyText(amount, buf);  // " 1234.50 "
  // Drops the blank at each end.
  return text.substr(1, text.size() - 2) + " RUB";
}

std::string ServiceDateTimeText(double dateTime) {
  char buf[32];
  const std::string text = BlockedAtText(dateTime, buf);
  // Nine is the length of the midnight suffix, blank included.
  return text.ends_with(" 00:00:00") ? text.substr(0, text.size() - 9) : text;
}
