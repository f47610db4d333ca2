// The driver's looking commands: expectations, dumps and screenshots.
#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/base/value_json.h"
#include "platform/display/leaves.h"
#include "platform/driver/script_driver.h"
#include "platform/driver/tree_dump.h"

namespace eq {

namespace {
// Absolute, not relative to size: an expected 0.3 matches a computed 0.1 + 0.2, which differs only
// in the last digits.
constexpr double kTolerance = 1e-6;

Error fail(std::string reason) { return Error{"", std::move(reason)}; }

// Invalid UTF-8 in a value is replaced rather than thrown on, so a failure message can still be
// built from it.
std::string show(const Value& v) {
  if (v.isNumber()) return formatNumber(v.asNumber());
  if (v.isText()) return quoteText(v.asText());
  return toJson(v).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// The tolerance applies only when both sides are numbers; any other pair must be equal by Value's
// own comparison.
bool same(const Value& want, const Value& got) {
  if (want.isNumber() && got.isNumber()) return std::fabs(want.asNumber() - got.asNumber()) <= kTolerance;
  return want == got;
}

// How the script names an object, with its full path when that says more.
std::string nameOf(const Word& name, const DisplayObject& o) {
  std::string path = pathOf(o);
  return path == name.text ? quoteText(name.text) : quoteText(name.text) + " (" + path + ")";
}

// Whole is a number that may not have a fraction, which is how frame numbers are written.
enum class Kind { Text, Number, Whole, Bool };
struct Property {
  const char* name;
  Kind kind;
};
constexpr Property kProperties[] = {
    {"label", Kind::Text},   {"frame", Kind::Whole}, {"visible", Kind::Bool}, {"x", Kind::Number},
    {"y", Kind::Number},     {"alpha", Kind::Number}, {"text", Kind::Text},   {"scaleX", Kind::Number},
    {"scaleY", Kind::Number}, {"exists", Kind::Bool},
};

// Quoting matters here: a text property takes the word either way, but a quoted true or 5 is
// refused for a flag or a number.
Result<Value> expectedOf(const Word& w, Kind kind, const std::string& property) {
  if (kind == Kind::Text) return Value(w.text);
  if (kind == Kind::Bool) {
    std::optional<bool> b = w.quoted ? std::nullopt : parseBool(w.text);
    if (!b) return fail(property + " is true or false, not " + quoteText(w.text));
    return Value(*b);
  }
  std::optional<double> n = w.quoted ? std::nullopt : parseNumber(w.text);
  // For a whole property 2.5 is refused because its floor is 2, while 3 and 3.0 have nothing to
  // lose and pass.
  if (!n || (kind == Kind::Whole && *n != std::floor(*n)))
    return fail(property + " is " + (kind == Kind::Whole ? "a whole number" : "a number") + ", not " + quoteText(w.text));
  return Value(*n);
}

// Lists in a script value nest at most this deep: reading them recurses.
constexpr int kMaxListDepth = 64;

// A store value as written in a script: quoted is text; true, false, null, numbers and
// [lists] are what they look like; anything else is text.
Result<Value> storeValueOf(const Word& w) {
  // Quotes are tested first, so a script can ask for the text 5 or null instead of the number or
  // the null value.
  if (w.quoted) return Value(w.text);
  if (auto b = parseBool(w.text)) return Value(*b);
  if (w.text == "null") return Value();
  if (auto n = parseNumber(w.text)) return Value(*n);
  if (!w.text.empty() && w.text[0] == '[') {
    int deepest = 0;
    // Returning true keeps each parsed element; the callback is there only to record the depth,
    // which for [[1]] reaches 2 at the number.
    auto depth = [&deepest](int d, nlohmann::json::parse_event_t, nlohmann::json&) {
      deepest = std::max(deepest, d);
      return true;
    };
    // The final false turns parse exceptions off. Malformed input such as [1, comes back
    // discarded, is not an array, and ends up as plain text below.
    nlohmann::json list = nlohmann::json::parse(w.text, depth, false);
    // Tested before the conversion, so a list that is too deep is reported and does not reach
    // valueFromJson.
    if (deepest > kMaxListDepth)
      return fail("lists in a value nest at most " + std::to_string(kMaxListDepth) + " deep");
    if (list.is_array()) return valueFromJson(list);
  }
  return Value(w.text);
}
}  // namespace

// Reads args[0] to args[2] unchecked: the command table in execute admits exactly three. The
// property and the wanted value are checked before the object is looked up, so a misspelt property
// is reported even when the object is missing.
Status ScriptDriver::expect(const Words& args) {
  const Word& name = args[0];
  const std::string& prop = args[1].text;
  const Property* property = nullptr;
  for (const Property& p : kProperties) {
    if (prop == p.name) property = &p;
  }
  if (!property) {
    std::string known;
    for (const Property& p : kProperties) known += (known.empty() ? "" : ", ") + std::string(p.name);
    return fail("unknown property " + quoteText(prop) + "; known properties: " + known);
  }
  Result<Value> want = expectedOf(args[2], property->kind, prop);
  if (!want) return want.error();

  DisplayObject* o = findByPath(runtime_.stage(), name.text);
  Value got;
  // Answered before a missing object becomes an error, since here absence is a valid result:
  // expecting exists to be false passes when nothing has that name.
  if (prop == "exists") {
    got = Value(o != nullptr);
    if (!same(want.value(), got))
      return fail("expect failed: " + quoteText(name.text) + " exists: expected " + show(want.value()) + ", got " + show(got));
    return okStatus();
  }
  // Repeats the lookup to get find's error message. Past this point o is not null, which the casts
  // below rely on.
  Result<DisplayObject*> found = find(name);
  if (!found) return found.error();
  // The kind is tested before each static_cast, so the pointer is null for an object of another
  // type.
  auto* clip = o->kind() == ObjectKind::Clip ? static_cast<Clip*>(o) : nullptr;
  auto* text = o->kind() == ObjectKind::Text ? static_cast<TextField*>(o) : nullptr;
  if ((prop == "label" || prop == "frame") && !clip)
    return fail(nameOf(name, *o) + " is a " + o->className() + ", not a clip, so it has no " + prop);
  if (prop == "text" && !text) return fail(nameOf(name, *o) + " is a " + o->className() + ", not a text field");

  // The checks above make clip and text usable in their own branches. The visible property reads
  // effective visibility, so an object under a hidden parent counts as not visible.
  if (prop == "label") got = Value(clip->currentLabel());
  else if (prop == "frame") got = Value(clip->currentFrame());
  else if (prop == "visible") got = Value(o->effectivelyVisible());
  else if (prop == "x") got = Value(o->x());
  else if (prop == "y") got = Value(o->y());
  else if (prop == "alpha") got = Value(o->alpha());
  else if (prop == "text") got = Value(text->text());
  else if (prop == "scaleX") got = Value(o->scaleX());
  else if (prop == "scaleY") got = Value(o->scaleY());
  if (!same(want.value(), got))
    return fail("expect failed: " + nameOf(name, *o) + " " + prop + ": expected " + show(want.value()) + ", got " +
                show(got));
  return okStatus();
}

// Checks the hosted movie's store only, not the root's. The field is read before the wanted value
// is parsed, so an unknown field is reported first.
Status ScriptDriver::expectStore(const Words& args) {
  MovieContext* ctx = runtime_.hostedContext();
  if (!ctx) return fail("no movie is running, so there is no store to check");
  ContextStore* store = ctx->store();
  if (!store) return fail("movie " + quoteText(ctx->movie().name) + " has no state store");
  const std::string& field = args[0].text;
  Value got;
  if (!store->readField(field, got))
    return fail("the store of movie " + quoteText(ctx->movie().name) + " has no field " + quoteText(field) +
                " (dump-store lists them)");
  Result<Value> parsed = storeValueOf(args[1]);
  if (!parsed) return parsed.error();
  const Value& want = parsed.value();
  if (!same(want, got))
    return fail("expect-store failed: " + quoteText(field) + ": expected " + show(want) + ", got " + show(got));
  return okStatus();
}

// The sound may belong to the root movie or the hosted one, but the mixer is then asked by name
// alone, whichever of them has it.
Status ScriptDriver::expectSound(const Words& args) {
  const std::string& name = args[0].text;
  const std::string& state = args[1].text;
  if (args[1].quoted || (state != "playing" && state != "stopped"))
    return fail("expect-sound takes playing or stopped, not " + quoteText(state));
  MovieContext* root = runtime_.rootContext();
  MovieContext* hosted = runtime_.hostedContext();
  // An unknown name is an error for both states; otherwise a misspelt sound would pass as stopped.
  if (!(root && root->hasSound(name)) && !(hosted && hosted->hasSound(name)))
    return fail("no running movie has a sound named " + quoteText(name));
  bool playing = runtime_.mixer().isPlaying(name);
  if (playing != (state == "playing"))
    return fail("expect-sound failed: " + quoteText(name) + ": expected " + state + ", got " +
                (playing ? "playing" : "stopped"));
  return okStatus();
}

Status ScriptDriver::screenshot(const Words& args) {
  const std::string& path = args[0].text;
  auto endsPng = [&] {
    // At least one character must precede the extension: a.png passes, a bare .png does not.
    if (path.size() <= 4) return false;
    std::string ext = path.substr(path.size() - 4);
    // The case is folded, so Shot.PNG is accepted. The cast to unsigned char is needed because
    // tolower is undefined for negative values, which non-ASCII bytes can be.
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext == ".png";
  };
  if (!endsPng()) return fail("screenshot needs a file name ending in .png, not " + quoteText(path));
  // The callback handed to the constructor may be empty; calling an empty std::function would
  // throw.
  if (!screenshot_) return fail("screenshots need the renderer, and this driver runs without one");
  Status s = screenshot_(runtime_.stage(), path);
  if (!s) return fail("screenshot " + quoteText(path) + " failed: " + s.error().message());
  return okStatus();
}

// Without an argument the whole tree is dumped from the stage down; with one, only the named
// object's subtree.
Status ScriptDriver::dump(const Words& args) {
  DisplayObject* root = &runtime_.stage();
  if (!args.empty()) {
    Result<DisplayObject*> found = find(args[0]);
    if (!found) return found.error();
    root = found.value();
  }
  dumpTree(*root, out_);
  return okStatus();
}

Status ScriptDriver::dumpStore(const Words&) {
  MovieContext* ctx = runtime_.hostedContext();
  if (!ctx) return fail("no movie is running, so there is no store to dump");
  ContextStore* store = ctx->store();
  if (!store) return fail("movie " + quoteText(ctx->movie().name) + " has no state store");
  // Re-encoded so the dump is one line whatever the store writes.
  nlohmann::ordered_json j = nlohmann::ordered_json::parse(store->dumpJson(), nullptr, false);
  // Parsing ran with exceptions off, so bad JSON shows up here as a discarded value.
  if (j.is_discarded() || !j.is_object())
    return fail("the store of movie " + quoteText(ctx->movie().name) + " did not dump a JSON object");
  // An indent of -1 puts everything on one line, ordered_json keeps the store's key order, and
  // invalid UTF-8 is replaced instead of throwing halfway through a dump.
  out_ << j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
  return okStatus();
}

}  // namespace eq
