/*
 * Blurs by running sums: each pass slides a box along every row, then down every column, adding
 * the sample that enters and subtracting the one that leaves, so the cost per sample does not grow
 * with the radius. boxBlur repeats the two passes and lends them its scratch buffers. filterReach
 * uses the same blurRadius to tell how much room the result needs.
 */
#include "platform/render/box_blur.h"

#include <algorithm>
#include <cmath>

namespace eq {

// The negated tests also turn NaN into radius 0. Halves round away from zero: a blur of 10 at
// scale 1.5 gives 7.5, so 8, a box 17 wide.
int blurRadius(double blur, double deviceScale) {
  if (!(blur > 0) || !(deviceScale > 0)) return 0;
  return std::min(256, static_cast<int>(std::lround(blur * deviceScale / 2)));
}

namespace {

// Division by the box size as a multiply and shift (a divide per sample dominated the cost).
struct Divider {
  // 2^32 / div rounded up. For div 3 it is 1431655766, and a sum of 5 gives (5 + 1) * mul >> 32 =
  // 2, the rounded value of 5 / 3.
  uint64_t mul;
  explicit Divider(uint32_t div) : mul(((uint64_t{1} << 32) + div - 1) / div) {}
  uint8_t operator()(uint32_t sum, uint32_t div) const {
    return static_cast<uint8_t>(((sum + div / 2) * mul) >> 32);
  }
};

// One horizontal pass per row, channels interleaved.
void blurRows(uint8_t* data, int w, int h, int stride, int ch, int r, std::vector<uint32_t>& row) {
  const uint32_t div = static_cast<uint32_t>(2 * r + 1);
  const Divider divide(div);
  row.resize(static_cast<size_t>(w) * ch);
  for (int y = 0; y < h; ++y) {
    uint8_t* line = data + static_cast<ptrdiff_t>(y) * stride;
    for (int c = 0; c < ch; ++c) {
      uint32_t sum = 0;
      for (int x = 0; x < std::min(r, w); ++x) sum += line[x * ch + c];
      for (int x = 0; x < w; ++x) {
        if (x + r < w) sum += line[(x + r) * ch + c];
        // Sums wait in row until the scan ends, because the subtraction below still needs the
        // original samples.
        row[x * ch + c] = sum;
        if (x - r >= 0) sum -= line[(x - r) * ch + c];
      }
    }
    for (int i = 0; i < w * ch; ++i) line[i] = divide(row[i], div);
  }
}

// One vertical pass, all columns at once with a running sum per column (cache friendly).
// Rows are written in place, so source rows still to be subtracted live in a ring.
void blurColumns(uint8_t* data, int w, int h, int stride, int ch, int r, std::vector<uint32_t>& sums,
                 std::vector<uint8_t>& ring) {
  const uint32_t div = static_cast<uint32_t>(2 * r + 1);
  const Divider divide(div);
  const int n = w * ch;
  const int span = 2 * r + 1;
  sums.assign(static_cast<size_t>(n), 0);
  ring.assign(static_cast<size_t>(span) * n, 0);
  auto row = [&](int y) { return data + static_cast<ptrdiff_t>(y) * stride; };
  auto addRow = [&](int y) {
    const uint8_t* s = row(y);
    // Row y + r reuses the slot of row y - r - 1, which was subtracted one step earlier. With r =
    // 2, row 5 takes the slot of row 0.
    uint8_t* slot = &ring[static_cast<size_t>(y % span) * n];
    for (int i = 0; i < n; ++i) sums[i] += s[i], slot[i] = s[i];
  };
  for (int y = 0; y < std::min(r, h); ++y) addRow(y);
  for (int y = 0; y < h; ++y) {
    if (y + r < h) addRow(y + r);
    uint8_t* out = row(y);
    for (int i = 0; i < n; ++i) out[i] = divide(sums[i], div);
    if (y - r >= 0) {
      const uint8_t* old = &ring[static_cast<size_t>((y - r) % span) * n];
      for (int i = 0; i < n; ++i) sums[i] -= old[i];
    }
  }
}

}  // namespace

void boxBlur(uint8_t* data, int width, int height, int stride, int channels, int rx, int ry, int passes) {
  if (!data || width <= 0 || height <= 0) return;
  std::vector<uint32_t> tmp;
  std::vector<uint8_t> ring;
  for (int p = 0; p < passes; ++p) {
    if (rx > 0) blurRows(data, width, height, stride, channels, rx, tmp);
    if (ry > 0) blurColumns(data, width, height, stride, channels, ry, tmp, ring);
  }
}

FilterReach filterReach(const std::vector<Filter>& filters, double scaleX, double scaleY) {
  FilterReach reach;
  for (const Filter& f : filters) {
    if (const auto* g = std::get_if<GlowFilter>(&f)) {
      // An inner glow adds no reach.
      if (g->inner) continue;
      int passes = std::max(1, g->quality);
      // Each pass spreads pixels by one radius and filters add up: radius 4 with quality 2 reaches
      // 8 pixels.
      reach.x += blurRadius(g->blurX, scaleX) * passes;
      reach.y += blurRadius(g->blurY, scaleY) * passes;
    } else if (const auto* b = std::get_if<BlurFilter>(&f)) {
      int passes = std::max(1, b->quality);
      reach.x += blurRadius(b->blurX, scaleX) * passes;
      reach.y += blurRadius(b->blurY, scaleY) * passes;
    }
  }
  return reach;
}

}  // namespace eq
