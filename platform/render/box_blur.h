#pragma once
// Separable box blur on 8-bit planes (an alpha mask, or interleaved premultiplied
// ARGB), plus the device-pixel reach of blur-based filters. Backend neutral.
#include <cstdint>
#include <vector>

#include "platform/display/art.h"

namespace eq {

// Box half-width in device pixels for a filter blur size (the full box width in stage px).
int blurRadius(double blur, double deviceScale);

// Blurs `passes` times with boxes of 2*rx+1 by 2*ry+1; pixels outside count as zero.
void boxBlur(uint8_t* data, int width, int height, int stride, int channels, int rx, int ry, int passes);

// How far (device px) the filters draw beyond the object's own pixels.
struct FilterReach {
  int x = 0, y = 0;
};
FilterReach filterReach(const std::vector<Filter>& filters, double scaleX, double scaleY);

}  // namespace eq
