#pragma once
// `SlidePuzzle`: slots (`b1`..`bN`, or another prefix) and tokens that slide between
// neighbouring slots. Each slot has `num`, `val` (1 occupied) and `ans` (its mark, or
// none); each token has `num` (its slot) and `ans` (the mark of the slot it last moved
// onto, its start mark before that). A press on a token highlights its free neighbours
// (white inside, or outside in its group's colour); a press on a highlighted slot slides
// the token there in 0.3 s with the puzzle's own input off; 301 ms after the press the
// move settles and the goal check (`checkFunc`) runs: every token carries its goal mark
// and the clue flag is set -> solved flag, play from frame 2. Tokens start where the
// asset puts them. A solved puzzle takes no presses.
//
// Options: "tap" moves (a click slides a token straight into its free neighbour, and the
// move settles when the slide ends), and a wait frame after 1 for a puzzle that a drop
// target holds: frame 1 stops and goes on to the wait frame once the target was fed; the
// puzzle is set up there and plays from the frame after it when solved.
#include <memory>
#include <string>
#include <vector>

#include "classic/patterns/pattern_config.h"
#include "classic/patterns/puzzle_clip.h"
#include "platform/display/event.h"

namespace eq::classic::patterns {

class SlidePuzzle : public PuzzleClip {
 public:
  static constexpr double kSlideMs = 300;
  static constexpr double kSettleMs = 301;

  SlidePuzzle(const ClipInit& init, std::shared_ptr<const SlidePuzzleConfig> config);

  const SlidePuzzleConfig& config() const { return *config_; }
  // Own fields, for tests and dumps. Slot numbers count from 1.
  int slotVal(int slot) const { return slots_.at(slot - 1).val; }
  int tokenSlot(const std::string& token) const;
  int tokenAns(const std::string& token) const;
  bool highlighted(int slot) const { return slots_.at(slot - 1).lit; }
  bool sliding() const { return moving_; }

  void onTokenPress(Event& e);
  void onSlotPress(Event& e);
  void onTokenTap(Event& e);
  // The goal check.
  void checkFunc();

 protected:
  void restore() override;
  void arrived(int frame) override;
  std::vector<DisplayObject*> controls() override;  // the tokens

 private:
  void setUp();
  bool waiting() const;
  struct Slot {
    int num = 0, val = 0, ans = 0;
    bool lit = false;
  };
  struct Token {
    std::string name;
    int num = 0, ans = 0;
  };
  Clip* slotClip(int slot);
  Clip* tokenClip(const Token& t);
  // Shows or hides the named child of a slot or token (the picked and lit signs).
  void showSign(const std::string& owner, const std::string& sign, bool on);
  void clearHighlights();
  void settle(size_t token, int slot);

  std::shared_ptr<const SlidePuzzleConfig> config_;
  std::vector<Slot> slots_;
  std::vector<Token> tokens_;
  int selected_ = -1;  // token whose neighbours are lit
  bool moving_ = false;
};

}  // namespace eq::classic::patterns
