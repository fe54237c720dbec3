/*
 * Gives each shown child the next cell, so hidden ones leave no gap: with 3 columns, index 4 lands
 * in column 1, row 1.
 */
#include "platform/scene/grid.h"

namespace murk {

Grid::Grid(std::string_view name, int column_count, Vec2 cell_size)
    : Element(name), columns(column_count), cell(cell_size) {
  pass_through = true;
}

void Grid::arrange() {
  int index = 0;
  for (const auto& child : children()) {
    if (!child->shown) continue;
    // Without a positive column count everything goes in one row.
    const int column = columns > 0 ? index % columns : index;
    const int row = columns > 0 ? index / columns : 0;
    child->position = {column * cell.x, row * cell.y};
    ++index;
  }
}

}  // namespace murk
