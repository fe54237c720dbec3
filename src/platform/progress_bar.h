#pragma once
#include <string>

#include "platform/element.h"

namespace murk {

class Label;

// A bar `width` pixels wide that fills in proportion to value / max, and shows full when the
// value exceeds the maximum.
class ProgressBar : public Element {
 public:
  ProgressBar(std::string name, std::string trough, std::string fill, double width, double height,
              double slice_margin);

  double width() const { return size.x; }
  void set_width(double width) { size.x = width; }
  double max = 1.0;
  double value = 0.0;
  // The label among its children that shows its figures, if it has one.
  Label* figures = nullptr;

  double filled_fraction() const;

  void list_pictures(std::vector<std::string>& paths) const override;
  double get(Property property) const override;
  void set(Property property, double value) override;

 protected:
  void draw(Canvas& canvas, const Transform& global, Color tint) const override;

 private:
  std::string trough_;
  std::string fill_;
  double slice_margin_;
};

}  // namespace murk
