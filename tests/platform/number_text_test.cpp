// Reals as the driver prints them: up to six decimals, no trailing zeros, and every digit of
// a whole part however long.
#include "platform/text/number_text.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace murk {
namespace {

struct Printed {
  double value;
  const char* text;
};

TEST(NumberText, SixDecimalsAtMostAndEveryWholeDigit) {
  const Printed cases[] = {
      {0.125, "0.125"},
      {8.75, "8.75"},
      {4, "4"},
      {-0.0000001, "0"},
      {1.0 / 3.0, "0.333333"},
      {1e62, "100000000000000003502199685943161173046080317798311825604870144"},
      {1e63, "1000000000000000057857959942726969827393378689175040438172647424"},
      {-1e63, "-1000000000000000057857959942726969827393378689175040438172647424"},
  };
  for (const Printed& c : cases) EXPECT_EQ(number_text(c.value), c.text) << c.text;
  const std::string largest = number_text(-std::numeric_limits<double>::max());
  EXPECT_EQ(largest.size(), 310u) << "a sign and 309 digits";
  EXPECT_EQ(largest.substr(0, 6), "-17976");
}

}  // namespace
}  // namespace murk
