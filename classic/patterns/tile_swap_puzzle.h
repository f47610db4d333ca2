#pragma once
// `TileSwapPuzzle`: tiles `b1`..`bN` whose frame is their picture. On entry every tile
// shows its start picture and takes clicks. A click with no tile selected selects that
// tile (marked) and highlights its neighbours; the next click clears every highlight,
// trades the two tiles' pictures when it is on a neighbour, and ends the selection. After
// every click, with the clue flag set, the goal check runs: every tile on its goal picture
// -> tiles disarmed, solved flag, play from frame 2, document out of the strip.
#include <memory>
#include <vector>

#include "classic/patterns/pattern_config.h"
#include "classic/patterns/puzzle_clip.h"
#include "platform/display/event.h"

namespace eq::classic::patterns {

class TileSwapPuzzle final : public PuzzleClip {
 public:
  TileSwapPuzzle(const ClipInit& init, std::shared_ptr<const TileSwapConfig> config);

  const TileSwapConfig& config() const { return *config_; }
  // Tile numbers count from 1; 0: none selected.
  int selected() const { return selected_; }
  int picture(int tile) const { return pictures_.at(static_cast<size_t>(tile - 1)); }
  bool highlighted(int tile) const;
  void onTileClick(Event& e);
  // The goal check.
  void checkGoal();

 protected:
  void restore() override;
  std::vector<DisplayObject*> controls() override;

 private:
  Clip* tile(size_t index) const;
  bool isNeighbour(int from, int to) const;
  void clearHighlights();
  void showPicture(int tile);

  std::shared_ptr<const TileSwapConfig> config_;
  std::vector<int> pictures_;
  std::vector<bool> lit_;  // neighbours of the selected tile
  int selected_ = 0;
};

}  // namespace eq::classic::patterns
