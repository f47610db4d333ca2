// Glow and blur on premultiplied ARGB32 pixels with the platform's box blur: the same
// passes, reach and compositing as the Cairo renderer's filters, so both look alike.
#include <algorithm>
#include <cstring>

#include "platform/backend_web/canvas_renderer.h"
#include "platform/backend_web/web_api.h"
#include "platform/render/box_blur.h"

namespace eq {
namespace {

struct Argb {
  double a, r, g, b;  // premultiplied, 0..255
};

Argb unpack(uint32_t v) {
  return {static_cast<double>(v >> 24), static_cast<double>((v >> 16) & 255), static_cast<double>((v >> 8) & 255),
          static_cast<double>(v & 255)};
}

// Rounds each channel to the nearest whole number and clamps it, so that no channel spills into
// its neighbour: 127.5 gives 128, and 254.8 stays at 255.
uint32_t pack(const Argb& c) {
  auto q = [](double v) { return static_cast<uint32_t>(std::clamp(v + 0.5, 0.0, 255.0)); };
  return q(c.a) << 24 | q(c.r) << 16 | q(c.g) << 8 | q(c.b);
}

// `top` over `bottom`.
Argb over(const Argb& top, const Argb& bottom) {
  // The share of `bottom` that shows through: 0 under an opaque pixel, 1 under an empty one.
  double k = 1 - top.a / 255;
  return {top.a + bottom.a * k, top.r + bottom.r * k, top.g + bottom.g * k, top.b + bottom.b * k};
}

// Makes the glow from the alpha channel alone: blurs it, multiplies it by the strength, cuts it to
// the outside or inside of the shape, then colours it and composites it with the picture. sx and
// sy scale the blur to pixels.
void glow(std::vector<uint32_t>& px, int w, int h, const GlowFilter& g, double sx, double sy) {
  std::vector<uint8_t> a(px.size());
  for (size_t i = 0; i < px.size(); ++i) a[i] = static_cast<uint8_t>(px[i] >> 24);
  int rx = blurRadius(g.blurX, sx), ry = blurRadius(g.blurY, sy), passes = std::max(1, g.quality);
  std::vector<uint8_t> cover(a.size());
  const double strength = std::max(0.0, g.strength);
  if (!g.inner) {
    std::vector<uint8_t> b = a;
    boxBlur(b.data(), w, h, w, 1, rx, ry, passes);
    for (size_t i = 0; i < b.size(); ++i) {
      // With a blurred value of 100 and strength 2, v is 200: an empty pixel gets all of it, an
      // opaque one nothing, and one with alpha 128 gets 100.
      double v = std::min(255.0, b[i] * strength);
      cover[i] = static_cast<uint8_t>(v * (255 - a[i]) / 255 + 0.5);  // outside the shape only
    }
  } else {
    // The inverse blurred with a margin of "empty" around it, so the edge reads as outside.
    int mx = rx * passes, my = ry * passes, iw = w + 2 * mx, ih = h + 2 * my;
    // Filled with 255, which is "empty" in the inverse. The margin is the radius times the passes,
    // as far as the blur reaches: radius 3 in 2 passes adds 6 pixels on each side.
    std::vector<uint8_t> inv(static_cast<size_t>(iw) * ih, 255);
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) inv[static_cast<size_t>(y + my) * iw + x + mx] = 255 - a[static_cast<size_t>(y) * w + x];
    }
    boxBlur(inv.data(), iw, ih, iw, 1, rx, ry, passes);
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        size_t i = static_cast<size_t>(y) * w + x;
        double v = std::min(255.0, inv[static_cast<size_t>(y + my) * iw + x + mx] * strength);
        cover[i] = static_cast<uint8_t>(v * a[i] / 255 + 0.5);  // inside the shape only
      }
    }
  }
  // The filter's alpha and its colour's alpha multiply, so either one at 0 removes the glow.
  const double ga = std::clamp(g.alpha * g.color.a, 0.0, 1.0);
  for (size_t i = 0; i < px.size(); ++i) {
    double k = cover[i] / 255.0 * ga;
    Argb glowPx{255 * k, 255 * g.color.r * k, 255 * g.color.g * k, 255 * g.color.b * k};
    Argb object = unpack(px[i]);
    px[i] = pack(g.knockout ? glowPx : g.inner ? over(glowPx, object) : over(object, glowPx));
  }
}

void blur(std::vector<uint32_t>& px, int w, int h, const BlurFilter& b, double sx, double sy) {
  // A box blur of premultiplied channels keeps them premultiplied.
  boxBlur(reinterpret_cast<uint8_t*>(px.data()), w, h, w * 4, 4, blurRadius(b.blurX, sx), blurRadius(b.blurY, sy),
          std::max(1, b.quality));
}

}  // namespace

// The filters run in list order, each on the result of the one before. The size stays the same, so
// the caller must leave room around the content for their reach.
void applyFiltersToPixels(std::vector<uint32_t>& px, int w, int h, const std::vector<Filter>& filters, double sx,
                          double sy) {
  for (const Filter& f : filters) {
    if (const auto* g = std::get_if<GlowFilter>(&f)) glow(px, w, h, *g, sx, sy);
    if (const auto* b = std::get_if<BlurFilter>(&f)) blur(px, w, h, *b, sx, sy);
  }
}

std::vector<uint32_t> readCanvasPixels(int canvas, int w, int h) {
  std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4);
  eqw_read_rgba(canvas, rgba.data(), w, h);
  std::vector<uint32_t> out(static_cast<size_t>(w) * h);
  for (size_t i = 0; i < out.size(); ++i) {
    const uint8_t* p = &rgba[i * 4];
    uint32_t a = p[3];
    // Premultiplies with rounding: 200 at alpha 128 becomes 100.
    auto pm = [a](uint32_t c) { return (c * a + 127) / 255; };
    out[i] = a << 24 | pm(p[0]) << 16 | pm(p[1]) << 8 | pm(p[2]);
  }
  return out;
}

// Undoes the premultiplying, since the canvas takes straight RGBA. Rounding to 8 bits can lose a
// level on the way: 200 at alpha 128 is stored as 100 and comes back as 199.
void writeCanvasPixels(int canvas, const std::vector<uint32_t>& px, int w, int h) {
  std::vector<uint8_t> rgba(px.size() * 4, 0);
  for (size_t i = 0; i < px.size(); ++i) {
    uint32_t v = px[i], a = v >> 24;
    // The buffer starts at zero, so an empty pixel is already right, and dividing by its alpha is
    // avoided.
    if (a == 0) continue;
    auto straight = [a](uint32_t c) { return static_cast<uint8_t>(std::min<uint32_t>(255, (c * 255 + a / 2) / a)); };
    uint8_t* p = &rgba[i * 4];
    p[0] = straight((v >> 16) & 255), p[1] = straight((v >> 8) & 255), p[2] = straight(v & 255), p[3] = static_cast<uint8_t>(a);
  }
  eqw_write_rgba(canvas, rgba.data(), w, h);
}

}  // namespace eq
