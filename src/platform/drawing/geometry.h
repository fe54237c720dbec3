/*
 * Plain value types for positions, areas, colours and scale-and-move transforms, with the small
 * operations that drawing and hit tests build on. Rectangles run from their top left corner, with
 * y growing downwards, and one without a positive width and height counts as having no area.
 */
#pragma once

namespace murk {

struct Vec2 {
  double x = 0.0;
  double y = 0.0;
  friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend bool operator==(Vec2 a, Vec2 b) = default;
};

struct Rect {
  double x = 0.0;
  double y = 0.0;
  double w = 0.0;
  double h = 0.0;
  // The right and bottom edges are outside, so a point on the border of two adjoining rectangles
  // belongs to only one of them.
  bool contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + w && p.y < y + h; }
  friend bool operator==(Rect a, Rect b) = default;
};

// A colour multiplier; `a` is the opacity.
struct Color {
  double r = 1.0;
  double g = 1.0;
  double b = 1.0;
  double a = 1.0;
  friend Color operator*(Color p, Color q) { return {p.r * q.r, p.g * q.g, p.b * q.b, p.a * q.a}; }
  friend bool operator==(Color p, Color q) = default;
};

// The part of both; a rectangle with no area when they do not overlap.
inline Rect intersection(Rect a, Rect b) {
  const double left = a.x > b.x ? a.x : b.x;
  const double top = a.y > b.y ? a.y : b.y;
  const double right = a.x + a.w < b.x + b.w ? a.x + a.w : b.x + b.w;
  const double bottom = a.y + a.h < b.y + b.h ? a.y + a.h : b.y + b.h;
  // Rectangles that merely touch give the all-zero rectangle, so sizes never come out negative.
  if (right <= left || bottom <= top) return {};
  return {left, top, right - left, bottom - top};
}
inline bool has_area(Rect r) { return r.w > 0.0 && r.h > 0.0; }
inline bool overlap(Rect a, Rect b) { return has_area(intersection(a, b)); }
inline bool contains(Rect outer, Rect inner) {
  return outer.x <= inner.x && outer.y <= inner.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

constexpr Color WHITE{1.0, 1.0, 1.0, 1.0};

// Scale then translate: all the scene needs, since nothing in it rotates.
struct Transform {
  double sx = 1.0;
  double sy = 1.0;
  double tx = 0.0;
  double ty = 0.0;

  Vec2 apply(Vec2 p) const { return {p.x * sx + tx, p.y * sy + ty}; }
  Rect apply(Rect r) const { return {r.x * sx + tx, r.y * sy + ty, r.w * sx, r.h * sy}; }
  // Applies this transform first and `outer` second. Scale 2 and offset 10 inside scale 3 and
  // offset 5 give scale 6 and offset 10 * 3 + 5 = 35: x = 1 goes to 12 and then to 41, as 1 * 6 +
  // 35 does.
  Transform then(Transform outer) const {
    return {sx * outer.sx, sy * outer.sy, tx * outer.sx + outer.tx, ty * outer.sy + outer.ty};
  }
  // The inverse of `apply` for points; it needs both scales to be nonzero.
  Vec2 unapply(Vec2 p) const { return {(p.x - tx) / sx, (p.y - ty) / sy}; }
};

}  // namespace murk
