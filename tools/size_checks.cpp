// Sizes for eyes and fingers on the design stage: text at least 12 px high, and what the
// player presses at least 44 px across either way. Each screen is shown headless as a
// player first finds it; art off the stage, hidden or faded out is not looked at.
#include <algorithm>
#include <cmath>
#include <map>

#include "classic/classic_game.h"
#include "classic/patterns/puzzle_clip.h"
#include "platform/display/leaves.h"
#include "tools/check_context.h"
#include "tools/headless_game.h"

namespace eq::tools::detail {

namespace {

constexpr double kSlack = 0.25;  // rounding of placed scales

std::string px(double v) {
  double r = std::round(v * 10) / 10;
  std::string s = std::to_string(r);
  s.erase(s.find_last_not_of('0') + 1);
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s;
}

// The library symbol an object was made from, or the nearest one above it.
const Clip* symbolClipOf(const DisplayObject* o) {
  for (; o; o = o->parent()) {
    auto* clip = dynamic_cast<const Clip*>(o);
    if (clip && !clip->symbolName().empty() && clip->symbolName()[0] != '#') return clip;
  }
  return nullptr;
}

// A room's untappable copy of a close-up's clip is a picture of its state: its text is
// read in the close-up, at full size.
bool roomCopy(const DisplayObject& node) {
  return !node.hitTestable() && dynamic_cast<const classic::patterns::PuzzleClip*>(&node);
}

template <typename Visit>
void eachShown(DisplayObject& node, double alpha, Visit visit) {
  if (!node.visible() || roomCopy(node)) return;
  alpha *= node.alpha();
  if (alpha <= 0) return;
  visit(node);
  for (size_t i = 0; i < node.numChildren(); ++i) eachShown(*node.childAt(i), alpha, visit);
}

}  // namespace

void Checker::checkTapSize(const DisplayObject& object, const std::string& place, const std::string& role) {
  const Rect b = object.boundsIn(nullptr);
  if (b.empty || (b.w >= kMinTapPx - kSlack && b.h >= kMinTapPx - kSlack)) return;
  error(mainFile(), place, pathOf(object),
        "is " + px(b.w) + " x " + px(b.h) + " px on the stage (" + role + "); a finger needs " + px(kMinTapPx) + " x " +
            px(kMinTapPx),
        "draw it, or its hit area, at least " + px(kMinTapPx) + " px wide and high");
}

void Checker::checkTextSizes() {
  struct Screen {
    std::string label;
    int frame = 0;  // 0: a view, entered through "init"
  };
  std::vector<Screen> screens = {{"the title", 1}};
  if (frameOf("init") > 2) screens.push_back({"the instructions", 2});
  for (const auto& row : content().views) {
    if (frameOf(row.view) != 0) screens.push_back({row.view, 0});
  }
  // One line a symbol: its smallest text, and which texts are too small.
  struct Small {
    double height = 0, size = 0;
    std::string where, texts;
  };
  std::map<std::string, Small> small;
  std::vector<std::string> order;
  for (const Screen& screen : screens) {
    HeadlessGame headless(movie(), *game_.classes);
    classic::ClassicGame* main = screen.frame ? headless.enterFrame(screen.frame) : headless.enter(screen.label);
    if (!main) continue;
    const Rect onStage = Rect::of(0, 0, headless.stage().stageWidth(), headless.stage().stageHeight());
    eachShown(*main, 1, [&](DisplayObject& o) {
      if (o.kind() != ObjectKind::Text) return;
      const auto& text = static_cast<const TextField&>(o);
      if (text.text().empty() || !text.boundsIn(nullptr).intersects(onStage)) return;
      const Matrix m = text.stageMatrix();
      const double height = text.style().size * std::hypot(m.c, m.d);
      if (height >= kMinTextPx - kSlack) return;
      const Clip* owner = symbolClipOf(&text);
      const std::string symbol = owner ? owner->symbolName() : mainName();
      auto [it, fresh] = small.try_emplace(symbol);
      Small& s = it->second;
      if (fresh) {
        order.push_back(symbol);
        s.where = screen.frame ? screen.label : "\"" + screen.label + "\"";
      }
      if (fresh || height < s.height) s.height = height, s.size = text.style().size;
      const std::string shown = "\"" + text.text().substr(0, 24) + "\"";
      if (s.texts.find(shown) == std::string::npos && std::count(s.texts.begin(), s.texts.end(), ',') < 3)
        s.texts += (s.texts.empty() ? "" : ", ") + shown;
    });
  }
  for (const std::string& symbol : order) {
    const Small& s = small[symbol];
    const SymbolDef* def = movie().symbol(symbol);
    error(fileOf(symbol), def ? symbolPlace(*def) : mainName(), "text",
          s.texts + " drawn " + px(s.height) + " px high on " + s.where + "; text must be " + px(kMinTextPx) +
              " px at least",
          "give it a font size of " + px(std::ceil(kMinTextPx * s.size / s.height)) + " or more, or place it larger");
  }
}

}  // namespace eq::tools::detail
