/*
 * Turns the JSON text of a movie into an immutable MovieData, or into an Error that carries the
 * place and the reason. The loadMovieFile overloads read the bytes and hand them to parseMovie,
 * which runs one Parser over the JSON tree; the Parser writes straight into the MovieData it was
 * given. Any check that fails throws a Failure, which parseMovie catches, so no half-filled movie
 * reaches a caller. Sections are read in a fixed order, because SVG names are resolved as symbols
 * are read, while symbol references are stored as plain names and checked once everything,
 * includes too, is in. Inline art joins the same symbol map under generated "#n" names.
 */
#include <algorithm>
#include <cmath>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "platform/base/log.h"
#include "platform/movie/asset_folder.h"
#include "platform/movie/movie_data.h"
#include "platform/sound/synth.h"
#include "platform/sound/wav.h"

namespace eq {

using nlohmann::json;

// The map's transparent comparator lets a string_view be looked up without building a string. The
// pointer refers into the map, so it lives no longer than the MovieData; an unknown name gives
// nullptr, which callers must test.
const SymbolDef* MovieData::symbol(std::string_view n) const {
  auto it = symbols.find(n);
  return it == symbols.end() ? nullptr : &it->second;
}

// Accepts 1 to 64 characters. The ranges are spelled out so the answer doesn't depend on the
// locale; dots and slashes fall outside them, so "Game1" passes while "Game1.movie" and "a/b"
// fail.
bool isValidMovieName(std::string_view name) {
  if (name.empty() || name.size() > 64) return false;
  for (char c : name) {
    bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    if (!ok) return false;
  }
  return true;
}

namespace {

// The longest timeline a clip may have. integer() also derives its general bound from it, ten
// times this either way.
constexpr int kMaxFrames = 100000;

// Thrown by fail() from any depth of the parser and turned into an Error by parseMovie. `at` is
// the place inside the document and stays empty when the document as a whole is wrong.
struct Failure {
  std::string at;
  std::string reason;
};

// Being noreturn, it lets a check stand on one line: code after it can rely on the condition
// having held, as color() does when it dereferences its result.
[[noreturn]] void fail(const std::string& at, const std::string& reason) { throw Failure{at, reason}; }

// Names and paths from the file, as messages show them: quoted, control characters escaped.
std::string named(const std::string& text) { return quoteForLog(text, 200); }
// A name as one segment of a place ("symbols.Door"): plain names as they are, others quoted.
std::string key(const std::string& name) {
  // An empty name starts out as not plain, so it shows up as a pair of quotes instead of vanishing
  // from the message. '#', '.' and '/' count as plain to keep generated names such as "#3" and
  // include paths readable.
  bool plain = !name.empty();
  for (char c : name) {
    plain = plain && ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                      c == '_' || c == '-' || c == '#' || c == '.' || c == '/');
  }
  return plain ? name : named(name);
}

// Reads one movie. The SVG table, the counter for inline names and the nesting depth belong to
// that movie, so an instance is used for a single parse and given up after a failure.
class Parser {
 public:
  Parser(const AssetFolder& assets, const SvgMeasure& measure, MovieData& out)
      : assets_(assets), measure_(measure), out_(out) {}

  // The order of the steps matters: "svg" before "symbols", the movie's own sections before
  // "include", and "main" and the reference check after all symbols are known.
  void parse(const json& root) {
    if (!root.is_object()) fail("", "a movie file is a JSON object");
    // The fallback of -1 sends a missing "format" down the same path as a zero or negative one.
    int format = integer(root, "format", "format", -1);
    if (format < 1) fail("format", "missing or not a positive whole number");
    if (format > kMovieFormatVersion)
      fail("format", "version " + std::to_string(format) + " is newer than this app reads (" +
                         std::to_string(kMovieFormatVersion) + "); update the app");
    if (root.contains("stage")) stage(root["stage"]);
    out_.module = text(root, "module", "module", "");
    // Must come before the symbols: svg() looks up a "doc" name the moment it reads the symbol,
    // not at the end.
    if (root.contains("svg")) svgDocs(root["svg"]);
    if (!root.contains("symbols") || !root["symbols"].is_object()) fail("symbols", "missing or not an object");
    // Names starting with '#' are kept free because placement() stores inline art as "#1", "#2"
    // and so on in this same map, where an equal name would be replaced.
    for (const auto& [name, def] : root["symbols"].items()) {
      if (name.empty() || name[0] == '#') fail("symbols." + key(name), "symbol names may not be empty or start with '#' (kept for inline art)");
      symbolDef(name, def, "symbols." + key(name));
    }
    if (root.contains("sounds")) sounds(root["sounds"]);
    // Read after the movie's own symbols and sounds, so that a name an included file defines again
    // is noticed.
    if (root.contains("include")) includes(root["include"]);
    // Looked up only now, so the main clip may itself come from an included file.
    out_.mainSymbol = text(root, "main", "main", "");
    const SymbolDef* main = out_.symbol(out_.mainSymbol);
    if (!main) fail("main", "names no symbol (" + named(out_.mainSymbol) + ")");
    if (main->kind != SymbolDef::Kind::Clip) fail("main", named(out_.mainSymbol) + " is not a clip");
    // Placements hold only symbol names until here, which is what lets a clip place a symbol
    // defined later or in another file.
    checkReferences();
  }

 private:
  // --- scalar readers --------------------------------------------------------
  static double number(const json& o, const char* key, const std::string& at, double fallback) {
    // The presence test has to come first: reading a missing key from a const JSON object with []
    // is undefined in nlohmann::json. The other readers follow the same pattern.
    if (!o.contains(key)) return fallback;
    const json& v = o[key];
    if (!v.is_number()) fail(at, std::string("'") + key + "' must be a number");
    double d = v.get<double>();
    if (!std::isfinite(d)) fail(at, std::string("'") + key + "' must be finite");
    return d;
  }
  static int integer(const json& o, const char* key, const std::string& at, int fallback) {
    if (!o.contains(key)) return fallback;
    const json& v = o[key];
    // Goes by how the number is written: 2 is accepted, 2.0 is stored as floating point and
    // refused.
    if (!v.is_number_integer()) fail(at, std::string("'") + key + "' must be a whole number");
    auto n = v.get<long long>();
    // Compared as long long, with a bound of 1000000 either way, so the cast to int below loses
    // nothing.
    if (n < -kMaxFrames * 10LL || n > kMaxFrames * 10LL) fail(at, std::string("'") + key + "' is out of range");
    return static_cast<int>(n);
  }
  static bool boolean(const json& o, const char* key, const std::string& at, bool fallback) {
    if (!o.contains(key)) return fallback;
    if (!o[key].is_boolean()) fail(at, std::string("'") + key + "' must be true or false");
    return o[key].get<bool>();
  }
  static std::string text(const json& o, const char* key, const std::string& at, const std::string& fallback) {
    if (!o.contains(key)) return fallback;
    if (!o[key].is_string()) fail(at, std::string("'") + key + "' must be a string");
    return o[key].get<std::string>();
  }
  static Color color(const json& o, const char* key, const std::string& at, Color fallback) {
    if (!o.contains(key)) return fallback;
    if (!o[key].is_string()) fail(at, std::string("'") + key + "' must be a colour like \"#ff8800\"");
    auto c = parseColor(o[key].get<std::string>());
    if (!c) fail(at, std::string("'") + key + "' is not a colour like \"#ff8800\"");
    return *c;
  }
  static std::vector<double> numbers(const json& v, size_t count, const std::string& at, const char* what) {
    // The length must match exactly, neither shorter nor longer, so callers can index the result
    // without checking it again. `what` only names the value in the message.
    if (!v.is_array() || v.size() != count) fail(at, std::string(what) + " must be a list of " + std::to_string(count) + " numbers");
    std::vector<double> out;
    for (const auto& n : v) {
      if (!n.is_number() || !std::isfinite(n.get<double>())) fail(at, std::string(what) + " must hold numbers only");
      out.push_back(n.get<double>());
    }
    return out;
  }
  static Rect box(const json& v, const std::string& at, const char* what) {
    auto n = numbers(v, 4, at, what);
    // Zero sizes are allowed, negative ones are not: [10, 20, 0, 5] passes, [0, 0, -1, 5] fails.
    if (n[2] < 0 || n[3] < 0) fail(at, std::string(what) + " has a negative size");
    return Rect::of(n[0], n[1], n[2], n[3]);
  }

  // A relative file inside the movie's folder; never an absolute path or a way out.
  static const std::string& checkRelative(const std::string& rel, const std::string& at) {
    std::filesystem::path p(rel);
    if (rel.empty() || p.is_absolute()) fail(at, "file " + named(rel) + " must be relative to the movie's folder");
    // Compared part by part, so a name such as "a..b.svg" is fine, while "art/../x.svg" is refused
    // even though it would end up inside the folder again.
    for (const auto& part : p) {
      if (part == "..") fail(at, "file " + named(rel) + " must not leave the movie's folder");
    }
    // Hands back its own argument so the check can wrap the path inside a call. The reference is
    // good only as long as the caller's string.
    return rel;
  }

  // Art the renderer reads itself later: checked here to be there, a regular file and
  // within its limit. Returns the path the renderer uses.
  std::string artFile(const std::string& rel, const std::string& at) const {
    Status there = assets_.checkFile(checkRelative(rel, at), kMaxSvgFileBytes);
    if (!there) fail(at, "file " + named(there.error().where) + " " + there.error().reason);
    return assets_.pathOf(rel);
  }

  // The contents of a file the parser reads itself (includes, WAV sounds).
  std::string readFile(const std::string& rel, const std::string& at, std::size_t maxBytes) const {
    FileRead read = assets_.read(checkRelative(rel, at), maxBytes);
    std::string path = assets_.pathOf(rel);
    if (read.kind == FileRead::Kind::Missing) fail(at, "file " + named(path) + " does not exist");
    if (read.kind == FileRead::Kind::Unreadable) fail(at, "file " + named(path) + " cannot be read: " + read.reason);
    // The bytes are a member of a local, which a plain return would copy; the move avoids
    // duplicating a large file.
    return std::move(read.bytes);
  }

  // --- sections ----------------------------------------------------------------
  void stage(const json& s) {
    if (!s.is_object()) fail("stage", "must be an object");
    // The values already in out_ serve as fallbacks, so a stage that gives only "width" keeps the
    // default height and frame rate.
    out_.width = number(s, "width", "stage", out_.width);
    out_.height = number(s, "height", "stage", out_.height);
    out_.frameRate = number(s, "frameRate", "stage", out_.frameRate);
    if (out_.width < 1 || out_.height < 1 || out_.width > 10000 || out_.height > 10000)
      fail("stage", "width and height must lie between 1 and 10000");
    if (out_.frameRate < 1 || out_.frameRate > 240) fail("stage", "frameRate must lie between 1 and 240");
    out_.background = color(s, "background", "stage", out_.background);
  }

  // Parts of a large movie kept in files of their own beside it: their "svg",
  // "symbols" and "sounds" join the movie's. A name defined twice is an error.
  void includes(const json& list) {
    if (!list.is_array()) fail("include", "must be a list of file names");
    if (list.size() > 64) fail("include", "at most 64 files");
    size_t i = 0;
    for (const auto& entry : list) {
      // `at` names the entry in the list and is used until the file's JSON has been accepted;
      // after that `where` puts the file's own name in front of most places in its sections.
      std::string at = "include[" + std::to_string(i++) + "]";
      if (!entry.is_string()) fail(at, "must be a file name");
      std::string path = assets_.pathOf(entry.get<std::string>());
      std::string text = readFile(entry.get<std::string>(), at, kMaxMovieFileBytes);
      json part;
      try {
        part = json::parse(text);
      } catch (const json::exception& e) {
        fail(at, named(path) + " is not valid JSON: " + e.what());
      }
      if (!part.is_object()) fail(at, named(path) + " must hold a JSON object");
      // One level only, so included files can't form a loop or recurse.
      if (part.contains("include")) fail(at, named(path) + " may not include further files");
      std::string where = key(entry.get<std::string>());
      // svgDocs() overwrites an existing entry, so clashes must be found before it runs. A section
      // that isn't an object is left for svgDocs() to report.
      if (part.contains("svg") && part["svg"].is_object()) {
        for (const auto& [name, file] : part["svg"].items()) {
          if (svgFiles_.count(name)) fail(where + ": svg." + key(name), "is already defined");
        }
      }
      // Before this file's symbols, which may then use its own documents as well as those of the
      // movie and of files included earlier.
      if (part.contains("svg")) svgDocs(part["svg"]);
      if (part.contains("symbols")) {
        if (!part["symbols"].is_object()) fail(where + ": symbols", "must be an object");
        for (const auto& [name, def] : part["symbols"].items()) {
          if (name.empty() || name[0] == '#')
            fail(where + ": symbols." + key(name), "symbol names may not be empty or start with '#' (kept for inline art)");
          // The map holds the movie's symbols and those of earlier includes, so a clash with
          // either is caught here before symbolDef() would replace the entry.
          if (out_.symbol(name)) fail(where + ": symbols." + key(name), "is already defined");
          symbolDef(name, def, where + ": symbols." + key(name));
        }
      }
      if (part.contains("sounds")) {
        // Checked in a pass of its own, because sounds() assigns by name and would silently
        // replace the earlier sound.
        for (const auto& [name, def] : part["sounds"].items()) {
          if (out_.sounds.count(name)) fail(where + ": sounds." + key(name), "is already defined");
        }
        sounds(part["sounds"]);
      }
    }
  }

  void svgDocs(const json& s) {
    if (!s.is_object()) fail("svg", "must map names to SVG files");
    for (const auto& [name, file] : s.items()) {
      if (!file.is_string()) fail("svg." + key(name), "must be a file name");
      // Keeps the path the asset folder gives, not the name written in the file, since svg()
      // copies it into the art as it is.
      svgFiles_[name] = artFile(file.get<std::string>(), "svg." + key(name));
    }
  }

  void sounds(const json& s) {
    if (!s.is_object()) fail("sounds", "must map names to sound descriptions");
    for (const auto& [name, def] : s.items()) {
      std::string at = "sounds." + key(name);
      if (!def.is_object()) fail(at, "must be an object with \"synth\" or \"wav\"");
      // "wav" wins when both are present. Without it the whole description goes to the
      // synthesizer.
      Result<SoundBuffer> buffer = def.contains("wav") ? wav(text(def, "wav", at, ""), at) : synthesize(def, at);
      if (!buffer) fail(at, buffer.error().message());
      out_.sounds[name] = std::make_shared<const SoundBuffer>(std::move(buffer).value());
    }
  }

  // `inlineType` is the kind of an inline child's art, which carries no "type" of its own.
  void symbolDef(const std::string& name, const json& def, const std::string& at, const char* inlineType = nullptr) {
    if (!def.is_object()) fail(at, "a symbol is an object with a \"type\"");
    // A library symbol states its type; for inline art the key it was found under, such as
    // "shape", already decides it.
    std::string type = inlineType ? inlineType : text(def, "type", at, "");
    // Built as a local and stored only at the end. Reading a clip's timeline can come back into
    // this method and add inline children to the same map, so those children are stored before the
    // clip that holds them.
    SymbolDef sym;
    sym.name = name;
    if (type == "clip") {
      sym.kind = SymbolDef::Kind::Clip;
      sym.className = text(def, "class", at, "");
      sym.timeline = timeline(def, at);
    } else if (type == "shape") {
      sym.kind = SymbolDef::Kind::Shape;
      sym.shape = shape(def, at);
    } else if (type == "svg") {
      sym.kind = SymbolDef::Kind::Svg;
      sym.svg = svg(def, at);
    } else if (type == "text") {
      sym.kind = SymbolDef::Kind::Text;
      textDef(def, at, sym);
    } else if (type == "hit") {
      sym.kind = SymbolDef::Kind::Hit;
      if (!def.contains("box")) fail(at, "a hit area needs \"box\": [x, y, w, h]");
      sym.hitBox = box(def["box"], at, "box");
    } else {
      fail(at, "unknown type " + named(type) + " (clip, shape, svg, text or hit)");
    }
    out_.symbols[name] = std::move(sym);
  }

  std::shared_ptr<const Timeline> timeline(const json& def, const std::string& at) {
    auto tl = std::make_shared<Timeline>();
    // Without "frames" a clip has a single frame. The count is needed first, as labels and
    // children are checked against it.
    tl->frameCount = integer(def, "frames", at, 1);
    if (tl->frameCount < 1 || tl->frameCount > kMaxFrames) fail(at, "'frames' must lie between 1 and 100000");
    if (def.contains("labels")) {
      if (!def["labels"].is_object()) fail(at, "'labels' must map labels to frame numbers");
      for (const auto& [label, frame] : def["labels"].items()) {
        // Type, then range, in that order: once the value is known to lie within 1..frameCount,
        // reading it as an int below can't wrap.
        if (!frame.is_number_integer() || frame.get<long long>() < 1 || frame.get<long long>() > tl->frameCount)
          fail(at + ".labels." + key(label), "must be a frame number from 1 to " + std::to_string(tl->frameCount));
        // nlohmann::json keeps object keys sorted, so labels are listed by their text and not by
        // frame.
        tl->labels.emplace_back(label, frame.get<int>());
      }
    }
    if (def.contains("children")) {
      if (!def["children"].is_array()) fail(at, "'children' must be a list");
      size_t i = 0;
      for (const auto& c : def["children"]) {
        // Children keep the order of the file. The index goes into the place, giving for example
        // "symbols.Door.children[2]".
        tl->placements.push_back(placement(c, at + ".children[" + std::to_string(i++) + "]", tl->frameCount));
      }
    }
    return tl;
  }

  // Reads one child of a clip: which symbol it shows, the span of frames it is there for, and its
  // keyframes. The keyframe list is never empty on return, starts at the first frame of the span
  // and rises strictly.
  Placement placement(const json& c, const std::string& at, int frameCount) {
    if (!c.is_object()) fail(at, "a child is an object with \"symbol\" (or inline art) and \"name\"");
    Placement p;
    p.name = text(c, "name", at, "");
    if (c.contains("symbol")) {
      // "symbol" takes precedence, and inline art beside it is not read. The name is not checked
      // here but in checkReferences().
      p.symbol = text(c, "symbol", at, "");
    } else {
      // The order decides when a child carries several kinds: with both "shape" and "clip", the
      // shape is taken and the clip ignored.
      static const char* kInline[] = {"shape", "svg", "text", "hit", "clip"};
      for (const char* kind : kInline) {
        if (!c.contains(kind)) continue;
        // Not copied: copying a JSON tree recurses as deep as the tree.
        const json& def = c[kind];
        if (!def.is_object()) fail(at, std::string("inline '") + kind + "' must be an object");
        // Counted across the whole movie, includes too, so generated names never repeat. An inline
        // clip named "#1" gives its first inline child "#2".
        p.symbol = "#" + std::to_string(++anonymous_);
        // symbolDef(), timeline() and placement() call each other once per level, so this bounds
        // the stack: 64 nested inline levels pass, the 65th fails.
        if (++inlineDepth_ > kMaxClipNesting)
          fail(at, "inline clips nest more than " + std::to_string(kMaxClipNesting) + " deep");
        symbolDef(p.symbol, def, at + "." + kind, kind);
        // Skipped when something throws, which does no harm because the failure ends the whole
        // parse.
        --inlineDepth_;
        break;
      }
      if (p.symbol.empty()) fail(at, "needs \"symbol\" or inline shape, svg, text, hit or clip");
    }
    // Without "frames" the child is there for the clip's whole length.
    p.from = 1, p.to = frameCount;
    if (c.contains("frames")) {
      const json& f = c["frames"];
      // Checked as doubles before any cast: a huge or fractional number is an error, not a wrap.
      auto frameNumber = [&](double v) {
        if (v != std::floor(v) || v < 1 || v > frameCount)
          fail(at, "'frames' must be a span of whole frames within 1.." + std::to_string(frameCount));
        return static_cast<int>(v);
      };
      // A single number means one frame: 5 gives the span 5..5, while [3, 10] gives 3..10.
      if (f.is_number_integer()) {
        p.from = p.to = frameNumber(f.get<double>());
      } else {
        auto span = numbers(f, 2, at, "'frames'");
        p.from = frameNumber(span[0]), p.to = frameNumber(span[1]);
      }
      // Each end was checked alone, so a reversed span such as [10, 3] gets this far and is
      // refused here.
      if (p.from > p.to) fail(at, "'frames' must be a span within 1.." + std::to_string(frameCount));
    }
    // The child's own properties become its first keyframe. This also means the list has an entry
    // when the loop below asks for back().
    Keyframe first;
    first.frame = p.from;
    first.props = props(c, at);
    first.tweenToNext = boolean(c, "tween", at, false);
    p.keyframes.push_back(first);
    if (c.contains("keys")) {
      if (!c["keys"].is_array()) fail(at, "'keys' must be a list of keyframes");
      size_t i = 0;
      for (const auto& k : c["keys"]) {
        std::string kat = at + ".keys[" + std::to_string(i++) + "]";
        if (!k.is_object()) fail(kat, "a keyframe is an object with \"frame\"");
        Keyframe key;
        key.frame = integer(k, "frame", kat, 0);
        // With a span of 5..20, a first key at 5 fails because the opening keyframe is already
        // there, and 6 passes. A missing "frame" reads as 0 and fails as well.
        if (key.frame <= p.keyframes.back().frame || key.frame > p.to)
          fail(kat, "'frame' must be after the previous keyframe and within the child's span");
        key.props = props(k, kat);
        key.tweenToNext = boolean(k, "tween", kat, false);
        p.keyframes.push_back(key);
      }
    }
    return p;
  }

  // Leaves a property unset when the file doesn't mention it, which keeps "not given" apart from
  // an explicit 0 or false. Used for a child itself and for each of its keyframes.
  PlacedProps props(const json& o, const std::string& at) {
    PlacedProps p;
    auto opt = [&](const char* key) -> std::optional<double> {
      if (!o.contains(key)) return std::nullopt;
      return number(o, key, at, 0);
    };
    p.x = opt("x"), p.y = opt("y"), p.scaleX = opt("scaleX"), p.scaleY = opt("scaleY");
    p.rotation = opt("rotation"), p.alpha = opt("alpha");
    // Read after scaleX and scaleY, so "scale" overrides both when they are mixed.
    if (o.contains("scale")) p.scaleX = p.scaleY = number(o, "scale", at, 1);
    if (o.contains("visible")) p.visible = boolean(o, "visible", at, true);
    if (o.contains("hand")) p.handCursor = boolean(o, "hand", at, false);
    if (o.contains("pointer")) p.hitTestable = boolean(o, "pointer", at, true);
    if (o.contains("filters")) p.filters = filters(o["filters"], at);
    return p;
  }

  std::vector<Filter> filters(const json& list, const std::string& at) {
    if (!list.is_array()) fail(at, "'filters' must be a list");
    std::vector<Filter> out;
    for (const auto& f : list) {
      // One entry yields one filter. If it holds both keys, only the glow is read, so a glow with
      // a blur takes two entries. A value that isn't an object contains neither key and ends in
      // the failure below.
      if (f.contains("glow")) {
        const json& g = f["glow"];
        GlowFilter glow;
        glow.color = color(g, "color", at, glow.color);
        glow.alpha = number(g, "alpha", at, glow.alpha);
        glow.blurX = number(g, "blurX", at, glow.blurX);
        glow.blurY = number(g, "blurY", at, glow.blurY);
        glow.strength = number(g, "strength", at, glow.strength);
        // Out of range is corrected, not refused: 0 becomes 1 and 7 becomes 3. Other values left
        // out keep the filter's own defaults.
        glow.quality = std::clamp(integer(g, "quality", at, glow.quality), 1, 3);
        glow.inner = boolean(g, "inner", at, false);
        glow.knockout = boolean(g, "knockout", at, false);
        out.emplace_back(glow);
      } else if (f.contains("blur")) {
        const json& b = f["blur"];
        BlurFilter blur;
        blur.blurX = number(b, "x", at, blur.blurX);
        blur.blurY = number(b, "y", at, blur.blurY);
        blur.quality = std::clamp(integer(b, "quality", at, blur.quality), 1, 3);
        out.emplace_back(blur);
      } else {
        fail(at, "a filter is {\"glow\": {...}} or {\"blur\": {...}}");
      }
    }
    return out;
  }

  Paint paint(const json& item, const std::string& at) {
    Paint p;
    if (item.contains("fill")) p.fill = color(item, "fill", at, Color{});
    if (item.contains("stroke")) p.stroke = color(item, "stroke", at, Color{});
    p.strokeWidth = number(item, "strokeWidth", at, 1);
    if (item.contains("gradient")) {
      const json& g = item["gradient"];
      if (!g.is_object()) fail(at, "'gradient' must be an object with \"from\" and \"to\"");
      Gradient grad;
      grad.from = color(g, "from", at, Color{});
      grad.to = color(g, "to", at, Color{});
      grad.angleDeg = number(g, "angle", at, 90);
      grad.radial = boolean(g, "radial", at, false);
      p.gradient = grad;
    }
    // An item that names no paint at all still gets a fill, in the default colour. One with only a
    // stroke stays unfilled.
    if (!p.fill && !p.stroke && !p.gradient) p.fill = Color{};
    return p;
  }

  static std::vector<Point> pointList(const json& v, const std::string& at) {
    // Two points are enough for a polygon as well as for a polyline.
    if (!v.is_array() || v.size() < 2) fail(at, "points must be a list of at least two [x, y] pairs");
    std::vector<Point> pts;
    for (const auto& pt : v) {
      auto n = numbers(pt, 2, at, "a point");
      pts.push_back({n[0], n[1]});
    }
    return pts;
  }

  // Collects the drawing items in file order and grows the art's bounds by the area each one
  // covers. The keys are tried in turn, so the first kind found decides what an item is.
  std::shared_ptr<const ShapeArt> shape(const json& def, const std::string& at) {
    auto art = std::make_shared<ShapeArt>();
    if (!def.contains("items") || !def["items"].is_array()) fail(at, "a shape needs \"items\": [...]");
    size_t i = 0;
    for (const auto& item : def["items"]) {
      std::string iat = at + ".items[" + std::to_string(i++) + "]";
      if (!item.is_object()) fail(iat, "an item is an object such as {\"rect\": [x, y, w, h], \"fill\": \"#fff\"}");
      ShapePrimitive prim;
      Rect extent;
      if (item.contains("rect")) {
        prim.kind = ShapePrimitive::Kind::Rect;
        prim.box = extent = box(item["rect"], iat, "rect");
      } else if (item.contains("roundRect")) {
        prim.kind = ShapePrimitive::Kind::RoundRect;
        prim.box = extent = box(item["roundRect"], iat, "roundRect");
        prim.radius = number(item, "radius", iat, 8);
      } else if (item.contains("ellipse")) {
        prim.kind = ShapePrimitive::Kind::Ellipse;
        prim.box = extent = box(item["ellipse"], iat, "ellipse");
      } else if (item.contains("circle")) {
        auto n = numbers(item["circle"], 3, iat, "circle");
        prim.kind = ShapePrimitive::Kind::Ellipse;
        // Given as centre and radius but kept as an ellipse: [50, 40, 10] becomes the box 40, 30,
        // 20, 20.
        prim.box = extent = Rect::of(n[0] - n[2], n[1] - n[2], 2 * n[2], 2 * n[2]);
      } else if (item.contains("polygon") || item.contains("polyline")) {
        bool closed = item.contains("polygon");
        prim.kind = closed ? ShapePrimitive::Kind::Polygon : ShapePrimitive::Kind::Polyline;
        prim.points = pointList(item[closed ? "polygon" : "polyline"], iat);
        for (const Point& p : prim.points) extent = extent.united(Rect::of(p.x, p.y, 0, 0));
      } else if (item.contains("path")) {
        prim.kind = ShapePrimitive::Kind::Path;
        prim.pathData = text(item, "path", iat, "");
        // The path text is stored without being interpreted, so its area can't be worked out here
        // and has to be declared.
        if (!item.contains("box")) fail(iat, "a path needs \"box\": [x, y, w, h], the area it covers");
        extent = box(item["box"], iat, "box");
      } else {
        fail(iat, "unknown item (rect, roundRect, ellipse, circle, polygon, polyline or path)");
      }
      prim.paint = paint(item, iat);
      // Half of a stroke lies outside the outline, so a width of 4 adds 2. Without a stroke
      // nothing is added, although strokeWidth still holds its default of 1.
      double pad = prim.paint.stroke ? prim.paint.strokeWidth / 2 : 0;
      art->bounds = art->bounds.united(extent.inflated(pad));
      art->items.push_back(std::move(prim));
    }
    return art;
  }

  std::shared_ptr<const SvgArt> svg(const json& def, const std::string& at) {
    auto art = std::make_shared<SvgArt>();
    // "doc" refers to an entry of an "svg" section read so far and wins over "file", which names
    // the file directly and is checked on the spot.
    if (def.contains("doc")) {
      std::string doc = text(def, "doc", at, "");
      auto it = svgFiles_.find(doc);
      if (it == svgFiles_.end()) fail(at, "'doc' names no entry of \"svg\" (" + named(doc) + ")");
      art->file = it->second;
    } else {
      art->file = artFile(text(def, "file", at, ""), at);
    }
    art->elementId = text(def, "id", at, "");
    // Declared bounds come first, so the measurer isn't called for them. With neither bounds nor a
    // measurer the piece is refused, because its size would be unknown.
    if (def.contains("bounds")) {
      art->bounds = box(def["bounds"], at, "bounds");
    } else if (measure_) {
      Result<Rect> r = measure_(art->file, art->elementId);
      if (!r) fail(at, r.error().message());
      art->bounds = r.value();
    } else {
      fail(at, "an SVG piece needs \"bounds\": [x, y, w, h] when no measurer is available");
    }
    return art;
  }

  void textDef(const json& def, const std::string& at, SymbolDef& sym) {
    sym.text = text(def, "text", at, "");
    // Here "box" is just a width and a height, unlike the four numbers used elsewhere. It defaults
    // to 200 by 40, and negative sizes become 0 instead of failing.
    auto b = numbers(def.contains("box") ? def["box"] : json::array({200, 40}), 2, at, "box");
    sym.boxWidth = std::max(0.0, b[0]), sym.boxHeight = std::max(0.0, b[1]);
    sym.style.font = text(def, "font", at, sym.style.font);
    sym.style.size = number(def, "size", at, sym.style.size);
    // Zero is excluded, 1000 is allowed.
    if (sym.style.size <= 0 || sym.style.size > 1000) fail(at, "'size' must lie between 0 and 1000");
    sym.style.color = color(def, "color", at, sym.style.color);
    sym.style.bold = boolean(def, "bold", at, false);
    sym.style.italic = boolean(def, "italic", at, false);
    sym.style.wrap = boolean(def, "wrap", at, false);
    sym.style.lineSpacing = number(def, "lineSpacing", at, 0);
    std::string align = text(def, "align", at, "left");
    if (align == "left") sym.style.align = TextAlign::Left;
    else if (align == "center") sym.style.align = TextAlign::Center;
    else if (align == "right") sym.style.align = TextAlign::Right;
    else fail(at, "'align' must be left, center or right");
  }

  // Every placed symbol exists, no clip contains itself, and no chain of clips is
  // deeper than kMaxClipNesting (instancing recurses once a level).
  void checkReferences() {
    for (const auto& [name, sym] : out_.symbols) {
      // Only clips have a timeline; for other kinds the pointer is null and must not be followed.
      if (sym.kind != SymbolDef::Kind::Clip) continue;
      for (const Placement& p : sym.timeline->placements) {
        if (!out_.symbol(p.symbol))
          fail("symbols." + key(name), "child " + named(p.name) + " places unknown symbol " + named(p.symbol));
      }
    }
    // The depths are shared by all the walks below, so a symbol placed by many clips is measured
    // once. `path` is empty again after each walk.
    std::map<std::string, size_t, std::less<>> depths;
    std::vector<std::string> path;
    for (const auto& [name, sym] : out_.symbols) depthOf(name, path, depths);
  }

  // The levels of the deepest chain of clips from `name` down (a leaf counts one),
  // memoised so that the check is linear in the number of placements. `path` holds the
  // symbols being walked, which also bounds this recursion by the nesting limit.
  size_t depthOf(const std::string& name, std::vector<std::string>& path,
                 std::map<std::string, size_t, std::less<>>& depths) {
    // Looking here before the cycle check hides no cycle: a symbol is added only after everything
    // below it is done, so one still on the path is never found.
    if (auto known = depths.find(name); known != depths.end()) return known->second;
    for (const auto& s : path) {
      // If A places B and B places A, the walk from A reaches A again with the path A, B, and
      // fails.
      if (s == name) fail("symbols." + key(name), "places itself (through " + named(path.back()) + "); clips cannot contain themselves");
    }
    const SymbolDef* sym = out_.symbol(name);
    size_t depth = 1;
    // Tested before going further down, so that the recursion itself stays within the limit
    // however long the chain is.
    if (path.size() >= kMaxClipNesting) tooDeep(path, name);
    if (sym && sym->kind == SymbolDef::Kind::Clip) {
      path.push_back(name);
      // Each placement counts one level more than the symbol it shows: a clip that holds only
      // shapes has depth 2, an empty clip 1.
      for (const Placement& p : sym->timeline->placements) depth = std::max(depth, depthOf(p.symbol, path, depths) + 1);
      path.pop_back();
    }
    // Needed besides the test above, since a remembered depth shortens the walk: a clip that
    // places a symbol already known to be 64 deep comes to 65 with an almost empty path.
    if (depth > kMaxClipNesting) tooDeep(path, name);
    depths.emplace(name, depth);
    return depth;
  }

  [[noreturn]] static void tooDeep(const std::vector<std::string>& path, const std::string& name) {
    // Blames the outermost clip of the walk, or the symbol itself when the walk started there.
    fail("symbols." + key(path.empty() ? name : path.front()),
         "clips nest more than " + std::to_string(kMaxClipNesting) + " deep (through " + named(name) + ")");
  }

  Result<SoundBuffer> wav(const std::string& rel, const std::string& at) const {
    return parseWav(readFile(rel, at, kMaxWavFileBytes), assets_.pathOf(rel));
  }

  // All three are references, so the assets, the measurer and the movie must outlive the parser;
  // parseMovie keeps them alive around the call.
  const AssetFolder& assets_;
  const SvgMeasure& measure_;
  MovieData& out_;
  // Names from the "svg" sections, mapped to the paths the renderer uses. Only the parser needs
  // them; the movie keeps the path in each piece of art.
  std::map<std::string, std::string> svgFiles_;
  int anonymous_ = 0;
  // Levels of inline art open at this moment. Goes up and down with the recursion, unlike the
  // counter above, which only rises.
  size_t inlineDepth_ = 0;
};

}  // namespace

// The point where exceptions end: JSON errors and Failures both become an Error that names
// `where`. It leaves the movie's name empty, since text alone has none; loadMovieFile fills it in.
Result<std::shared_ptr<const MovieData>> parseMovie(std::string_view text, const std::string& where,
                                                    const AssetFolder& assets, const SvgMeasure& measure) {
  json root;
  try {
    root = json::parse(text.begin(), text.end());
  } catch (const json::parse_error& e) {
    return Error{where, std::string("not valid JSON at byte ") + std::to_string(e.byte) + ": " + e.what()};
  } catch (const json::exception& e) {
    return Error{where, std::string("not readable JSON: ") + e.what()};  // e.g. a number too large
  }
  // Mutable while the parser fills it, and handed out as a pointer to const at the end.
  auto movie = std::make_shared<MovieData>();
  movie->path = where;
  movie->folder = assets.name();
  try {
    Parser(assets, measure, *movie).parse(root);
  } catch (const Failure& f) {
    return Error{where, f.at.empty() ? f.reason : f.at + ": " + f.reason};
  } catch (const json::exception& e) {
    // Catches type errors from the JSON library itself, for values that no explicit check looked
    // at first.
    return Error{where, std::string("unexpected shape: ") + e.what()};
  }
  return std::shared_ptr<const MovieData>(std::move(movie));
}

Result<std::shared_ptr<const MovieData>> parseMovie(std::string_view text, const std::string& where,
                                                    const std::string& folder, const SvgMeasure& measure) {
  // The temporary folder lives until the call has returned, which is long enough, as the movie
  // keeps only the folder's name and paths.
  return parseMovie(text, where, DiskAssetFolder(folder), measure);
}

Result<std::shared_ptr<const MovieData>> loadMovieFile(const AssetFolder& assets, const std::string& fileName,
                                                       const SvgMeasure& measure) {
  std::string path = assets.pathOf(fileName);
  FileRead read = assets.read(fileName, kMaxMovieFileBytes);
  if (read.kind == FileRead::Kind::Missing) return Error{path, "cannot be opened (missing or unreadable)"};
  if (read.kind == FileRead::Kind::Unreadable) return Error{path, "cannot be read: " + read.reason};
  auto result = parseMovie(read.bytes, path, assets, measure);
  if (!result) return result;
  // The object was created non-const in parseMovie and nobody else holds it yet, so it can still
  // be given its name here.
  auto movie = std::const_pointer_cast<MovieData>(result.value());
  movie->name = std::filesystem::path(fileName).filename().string();
  // Cut at the first dot, not the last: "Game1.movie.json" becomes "Game1".
  if (auto pos = movie->name.find('.'); pos != std::string::npos) movie->name.resize(pos);
  return std::shared_ptr<const MovieData>(movie);
}

Result<std::shared_ptr<const MovieData>> loadMovieFile(const std::string& path, const SvgMeasure& measure) {
  std::filesystem::path p(path);
  std::string folder = p.parent_path().string();
  // A bare file name has no parent path, so the current directory stands in as the folder for art,
  // sounds and includes.
  return loadMovieFile(DiskAssetFolder(folder.empty() ? "." : folder), p.filename().string(), measure);
}

}  // namespace eq
