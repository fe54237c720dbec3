#pragma once
#include <array>

#include "core/run_tally.h"
#include "platform/scene/label.h"

namespace murk {

// The figures of a run, as two rows of three under the message of its end: each a caption
// and, under it, the figure alone, a bare whole number.
class RunSummary : public Element {
 public:
  // Placed with its top left at `at`, `width` wide.
  RunSummary(Vec2 at, double width);

  void show_tally(const RunTally& tally);

  static constexpr double HEIGHT = 150;

 private:
  static constexpr int FIGURES = 6;
  std::array<Label*, FIGURES> values_{};
};

}  // namespace murk
