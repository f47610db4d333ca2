#pragma once
// Internal to the Cairo backend. Draws ShapeArt primitives; parsed path strings are
// cached, and a bad one is logged once and skipped.
#include <cairo.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/display/art.h"
#include "platform/render/path_parser.h"

namespace eq {

class ShapePainter {
 public:
  static constexpr size_t kMaxPaths = 4096;
  // A quiet painter logs no bad path: a worker's copy, whose failures the main one reports.
  explicit ShapePainter(bool quiet = false) : quiet_(quiet) {}
  void draw(cairo_t* cr, const ShapeArt& art);

 private:
  // Null when the string is bad.
  const std::vector<PathCommand>* path(const std::string& data);
  std::unordered_map<std::string, std::unique_ptr<std::vector<PathCommand>>> paths_;
  bool quiet_;
};

}  // namespace eq
