#pragma once
#include "platform/scene/element.h"

namespace murk {

// Places its shown children in rows of `columns` cells of `cell` size, left to right. A grid
// is a layout container: paths look through it.
class Grid : public Element {
 public:
  Grid(std::string_view name, int columns, Vec2 cell);

  int columns;
  Vec2 cell;

  // Moves the children to their cells; call after adding or showing children.
  void arrange();
};

}  // namespace murk
