/*
 * Applies a list of glow and blur effects to a cairo image by chaining surfaces: each effect reads
 * the current surface and returns a new one of the same size, which feeds the next. A glow lifts
 * the alpha channel into a plain byte plane, blurs that, turns it into an A8 mask and paints the
 * glow colour through it. A blur copies the pixels and smooths all four channels in place. Direct
 * pixel access is bracketed by cairo's flush and mark-dirty calls, which keep cairo's view of the
 * surface in step with the bytes.
 */
#include "platform/render/cairo/filter_effects.h"

#include <algorithm>
#include <cstring>

#include "platform/render/box_blur.h"

namespace eq {
namespace {

struct Plane {
  int w = 0, h = 0;
  std::vector<uint8_t> a;
};

// Reads whole 32-bit words, so the alpha is the top byte whatever the machine's byte order. The
// result has no row padding: pixel (x, y) sits at y * w + x, not at a stride offset.
Plane alphaOf(cairo_surface_t* s) {
  cairo_surface_flush(s);
  Plane p;
  p.w = cairo_image_surface_get_width(s), p.h = cairo_image_surface_get_height(s);
  int stride = cairo_image_surface_get_stride(s);
  const uint8_t* data = cairo_image_surface_get_data(s);
  p.a.resize(static_cast<size_t>(p.w) * p.h);
  for (int y = 0; y < p.h; ++y) {
    const uint32_t* row = reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
    for (int x = 0; x < p.w; ++x) p.a[static_cast<size_t>(y) * p.w + x] = static_cast<uint8_t>(row[x] >> 24);
  }
  return p;
}

// Cairo pads A8 rows to its own stride, so the rows are copied one by one. `values` must hold w *
// h bytes, and the caller owns the surface returned.
cairo_surface_t* maskSurface(const Plane& p, const std::vector<uint8_t>& values) {
  cairo_surface_t* m = cairo_image_surface_create(CAIRO_FORMAT_A8, p.w, p.h);
  cairo_surface_flush(m);
  int stride = cairo_image_surface_get_stride(m);
  uint8_t* data = cairo_image_surface_get_data(m);
  for (int y = 0; y < p.h; ++y) std::memcpy(data + static_cast<ptrdiff_t>(y) * stride, &values[static_cast<size_t>(y) * p.w], p.w);
  cairo_surface_mark_dirty(m);
  return m;
}

cairo_surface_t* glow(cairo_surface_t* src, const GlowFilter& g, double sx, double sy) {
  Plane a = alphaOf(src);
  int rx = blurRadius(g.blurX, sx), ry = blurRadius(g.blurY, sy), passes = std::max(1, g.quality);
  std::vector<uint8_t> out(a.a.size());
  const double strength = std::max(0.0, g.strength);
  if (!g.inner) {
    std::vector<uint8_t> b = a.a;
    boxBlur(b.data(), a.w, a.h, a.w, 1, rx, ry, passes);
    for (size_t i = 0; i < b.size(); ++i) {
      double v = std::min(255.0, b[i] * strength);
      // Scaling by the inverse alpha makes the glow fade in along soft edges. With v = 200, an
      // opaque pixel gets 0, an empty one 200, and one of alpha 128 gets 200 * 127 / 255 = 99.6,
      // rounded to 100.
      out[i] = static_cast<uint8_t>(v * (255 - a.a[i]) / 255 + 0.5);  // outside the shape only
    }
  } else {
    // Blur the inverse with a margin of "empty" around it, so the surface edge reads as outside.
    int mx = rx * passes, my = ry * passes, w = a.w + 2 * mx, h = a.h + 2 * my;
    // Starting at 255 makes the margin the inverse of alpha 0. With rx = 3 and 2 passes, mx is 6,
    // so the plane is 12 wider than the shape and source column 0 lands in column 6.
    std::vector<uint8_t> inv(static_cast<size_t>(w) * h, 255);
    for (int y = 0; y < a.h; ++y) {
      for (int x = 0; x < a.w; ++x) inv[static_cast<size_t>(y + my) * w + x + mx] = 255 - a.a[static_cast<size_t>(y) * a.w + x];
    }
    boxBlur(inv.data(), w, h, w, 1, rx, ry, passes);
    for (int y = 0; y < a.h; ++y) {
      for (int x = 0; x < a.w; ++x) {
        size_t i = static_cast<size_t>(y) * a.w + x;
        double v = std::min(255.0, inv[static_cast<size_t>(y + my) * w + x + mx] * strength);
        out[i] = static_cast<uint8_t>(v * a.a[i] / 255 + 0.5);  // inside the shape only
      }
    }
  }
  cairo_surface_t* m = maskSurface(a, out);
  cairo_surface_t* dst = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, a.w, a.h);
  cairo_t* cr = cairo_create(dst);
  auto paintGlow = [&] {
    cairo_set_source_rgba(cr, g.color.r, g.color.g, g.color.b, std::clamp(g.alpha * g.color.a, 0.0, 1.0));
    cairo_mask_surface(cr, m, 0, 0);
  };
  auto paintObject = [&] {
    cairo_set_source_surface(cr, src, 0, 0);
    cairo_paint(cr);
  };
  // An inner glow lies over the object, since underneath it an opaque shape would hide it. An
  // outer glow goes down first, so the object stays on top. Knockout leaves the object out and
  // keeps the glow alone.
  if (g.knockout) {
    paintGlow();
  } else if (g.inner) {
    paintObject(), paintGlow();
  } else {
    paintGlow(), paintObject();
  }
  cairo_destroy(cr);
  cairo_surface_destroy(m);
  return dst;
}

cairo_surface_t* blur(cairo_surface_t* src, const BlurFilter& b, double sx, double sy) {
  int w = cairo_image_surface_get_width(src), h = cairo_image_surface_get_height(src);
  cairo_surface_t* dst = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* cr = cairo_create(dst);
  cairo_set_source_surface(cr, src, 0, 0);
  // The blur below works in place, so it needs a copy of its own: `src` may be the caller's
  // content and must stay as it was. SOURCE replaces the pixels, alpha included, instead of
  // blending.
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_surface_flush(dst);
  // A box blur of premultiplied channels keeps them premultiplied.
  boxBlur(cairo_image_surface_get_data(dst), w, h, cairo_image_surface_get_stride(dst), 4, blurRadius(b.blurX, sx),
          blurRadius(b.blurY, sy), std::max(1, b.quality));
  cairo_surface_mark_dirty(dst);
  return dst;
}

}  // namespace

cairo_surface_t* applyFilters(cairo_surface_t* content, const std::vector<Filter>& filters, double scaleX,
                              double scaleY) {
  // The extra reference lets the loop destroy `cur` after each step without taking away the
  // caller's own hold on `content`. With no filters the result is `content` itself, and the caller
  // still owes one destroy.
  cairo_surface_t* cur = cairo_surface_reference(content);
  for (const Filter& f : filters) {
    // Whatever is not a glow is read as a blur; a variant holding anything else would make
    // std::get throw.
    cairo_surface_t* next = std::holds_alternative<GlowFilter>(f) ? glow(cur, std::get<GlowFilter>(f), scaleX, scaleY)
                                                                  : blur(cur, std::get<BlurFilter>(f), scaleX, scaleY);
    cairo_surface_destroy(cur);
    cur = next;
  }
  return cur;
}

}  // namespace eq
