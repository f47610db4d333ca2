/*
 * Lays out text with Pango and paints it through Cairo. draw() asks layoutFor() for a layout,
 * which comes from a cache keyed by text, style and box size, then works out a horizontal offset,
 * clips to the field's box and shows the layout in the style's colour. The painter owns one Pango
 * context and a reference to each cached layout, and releases them in its destructor. drawCaption
 * stands apart and builds a fresh layout on each call.
 */
#include "platform/render/cairo/text_painter.h"

#include <pango/pangocairo.h>

#include "platform/display/leaves.h"

namespace eq {
namespace {

PangoContext* makeContext() {
  PangoFontMap* map = pango_cairo_font_map_get_default();
  PangoContext* ctx = pango_font_map_create_context(map);
  cairo_font_options_t* opts = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(opts, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(opts, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_antialias(opts, CAIRO_ANTIALIAS_GRAY);
  pango_cairo_context_set_font_options(ctx, opts);
  cairo_font_options_destroy(opts);
  // Fractional glyph positions keep spacing in proportion when the same layout is drawn at another
  // scale.
  pango_context_set_round_glyph_positions(ctx, FALSE);
  return ctx;
}

std::string layoutKey(const TextField& f) {
  const TextStyle& s = f.style();
  std::string key = f.text();
  // The separators keep neighbouring strings apart: text "ab" with font "c" must not share a key
  // with "a" and "bc".
  key += '\x1f';
  key += s.font;
  key += '\x1f';
  // Colour is not part of the layout.
  key += std::to_string(s.size) + "|" + std::to_string(s.bold) + std::to_string(s.italic) +
         std::to_string(static_cast<int>(s.align)) + std::to_string(s.wrap) + "|" + std::to_string(s.lineSpacing) +
         "|" + std::to_string(f.boxWidth()) + "|" + std::to_string(f.boxHeight());
  return key;
}

}  // namespace

TextPainter::TextPainter() : context_(makeContext()) {}

TextPainter::~TextPainter() {
  for (auto& [k, layout] : layouts_) g_object_unref(layout);
  g_object_unref(context_);
}

// The returned layout is borrowed: a later call may find the cache full and release them all.
PangoLayout* TextPainter::layoutFor(const TextField& f) {
  std::string key = layoutKey(f);
  auto it = layouts_.find(key);
  if (it != layouts_.end()) return it->second;
  if (layouts_.size() >= kMaxLayouts) {
    for (auto& [k, layout] : layouts_) g_object_unref(layout);
    layouts_.clear();
  }
  const TextStyle& s = f.style();
  PangoLayout* layout = pango_layout_new(context_);
  PangoFontDescription* desc = pango_font_description_new();
  pango_font_description_set_family(desc, s.font.c_str());
  // Absolute size is in device units rather than points, so 20 becomes 20 * 1024 Pango units
  // whatever the resolution.
  pango_font_description_set_absolute_size(desc, s.size * PANGO_SCALE);
  pango_font_description_set_weight(desc, s.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  pango_font_description_set_style(desc, s.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
  pango_layout_set_font_description(layout, desc);
  pango_font_description_free(desc);
  pango_layout_set_text(layout, f.text().c_str(), static_cast<int>(f.text().size()));
  pango_layout_set_spacing(layout, static_cast<int>(s.lineSpacing * PANGO_SCALE));
  PangoAlignment align = s.align == TextAlign::Center  ? PANGO_ALIGN_CENTER
                         : s.align == TextAlign::Right ? PANGO_ALIGN_RIGHT
                                                       : PANGO_ALIGN_LEFT;
  pango_layout_set_alignment(layout, align);
  if (s.wrap && f.boxWidth() > 0) {
    pango_layout_set_width(layout, static_cast<int>(f.boxWidth() * PANGO_SCALE));
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
  }
  layouts_.emplace(std::move(key), layout);
  return layout;
}

void TextPainter::draw(cairo_t* cr, const TextField& f) {
  if (f.text().empty()) return;
  PangoLayout* layout = layoutFor(f);
  const TextStyle& s = f.style();
  double dx = 0;
  if (!(s.wrap && f.boxWidth() > 0) && s.align != TextAlign::Left) {
    // Unwrapped lines align among themselves; the block aligns in the box.
    PangoRectangle logical;
    pango_layout_get_extents(layout, nullptr, &logical);
    double w = static_cast<double>(logical.width) / PANGO_SCALE, x = static_cast<double>(logical.x) / PANGO_SCALE;
    // In a box 200 wide, a block 80 wide moves by 60 when centred and by 120 when right-aligned;
    // subtracting x cancels the layout's own left offset. A block wider than the box gets a
    // negative shift and is cut by the clip.
    dx = (s.align == TextAlign::Center ? (f.boxWidth() - w) / 2 : f.boxWidth() - w) - x;
  }
  cairo_save(cr);
  cairo_rectangle(cr, 0, 0, f.boxWidth(), f.boxHeight());
  cairo_clip(cr);
  cairo_set_source_rgba(cr, s.color.r, s.color.g, s.color.b, s.color.a);
  cairo_move_to(cr, dx, 0);
  pango_cairo_show_layout(cr, layout);
  cairo_restore(cr);
}

// y is the top of the text, not its baseline, and the colour is whatever source cr already has.
void drawCaption(cairo_t* cr, const std::string& text, double x, double y, double size) {
  PangoLayout* layout = pango_cairo_create_layout(cr);
  PangoFontDescription* desc = pango_font_description_from_string("DejaVu Sans");
  pango_font_description_set_absolute_size(desc, size * PANGO_SCALE);
  pango_layout_set_font_description(layout, desc);
  pango_font_description_free(desc);
  pango_layout_set_text(layout, text.c_str(), static_cast<int>(text.size()));
  cairo_move_to(cr, x, y);
  pango_cairo_show_layout(cr, layout);
  g_object_unref(layout);
}

}  // namespace eq
