/*
 * Value types for 2D layout and hit testing, whose operations return new values and leave their
 * operands alone. Emptiness travels with a Rect as its own flag, and union, intersection,
 * inflation and mapping through a Matrix all respect it.
 */
#pragma once
#include <algorithm>
#include <cmath>

namespace eq {

struct Point {
  double x = 0, y = 0;
  bool operator==(const Point&) const = default;
};

// An axis-aligned rectangle. An empty rect (w or h < 0 is never stored) unions as identity.
struct Rect {
  double x = 0, y = 0, w = 0, h = 0;
  // This flag decides emptiness, not the size: a default Rect is empty, while of(5, 5, 0, 0) is
  // not and still stretches a union to reach its point.
  bool empty = true;

  static Rect of(double x, double y, double w, double h) { return Rect{x, y, w, h, false}; }
  double right() const { return x + w; }
  double bottom() const { return y + h; }
  Point center() const { return {x + w / 2, y + h / 2}; }
  // The right and bottom edges lie outside, so a point on the border between two neighbours
  // belongs to one of them: of(0, 0, 10, 10) holds x = 0 but not x = 10.
  bool contains(Point p) const { return !empty && p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
  bool intersects(const Rect& o) const {
    return !empty && !o.empty && x < o.right() && o.x < right() && y < o.bottom() && o.y < bottom();
  }
  Rect united(const Rect& o) const {
    if (empty) return o;
    if (o.empty) return *this;
    double l = std::min(x, o.x), t = std::min(y, o.y);
    return of(l, t, std::max(right(), o.right()) - l, std::max(bottom(), o.bottom()) - t);
  }
  // Rects that only touch along an edge do not intersect, so they give the empty Rect, not one of
  // zero width.
  Rect intersected(const Rect& o) const {
    if (!intersects(o)) return Rect{};
    double l = std::max(x, o.x), t = std::max(y, o.y);
    return of(l, t, std::min(right(), o.right()) - l, std::min(bottom(), o.bottom()) - t);
  }
  Rect inflated(double d) const { return empty ? *this : of(x - d, y - d, w + 2 * d, h + 2 * d); }
};

// 2D affine transform: [a c tx; b d ty].
struct Matrix {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  // Scales first, then rotates, then moves. With scale 2, 3 and 90 degrees, the point (1, 0) lands
  // at (0, 2) plus the offset, up to rounding.
  static Matrix translateScale(double x, double y, double sx, double sy, double rotationDeg = 0) {
    if (rotationDeg == 0) return Matrix{sx, 0, 0, sy, x, y};
    double r = rotationDeg * 3.14159265358979323846 / 180.0;
    double cs = std::cos(r), sn = std::sin(r);
    return Matrix{cs * sx, sn * sx, -sn * sy, cs * sy, x, y};
  }
  // this * o: apply o first, then this.
  Matrix operator*(const Matrix& o) const {
    return Matrix{a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d,
                  b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  bool invertible() const { return a * d - b * c != 0; }
  // A matrix with no inverse gives the identity, so a caller that must tell the two apart asks
  // invertible() first. The new offset is the old one put through the inverted 2x2 part and
  // negated: scale 2 with tx 10 becomes scale 0.5 with tx -5.
  Matrix inverted() const {
    double det = a * d - b * c;
    if (det == 0) return Matrix{};
    double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return Matrix{ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
  }
  // Gives the upright box around the four mapped corners, since rotation or a negative scale can
  // make any corner the outermost. A unit square turned by 45 degrees gets a box about 1.41 wide.
  Rect apply(const Rect& r) const {
    if (r.empty) return r;
    Point p[4] = {apply(Point{r.x, r.y}), apply(Point{r.right(), r.y}), apply(Point{r.x, r.bottom()}),
                  apply(Point{r.right(), r.bottom()})};
    double l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
    for (const Point& q : p) {
      l = std::min(l, q.x), t = std::min(t, q.y), rr = std::max(rr, q.x), bb = std::max(bb, q.y);
    }
    return Rect::of(l, t, rr - l, bb - t);
  }
};

}  // namespace eq
