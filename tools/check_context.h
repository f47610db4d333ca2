#pragma once
// Internal to the content checks: the game under check and lookups over its timelines.
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "tools/content_check.h"

namespace eq::tools::detail {

// What in an SVG document draws slowly: a single shape (no child elements) with element
// opacity other than 1 (as an attribute or in `style`; `opacity` holds it), a <pattern>
// or a <filter> (`opacity` empty).
struct CostlyArt {
  int line = 0;
  std::string tag, id, opacity;
};
std::vector<CostlyArt> costlyArt(std::string_view svg);

class Checker {
 public:
  explicit Checker(const ClassicGameParts& game);
  std::vector<Problem> run();

  // --- the checks (scene_checks.cpp, puzzle_checks.cpp, cover_checks.cpp) ---
  void checkLabels();
  void checkHotspots();
  void checkChrome();
  void checkScreens();
  void checkViewSetUp();
  void checkItems();
  void checkDropTargets();
  void checkLocks();
  void checkSlidePuzzles();
  void checkTapReveals();
  void checkCounterLocks();
  void checkTileSwaps();
  void checkSequenceLocks();
  void checkLoopingClues();
  // A drop target that is a puzzle fed by the drop or an animation held by it, not a
  // drop-target pattern: checks the row against it; false when the clip is neither.
  bool checkFedClip(const classic::DropTargetRow& row, const std::string& at, const SymbolDef& clip);
  void checkFields();
  void checkClasses();
  // Plays each view headless: art in front of something the player presses takes its taps.
  void checkCovers();
  // SVG art that draws slowly (art_checks.cpp).
  void checkArt();
  // The strip's window of whole slots (as the engine fits it) stays clear of its arrows.
  void checkStripWindow();
  // Text on every screen at least 12 px high (size_checks.cpp).
  void checkTextSizes();
  // What the player presses at least 44 x 44 px on the stage.
  void checkTapSize(const DisplayObject& object, const std::string& place, const std::string& role);
  static constexpr double kMinTextPx = 12;
  static constexpr double kMinTapPx = 44;

  // --- lookups ---
  const MovieData& movie() const { return *game_.movie; }
  const classic::ClassicContent& content() const { return *game_.content; }
  const classic::patterns::PatternTable& puzzles() const { return *game_.puzzles; }
  const Timeline& mainTimeline() const { return *main_->timeline; }
  const std::string& mainName() const { return main_->name; }
  // The frame of a label on the main clip, 0 when missing.
  int frameOf(const std::string& label) const { return mainTimeline().frameOf(label); }
  // "OstrelMain view \"p13\" (frame 16)"
  std::string viewPlace(const std::string& label) const;
  std::string symbolPlace(const SymbolDef& symbol) const;
  const std::string& fileOf(const std::string& symbol) const;
  const std::string& mainFile() const { return fileOf(main_->name); }
  // The placement named `name` whose span covers `frame`, or null.
  static const Placement* placedAt(const Timeline& timeline, const std::string& name, int frame);
  const SymbolDef* symbolOf(const Placement& p) const { return movie().symbol(p.symbol); }
  // The clip symbol of a placement, or null when it is no clip.
  const SymbolDef* clipOf(const Placement& p) const;
  // The instance `name` on the main clip at a view's frame, reported when missing.
  const Placement* needOnView(const std::string& label, const std::string& name, const std::string& role,
                              bool mustBeClip);
  // Clip symbols on the main timeline whose class is `className`.
  // Clip symbols whose class is `className`, on a view or inside a plain named clip there,
  // with the instance path they are placed under.
  std::vector<std::pair<const SymbolDef*, std::string>> placedClipsOfClass(const std::string& className) const;
  std::vector<const SymbolDef*> placedSymbolsOfClass(const std::string& className) const;
  // The placed clips of a puzzle class with their instance paths, on a view or inside a
  // plain clip there; none is a problem.
  std::vector<std::pair<const SymbolDef*, std::string>> placedPuzzleClips(const std::string& className,
                                                                          const std::string& at,
                                                                          const std::string& what);
  // The end screen's label: the first "end" view of the tables, else "gover" (as the engine).
  std::string endLabel() const;
  // The game frames: "init" and every view but the end screen.
  const std::vector<int>& gameFrames() const { return gameFrames_; }

  // A clip child of a symbol at a frame, reported when missing or not a clip.
  const SymbolDef* needChildClip(const SymbolDef& parent, const std::string& parentInstance,
                                 const std::string& child, int frame, const std::string& role);
  // The frame an opening plays from must come before the last frame.
  void checkPlayFrom(const SymbolDef& clip, const std::string& instance, int playFrom,
                     const classic::patterns::FramePlan& plan, const std::string& row);
  // The frames the code drives must lie within the clip and in order.
  void checkFramePlan(const SymbolDef& clip, const std::string& instance, const classic::patterns::FramePlan& plan,
                      const std::string& row);
  // Art a row names (the sign of a gated look, the glint by a reward) stands in the clip on
  // the frame it is shown on.
  void checkRowArt(const SymbolDef& clip, const std::string& instance, const std::string& art, int frame,
                   const std::string& role);
  // The last frame the plan runs to on this clip.
  static int lastFrameOf(const SymbolDef& clip, const classic::patterns::FramePlan& plan);

  void error(std::string file, std::string place, std::string instance, std::string what, std::string fix);
  void warning(std::string file, std::string place, std::string instance, std::string what, std::string fix);

 private:
  ClassicGameParts game_;
  const SymbolDef* main_ = nullptr;
  std::vector<int> gameFrames_;
  std::vector<Problem> out_;
  std::set<std::string> seen_;  // one report per problem line
};

}  // namespace eq::tools::detail
