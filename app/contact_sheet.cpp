// --contact-sheet: every labelled frame of a movie's main clip in one picture, for
// reviewing art without clicking through the movie.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "app/app_run.h"

namespace eq::app {

namespace {
constexpr int kCellWidth = 400;
constexpr int kMaxColumns = 4;

// The clip whose labelled frames are the screens: the main clip, or, when it has no labels
// (a root that only holds the game clip, as the saving game's does), its first child clip
// that has some.
Clip* screensClip(Clip& root) {
  if (!root.timeline().labels.empty()) return &root;
  for (size_t i = 0; i < root.numChildren(); ++i) {
    Clip* child = dynamic_cast<Clip*>(root.childAt(i));
    if (child && !child->timeline().labels.empty()) return child;
  }
  return &root;
}

std::vector<uint8_t> copyPixels(const PixelView& px, int w, int h) {
  std::vector<uint8_t> out(static_cast<size_t>(w) * h * 4, 0);
  if (!px.data || px.width != w || px.height != h) return out;
  for (int y = 0; y < h; ++y)
    std::memcpy(out.data() + static_cast<size_t>(y) * w * 4, px.data + static_cast<size_t>(y) * px.stride,
                static_cast<size_t>(w) * 4);
  return out;
}
}  // namespace

int runContactSheet(const AppOptions& o, const Environment& env, std::ostream& err) {
  std::unique_ptr<Renderer> renderer = makeCairoRenderer();
  std::unique_ptr<Runtime> rt = makeRuntime(o, env, {true, nullptr, nullptr, nullptr});
  if (Status s = startRootMovie(*rt, env.movie, *renderer, nullptr); !s) {
    reportError(err, s.error().message());
    return 1;
  }
  Clip* main = rt->rootClip();
  if (!main) {
    reportError(err, "movie " + env.movie + " has no main clip on the stage");
    return 1;
  }
  Clip* root = screensClip(*main);
  const Stage& stage = rt->stage();
  int cellW = kCellWidth;
  int cellH = std::clamp(static_cast<int>(std::lround(kCellWidth * stage.stageHeight() / stage.stageWidth())), 1, 4 * kCellWidth);
  renderer->setOutputSize(cellW, cellH);

  std::vector<std::pair<std::string, int>> labels = root->timeline().labels;
  std::stable_sort(labels.begin(), labels.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
  std::vector<SheetCell> cells;
  auto capture = [&](std::string caption) {
    runVirtualTime(*rt, rt->frameIntervalMs());  // one frame, so arrivals and tweens settle into view
    renderer->render(stage);
    cells.push_back({std::move(caption), copyPixels(renderer->pixels(), cellW, cellH)});
  };
  for (const auto& [label, frame] : labels) {
    root->gotoAndStop(std::string_view(label));
    capture(label + " (frame " + std::to_string(frame) + ")");
  }
  if (labels.empty()) {
    logWarn("contact sheet: ", env.movie, "'s main clip has no labels; showing its first frame");
    capture(env.movie + " (frame " + std::to_string(root->currentFrame()) + ")");
  }
  int columns = std::min<int>(kMaxColumns, static_cast<int>(cells.size()));
  if (Status s = writeContactSheet(cells, cellW, cellH, columns, o.out); !s) {
    reportError(err, "contact sheet " + o.out + ": " + s.error().message());
    return 1;
  }
  logInfo("contact sheet: wrote ", o.out, " (", cells.size(), " frames)");
  return 0;
}

}  // namespace eq::app
