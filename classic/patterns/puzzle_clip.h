#pragma once
// Base of the classic puzzle and target clips: the parts of the puzzle-clip protocol
// every pattern shares. Frame 1 stops and calls restore(); the plan's inputOff frame
// turns the game's input off, its inputOn frame turns it on; the last frame stops and
// runs the final action (reward, flag, delayed end). A solved clip sent to its last
// frame on entry runs the final action again. A clip gated on a clue flag can show that
// it is not live yet (GatedLook) while it waits on frame 1 with the flag clear, and a
// reward's glint shows only while the reward waits to be taken, and never takes a tap.
// A right solution tried with the clue flag clear gets a refused cue (passesGate).
#include <string>
#include <utility>
#include <vector>

#include "classic/classic_host.h"
#include "classic/patterns/pattern_config.h"
#include "platform/display/clip.h"

namespace eq::classic::patterns {

// The highlight of places a control may go (slots, neighbour tiles): a white inner glow,
// alpha 1, blur 10 x 10, medium quality.
Filter highlightGlow();

class PuzzleClip : public Clip {
 public:
  explicit PuzzleClip(const ClipInit& init);

  // The frame the final action runs on (the plan's, or the timeline's last).
  int lastFrame() const;
  // Whether the gated look shows now: waiting on frame 1 with the clue flag clear.
  bool gateShut() const { return gateShut_; }
  // The alpha of controls while the gate is shut (times their own).
  static constexpr double kGatedAlpha = 0.4;
  // How long the refused cue of a solution tried too early lasts, and its shake.
  static constexpr double kRefusedMs = 420;
  static constexpr double kRefusedShakePx = 6;

 protected:
  // Runs on frame 1 after stop(): read the store, show the placed state, arm controls.
  virtual void restore() = 0;
  // Called on every arrival after the shared steps; for patterns with frame work of their own.
  virtual void arrived(int frame) {}

  // Takes the frame plan and final action; checks them against the timeline (logged once).
  void usePlan(const FramePlan& plan, const FinalAction& final);
  bool hasPlan() const { return planned_; }
  // The clue flag the solution waits for and how the clip looks until it is set. The look
  // follows the flag while the view shows, whoever sets it.
  void useGate(std::string clue, GatedLook look);
  // What the player works: dimmed by the gated look. The default has none.
  virtual std::vector<DisplayObject*> controls() { return {}; }
  // For a solution the player has just got right: true when its clue flag (if any) is set.
  // Otherwise the player is told it is too early: "dropfail" sounds and the gate's sign
  // (else the controls) flashes red, the sign with a shake; the rule is unchanged.
  bool passesGate();
  // The refused cue on its own: "dropfail", a red glow on `what` for kRefusedMs, and a
  // shake of `shaken` (may be null).
  void showRefused(const std::vector<DisplayObject*>& what, DisplayObject* shaken);

  // The game around the clip; null (and logged once) outside a classic game.
  ClassicHost* host();
  Var* var();
  bool flag(const std::string& name);
  void setFlag(const std::string& name);
  double counter(const std::string& name);
  // A child clip by instance name; logs a content error when it is missing.
  Clip* part(const std::string& name);
  // One line naming this clip, for content errors.
  std::string describe() const;

 private:
  void arrive(int frame);
  void runFinalAction();
  void showGate();
  void showGlint();
  void passGlint();
  void refuseTooEarly();
  void shakeSign(const WeakRef<DisplayObject>& sign, size_t step);
  // Follows the store while the clip lives: the gated look and the glint.
  void watchStore();

  FramePlan plan_;
  FinalAction final_;
  bool planned_ = false;
  bool warnedNoGame_ = false;
  std::string gateClue_;
  GatedLook gateLook_;
  bool watching_ = false;
  bool gateShut_ = false;
  std::vector<std::pair<WeakRef<DisplayObject>, double>> dimmed_;  // control, its own alpha
  std::vector<WeakRef<DisplayObject>> refused_;  // what shows the refused cue now
  double signHomeX_ = 0;
};

}  // namespace eq::classic::patterns
