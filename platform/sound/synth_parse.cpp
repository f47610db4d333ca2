// Validation of hand-written sound descriptions: every bad value becomes one error that
// names the field and the allowed range.
#include <cmath>
#include <initializer_list>
#include <iomanip>
#include <optional>
#include <sstream>
#include <string_view>

#include "platform/sound/synth.h"
#include "platform/sound/synth_plan.h"

namespace eq::synth {
namespace {

using nlohmann::json;
using Problem = std::optional<std::string>;  // the reason, when something is wrong

// The error texts below spell these limits out by hand ("20 and 20000", "1 to 8 pitches", "1 to
// 1000 notes"), so a changed limit needs its message changed too.
constexpr double kMinHz = 20;
constexpr double kMaxHz = 20000;
// Caps a note's length, its gap and each envelope time alike.
constexpr double kMaxNoteMs = 10000;
constexpr std::size_t kMaxNotes = 1000;
constexpr std::size_t kMaxChord = 8;

// Ten significant digits keep large totals readable: the default six would print 20000000 as
// 2e+07.
std::string num(double v) {
  std::ostringstream out;
  out << std::setprecision(10) << v;
  return out.str();
}

std::string quote(std::string_view text) {
  std::string out = "\"";
  out.append(text.substr(0, 40));  // keep messages short even for huge strings
  out += '"';
  return out;
}

// Refuses the first key outside `known`, so a misspelt optional field is reported instead of
// silently leaving its default in place. Callers make sure first that `obj` is an object.
Problem checkKeys(const json& obj, const std::string& name, std::initializer_list<std::string_view> known) {
  for (const auto& item : obj.items()) {
    bool found = false;
    for (std::string_view k : known) found = found || item.key() == k;
    if (found) continue;
    std::string list;
    for (std::string_view k : known) list += (list.empty() ? "" : ", ") + std::string(k);
    return name + " has unknown field " + quote(item.key()) + "; known fields are " + list;
  }
  return std::nullopt;
}

// Reads an optional number in [lo, hi]; `out` keeps its default when the field is absent.
Problem readNumber(const json& obj, const char* key, const std::string& path, double lo, double hi,
                   double& out) {
  auto it = obj.find(key);
  if (it == obj.end()) return std::nullopt;
  // The type test comes first because get<double>() throws on a non-number. NaN needs the isfinite
  // test, since both range comparisons are false for it. The bounds themselves are accepted.
  if (!it->is_number() || !std::isfinite(it->get<double>()) || it->get<double>() < lo ||
      it->get<double>() > hi) {
    // `path` is empty or already ends in a dot, so "notes[3]." and "ms" join into "notes[3].ms".
    return path + key + " must be a number between " + num(lo) + " and " + num(hi);
  }
  out = it->get<double>();
  return std::nullopt;
}

// "A4", "C#5", "Bb3" -> Hz; nullopt when the text is not a note name.
std::optional<double> noteNameHz(std::string_view text) {
  // Semitones above C, indexed by letter minus 'A'. A is 9 because octave numbers change at C, not
  // at A.
  static constexpr int kSemitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (text.size() < 2 || text.size() > 3) return std::nullopt;
  char letter = text[0];
  // Only the first character is case-folded; a 'b' in second place means flat. So "bb3" is B flat:
  // 11 - 1 = 10.
  if (letter >= 'a' && letter <= 'g') letter = static_cast<char>(letter - 'a' + 'A');
  if (letter < 'A' || letter > 'G') return std::nullopt;
  int semitone = kSemitones[letter - 'A'];
  std::size_t i = 1;
  if (text.size() == 3) {
    // The result may leave 0 to 11, and the sum below carries it into the neighbouring octave:
    // "Cb4" gives 60 - 1 = 59, the same pitch as B3.
    if (text[1] == '#') semitone += 1;
    else if (text[1] == 'b') semitone -= 1;
    else return std::nullopt;
    i = 2;
  }
  if (text[i] < '0' || text[i] > '9') return std::nullopt;
  // MIDI numbering puts C4 at 60 and A4 at 69, the 440 Hz reference. "C#5" gives 6 * 12 + 1 = 73,
  // four semitones above A4, about 554.4 Hz.
  int midi = (text[i] - '0' + 1) * 12 + semitone;
  return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// Takes a number as Hz and a string as a note name, holding both to the same range. `out` is
// written only on success.
Problem readPitch(const json& value, const std::string& field, double& out) {
  const std::string rule = field + " must be a number between 20 and 20000 (Hz) or a note name like \"C#5\"";
  if (value.is_number()) {
    double hz = value.get<double>();
    if (!std::isfinite(hz) || hz < kMinHz || hz > kMaxHz) return rule;
    out = hz;
    return std::nullopt;
  }
  if (!value.is_string()) return rule;
  const std::string& text = value.get_ref<const std::string&>();
  std::optional<double> hz = noteNameHz(text);
  if (!hz) return field + " " + quote(text) + " is not a note name; use a letter A-G, an optional # or b, and an octave 0-9, like \"C#5\"";
  // A valid name can still be too low: "C0" is about 16.35 Hz, reported as 16.4.
  if (*hz < kMinHz || *hz > kMaxHz) return field + " " + quote(text) + " is " + num(std::round(*hz * 10) / 10) + " Hz; pitches must be between 20 and 20000 Hz";
  out = *hz;
  return std::nullopt;
}

// Fields that are absent keep what the caller put in `env`, which is how a note's envelope can
// override only part of the sound's. `path` must end in a dot; it is cut off where the envelope
// itself is named.
Problem readEnvelope(const json& obj, const std::string& path, Envelope& env) {
  const std::string name = path.substr(0, path.size() - 1);
  if (!obj.is_object()) return name + " must be an object";
  if (auto p = checkKeys(obj, name, {"attack", "decay", "sustain", "release"})) return p;
  if (auto p = readNumber(obj, "attack", path, 0, kMaxNoteMs, env.attackMs)) return p;
  if (auto p = readNumber(obj, "decay", path, 0, kMaxNoteMs, env.decayMs)) return p;
  if (auto p = readNumber(obj, "sustain", path, 0, 1, env.sustain)) return p;
  return readNumber(obj, "release", path, 0, kMaxNoteMs, env.releaseMs);
}

// Expects a fresh `note`, because pitches are appended to `freqs`. On success `freqs` holds at
// least one pitch, which the renderer needs when it divides by their count.
Problem readNote(const json& obj, const std::string& path, const Envelope& defaults, Note& note) {
  const std::string name = path.substr(0, path.size() - 1);
  if (!obj.is_object()) return name + " must be an object like {\"freq\": 440, \"ms\": 100}";
  if (auto p = checkKeys(obj, name, {"freq", "chord", "ms", "gap", "volume", "slideTo", "envelope"})) return p;
  const bool hasFreq = obj.contains("freq");
  const bool hasChord = obj.contains("chord");
  // Equal flags mean both fields are there or neither is; exactly one is required.
  if (hasFreq == hasChord) return name + (hasFreq ? " has both \"freq\" and \"chord\"; use one" : " needs \"freq\" or \"chord\"");
  if (hasFreq) {
    double hz = 0;
    if (auto p = readPitch(obj["freq"], path + "freq", hz)) return p;
    note.freqs.push_back(hz);
  } else {
    const json& chord = obj["chord"];
    if (!chord.is_array() || chord.empty() || chord.size() > kMaxChord) return path + "chord must be an array of 1 to 8 pitches";
    for (std::size_t i = 0; i < chord.size(); ++i) {
      double hz = 0;
      if (auto p = readPitch(chord[i], path + "chord[" + std::to_string(i) + "]", hz)) return p;
      note.freqs.push_back(hz);
    }
  }
  // readNumber accepts an absent field, which would leave the length at 0, so presence is checked
  // separately.
  if (!obj.contains("ms")) return name + " needs \"ms\", its length in milliseconds";
  if (auto p = readNumber(obj, "ms", path, 1, kMaxNoteMs, note.ms)) return p;
  if (auto p = readNumber(obj, "gap", path, 0, kMaxNoteMs, note.gapMs)) return p;
  if (auto p = readNumber(obj, "volume", path, 0, 1, note.volume)) return p;
  // A stored slide is at least 20 Hz, so it can't be confused with the 0 that means no slide.
  if (obj.contains("slideTo")) {
    if (hasChord) return path + "slideTo cannot be used with \"chord\"; slide single notes only";
    if (auto p = readPitch(obj["slideTo"], path + "slideTo", note.slideTo)) return p;
  }
  // The copy must come before the note's own envelope is read. With a sound-wide attack of 10 and
  // a note that sets only release to 50, the note ends up with attack 10 and release 50.
  note.envelope = defaults;
  if (obj.contains("envelope")) return readEnvelope(obj["envelope"], path + "envelope.", note.envelope);
  return std::nullopt;
}

Problem readPlan(const json& description, Plan& plan) {
  // These checks come before the lookup below because operator[] on a const json object has
  // undefined behaviour for a missing key. The other lookups here follow the same order.
  if (!description.is_object() || !description.contains("synth")) return "a synthesized sound must be an object like {\"synth\": {\"notes\": [...]}}";
  if (description.size() != 1) return "a synthesized sound has only the field \"synth\"";
  const json& s = description["synth"];
  if (!s.is_object()) return "synth must be an object with \"notes\"";
  if (auto p = checkKeys(s, "synth", {"wave", "seed", "notes", "envelope", "volume", "tone"})) return p;

  static constexpr std::pair<std::string_view, Wave> kWaves[] = {
      {"sine", Wave::Sine}, {"square", Wave::Square}, {"triangle", Wave::Triangle},
      {"saw", Wave::Saw}, {"noise", Wave::Noise}};
  if (s.contains("wave")) {
    const json& w = s["wave"];
    bool found = false;
    for (const auto& [text, wave] : kWaves) {
      if (w.is_string() && w.get_ref<const std::string&>() == text) {
        plan.wave = wave;
        found = true;
      }
    }
    if (!found) return "wave must be one of sine, square, triangle, saw, noise";
  }
  if (s.contains("seed")) {
    const json& seed = s["seed"];
    // Fractional notation such as 1.0 is refused even though it is whole. The sign is tested
    // before the unsigned read, where a negative value would wrap round to a huge one.
    if (!seed.is_number_integer() || seed.get<std::int64_t>() < 0 || seed.get<std::uint64_t>() > 0xFFFFFFFFu)
      return "seed must be a whole number between 0 and 4294967295";
    plan.seed = static_cast<std::uint32_t>(seed.get<std::uint64_t>());
  }
  if (auto p = readNumber(s, "volume", "", 0, 1, plan.volume)) return p;
  // Leaving "tone" out is the only way to have no low-pass: an explicit 0 is below the minimum of
  // 50 and is refused.
  if (auto p = readNumber(s, "tone", "", 50, 20000, plan.toneHz)) return p;
  // Read before the notes, since each note starts from a copy of it.
  Envelope defaults;
  if (s.contains("envelope")) {
    if (auto p = readEnvelope(s["envelope"], "envelope.", defaults)) return p;
  }
  if (!s.contains("notes")) return "synth needs \"notes\", an array like [{\"freq\": 440, \"ms\": 100}]";
  const json& notes = s["notes"];
  if (!notes.is_array() || notes.empty() || notes.size() > kMaxNotes) return "notes must be an array of 1 to 1000 notes";
  double totalMs = 0;
  for (std::size_t i = 0; i < notes.size(); ++i) {
    Note note;
    if (auto p = readNote(notes[i], "notes[" + std::to_string(i) + "].", defaults, note)) return p;
    // The gap after the last note counts as well, matching how renderPlan sizes its buffer. Three
    // notes of 9000 ms with gaps of 1500 ms total 31500.
    totalMs += note.ms + note.gapMs;
    plan.notes.push_back(std::move(note));
  }
  if (totalMs > kMaxSynthMs) return "notes last " + num(totalMs) + " ms in total; the limit is 30000 ms, so shorten notes or gaps";
  return std::nullopt;
}

}  // namespace

// A failure part way leaves `plan` half filled, so it is dropped and only the error is returned.
Result<Plan> parsePlan(const nlohmann::json& description, const std::string& where) {
  Plan plan;
  if (Problem p = readPlan(description, plan)) return Error{where, *p};
  return plan;
}

}  // namespace eq::synth

namespace eq {

// Rendering starts only from a plan that passed every check; renderPlan doesn't repeat them.
Result<SoundBuffer> synthesize(const nlohmann::json& description, const std::string& where) {
  Result<synth::Plan> plan = synth::parsePlan(description, where);
  if (!plan) return plan.error();
  return synth::renderPlan(plan.value());
}

}  // namespace eq
