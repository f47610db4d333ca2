#include "platform/display/leaves.h"

namespace eq {

Graphic::Graphic(Art art) : art_(std::move(art)) {}

const ShapeArt* Graphic::shape() const {
  auto* p = std::get_if<std::shared_ptr<const ShapeArt>>(&art_);
  return p ? p->get() : nullptr;
}

const SvgArt* Graphic::svg() const {
  auto* p = std::get_if<std::shared_ptr<const SvgArt>>(&art_);
  return p ? p->get() : nullptr;
}

Rect Graphic::contentBounds() const {
  if (const ShapeArt* s = shape()) return s->bounds;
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

}  // namespace eq
