#include "platform/time/notice.h"

#include <cassert>

namespace murk {

void Notice::connect(std::function<void()> handler) {
  assert(handler && "wire a handler that can be called");
  if (!first_handler_) {
    first_handler_ = std::move(handler);
  } else {
    later_handlers_.push_back(std::move(handler));
  }
}

void Notice::emit() {
  // Handlers wired while these run join the list and run too. The first stays where it is;
  // the list may move as it grows, so its handlers are called as copies, by index.
  if (first_handler_) first_handler_();
  for (std::size_t i = 0; i < later_handlers_.size(); ++i) {
    auto handler = later_handlers_[i];
    handler();
  }
  waiting_.wake_all();
}

}  // namespace murk
