#pragma once
// A classic game's main clip on a stage of its own, on a virtual clock that never runs,
// for checks that need the game as a player finds it on a first visit to a view.
#include <memory>
#include <string>

#include "classic/classic_game.h"
#include "platform/display/stage.h"
#include "platform/runtime/runtime.h"

namespace eq::tools::detail {

class HeadlessGame {
 public:
  HeadlessGame(const MovieData& movie, const ClassRegistry& classes) : runtime_(virtualClock()) {
    // The checked parts outlive this game, so the context only borrows them.
    std::shared_ptr<const MovieData> data(std::shared_ptr<const void>(), &movie);
    std::shared_ptr<const ClassRegistry> registry(std::shared_ptr<const void>(), &classes);
    context_ = std::make_unique<MovieContext>(data, registry, runtime_.services());
    stage().setDesignSize(movie.width, movie.height, movie.frameRate);
    std::unique_ptr<Clip> main = context_->createMain();
    game_ = dynamic_cast<classic::ClassicGame*>(main.get());
    if (main) stage().addChild(std::move(main));
  }
  ~HeadlessGame() {
    // The tree goes before the context its objects point at.
    stage().removeAllChildren();
    stage().disposeParked();
    context_.reset();
  }
  HeadlessGame(const HeadlessGame&) = delete;
  HeadlessGame& operator=(const HeadlessGame&) = delete;

  Stage& stage() { return runtime_.stage(); }
  // The main clip on the view, as the player finds it on a first visit; null when the
  // main clip is no ClassicGame (checkClasses reports that).
  classic::ClassicGame* enter(const std::string& view) {
    if (!game_) return nullptr;
    game_->gotoView("init");
    game_->gotoView(view);
    game_->mouse_enable_fun();
    return game_->currentLabel() == view ? game_ : nullptr;
  }
  // The main clip on a frame that is no view (the title, the instructions).
  classic::ClassicGame* enterFrame(int frame) {
    if (!game_) return nullptr;
    game_->gotoAndStop(frame);
    return game_->currentFrame() == frame ? game_ : nullptr;
  }

 private:
  static RuntimeConfig virtualClock() {
    RuntimeConfig config;
    config.clock = std::make_unique<VirtualClockSource>();
    return config;
  }

  Runtime runtime_;
  std::unique_ptr<MovieContext> context_;
  classic::ClassicGame* game_ = nullptr;
};

}  // namespace eq::tools::detail
