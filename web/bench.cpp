// The render benchmark's busy screen (bench/common/busy_scene.h) in the browser: the page
// (bench.html) steps it once per animation frame and times each render.
#include <emscripten/emscripten.h>

#include <chrono>
#include <memory>

#include "bench/common/busy_scene.h"
#include "platform/backend_web/canvas_renderer.h"
#include "platform/backend_web/web_api.h"

namespace eq {
// The scene's SVG pieces as its generator lays them out: a 60 x 80 card with a stroke, in
// a 100 x 150 cell (the desktop measures the same with librsvg).
Result<Rect> measureSvg(const std::string&, const std::string& id) {
  int i = std::atoi(id.c_str() + 1);
  return Rect::of((i % 8) * 100 + 3.5, (i / 8) * 150 + 3.5, 63, 83);
}
}  // namespace eq

namespace {
std::unique_ptr<eq::bench::Scene> scene;
std::unique_ptr<eq::CanvasRenderer> renderer;
int frame = 0;

// The page decodes SVG pieces before they can be drawn.
void preload(const eq::DisplayObject& o) {
  if (o.kind() == eq::ObjectKind::Graphic) {
    if (const eq::SvgArt* svg = static_cast<const eq::Graphic&>(o).svg())
      eq::svgPieces().want(eq::svgPieces().handleFor(*svg), eq::ArtNeed::Now);
  }
  for (size_t i = 0; i < o.numChildren(); ++i) preload(*o.childAt(i));
}
}  // namespace

extern "C" {
EMSCRIPTEN_KEEPALIVE void eq_bench_start(int width, int height) {
  eqw_attach_stage();
  scene = std::make_unique<eq::bench::Scene>();
  renderer = std::make_unique<eq::CanvasRenderer>();
  renderer->setOutputSize(width, height);
  preload(scene->stage);
}
// What the renderer's caches hold after the last frame.
EMSCRIPTEN_KEEPALIVE double eq_bench_cache_bytes() { return static_cast<double>(renderer->stats().cacheBytes); }
// Steps the scene and renders it; returns the render's milliseconds.
EMSCRIPTEN_KEEPALIVE double eq_bench_frame() {
  scene->step(frame++);
  auto t0 = std::chrono::steady_clock::now();
  renderer->render(scene->stage);
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}
}
