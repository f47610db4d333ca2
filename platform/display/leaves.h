#pragma once
// Drawing leaves. They are art, not input targets: a hit on a leaf makes its nearest
// container the target, as a person expects when tapping a picture of a button.
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "platform/display/display_object.h"

namespace eq {

class Graphic final : public DisplayObject {
 public:
  using Art = LeafArt;
  explicit Graphic(Art art);
  ObjectKind kind() const override { return ObjectKind::Graphic; }
  std::string className() const override { return "Graphic"; }
  const Art& art() const { return art_; }
  const ShapeArt* shape() const;
  const SvgArt* svg() const;
  Rect contentBounds() const override;
  bool hitsContent(Point local) const override { return contentBounds().contains(local); }

 private:
  Art art_;
};

class TextField final : public DisplayObject {
 public:
  TextField(std::string text, TextStyle style, double boxWidth, double boxHeight);
  ObjectKind kind() const override { return ObjectKind::Text; }
  std::string className() const override { return "TextField"; }
  const std::string& text() const { return text_; }
  void setText(std::string text);
  const TextStyle& style() const { return style_; }
  void setColor(Color c);
  double boxWidth() const { return boxWidth_; }
  double boxHeight() const { return boxHeight_; }
  Rect contentBounds() const override { return Rect::of(0, 0, boxWidth_, boxHeight_); }
  bool hitsContent(Point local) const override { return contentBounds().contains(local); }

 private:
  std::string text_;
  TextStyle style_;
  double boxWidth_, boxHeight_;
};

// Invisible, but takes the pointer: the tap area of a button or hotspot.
class HitArea final : public DisplayObject {
 public:
  explicit HitArea(Rect box) : box_(box) {}
  ObjectKind kind() const override { return ObjectKind::HitArea; }
  std::string className() const override { return "HitArea"; }
  Rect contentBounds() const override { return box_; }
  bool hitsContent(Point local) const override { return box_.contains(local); }

 private:
  Rect box_;
};

// Panels the platform draws itself (demo ads, notes), without a movie: a w x h box,
// rounded by `radius`, filled and optionally outlined; and a line of text in a w x h box.
std::unique_ptr<Graphic> makeBox(double w, double h, double radius, Color fill, std::optional<Color> stroke = {},
                                 double strokeWidth = 2);
std::unique_ptr<TextField> makeLabel(std::string text, double w, double h, double size, Color color, bool bold,
                                     TextAlign align = TextAlign::Center);

}  // namespace eq
