#pragma once
// Internal to the Cairo backend. SVG documents loaded once per file and shared by every
// renderer and by measureSvg; failures are remembered and logged once per file or id.
#include <cairo.h>

#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>

#include "platform/base/result.h"
#include "platform/display/art.h"

typedef struct _RsvgHandle RsvgHandle;

namespace eq {

class SvgLibrary {
 public:
  static std::shared_ptr<SvgLibrary> shared();
  // A quiet library logs nothing: a worker's copy, whose failures the main one reports.
  explicit SvgLibrary(bool quiet = false) : quiet_(quiet) {}
  ~SvgLibrary();

  // Element (empty id: document) bounds in document units, strokes included.
  Result<Rect> measure(const std::string& file, const std::string& elementId);
  // Draws the element with the top-left of its box (art.bounds, or the measured box
  // when none is declared) at the origin, at its own size. On failure logs one line per
  // file and id, draws nothing and returns false.
  bool draw(cairo_t* cr, const SvgArt& art);

 private:
  struct Doc {
    RsvgHandle* handle = nullptr;
    double width = 0, height = 0;
    std::string error;
  };
  const Doc& load(const std::string& file);
  Result<Rect> measureLocked(const std::string& file, const std::string& elementId);

  std::mutex mutex_;
  std::map<std::string, Doc> docs_;
  std::map<std::string, Result<Rect>> measured_;  // "file#id"
  std::set<std::string> logged_;
  bool quiet_;
};

}  // namespace eq
