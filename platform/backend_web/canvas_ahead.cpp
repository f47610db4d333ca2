// Working ahead: the art the engines say the player can reach next is rasterised while
// the screen is still, a slice at a time between animation frames (the page has one
// thread), and kept over everything else not on screen, within the budget. A piece still
// decoding is asked for first and made once it arrives. A first visit then only blits.
#include <emscripten/emscripten.h>

#include <algorithm>
#include <cmath>

#include "platform/backend_web/canvas_renderer.h"
#include "platform/backend_web/web_api.h"

namespace eq {

namespace {

const void* artAddress(const LeafArt& art) {
  return std::visit([](const auto& p) { return static_cast<const void*>(p.get()); }, art);
}

Rect artBounds(const LeafArt& art) {
  return std::visit([](const auto& p) { return p ? p->bounds : Rect{}; }, art);
}

const SvgArt* svgOf(const LeafArt& art) {
  const auto* svg = std::get_if<std::shared_ptr<const SvgArt>>(&art);
  return svg ? svg->get() : nullptr;
}

}  // namespace

void CanvasRenderer::prepare(std::vector<ArtToPrepare> art) {
  hints_ = std::move(art);
  planDirty_ = true;
}

void CanvasRenderer::finishPreparing() {
  while (workingAhead()) workAhead(1e9);
}

void CanvasRenderer::planAhead() {
  planDirty_ = false;
  ahead_.clear();
  wanted_.clear();
  if (!lastStage_) return;
  const RasterKeySet shown = keysOnScreen();
  size_t shownBytes = 0;
  for (const RasterKey& k : shown) {
    auto it = rasters_.find(k);
    if (it != rasters_.end()) shownBytes += it->second.bytes;
  }
  const size_t room = budget_ > shownBytes ? budget_ - shownBytes : 0;
  size_t planned = 0, toMake = 0;
  std::vector<AheadJob> jobs;
  for (const ArtToPrepare& a : hints_) {
    const Rect bounds = artBounds(a.art);
    const Matrix m = tracker_.deviceMatrix() * a.stageMatrix;
    if (bounds.empty || !saneMatrix(m) || std::fabs(m.a * m.d - m.b * m.c) <= 1e-12) continue;
    const CachedPlacement p = cachedPlacement(m, bounds);
    if (!tracker_.rasterFits(p.surface)) continue;
    const RasterKey key{artAddress(a.art), 0, LinearKey::of(m)};
    if (shown.count(key) || wanted_.count(key)) continue;
    const size_t bytes = static_cast<size_t>(p.surface.w) * static_cast<size_t>(p.surface.h) * 4;
    if (planned + bytes > room) continue;  // a smaller piece further on may still fit
    planned += bytes;
    wanted_.insert(key);
    if (rasters_.count(key)) continue;
    if (const SvgArt* svg = svgOf(a.art)) {
      const int handle = svgPieces().handleFor(*svg);
      if (!svgPieces().settled(handle)) {
        svgPieces().want(handle, ArtNeed::Soon);  // planned again when it arrives
        continue;
      }
    }
    toMake += bytes;
    jobs.push_back({key, a.art, p, m});
  }
  // Room first, so what is made never takes the cache over its budget.
  RasterKeySet keep = shown;
  keep.insert(wanted_.begin(), wanted_.end());
  trimRasters(keep, budget_ > toMake ? budget_ - toMake : 0);
  ahead_.assign(std::make_move_iterator(jobs.rbegin()), std::make_move_iterator(jobs.rend()));
}

void CanvasRenderer::workAhead(double budgetMs) {
  if (planDirty_) planAhead();
  const double start = emscripten_get_now();
  while (!ahead_.empty()) {
    AheadJob job = std::move(ahead_.back());
    ahead_.pop_back();
    if (rasters_.count(job.key)) continue;
    const int raster = makeRaster(job.key, &job.art, nullptr, job.placement, job.m, true);
    if (raster < 0) eqw_canvas_free(-raster);  // its piece went meanwhile
    if (emscripten_get_now() - start >= budgetMs) break;
  }
}

}  // namespace eq
