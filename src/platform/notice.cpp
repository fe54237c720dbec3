#include "platform/notice.h"

namespace murk {

void Notice::emit() {
  // A handler may wire new handlers, which moves the vector: call a copy, by index.
  for (std::size_t i = 0; i < handlers_.size(); ++i) {
    auto handler = handlers_[i];
    handler();
  }
  waiting_.wake_all();
}

}  // namespace murk
