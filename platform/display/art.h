#pragma once
// What leaf objects draw: vector shapes, SVG art, text styles and filters.
// Plain data, shared and immutable once a movie is loaded; the renderer caches by address.
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/base/color.h"
#include "platform/base/geometry.h"

namespace eq {

struct Gradient {
  Color from, to;
  double angleDeg = 90;  // 90: top to bottom
  bool radial = false;
};

struct Paint {
  std::optional<Color> fill;
  std::optional<Gradient> gradient;  // replaces fill when set
  std::optional<Color> stroke;
  double strokeWidth = 1;
};

struct ShapePrimitive {
  enum class Kind { Rect, RoundRect, Ellipse, Polygon, Polyline, Path };
  Kind kind = Kind::Rect;
  Rect box;                  // Rect, RoundRect, Ellipse
  double radius = 0;         // RoundRect
  std::vector<Point> points; // Polygon, Polyline
  std::string pathData;      // Path: SVG path syntax (M L H V C S Q T A Z, absolute and relative)
  Paint paint;
};

struct ShapeArt {
  std::vector<ShapePrimitive> items;
  Rect bounds;  // local bounds, strokes included
};

// The most the app reads of one SVG document (the parser checks it, the renderer
// enforces it when it reads the file).
inline constexpr std::size_t kMaxSvgFileBytes = 16u << 20;

struct SvgArt {
  std::string file;       // resolved path of the SVG document
  std::string elementId;  // empty: the whole document
  Rect bounds;            // the element's box in document units; drawn with its top-left at the origin
};

// A shared piece of leaf art: what a Graphic draws.
using LeafArt = std::variant<std::shared_ptr<const ShapeArt>, std::shared_ptr<const SvgArt>>;

// Leaf art the player may see soon, and the stage matrix it would be drawn with (local
// to stage; only its linear part decides the pixels), so a renderer can make it ready
// ahead of time (Renderer::prepare).
struct ArtToPrepare {
  LeafArt art;
  Matrix stageMatrix;
};

enum class TextAlign { Left, Center, Right };

struct TextStyle {
  std::string font = "DejaVu Sans";
  double size = 16;
  Color color;
  bool bold = false;
  bool italic = false;
  TextAlign align = TextAlign::Left;
  bool wrap = false;
  double lineSpacing = 0;  // extra pixels between lines
};

struct GlowFilter {
  Color color = Color::rgb(0xffff00);
  double alpha = 1;
  double blurX = 6, blurY = 6;
  double strength = 2;
  int quality = 1;  // box-blur passes
  bool inner = false;
  bool knockout = false;  // draw only the glow, not the object
  bool operator==(const GlowFilter&) const = default;
};

struct BlurFilter {
  double blurX = 4, blurY = 4;
  int quality = 1;
  bool operator==(const BlurFilter&) const = default;
};

using Filter = std::variant<GlowFilter, BlurFilter>;

}  // namespace eq
