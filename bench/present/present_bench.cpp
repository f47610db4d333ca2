// What showing a frame costs on top of drawing it: the busy screen with a few objects
// moving, (a) rendered only, (b) rendered, its damage uploaded to a streaming texture
// and presented, the way the app's window does it, and (c) rendered with only the damage
// copied into the window surface and shown (no SDL renderer), as a candidate. At 800x480
// and at 1920x1080.
// Needs a display (e.g. Xvfb); without one it says so and exits 0.
//
//   present_bench [--frames N] [--vsync]
//   present_bench --blit WxH [--frames N]
//
// --blit measures only the floor under any frame of that size: a whole frame copied into
// the window surface and shown, as the app's window does after a full-screen change.
// bench/walkthrough/run.py prints it beside the app's frame times from the same run.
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

// Whole frames copied into the window surface and shown; no rendering.
int runBlit(int w, int h, int frames) {
  Result<std::unique_ptr<FramePresenter>> opened = FramePresenter::open(w, h, {FramePresenter::Path::WindowSurface, false});
  if (!opened) {
    std::printf("present_bench: no display, nothing measured (%s)\n", opened.error().message().c_str());
    return 0;
  }
  FramePresenter& p = *opened.value();
  if (p.width() != w || p.height() != h) {
    std::printf("present_bench: the window came out %dx%d, not %dx%d; nothing measured\n", p.width(), p.height(), w, h);
    return 1;
  }
  // Two frames shown in turn, so every blit really changes the window.
  std::vector<uint32_t> pixels[2] = {std::vector<uint32_t>(static_cast<size_t>(w) * h, 0xff2a1d14u),
                                     std::vector<uint32_t>(static_cast<size_t>(w) * h, 0xff3b2e25u)};
  std::vector<double> ms;
  const std::vector<Rect> whole = {Rect::of(0, 0, w, h)};
  for (int f = 0; f < kWarmFrames + frames; ++f) {
    p.pumpEvents();
    PixelView view{reinterpret_cast<const uint8_t*>(pixels[f % 2].data()), w, h, w * 4};
    Clock::time_point t0 = Clock::now();
    if (Status s = p.present(view, whole); !s) {
      std::fprintf(stderr, "present_bench: %s\n", s.error().message().c_str());
      return 1;
    }
    if (f >= kWarmFrames) ms.push_back(msBetween(t0, Clock::now()));
  }
  Summary s = summarise(ms);
  std::printf("blit %dx%d: median %.3f p99 %.3f max %.3f ms over %d frames\n", w, h, s.median, s.p99, s.max, frames);
  return 0;
}

int run(int argc, char** argv) {
  int frames = 600;
  bool vsync = false;
  int blitW = 0, blitH = 0;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) {
      frames = std::atoi(argv[++i]);
    } else if (std::strcmp(argv[i], "--vsync") == 0) {
      vsync = true;
    } else if (std::strcmp(argv[i], "--blit") == 0 && i + 1 < argc) {
      if (std::sscanf(argv[++i], "%dx%d", &blitW, &blitH) != 2 || blitW < 16 || blitH < 16 || blitW > 16384 ||
          blitH > 16384) {
        std::fprintf(stderr, "present_bench: --blit wants a size like 1920x1080\n");
        return 2;
      }
    } else {
      std::fprintf(stderr, "present_bench: unknown argument '%s'; use [--frames N] [--vsync] or --blit WxH\n", argv[i]);
      return 2;
    }
  }
  if (frames < 1 || frames > 1000000) {
    std::fprintf(stderr, "present_bench: --frames must be 1..1000000\n");
    return 2;
  }
  Log::setStderrEnabled(false);
  if (blitW > 0) return runBlit(blitW, blitH, frames);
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
