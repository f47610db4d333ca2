#pragma once
// Internal to the Cairo backend. Glow and blur on an offscreen ARGB32 surface that
// already has room around the content for the filters' reach.
#include <cairo.h>

#include <vector>

#include "platform/display/art.h"

namespace eq {

// A new surface of the same size with the filters applied in order (caller destroys it).
// scaleX/scaleY turn filter sizes from stage pixels into device pixels.
cairo_surface_t* applyFilters(cairo_surface_t* content, const std::vector<Filter>& filters, double scaleX,
                              double scaleY);

}  // namespace eq
