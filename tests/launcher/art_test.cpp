// The Launcher movie's content: the names and frames the code relies on, and SVG bounds
// that agree with the art (a piece whose declared box drifts from its drawing is stretched).
#include <cmath>
#include <filesystem>

#include "platform/movie/movie_data.h"
#include "platform/render/renderer.h"
#include "tests/launcher/launcher_fixture.h"

namespace eq::test {
namespace {

// Uses EXPECT because ASSERT needs a function returning void. A failed load is reported here and
// comes back as null, so callers must ASSERT the pointer before using it.
std::shared_ptr<const MovieData> launcherMovie() {
  auto movie = loadMovieFile(std::string(EQ_SOURCE_DIR) + "/assets/movies/Launcher.movie.json");
  EXPECT_TRUE(movie.ok()) << (movie.ok() ? "" : movie.error().message());
  return movie.ok() ? movie.value() : nullptr;
}

// Finds the first placement with that instance name on the symbol's timeline. Null covers an
// unknown symbol, one without a timeline and a name that is not placed. The pointer reaches into
// `m`, so the movie must outlive it.
const Placement* placed(const MovieData& m, const std::string& symbol, const std::string& name) {
  const SymbolDef* s = m.symbol(symbol);
  if (!s || !s->timeline) return nullptr;
  for (const Placement& p : s->timeline->placements) {
    if (p.name == name) return &p;
  }
  return nullptr;
}

TEST(LauncherMovie, PlacesWhatTheCodeUsesOnTheRightFrames) {
  auto m = launcherMovie();
  ASSERT_TRUE(m);
  EXPECT_EQ(m->module, "launcher");
  EXPECT_EQ(m->width, 800);
  EXPECT_EQ(m->height, 480);
  EXPECT_EQ(m->frameRate, 24);
  struct Row {
    const char* parent;
    const char* child;
    // First and last frame, counted from 1 and both included: 3, 12 spans the ten hosting frames.
    int from, to;
    const char* className;  // of the child's symbol; "" for any
    int frames;             // of the child's symbol; 0 for any
  };
  const Row rows[] = {
      {"LauncherMain", "gameMc", 1, 1, "GameMenuMc", 12},
      {"LauncherMain", "pauseMclip", 1, 1, "PausePanelMc", 2},
      {"LauncherMain", "waitMc", 1, 1, "WaitMc", 50},
      {"GameMenu", "nextbtn", 1, 1, "", 0},
      {"GameMenu", "b1", 2, 2, "", 0},
      {"GameMenu", "b2", 2, 2, "", 0},
      {"GameMenu", "b3", 2, 2, "", 0},
      {"GameMenu", "b4", 2, 2, "", 0},
      {"GameMenu", "m1", 3, 12, "", 0},
      {"GameMenu", "home", 3, 12, "", 0},
      {"GameMenu", "comingSoon", 3, 12, "", 0},
      {"PausePanel", "back_btn", 2, 2, "", 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.parent) + "." + r.child);
    const Placement* p = placed(*m, r.parent, r.child);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->from, r.from);
    EXPECT_EQ(p->to, r.to);
    const SymbolDef* s = m->symbol(p->symbol);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->kind, SymbolDef::Kind::Clip);  // buttons must be containers to be tap targets
    // Tests the first character, so "" skips the check.
    if (*r.className) {
      EXPECT_EQ(s->className, r.className);
    }
    if (r.frames) {
      EXPECT_EQ(s->timeline->frameCount, r.frames);
    }
  }
  EXPECT_EQ(m->symbol(m->mainSymbol)->className, "LauncherMc");
  const Timeline& menu = *m->symbol("GameMenu")->timeline;
  EXPECT_EQ(menu.frameOf("start"), 2);
  // Slot n sits on frame n + 2, after the opening screen and the menu: s1 on 3, s10 on 12.
  for (int n = 1; n <= 10; ++n) EXPECT_EQ(menu.frameOf("s" + std::to_string(n)), n + 2);
}

TEST(LauncherMovie, SvgBoundsMatchTheArt) {
  auto m = launcherMovie();
  ASSERT_TRUE(m);
  int pieces = 0;
  for (const auto& [name, sym] : m->symbols) {
    if (sym.kind != SymbolDef::Kind::Svg) continue;
    SCOPED_TRACE(name + " (#" + sym.svg->elementId + ")");
    ++pieces;
    Result<Rect> drawn = measureSvg(sym.svg->file, sym.svg->elementId);
    ASSERT_TRUE(drawn.ok()) << drawn.error().message();
    const Rect& d = sym.svg->bounds;
    const Rect& a = drawn.value();
    // The four differences are added before the comparison, so small errors add up: x and w each
    // off by 0.2 give 0.4 and pass, each off by 0.3 give 0.6 and fail.
    EXPECT_LT(std::abs(d.x - a.x) + std::abs(d.y - a.y) + std::abs(d.w - a.w) + std::abs(d.h - a.h), 0.5)
        << "declared [" << d.x << ", " << d.y << ", " << d.w << ", " << d.h << "], drawn [" << a.x << ", " << a.y
        << ", " << a.w << ", " << a.h << "]";
  }
  // Without this, a movie with no SVG symbols would pass, as the loop would have checked nothing.
  EXPECT_GT(pieces, 0);
}

}  // namespace
}  // namespace eq::test
