#pragma once
#include <optional>
#include <string>
#include <utility>

#include "platform/scene/element.h"

namespace murk {

class Label;

// A bar `width` pixels wide that fills in proportion to value / max, and shows full when the
// value exceeds the maximum.
class ProgressBar : public Element {
 public:
  ProgressBar(std::string_view name, std::string trough, std::string fill, double width,
              double height, double slice_margin);

  double width() const { return size.x; }
  void set_width(double width) { size.x = width; }
  double max = 1.0;
  double value = 0.0;
  // The label among its children that shows its figures, if it has one.
  Label* figures = nullptr;
  // Writes `current` over `maximum` ("3/8") into `figures`, unless it shows them already:
  // bars show their figures anew many times a level, mostly the same ones again. Nothing
  // else writes `figures`.
  void show_figures(int current, int maximum);

  double filled_fraction() const;

  void list_pictures(std::vector<std::string>& paths) const override;
  double value_property() const override { return value; }
  void set_value_property(double new_value) override { value = new_value; }

 protected:
  void draw(Canvas& canvas, const Transform& global, Color tint) const override;

 private:
  std::string trough_;
  std::string fill_;
  double slice_margin_;
  std::optional<std::pair<int, int>> figures_shown_;
};

}  // namespace murk
