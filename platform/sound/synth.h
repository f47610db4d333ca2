#pragma once
// Builds short sounds from the small JSON descriptions that movie files carry, so simple
// beeps and whooshes need no audio files.
//
// Sound description
// -----------------
// A sound entry is an object with one field, "synth":
//
//   {"synth": {"wave": "square", "notes": [{"freq": 660, "ms": 60},
//                                          {"freq": "A5", "ms": 90, "gap": 10}],
//              "envelope": {"attack": 5, "decay": 40, "sustain": 0.6, "release": 60},
//              "volume": 0.5, "tone": 3000}}
//
// Fields of "synth" (only "notes" is required; unknown fields are refused to catch typos):
//   wave      "sine" (default), "square", "triangle", "saw" or "noise".
//   seed      Noise seed, integer 0..4294967295 (default 1). The same seed gives the same
//             sound every time.
//   notes     Array of 1..1000 notes, played one after another.
//   envelope  Default envelope for every note (see below).
//   volume    Overall volume 0..1 (default 1). A single note at volume 1 peaks at 0.9.
//   tone      Low-pass cutoff in Hz, 50..20000 (default: off). Lower is softer; 2000-4000
//             takes the edge off square and saw.
//
// Fields of a note ("ms" and one of "freq"/"chord" are required):
//   freq      Pitch: Hz as a number 20..20000, or a note name such as "A4", "C#5", "Bb3"
//             (A4 = 440 Hz; octaves 0..9). For noise it sets how fast the noise changes:
//             low values rumble, high values hiss.
//   chord     Instead of "freq": an array of 1..8 pitches sounded together.
//   ms        How long the note sounds, 1..10000 ms. The envelope fits inside it.
//   gap       Silence after the note, 0..10000 ms (default 0).
//   volume    Note volume 0..1 (default 1).
//   slideTo   End pitch (Hz or note name): the pitch glides smoothly from "freq" to it over
//             the note. Not allowed with "chord".
//   envelope  Overrides the sound's envelope for this note.
//
// Envelope fields (all optional):
//   attack    Rise to full level, ms 0..10000 (default 5).
//   decay     Fall from full to the sustain level, ms 0..10000 (default 0).
//   sustain   Level held until the release, 0..1 (default 1).
//   release   Fall to silence at the end of the note, ms 0..10000 (default 20).
// If attack + decay + release exceed the note, all three shrink in proportion. Every note
// also fades over its first and last few ms so that it never clicks.
//
// The whole sound (notes plus gaps) may last at most 30000 ms. Chords share the level
// between their pitches, and the result is limited so the peak never exceeds 0.9.
#include <string>

#include <nlohmann/json.hpp>

#include "platform/base/result.h"
#include "platform/sound/sound_buffer.h"

namespace eq {

// Longest sound a description may produce.
inline constexpr double kMaxSynthMs = 30000;

// Builds the sound for a {"synth": {...}} entry at kMixRate. Errors carry `where` and
// name the offending field, e.g. "notes[2].freq must be ...".
Result<SoundBuffer> synthesize(const nlohmann::json& description, const std::string& where);

}  // namespace eq
