#include "platform/scene/viewport.h"

namespace murk {

Viewport::Viewport(std::string_view name, Vec2 viewport_size) : Element(name) {
  size = viewport_size;
  camera_ = &add<Camera>("Camera");
}

Transform Viewport::child_transform(const Transform& own) const {
  // The picture moves against the camera, as a camera moved to the right shows more of the
  // right.
  return Transform{1.0, 1.0, -camera_->offset.x, -camera_->offset.y}.then(own);
}

}  // namespace murk
