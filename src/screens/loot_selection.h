#pragma once
#include "platform/element.h"

namespace murk {

// The chest's offer: the equipped item beside the new one, with `Keep` and `Take`.
class LootSelection : public Element {
 public:
  LootSelection();
};

}  // namespace murk
