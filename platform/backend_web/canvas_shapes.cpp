// ShapeArt primitives as canvas paths, painted as the Cairo renderer paints them: a
// gradient or fill, then a round-joined stroke.
#include <algorithm>
#include <cmath>
#include <memory>
#include <unordered_map>

#include "platform/backend_web/canvas_renderer.h"
#include "platform/backend_web/web_api.h"
#include "platform/base/log.h"
#include "platform/render/path_parser.h"

namespace eq {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr size_t kMaxPaths = 4096;

// Parsed path strings; a bad one is cached as null, so its line is written once.
const std::vector<PathCommand>* parsedPath(const std::string& data) {
  static std::unordered_map<std::string, std::unique_ptr<std::vector<PathCommand>>> paths;
  auto it = paths.find(data);
  if (it != paths.end()) return it->second.get();
  // The whole cache is dropped at 4096 entries, which frees every list handed out before.
  // drawShapeArt is unaffected because it fetches the list afresh for each path primitive and is
  // done with it before the next.
  if (paths.size() >= kMaxPaths) paths.clear();
  auto parsed = parsePath(data);
  std::unique_ptr<std::vector<PathCommand>> cmds;
  if (parsed.ok()) {
    cmds = std::make_unique<std::vector<PathCommand>>(std::move(parsed).value());
  } else {
    logWarn("shape art: ", parsed.error().message(), " in \"", data.substr(0, 40), data.size() > 40 ? "...\"" : "\"");
  }
  return paths.emplace(data, std::move(cmds)).first->second.get();
}

// Adds a rounded rectangle to the current path. The radius is held to half the shorter side so
// that neighbouring corners cannot overlap: a 100 by 40 box with radius 30 gets 20. A radius of 0
// or less gives a plain rectangle.
void roundRect(int c, const Rect& b, double r) {
  r = std::clamp(r, 0.0, std::min(b.w, b.h) / 2);
  if (r <= 0) return eqw_path_rect(c, b.x, b.y, b.w, b.h);
  // Each primitive starts a new path, so the first arc starts it where it begins.
  eqw_path_arc(c, b.right() - r, b.y + r, r, -kPi / 2, 0);
  // The canvas joins each arc to the end of the last with a straight line, so the sides need no
  // calls of their own; the corners must stay in this order, clockwise from the top right.
  eqw_path_arc(c, b.right() - r, b.bottom() - r, r, 0, kPi / 2);
  eqw_path_arc(c, b.x + r, b.bottom() - r, r, kPi / 2, kPi);
  eqw_path_arc(c, b.x + r, b.y + r, r, kPi, 3 * kPi / 2);
  eqw_path_close(c);
}

// The same extents Cairo's path_extents gives for the primitive (the gradient's box).
Rect extentsOf(const ShapePrimitive& s, const std::vector<PathCommand>* cmds) {
  if (s.kind == ShapePrimitive::Kind::Rect || s.kind == ShapePrimitive::Kind::RoundRect ||
      s.kind == ShapePrimitive::Kind::Ellipse)
    return s.box;
  Rect out;
  auto add = [&out](Point p) { out = out.united(Rect::of(p.x, p.y, 0, 0)); };
  if (cmds) {
    for (const PathCommand& c : *cmds) {
      if (c.op == PathCommand::Op::Move || c.op == PathCommand::Op::Line) add(c.p[0]);
      if (c.op == PathCommand::Op::Cubic) add(c.p[2]);
    }
  }
  for (const Point& p : s.points) add(p);
  return out;
}

}  // namespace

void drawShapeArt(int c, const ShapeArt& art) {
  for (const ShapePrimitive& s : art.items) {
    const Paint& paint = s.paint;
    if (!paint.fill && !paint.gradient && !paint.stroke) continue;
    // Starts afresh, or the fill and stroke below would paint the earlier primitives again.
    eqw_path_begin(c);
    bool closed = true;
    const std::vector<PathCommand>* cmds = nullptr;
    switch (s.kind) {
      case ShapePrimitive::Kind::Rect: eqw_path_rect(c, s.box.x, s.box.y, s.box.w, s.box.h); break;
      case ShapePrimitive::Kind::RoundRect: roundRect(c, s.box, s.radius); break;
      case ShapePrimitive::Kind::Ellipse:
        if (s.box.w > 0 && s.box.h > 0)
          eqw_path_ellipse(c, s.box.x + s.box.w / 2, s.box.y + s.box.h / 2, s.box.w / 2, s.box.h / 2);
        break;
      case ShapePrimitive::Kind::Polygon:
      case ShapePrimitive::Kind::Polyline:
        for (size_t i = 0; i < s.points.size(); ++i) {
          if (i == 0) eqw_path_move(c, s.points[i].x, s.points[i].y);
          else eqw_path_line(c, s.points[i].x, s.points[i].y);
        }
        if (s.kind == ShapePrimitive::Kind::Polygon) eqw_path_close(c);
        // Only a polyline ends up open, so it takes a stroke but no fill or gradient, even if its
        // paint has one.
        closed = s.kind == ShapePrimitive::Kind::Polygon;
        break;
      case ShapePrimitive::Kind::Path:
        cmds = parsedPath(s.pathData);
        // A path that does not parse draws nothing, and the rest of the art still goes on.
        if (!cmds) continue;
        for (const PathCommand& p : *cmds) {
          switch (p.op) {
            case PathCommand::Op::Move: eqw_path_move(c, p.p[0].x, p.p[0].y); break;
            case PathCommand::Op::Line: eqw_path_line(c, p.p[0].x, p.p[0].y); break;
            case PathCommand::Op::Cubic: eqw_path_cubic(c, p.p[0].x, p.p[0].y, p.p[1].x, p.p[1].y, p.p[2].x, p.p[2].y); break;
            case PathCommand::Op::Close: eqw_path_close(c); break;
          }
        }
        break;
    }
    bool fills = closed || s.kind == ShapePrimitive::Kind::Path;
    if (fills && paint.gradient) {
      const Gradient& g = *paint.gradient;
      Rect box = extentsOf(s, cmds);
      double cx = box.x + box.w / 2, cy = box.y + box.h / 2;
      // These defaults serve the radial case: both points at the box's centre and a radius of half
      // its longer side, 100 for a 200 by 100 box.
      double x0 = cx, y0 = cy, x1 = cx, y1 = cy, r1 = std::max(box.w, box.h) / 2;
      if (!g.radial) {
        // The gradient line runs through the centre at the angle, spanning the box's projection.
        double a = g.angleDeg * kPi / 180, dx = std::cos(a), dy = std::sin(a);
        // For a 200 by 100 box, half is 100 at 0 degrees (left edge to right edge), 50 at 90 and
        // about 106 at 45, so the end colours are reached just where the box ends in that
        // direction.
        double half = (std::fabs(box.w * dx) + std::fabs(box.h * dy)) / 2;
        x0 = cx - dx * half, y0 = cy - dy * half, x1 = cx + dx * half, y1 = cy + dy * half;
      }
      eqw_fill_gradient(c, g.radial, x0, y0, x1, y1, r1, g.from.r, g.from.g, g.from.b, g.from.a, g.to.r, g.to.g,
                        g.to.b, g.to.a);
    } else if (fills && paint.fill) {
      const Color& col = *paint.fill;
      eqw_fill_color(c, col.r, col.g, col.b, col.a);
    }
    // The stroke reuses the path just filled and comes last, so the half of its width that falls
    // inside the shape covers the fill.
    if (paint.stroke && paint.strokeWidth > 0) {
      const Color& col = *paint.stroke;
      eqw_stroke(c, col.r, col.g, col.b, col.a, paint.strokeWidth);
    }
  }
}

}  // namespace eq
