#pragma once
#include "platform/scene/element.h"

namespace murk {

// A 2D camera: its offset shifts the picture of the viewport that holds it.
class Camera : public Element {
 public:
  explicit Camera(std::string_view name) : Element(name) {}
  Vec2 offset;
};

// A framed window onto a scene: children are clipped to its size and seen through its
// camera, if it has one.
class Viewport : public Element {
 public:
  Viewport(std::string_view name, Vec2 size);
  Camera& camera() { return *camera_; }

 protected:
  Transform child_transform(const Transform& own) const override;
  bool clips_children() const override { return true; }

 private:
  Camera* camera_;
};

}  // namespace murk
