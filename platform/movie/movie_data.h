#pragma once
// A parsed movie file: stage settings, the main clip's symbol, the symbol library and
// the sounds. Immutable once loaded, shared by every context that runs it.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/base/color.h"
#include "platform/base/result.h"
#include "platform/display/art.h"
#include "platform/display/timeline.h"

namespace eq {

class SoundBuffer;

inline constexpr int kMovieFormatVersion = 1;
inline constexpr const char* kMovieExtension = ".movie.json";
// Clips inside clips, inline or by name: deep enough for any room, shallow enough that
// parsing and instancing never run out of stack.
inline constexpr size_t kMaxClipNesting = 64;

struct SymbolDef {
  enum class Kind { Clip, Shape, Svg, Text, Hit };
  Kind kind = Kind::Clip;
  std::string name;
  std::string className;                      // clips: the registered class that runs it
  std::shared_ptr<const Timeline> timeline;   // clips
  std::shared_ptr<const ShapeArt> shape;      // shapes
  std::shared_ptr<const SvgArt> svg;          // SVG art
  std::string text;                           // text fields
  TextStyle style;
  double boxWidth = 0, boxHeight = 0;
  Rect hitBox;                                // hit areas
};

struct MovieData {
  std::string name;    // "Game1"
  std::string path;    // file it came from
  std::string folder;  // the asset folder its art and sounds came from
  double width = 800, height = 480, frameRate = 24;
  Color background = Color::rgb(0x000000);
  std::string module;      // class module that runs it ("" for none)
  std::string mainSymbol;  // the main clip
  std::map<std::string, SymbolDef, std::less<>> symbols;
  std::map<std::string, std::shared_ptr<const SoundBuffer>, std::less<>> sounds;

  const SymbolDef* symbol(std::string_view name) const;
};

// The most the app reads of a movie file or an included file: far beyond any real one,
// small enough that a damaged or hostile file cannot exhaust memory.
inline constexpr std::size_t kMaxMovieFileBytes = 16u << 20;

class AssetFolder;

// Measures an SVG element (or the whole document when id is empty) in document units.
using SvgMeasure = std::function<Result<Rect>(const std::string& file, const std::string& id)>;

// Parses movie text. `where` names the file in messages; `assets` holds the files it
// names (art, sounds, includes). SVG pieces without declared bounds are measured with
// `measure` (if given). Fails with the position and the reason: bad JSON, a wrong shape,
// an unknown symbol reference, a placement cycle, frames out of range, a bad sound, a
// file that is missing, not a regular file or over its limit.
Result<std::shared_ptr<const MovieData>> parseMovie(std::string_view text, const std::string& where,
                                                    const AssetFolder& assets,
                                                    const SvgMeasure& measure = nullptr);
// The same with the files in `folder` on disk.
Result<std::shared_ptr<const MovieData>> parseMovie(std::string_view text, const std::string& where,
                                                    const std::string& folder,
                                                    const SvgMeasure& measure = nullptr);
// Reads and parses `fileName` in `assets` ("Game1.movie.json"), or a file on disk.
Result<std::shared_ptr<const MovieData>> loadMovieFile(const AssetFolder& assets, const std::string& fileName,
                                                       const SvgMeasure& measure = nullptr);
Result<std::shared_ptr<const MovieData>> loadMovieFile(const std::string& path, const SvgMeasure& measure = nullptr);

// A movie name is a plain word (letters, digits, '_' and '-'), never a path.
bool isValidMovieName(std::string_view name);

}  // namespace eq
