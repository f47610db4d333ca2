#pragma once
// What the player can reach next, told to the renderer so it can make that art ready
// while the screen is still (Renderer::prepare): a first visit then finds it drawn.
//
// Engines know what comes next (a classic game: the neighbouring views, the close-ups of
// this one, the way back, the documents in the strip) and say it with one call on view
// entry: `services.prefetch.prepareFrames(mainClip, labels)`. The frames are resolved
// from the movie data alone, with nothing made and no class code run: the leaf art each
// frame places (nested clips at their first frame) and the stage matrix it would stand
// at, given where the clip stands now. The app connects the sink to its renderer; with
// no sink (headless tests) the hints go nowhere.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/display/art.h"

namespace eq {

class Clip;
struct MovieData;
struct Timeline;

class ArtPrefetch {
 public:
  using Sink = std::function<void(std::vector<ArtToPrepare>)>;
  // Deepest nesting of clips followed into.
  static constexpr int kMaxDepth = 8;

  void setSink(Sink sink) { sink_ = std::move(sink); }

  // The art on these frames of `clip` (labels nearest first; unknown ones are skipped)
  // replaces what was asked before. Pieces already listed are not listed again.
  void prepareFrames(const Clip& clip, const std::vector<std::string>& labels);
  // A movie going away (its context's id): what it asked for is dropped.
  void forgetMovie(uint64_t contextId);

  // The pieces one frame of a timeline shows, appended to `out` (for tests and tools).
  static void collectFrame(const MovieData& movie, const Timeline& timeline, int frame, const Matrix& toStage,
                           std::vector<ArtToPrepare>& out, int depth = 0);

 private:
  Sink sink_;
  uint64_t askedBy_ = 0;  // context of the current list
};

}  // namespace eq
