// Working ahead: the art the engines say the player can reach next is rasterised on the
// worker while the screen is still and kept packed, within the cache's budget, over
// everything else not on screen; what was on screen and leads on (the way back) is packed
// too. A first visit then only unpacks.
#include <algorithm>
#include <cmath>

#include "platform/display/leaves.h"
#include "platform/render/cairo/cairo_renderer.h"

namespace eq {

namespace {

const void* artAddress(const LeafArt& art) {
  return std::visit([](const auto& p) { return static_cast<const void*>(p.get()); }, art);
}

// Packed, a raster of vector art takes a fraction of its size. Until a few are packed,
// reckon an eighth; then twice what they took on average (art varies), at most an eighth.
constexpr double kFirstPackedShare = 1.0 / 8;
constexpr double kLeastPackedShare = 1.0 / 64;
constexpr int kPacksToLearn = 4;

Rect artBounds(const LeafArt& art) {
  return std::visit([](const auto& p) { return p ? p->bounds : Rect{}; }, art);
}

}  // namespace

void CairoRenderer::prepare(std::vector<ArtToPrepare> art) {
  hints_ = std::move(art);
  planDirty_ = true;
}

void CairoRenderer::finishPreparing() {
  if (worker_) worker_->waitIdle();  // the next render takes the results in
}

void CairoRenderer::takePrepared() {
  if (!worker_) return;
  std::vector<RasterWorker::Done> done = worker_->takeDone();
  if (done.empty()) return;
  const OnScreen screen = onScreen();
  for (RasterWorker::Done& d : done) {
    if (!d.packed.empty()) {
      ++packs_.count;
      packs_.raw += rasterBytes(d.width, d.height);
      packs_.packed += d.packed.size();
    }
    if (d.packedFrom) {
      if (!screen.keys.count(d.key)) rasters_.pack(d.key, d.packedFrom, std::move(d.packed));
      cairo_surface_destroy(d.packedFrom);
      continue;
    }
    // Made meanwhile on the main thread: dropped. Kept even when the player has moved on
    // meanwhile: packed it costs little, and it goes first when room is needed.
    if (rasters_.contains(d.key)) continue;
    rasters_.putPacked(d.key, std::move(d.packed), d.width, d.height, std::move(d.pin), 0, d.opaque);
  }
}

CairoRenderer::OnScreen CairoRenderer::onScreen() const {
  OnScreen out;
  for (const auto& [o, rec] : tracker_.records()) {
    if (!rec.cached || rec.tiled || !o->filters().empty()) continue;
    if (o->kind() != ObjectKind::Graphic && o->kind() != ObjectKind::Text) continue;
    const RasterKey key = keyOf(*o, rec.lastLinear);
    if (out.keys.insert(key).second) out.bytes += rasters_.heldBytes(key);
  }
  return out;
}

void CairoRenderer::trimCache() {
  const size_t aside = rasters_.budget();
  const size_t kept = rasters_.buffers().keptBytes();
  if (rasters_.bytes() + kept <= aside) return;  // within the budget whatever the screen holds
  OnScreen screen = onScreen();
  if (rasters_.bytes() + kept <= screen.bytes + aside) return;
  rasters_.buffers().release();  // they only save time: they go first
  if (rasters_.bytes() <= screen.bytes + aside) return;
  RasterKeySet keep = std::move(screen.keys);
  keep.insert(wanted_.begin(), wanted_.end());
  rasters_.trim(frameNo_, keep, screen.bytes + aside / 8 * 7);  // some slack, so not every frame trims
}

void CairoRenderer::planPrefetch() {
  if (!planDirty_ || !lastStage_) return;
  planDirty_ = false;
  const OnScreen screen = onScreen();
  const size_t room = rasters_.budget();
  wanted_.clear();
  std::vector<RasterWorker::Job> packs, jobs;
  size_t planned = 0, toMake = 0;
  double share = kFirstPackedShare;
  if (packs_.count >= kPacksToLearn && packs_.raw > 0) {
    share = std::clamp(2.0 * static_cast<double>(packs_.packed) / static_cast<double>(packs_.raw), kLeastPackedShare,
                       kFirstPackedShare);
  }
  auto reckoned = [this, share](const RasterKey& key, int w, int h) {
    return rasters_.isPacked(key) ? rasters_.heldBytes(key) : static_cast<size_t>(share * static_cast<double>(rasterBytes(w, h)));
  };
  for (const ArtToPrepare& a : hints_) {
    const Rect bounds = artBounds(a.art);
    const Matrix m = tracker_.deviceMatrix() * a.stageMatrix;
    if (bounds.empty || !saneMatrix(m) || std::fabs(m.a * m.d - m.b * m.c) <= 1e-12) continue;
    CachedPlacement p = cachedPlacement(m, bounds);
    if (!tracker_.rasterFits(p.surface)) continue;
    RasterKey key{artAddress(a.art), 0, LinearKey::of(m), -1};
    if (screen.keys.count(key) || wanted_.count(key)) continue;
    const int w = static_cast<int>(p.surface.w), h = static_cast<int>(p.surface.h);
    const size_t bytes = reckoned(key, w, h);
    if (planned + bytes > room) continue;  // a smaller piece further on may still fit
    planned += bytes;
    wanted_.insert(key);
    if (cairo_surface_t* live = rasters_.liveSurface(key)) {
      cairo_surface_flush(live);
      packs.push_back({key, a.art, Matrix{}, w, h, cairo_surface_reference(live)});
    } else if (!rasters_.contains(key)) {
      toMake += bytes;
      jobs.push_back({key, a.art, p.rasterMatrix(m), w, h, nullptr});
    }
  }
  // Packing first: it frees memory, and takes a fraction of the time of drawing.
  jobs.insert(jobs.begin(), std::make_move_iterator(packs.begin()), std::make_move_iterator(packs.end()));
  // Room first, so what the worker makes never takes the cache over its budget.
  RasterKeySet keep = screen.keys;
  keep.insert(wanted_.begin(), wanted_.end());
  rasters_.trim(frameNo_, keep, screen.bytes + (room > toMake ? room - toMake : 0));
  if (jobs.empty() && !worker_) return;
  if (!worker_) worker_ = std::make_unique<RasterWorker>();
  worker_->replaceQueue(std::move(jobs));
}

}  // namespace eq
