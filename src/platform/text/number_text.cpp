#include "platform/text/number_text.h"

#include <cstdio>
#include <limits>

namespace murk {

namespace {
// The longest text "%.6f" makes of a double: a sign, the 309 digits of the largest whole part,
// the point, six decimals and the terminating zero.
constexpr int LONGEST_TEXT = 1 + std::numeric_limits<double>::max_exponent10 + 1 + 1 + 6 + 1;
}  // namespace

std::string number_text(double value) {
  char buffer[LONGEST_TEXT];
  std::snprintf(buffer, sizeof buffer, "%.6f", value);
  std::string text(buffer);
  while (!text.empty() && text.back() == '0') text.pop_back();
  if (!text.empty() && text.back() == '.') text.pop_back();
  if (text == "-0") text = "0";
  return text;
}

}  // namespace murk
