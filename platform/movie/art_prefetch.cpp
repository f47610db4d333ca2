/*
 * Works out from movie data which art some frames of a clip would show, and passes the list to a
 * sink. prepareFrames turns labels into frames, collectFrame walks the placements of each frame
 * and descends into nested clips, and settledProps supplies the properties a placement has there.
 * The sink gets one whole list per call, and askedBy_ remembers whose it is.
 */
#include "platform/movie/art_prefetch.h"

#include <set>
#include <tuple>

#include "platform/display/clip.h"
#include "platform/movie/movie_context.h"
#include "platform/movie/movie_data.h"

namespace eq {

namespace {

// What a placement has set by `frame`: every keyframe up to it, the last one winning.
PlacedProps settledProps(const Placement& p, int frame) {
  PlacedProps out;
  auto merge = [&out](const PlacedProps& k) {
    for (auto [to, from] : {std::pair{&out.x, &k.x}, {&out.y, &k.y}, {&out.scaleX, &k.scaleX}, {&out.scaleY, &k.scaleY},
                            {&out.rotation, &k.rotation}, {&out.alpha, &k.alpha}}) {
      if (*from) *to = *from;
    }
    // This asks whether a value is present, not what it is: a keyframe that sets visible to false
    // must still override an earlier true.
    if (k.visible) out.visible = k.visible;
    if (k.filters) out.filters = k.filters;
  };
  // Merging follows stored order, so the keyframes must be sorted by frame. With x set at frame 1
  // and alpha at frame 5, this loop gives frame 6 both, but frame 3 only x.
  for (const Keyframe& k : p.keyframes) {
    if (k.frame <= frame) merge(k.props);
  }
  merge(p.propsAt(frame));  // an interpolated frame
  return out;
}

}  // namespace

void ArtPrefetch::collectFrame(const MovieData& movie, const Timeline& timeline, int frame, const Matrix& toStage,
                               std::vector<ArtToPrepare>& out, int depth) {
  // The first timeline has depth 0, so clips nested eight deep are still followed and the ninth is
  // not. This also ends the walk for a clip that contains itself.
  if (depth > kMaxDepth) return;
  for (const Placement& p : timeline.placements) {
    if (frame < p.from || frame > p.to) continue;
    PlacedProps props = settledProps(p, frame);
    // Hidden and faded pieces draw nothing; filtered ones are drawn as one unit, not from
    // the rasters of their leaves.
    if (props.visible == false || props.alpha.value_or(1) <= 0) continue;
    if (props.filters && !props.filters->empty()) continue;
    const SymbolDef* def = movie.symbol(p.symbol);
    if (!def) continue;
    Matrix m = toStage * Matrix::translateScale(props.x.value_or(0), props.y.value_or(0), props.scaleX.value_or(1),
                                                props.scaleY.value_or(1), props.rotation.value_or(0));
    switch (def->kind) {
      case SymbolDef::Kind::Svg:
        if (def->svg) out.push_back({def->svg, m});
        break;
      case SymbolDef::Kind::Shape:
        if (def->shape) out.push_back({def->shape, m});
        break;
      case SymbolDef::Kind::Clip:
        if (def->timeline) collectFrame(movie, *def->timeline, 1, m, out, depth + 1);
        break;
      case SymbolDef::Kind::Text:
      case SymbolDef::Kind::Hit: break;
    }
  }
}

void ArtPrefetch::prepareFrames(const Clip& clip, const std::vector<std::string>& labels) {
  if (!sink_) return;
  MovieContext* ctx = clip.context();
  if (!ctx) return;
  const Matrix toStage = clip.stageMatrix();
  std::vector<ArtToPrepare> all;
  // The chrome stands on every frame: each piece is listed once, where it first comes.
  std::set<std::tuple<const void*, double, double, double, double>> listed;
  for (const std::string& label : labels) {
    int frame = clip.timeline().frameOf(label);
    if (frame == 0) continue;
    std::vector<ArtToPrepare> pieces;
    collectFrame(ctx->movie(), clip.timeline(), frame, toStage, pieces);
    for (ArtToPrepare& a : pieces) {
      const void* art = std::visit([](const auto& p) { return static_cast<const void*>(p.get()); }, a.art);
      const Matrix& m = a.stageMatrix;
      // The key leaves out the translation: one drawing placed twice at the same scale and
      // rotation is listed once, but at scales 1 and 2 it is listed twice. m refers into a, so the
      // key must be built before a is moved.
      if (listed.emplace(art, m.a, m.b, m.c, m.d).second) all.push_back(std::move(a));
    }
  }
  askedBy_ = ctx->id();
  // An empty list is sent as well, since it has to replace the previous one.
  sink_(std::move(all));
}

void ArtPrefetch::forgetMovie(uint64_t contextId) {
  // Only the latest asker may clear the list: if context 3 asked and then context 4, the end of 3
  // must leave the hints of 4 alone.
  if (!sink_ || askedBy_ != contextId) return;
  askedBy_ = 0;
  sink_({});
}

}  // namespace eq
