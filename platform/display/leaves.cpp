/*
 * Holds the art or text of the leaf objects and builds simple boxes and labels. The reported
 * content bounds double as the area that takes hits, so changing how they are computed also
 * changes where a leaf can be tapped. The text setters report a change only when the value really
 * differs.
 */
#include "platform/display/leaves.h"

namespace eq {

Graphic::Graphic(Art art) : art_(std::move(art)) {}

const ShapeArt* Graphic::shape() const {
  // Null when the art is of the other kind, and also when the stored pointer itself is empty.
  auto* p = std::get_if<std::shared_ptr<const ShapeArt>>(&art_);
  return p ? p->get() : nullptr;
}

const SvgArt* Graphic::svg() const {
  auto* p = std::get_if<std::shared_ptr<const SvgArt>>(&art_);
  return p ? p->get() : nullptr;
}

Rect Graphic::contentBounds() const {
  if (const ShapeArt* s = shape()) return s->bounds;
  // SVG art is placed with its top left corner at the local origin, so only its size counts; a
  // shape keeps the offset of its bounds.
  if (const SvgArt* s = svg()) return Rect::of(0, 0, s->bounds.w, s->bounds.h);
  return Rect{};
}

TextField::TextField(std::string text, TextStyle style, double boxWidth, double boxHeight)
    : text_(std::move(text)), style_(std::move(style)), boxWidth_(boxWidth), boxHeight_(boxHeight) {}

void TextField::setText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  markChanged();
}

void TextField::setColor(Color c) {
  if (c == style_.color) return;
  style_.color = c;
  markChanged();
}

std::unique_ptr<Graphic> makeBox(double w, double h, double radius, Color fill, std::optional<Color> stroke,
                                 double strokeWidth) {
  auto art = std::make_shared<ShapeArt>();
  ShapePrimitive p;
  p.kind = radius > 0 ? ShapePrimitive::Kind::RoundRect : ShapePrimitive::Kind::Rect;
  p.box = Rect::of(0, 0, w, h);
  p.radius = radius;
  p.paint.fill = fill;
  p.paint.stroke = stroke;
  p.paint.strokeWidth = strokeWidth;
  art->items.push_back(p);
  // Half of the outline lies outside the box. A 100 x 40 box with a stroke of 2 gets a pad of 1
  // and bounds of -1, -1, 102, 42.
  double pad = stroke ? strokeWidth / 2 : 0;
  art->bounds = Rect::of(-pad, -pad, w + 2 * pad, h + 2 * pad);
  return std::make_unique<Graphic>(Graphic::Art(std::shared_ptr<const ShapeArt>(std::move(art))));
}

std::unique_ptr<TextField> makeLabel(std::string text, double w, double h, double size, Color color, bool bold,
                                     TextAlign align) {
  TextStyle style;
  style.size = size;
  style.color = color;
  style.bold = bold;
  style.align = align;
  return std::make_unique<TextField>(std::move(text), style, w, h);
}

}  // namespace eq
