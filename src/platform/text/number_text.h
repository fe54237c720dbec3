#pragma once
#include <string>

namespace murk {

// A real number in decimal with up to six decimals and no trailing zeros: 0.125, 8.75, 4.
std::string number_text(double value);

}  // namespace murk
