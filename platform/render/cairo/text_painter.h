#pragma once
// Internal to the Cairo backend. Pango layouts cached per (text, style, box); metrics
// are unhinted so one layout serves every output scale.
#include <cairo.h>

#include <string>
#include <unordered_map>

typedef struct _PangoContext PangoContext;
typedef struct _PangoLayout PangoLayout;

namespace eq {

class TextField;

class TextPainter {
 public:
  static constexpr size_t kMaxLayouts = 512;

  TextPainter();
  ~TextPainter();
  TextPainter(const TextPainter&) = delete;
  TextPainter& operator=(const TextPainter&) = delete;

  // Draws in the field's local units, clipped to its box.
  void draw(cairo_t* cr, const TextField& field);

 private:
  PangoLayout* layoutFor(const TextField& field);

  PangoContext* context_ = nullptr;
  std::unordered_map<std::string, PangoLayout*> layouts_;
};

// A caption line for contact sheets: text left-aligned at (x, y), in device pixels.
void drawCaption(cairo_t* cr, const std::string& text, double x, double y, double size);

}  // namespace eq
