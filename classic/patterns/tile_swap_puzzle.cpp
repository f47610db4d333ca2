/*
 * Lets two neighbouring tiles trade pictures in two clicks and plays on when the arrangement
 * equals the goal. During play `pictures_` is the model and the tiles' frames follow it: `restore`
 * fills it, `onTileClick` swaps two entries, and `checkGoal` compares the whole list. `selected_`
 * tells a first click from a second. Tile numbers count from 1, while the lists and `tile` index
 * from 0.
 */
#include "classic/patterns/tile_swap_puzzle.h"

#include <algorithm>

#include "platform/base/log.h"

namespace eq::classic::patterns {

namespace {

// The selected tile: a warm outer glow, so the player sees which tile trades.
Filter selectedGlow() {
  GlowFilter g;
  g.color = Color::rgb(0xffc23a);
  g.alpha = 1;
  g.blurX = g.blurY = 12;
  g.strength = 3;
  g.quality = 2;
  return g;
}

}  // namespace

TileSwapPuzzle::TileSwapPuzzle(const ClipInit& init, std::shared_ptr<const TileSwapConfig> config)
    : PuzzleClip(init), config_(std::move(config)) {
  usePlan(config_->plan, config_->final);
  useGate(config_->clue, config_->gatedLook);
}

Clip* TileSwapPuzzle::tile(size_t index) const {
  DisplayObject* o = childByName(config_->tileName(index));
  // The kind check guards the cast: a child that is not a clip counts as missing.
  return o && o->kind() == ObjectKind::Clip ? static_cast<Clip*>(o) : nullptr;
}

bool TileSwapPuzzle::highlighted(int t) const { return lit_.at(static_cast<size_t>(t - 1)); }

// Only the list of `from` is read, so a one-sided entry allows the trade just when that tile was
// selected first.
bool TileSwapPuzzle::isNeighbour(int from, int to) const {
  const auto& list = config_->neighbours.at(static_cast<size_t>(from - 1));
  return std::find(list.begin(), list.end(), to) != list.end();
}

void TileSwapPuzzle::showPicture(int t) {
  if (Clip* c = tile(static_cast<size_t>(t - 1))) c->gotoAndStop(pictures_[static_cast<size_t>(t - 1)]);
}

std::vector<DisplayObject*> TileSwapPuzzle::controls() {
  std::vector<DisplayObject*> out;
  for (size_t i = 0; i < config_->start.size(); ++i) {
    if (Clip* c = tile(i)) out.push_back(c);
  }
  return out;
}

void TileSwapPuzzle::restore() {
  pictures_ = config_->start;
  lit_.assign(pictures_.size(), false);
  selected_ = 0;
  const bool solved = flag(config_->solved);
  for (size_t i = 0; i < pictures_.size(); ++i) {
    Clip* c = part(config_->tileName(i));
    if (!c) continue;
    if (c->totalFrames() < pictures_[i]) {
      logError("content: tile ", config_->tileName(i), " of ", describe(), " has ", c->totalFrames(),
               " pictures; it starts on ", pictures_[i]);
    }
    c->gotoAndStop(solved ? config_->goal[i] : pictures_[i]);
    if (solved) continue;
    c->setHandCursor(true);
    c->bind(EventType::Click, this, &TileSwapPuzzle::onTileClick);
  }
  if (solved) gotoAndStop(lastFrame());
}

void TileSwapPuzzle::clearHighlights() {
  for (size_t i = 0; i < pictures_.size(); ++i) {
    lit_[i] = false;
    if (Clip* c = tile(i)) c->setFilters({});
  }
}

void TileSwapPuzzle::onTileClick(Event& e) {
  if (currentFrame() != 1 || !e.currentTarget) return;
  int clicked = 0;
  for (size_t i = 0; i < pictures_.size(); ++i) {
    if (e.currentTarget->name() == config_->tileName(i)) clicked = static_cast<int>(i) + 1;
  }
  if (clicked == 0) return;
  if (selected_ == 0) {
    selected_ = clicked;
    e.currentTarget->setFilters({selectedGlow()});
    for (int n : config_->neighbours[static_cast<size_t>(clicked - 1)]) {
      lit_[static_cast<size_t>(n - 1)] = true;
      if (Clip* c = tile(static_cast<size_t>(n - 1))) c->setFilters({highlightGlow()});
    }
  } else {
    clearHighlights();
    if (isNeighbour(selected_, clicked)) {
      // With pictures 3, 1, 2, tile 1 selected and tile 2 clicked, the list becomes 1, 3, 2.
      // `selected_` is reset only afterwards because it names one of the pair.
      std::swap(pictures_[static_cast<size_t>(selected_ - 1)], pictures_[static_cast<size_t>(clicked - 1)]);
      showPicture(selected_);
      showPicture(clicked);
    }
    selected_ = 0;
  }
  // The check follows a first click too: a finished arrangement that the gate held back is
  // accepted on the next tile click once the gate passes.
  checkGoal();
}

void TileSwapPuzzle::checkGoal() {
  // A failed check returns before anything is cleared, so the marks of a first click stay.
  if (currentFrame() != 1 || pictures_ != config_->goal || !passesGate()) return;
  clearHighlights();
  selected_ = 0;
  for (size_t i = 0; i < pictures_.size(); ++i) {
    if (Clip* c = tile(i)) {
      c->setHandCursor(false);
      c->unbind(EventType::Click, this, &TileSwapPuzzle::onTileClick);
    }
  }
  setFlag(config_->solved);
  gotoAndPlay(2);
  if (!config_->document.empty()) {
    if (ClassicHost* h = host()) h->remove_inv_item(config_->document);
  }
}

}  // namespace eq::classic::patterns
