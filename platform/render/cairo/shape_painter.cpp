/*
 * Turns a list of shape primitives into Cairo fills and strokes. For each item draw() builds one
 * path, from the box, the points or a parsed path string, then fills it with a gradient or a flat
 * colour and strokes the same path on top. Parsed strings live in a cache keyed by their text,
 * failures included as null. The pointer path() returns belongs to that cache and lasts only until
 * a later call empties it, so draw() replays it at once.
 */
#include "platform/render/cairo/shape_painter.h"

#include <algorithm>
#include <cmath>

#include "platform/base/log.h"

namespace eq {
namespace {

constexpr double kPi = 3.14159265358979323846;

void roundRect(cairo_t* cr, const Rect& b, double r) {
  // Half the shorter side is the limit, or opposite corners would overlap: a 100x20 box asked for
  // radius 30 gets 10.
  r = std::clamp(r, 0.0, std::min(b.w, b.h) / 2);
  if (r <= 0) return cairo_rectangle(cr, b.x, b.y, b.w, b.h);
  // Without a new sub-path the first arc would be joined by a line to any current point. The
  // straight edges come from cairo_arc itself, which links each arc to the end of the last.
  cairo_new_sub_path(cr);
  cairo_arc(cr, b.right() - r, b.y + r, r, -kPi / 2, 0);
  cairo_arc(cr, b.right() - r, b.bottom() - r, r, 0, kPi / 2);
  cairo_arc(cr, b.x + r, b.bottom() - r, r, kPi / 2, kPi);
  cairo_arc(cr, b.x + r, b.y + r, r, kPi, 3 * kPi / 2);
  cairo_close_path(cr);
}

void ellipse(cairo_t* cr, const Rect& b) {
  // A zero scale would make the matrix singular and put the context into an error state.
  if (b.w <= 0 || b.h <= 0) return;
  cairo_save(cr);
  cairo_translate(cr, b.x + b.w / 2, b.y + b.h / 2);
  cairo_scale(cr, b.w / 2, b.h / 2);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_close_path(cr);
  // Undone before any stroke, whose pen would otherwise be stretched with the ellipse.
  cairo_restore(cr);  // the path keeps its device coordinates
}

void replay(cairo_t* cr, const std::vector<PathCommand>& cmds) {
  for (const PathCommand& c : cmds) {
    switch (c.op) {
      case PathCommand::Op::Move: cairo_move_to(cr, c.p[0].x, c.p[0].y); break;
      case PathCommand::Op::Line: cairo_line_to(cr, c.p[0].x, c.p[0].y); break;
      case PathCommand::Op::Cubic:
        cairo_curve_to(cr, c.p[0].x, c.p[0].y, c.p[1].x, c.p[1].y, c.p[2].x, c.p[2].y);
        break;
      case PathCommand::Op::Close: cairo_close_path(cr); break;
    }
  }
}

cairo_pattern_t* gradientFor(const Gradient& g, const Rect& box) {
  cairo_pattern_t* p;
  double cx = box.x + box.w / 2, cy = box.y + box.h / 2;
  if (g.radial) {
    p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, std::max(box.w, box.h) / 2);
  } else {
    // The gradient line runs through the centre at the angle, spanning the box's projection.
    double a = g.angleDeg * kPi / 180, dx = std::cos(a), dy = std::sin(a);
    // For a 100x50 box, 0 degrees gives half = 50, from left edge to right edge, and 90 degrees
    // gives 25, from top to bottom.
    double half = (std::fabs(box.w * dx) + std::fabs(box.h * dy)) / 2;
    p = cairo_pattern_create_linear(cx - dx * half, cy - dy * half, cx + dx * half, cy + dy * half);
  }
  cairo_pattern_add_color_stop_rgba(p, 0, g.from.r, g.from.g, g.from.b, g.from.a);
  cairo_pattern_add_color_stop_rgba(p, 1, g.to.r, g.to.g, g.to.b, g.to.a);
  return p;
}

}  // namespace

const std::vector<PathCommand>* ShapePainter::path(const std::string& data) {
  auto it = paths_.find(data);
  if (it != paths_.end()) return it->second.get();
  // The whole cache goes at once when full; strings still in use are parsed again on their next
  // draw.
  if (paths_.size() >= kMaxPaths) paths_.clear();
  auto parsed = parsePath(data);
  std::unique_ptr<std::vector<PathCommand>> cmds;
  if (parsed.ok()) {
    cmds = std::make_unique<std::vector<PathCommand>>(std::move(parsed).value());
  } else if (!quiet_) {
    // Cached as null, so the line is written once.
    std::string head = data.substr(0, 40);
    logWarn("shape art: ", parsed.error().message(), " in \"", head, data.size() > 40 ? "...\"" : "\"");
  }
  return paths_.emplace(data, std::move(cmds)).first->second.get();
}

void ShapePainter::draw(cairo_t* cr, const ShapeArt& art) {
  for (const ShapePrimitive& s : art.items) {
    const Paint& paint = s.paint;
    if (!paint.fill && !paint.gradient && !paint.stroke) continue;
    cairo_new_path(cr);
    bool closed = true;
    switch (s.kind) {
      case ShapePrimitive::Kind::Rect: cairo_rectangle(cr, s.box.x, s.box.y, s.box.w, s.box.h); break;
      case ShapePrimitive::Kind::RoundRect: roundRect(cr, s.box, s.radius); break;
      case ShapePrimitive::Kind::Ellipse: ellipse(cr, s.box); break;
      case ShapePrimitive::Kind::Polygon:
      case ShapePrimitive::Kind::Polyline:
        for (size_t i = 0; i < s.points.size(); ++i) {
          if (i == 0) cairo_move_to(cr, s.points[i].x, s.points[i].y);
          else cairo_line_to(cr, s.points[i].x, s.points[i].y);
        }
        if (s.kind == ShapePrimitive::Kind::Polygon) cairo_close_path(cr);
        // With only a fill or gradient, a polyline paints nothing, because its open outline is not
        // filled.
        closed = s.kind == ShapePrimitive::Kind::Polygon;
        break;
      case ShapePrimitive::Kind::Path: {
        const std::vector<PathCommand>* cmds = path(s.pathData);
        if (!cmds) continue;
        replay(cr, *cmds);
        break;
      }
    }
    bool fills = closed || s.kind == ShapePrimitive::Kind::Path;
    if (fills && paint.gradient) {
      double x1, y1, x2, y2;
      // The gradient spans the extents of the path as built, so points and path strings need no
      // box of their own.
      cairo_path_extents(cr, &x1, &y1, &x2, &y2);
      cairo_pattern_t* g = gradientFor(*paint.gradient, Rect::of(x1, y1, x2 - x1, y2 - y1));
      cairo_set_source(cr, g);
      cairo_fill_preserve(cr);
      cairo_pattern_destroy(g);
    } else if (fills && paint.fill) {
      const Color& c = *paint.fill;
      cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
      cairo_fill_preserve(cr);
    }
    if (paint.stroke && paint.strokeWidth > 0) {
      const Color& c = *paint.stroke;
      cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
      cairo_set_line_width(cr, paint.strokeWidth);
      cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      cairo_stroke(cr);
    }
    // Drops a path that was filled but not stroked.
    cairo_new_path(cr);
  }
}

}  // namespace eq
