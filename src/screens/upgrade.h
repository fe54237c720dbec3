#pragma once
#include "platform/element.h"

namespace murk {

// The anvil: raise the ore tier of the weapon or of the armour, or skip.
class Upgrade : public Element {
 public:
  Upgrade();
};

}  // namespace murk
