// What showing a frame costs on top of drawing it: the busy screen with a few objects
// moving, (a) rendered only, (b) rendered, its damage uploaded to a streaming texture
// and presented, the way the app's window does it, and (c) rendered with only the damage
// copied into the window surface and shown (no SDL renderer), as a candidate. At 800x480
// and at 1920x1080.
// Needs a display (e.g. Xvfb); without one it says so and exits 0.
//
//   present_bench [--frames N] [--vsync]
//
// SDL_RENDER_DRIVER picks the SDL driver (software, opengl, ...); unset, SDL chooses.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "bench/common/busy_scene.h"
#include "platform/backend_sdl/frame_presenter.h"
#include "platform/base/log.h"

namespace eq::bench {
namespace {

constexpr int kWarmFrames = 30;  // after the cold frame, before timing starts

using Clock = std::chrono::steady_clock;

double msBetween(Clock::time_point a, Clock::time_point b) {
  return std::chrono::duration<double, std::milli>(b - a).count();
}

struct Summary {
  double median = 0, p99 = 0, max = 0;
};

Summary summarise(std::vector<double> ms) {
  if (ms.empty()) return {};
  std::sort(ms.begin(), ms.end());
  return {ms[ms.size() / 2], ms[std::min(ms.size() - 1, ms.size() * 99 / 100)], ms.back()};
}

struct Run {
  std::vector<double> total;    // per frame: render, plus upload and present in (b)
  std::vector<double> present;  // upload and present only, (b)
  double damagePct = 0;
};

// One row pair: a fresh scene and renderer each, so (a) and (b) start alike.
Run runFrames(int w, int h, int frames, FramePresenter* presenter) {
  Scene scene;
  auto r = makeCairoRenderer();
  r->setOutputSize(w, h);
  r->render(scene.stage);  // cold frame: rasterises everything once
  if (presenter) (void)presenter->present(r->pixels(), {Rect::of(0, 0, w, h)});
  Run run;
  double damage = 0;
  for (int f = 1; f <= kWarmFrames + frames; ++f) {
    if (presenter) presenter->pumpEvents();
    scene.step(f);
    Clock::time_point t0 = Clock::now();
    bool drawn = r->render(scene.stage);
    Clock::time_point t1 = Clock::now();
    if (presenter && drawn) {
      if (Status s = presenter->present(r->pixels(), r->lastDamageRects()); !s) {
        std::fprintf(stderr, "present_bench: %s\n", s.error().message().c_str());
        std::exit(1);
      }
    }
    Clock::time_point t2 = Clock::now();
    if (f <= kWarmFrames) continue;
    run.total.push_back(msBetween(t0, t2));
    if (presenter) run.present.push_back(msBetween(t1, t2));
    Rect d = r->lastDamage();
    damage += d.empty ? 0 : d.w * d.h;
  }
  run.damagePct = 100 * damage / frames / (static_cast<double>(w) * h);
  return run;
}

void printRow(const char* size, const char* what, const Summary& s, const char* note) {
  std::printf("%-10s %-26s %8.3f %8.3f %8.3f  %s\n", size, what, s.median, s.p99, s.max, note);
}

int run(int argc, char** argv) {
  int frames = 600;
  bool vsync = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) {
      frames = std::atoi(argv[++i]);
    } else if (std::strcmp(argv[i], "--vsync") == 0) {
      vsync = true;
    } else {
      std::fprintf(stderr, "present_bench: unknown argument '%s'; use [--frames N] [--vsync]\n", argv[i]);
      return 2;
    }
  }
  if (frames < 1 || frames > 1000000) {
    std::fprintf(stderr, "present_bench: --frames must be 1..1000000\n");
    return 2;
  }
  Log::setStderrEnabled(false);
  const char* asked = std::getenv("SDL_RENDER_DRIVER");
  std::printf("present_bench: %d timed frames per row (after %d warm-up), vsync %s, SDL_RENDER_DRIVER=%s\n", frames,
              kWarmFrames, vsync ? "on" : "off", asked ? asked : "(unset: SDL's choice)");
  const int sizes[][2] = {{800, 480}, {1920, 1080}};
  for (const auto& sz : sizes) {
    Result<std::unique_ptr<FramePresenter>> opened =
        FramePresenter::open(sz[0], sz[1], {FramePresenter::Path::Texture, vsync});
    if (!opened) {
      std::printf("present_bench: no display, nothing measured (%s)\n", opened.error().message().c_str());
      return 0;
    }
    FramePresenter& p = *opened.value();
    // SDL falls back to windowless drivers when there is no display; those are not
    // worth measuring unless asked for by name.
    const std::string& video = p.videoDriverName();
    if ((video == "offscreen" || video == "dummy") && !std::getenv("SDL_VIDEODRIVER")) {
      std::printf("present_bench: no display (SDL fell back to its %s video driver), nothing measured; "
                  "set DISPLAY, e.g. run under Xvfb\n", video.c_str());
      return 0;
    }
    if (&sz == &sizes[0])
      std::printf("%-10s %-26s %8s %8s %8s  (ms per frame)\n", "size", "case", "median", "p99", "max");
    int w = p.width(), h = p.height();
    char size[32];
    std::snprintf(size, sizeof size, "%dx%d", w, h);
    Run a = runFrames(w, h, frames, nullptr);
    Run b = runFrames(w, h, frames, &p);
    std::string driver = video + "/" + p.driverName();
    opened.value().reset();  // a window has a renderer or a surface, not both
    Result<std::unique_ptr<FramePresenter>> bare =
        FramePresenter::open(sz[0], sz[1], {FramePresenter::Path::WindowSurface, false});
    std::optional<Run> c;
    if (bare && bare.value()->width() == w && bare.value()->height() == h) c = runFrames(w, h, frames, bare.value().get());
    Summary sa = summarise(a.total), sb = summarise(b.total), sp = summarise(b.present);
    char note[96];
    std::snprintf(note, sizeof note, "damage %.1f%% of the screen", a.damagePct);
    printRow(size, "(a) render", sa, note);
    std::snprintf(note, sizeof note, "driver %s", driver.c_str());
    printRow(size, "(b) render+upload+present", sb, note);
    printRow(size, "    of which upload+present", sp, "");
    std::printf("%-10s %-26s %8.2f %8.2f %8s\n", size, "ratio (b)/(a)", sb.median / sa.median, sb.p99 / sa.p99, "");
    if (!c) {
      std::printf("%-10s (c) skipped: %s\n", size, bare ? "window surface has another size" : bare.error().message().c_str());
      continue;
    }
    Summary sc = summarise(c->total), sq = summarise(c->present);
    printRow(size, "(c) render+surface damage", sc, "");
    printRow(size, "    of which copy+show", sq, "");
    std::printf("%-10s %-26s %8.2f %8.2f %8s\n", size, "ratio (c)/(a)", sc.median / sa.median, sc.p99 / sa.p99, "");
  }
  return 0;
}

}  // namespace
}  // namespace eq::bench

int main(int argc, char** argv) { return eq::bench::run(argc, argv); }
