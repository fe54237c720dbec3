#pragma once
#include "platform/button.h"
#include "platform/label.h"

namespace murk {

// The attribute screen: one row for each of the four attributes, the unspent points, and
// `Continue`, which the main screen wires.
class LevelUp : public Element {
 public:
  LevelUp();
  Button& continue_button() { return *continue_; }

 private:
  Button* continue_;
};

}  // namespace murk
