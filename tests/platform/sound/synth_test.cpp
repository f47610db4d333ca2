/*
 * Turns short JSON descriptions into sound buffers and measures the samples, as exact waveforms
 * would be too brittle to compare. synthOk() wraps a description and unpacks the result; peakOf()
 * and signChanges() then stand in for loudness and pitch. Bad descriptions go straight to
 * synthesize(), where the error must name the faulty field.
 */
#include "platform/sound/synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace eq {
namespace {

using nlohmann::json;

// A failure is recorded but does not stop the test: the caller gets an empty buffer, whose peak is
// 0 and whose frame count is 0.
SoundBuffer synthOk(const json& synth) {
  Result<SoundBuffer> r = synthesize(json{{"synth", synth}}, "test");
  EXPECT_TRUE(r.ok()) << (r.ok() ? "" : r.error().message());
  return r.ok() ? std::move(r).value() : SoundBuffer();
}

// Looks at frames from up to but not including to. The end is cut to the buffer's length, so the
// defaults cover the whole sound and an empty range gives 0.
float peakOf(const SoundBuffer& b, std::size_t from = 0, std::size_t to = SIZE_MAX) {
  float peak = 0;
  for (std::size_t i = from; i < std::min(to, b.frameCount()); ++i) peak = std::max(peak, std::fabs(b.samples()[i]));
  return peak;
}

// A plain tone changes sign twice a cycle, so the count follows the pitch. Zero counts as
// positive. Unlike in peakOf(), the end is not cut to the length, so to must not exceed the frame
// count.
int signChanges(const SoundBuffer& b, std::size_t from, std::size_t to) {
  int n = 0;
  for (std::size_t i = from + 1; i < to; ++i) n += (b.samples()[i - 1] < 0) != (b.samples()[i] < 0);
  return n;
}

// The gap is added after the note's own time: 60 + 90 + 10 = 160 ms. A chord counts once, however
// many notes it holds.
TEST(Synth, DurationIsNotesPlusGaps) {
  struct Case { const char* text; double ms; };
  const Case cases[] = {
      {R"({"notes": [{"freq": 660, "ms": 60}, {"freq": 880, "ms": 90, "gap": 10}]})", 160},
      {R"({"wave": "noise", "notes": [{"freq": 4000, "ms": 33.3, "gap": 0.4}]})", 33.7},
      {R"({"notes": [{"chord": ["C4", "E4", "G4"], "ms": 250, "gap": 250}]})", 500},
      {R"({"notes": [{"freq": 440, "ms": 10000}, {"freq": 440, "ms": 10000, "gap": 10000}]})", 30000},  // at the cap
  };
  for (const Case& c : cases) {
    SoundBuffer b = synthOk(json::parse(c.text));
    EXPECT_EQ(b.sampleRate(), kMixRate);
    // The length is a whole number of frames, so it may differ from the description by up to one
    // frame, about 0.023 ms.
    EXPECT_NEAR(b.durationMs(), c.ms, 1000.0 / kMixRate) << c.text;
  }
}

TEST(Synth, LoudSoundsNeverPeakAbove09AndEdgesDoNotClick) {
  for (const char* wave : {"sine", "square", "triangle", "saw", "noise"}) {
    // Eight notes at full volume would add up far beyond 1 if they were not scaled down. The
    // second, single note checks that the limit holds outside chords too.
    SoundBuffer b = synthOk({{"wave", wave},
                             {"volume", 1},
                             {"envelope", {{"attack", 0}, {"release", 0}}},
                             {"notes", json::parse(R"([{"chord": ["C4","E4","G4","C5","E5","G5","C6","E6"], "ms": 200},
                                                       {"freq": 1000, "ms": 100, "volume": 1}])")}});
    EXPECT_LE(peakOf(b), 0.9f) << wave;
    EXPECT_GT(peakOf(b), 0.2f) << wave << " should not be silent";
    // Even with a hard envelope, note edges fade in and out.
    const std::size_t noteEnd = 200 * kMixRate / 1000;
    // The first note ends after 8820 frames. These are the first and last frames of both notes,
    // where a jump from or to silence would be heard as a click.
    for (std::size_t i : {std::size_t{0}, noteEnd - 1, noteEnd, b.frameCount() - 1})
      EXPECT_LT(std::fabs(b.samples()[i]), 0.02f) << wave << " frame " << i;
  }
}

TEST(Synth, VolumeAndEnvelopeShapeTheLevel) {
  const json note = json::parse(R"([{"freq": 441, "ms": 400}])");
  // No volume or envelope is given, so this is the default level, and it already reaches the 0.9
  // ceiling. Half the volume then gives 0.45.
  const float full = peakOf(synthOk({{"notes", note}}));
  EXPECT_NEAR(full, 0.9f, 0.01f);
  EXPECT_NEAR(peakOf(synthOk({{"notes", note}, {"volume", 0.5}})), 0.45f, 0.01f);

  // attack 50, decay 50 to 0.5, held, release 100: check each stage at 441 Hz (100 frames a cycle).
  SoundBuffer b = synthOk({{"notes", note}, {"envelope", {{"attack", 50}, {"decay", 50}, {"sustain", 0.5}, {"release", 100}}}});
  // A window is 100 frames, one full cycle at 441 Hz, so it holds a crest wherever it starts. The
  // start is in milliseconds, at 44.1 frames each: 150 ms is frame 6615.
  auto window = [&](double fromMs) { return peakOf(b, fromMs * 44.1, fromMs * 44.1 + 100); };
  // Both windows lie inside the 50 ms attack, about a fifth and four fifths of the way up.
  EXPECT_LT(window(10), window(40));          // rising
  // Attack and decay are over at 100 ms, so the level rests at 0.9 * 0.5.
  EXPECT_NEAR(window(150), 0.45f, 0.01f);     // sustain
  // The release takes the last 100 ms of the note, from 300 to 400, so at 350 the level is half of
  // 0.45. It keeps falling within the window, hence the wider tolerance.
  EXPECT_NEAR(window(350), 0.45f * 0.5f, 0.03f);  // halfway through the release
}

TEST(Synth, NoteNamesMatchTheirFrequencies) {
  struct Case { const char* name; double hz; };
  // Covers a natural, a sharp, a flat and a lower-case letter.
  for (const Case& c : {Case{"A4", 440}, Case{"C#5", 554.365}, Case{"Bb3", 233.082}, Case{"c4", 261.626}}) {
    SoundBuffer byName = synthOk({{"notes", {{{"freq", c.name}, {"ms", 50}}}}});
    SoundBuffer byHz = synthOk({{"notes", {{{"freq", c.hz}, {"ms", 50}}}}});
    ASSERT_EQ(byName.frameCount(), byHz.frameCount());
    // The frequencies in the table are rounded to three decimals, so the two waves drift apart
    // slightly and cannot be compared exactly.
    for (std::size_t i = 0; i < byName.frameCount(); ++i) ASSERT_NEAR(byName.samples()[i], byHz.samples()[i], 1e-3) << c.name;
  }
}

TEST(Synth, SlideRaisesThePitchOverTheNote) {
  // A slide takes a note name as well as a number; A6 is 1760 Hz.
  SoundBuffer b = synthOk({{"notes", {{{"freq", 200}, {"slideTo", "A6"}, {"ms", 1000}}}}});
  const std::size_t half = b.frameCount() / 2;
  // A steady pitch would give both halves the same count. Rising evenly in hertz, the halves
  // average 590 and 1370 Hz, a ratio of about 2.3, so a factor of 2 needs most of the slide to
  // happen.
  EXPECT_GT(signChanges(b, half, b.frameCount()), 2 * signChanges(b, 0, half));
}

TEST(Synth, ToneSoftensHarshWaves) {
  auto roughness = [](const SoundBuffer& b) {  // energy of the frame-to-frame steps
    double sum = 0;
    // Squaring makes the few big jumps of a square wave outweigh many small steps, so rounding its
    // edges lowers the sum sharply.
    for (std::size_t i = 1; i < b.frameCount(); ++i) sum += std::pow(b.samples()[i] - b.samples()[i - 1], 2);
    return sum;
  };
  const json notes = json::parse(R"([{"freq": 220, "ms": 300}])");
  EXPECT_LT(roughness(synthOk({{"wave", "square"}, {"notes", notes}, {"tone", 800}})),
            0.5 * roughness(synthOk({{"wave", "square"}, {"notes", notes}})));
}

// The same seed must give the same samples bit for bit, so a sound does not change from one run to
// the next. The second seed shows that the number is really used.
TEST(Synth, NoiseIsDeterministicPerSeed) {
  const json notes = json::parse(R"([{"freq": 8000, "ms": 50}])");
  const SoundBuffer a = synthOk({{"wave", "noise"}, {"seed", 7}, {"notes", notes}});
  EXPECT_EQ(a.samples(), synthOk({{"wave", "noise"}, {"seed", 7}, {"notes", notes}}).samples());
  EXPECT_NE(a.samples(), synthOk({{"wave", "noise"}, {"seed", 8}, {"notes", notes}}).samples());
}

TEST(Synth, BadDescriptionsNameTheField) {
  struct Case { const char* text; const char* expected; };
  // Positions count from 0, so the third note is notes[2] and the second note of a chord is
  // chord[1]. C0 is a proper name but lies below the 20 Hz limit, so it gets its own message. The
  // last case adds up to 10000 + 10000 + 10000 + 10 = 30010 ms, although each value is within its
  // own range.
  const Case cases[] = {
      {R"([1, 2])", "{\"synth\""},
      {R"({"sound": {}})", "{\"synth\""},
      {R"({"synth": {"notes": [{"freq": 440, "ms": 9}]}, "loop": true})", "only the field \"synth\""},
      {R"({"synth": "beep"})", "synth must be an object"},
      {R"({"synth": {"wave": "sinus", "notes": [{"freq": 440, "ms": 9}]}})", "wave must be one of sine, square"},
      {R"({"synth": {"wave": 3, "notes": [{"freq": 440, "ms": 9}]}})", "wave must be one of"},
      {R"({"synth": {"notes": [{"freq": 440, "ms": 9}], "volum": 1}})", "synth has unknown field \"volum\""},
      {R"({"synth": {}})", "synth needs \"notes\""},
      {R"({"synth": {"notes": []}})", "notes must be an array of 1 to 1000"},
      {R"({"synth": {"notes": {"freq": 440}}})", "notes must be an array"},
      {R"({"synth": {"notes": [{"freq": 440, "ms": 9}, {"freq": 440, "ms": 9}, {"freq": 5, "ms": 9}]}})",
       "notes[2].freq must be a number between 20 and 20000"},
      {R"({"synth": {"notes": [{"freq": true, "ms": 9}]}})", "notes[0].freq must be a number"},
      {R"({"synth": {"notes": [{"freq": "H4", "ms": 9}]}})", "notes[0].freq \"H4\" is not a note name"},
      {R"({"synth": {"notes": [{"freq": "C#", "ms": 9}]}})", "notes[0].freq \"C#\" is not a note name"},
      {R"({"synth": {"notes": [{"freq": "C0", "ms": 9}]}})", "notes[0].freq \"C0\" is 16.4 Hz"},
      {R"({"synth": {"notes": [7]}})", "notes[0] must be an object"},
      {R"({"synth": {"notes": [{"ms": 9}]}})", "notes[0] needs \"freq\" or \"chord\""},
      {R"({"synth": {"notes": [{"freq": 440, "chord": [440], "ms": 9}]}})", "notes[0] has both \"freq\" and \"chord\""},
      {R"({"synth": {"notes": [{"frq": 440, "ms": 9}]}})", "notes[0] has unknown field \"frq\""},
      {R"({"synth": {"notes": [{"freq": 440}]}})", "notes[0] needs \"ms\""},
      {R"({"synth": {"notes": [{"freq": 440, "ms": 0}]}})", "notes[0].ms must be a number between 1 and 10000"},
      {R"({"synth": {"notes": [{"freq": 440, "ms": "long"}]}})", "notes[0].ms must be a number"},
      {R"({"synth": {"notes": [{"freq": 440, "ms": 9, "gap": -1}]}})", "notes[0].gap must be a number between 0 and 10000"},
      {R"({"synth": {"notes": [{"freq": 440, "ms": 9, "volume": 2}]}})", "notes[0].volume must be a number between 0 and 1"},
      {R"({"synth": {"notes": [{"chord": [], "ms": 9}]}})", "notes[0].chord must be an array of 1 to 8"},
      {R"({"synth": {"notes": [{"chord": [1,2,3,4,5,6,7,8,9], "ms": 9}]}})", "notes[0].chord must be an array of 1 to 8"},
      {R"({"synth": {"notes": [{"chord": [440, "X9"], "ms": 9}]}})", "notes[0].chord[1] \"X9\" is not a note name"},
      {R"({"synth": {"notes": [{"chord": [440, 550], "slideTo": 880, "ms": 9}]}})", "notes[0].slideTo cannot be used with \"chord\""},
      {R"({"synth": {"notes": [{"freq": 440, "slideTo": 30000, "ms": 9}]}})", "notes[0].slideTo must be a number between 20"},
      {R"({"synth": {"notes": [{"freq": 440, "ms": 9}], "envelope": {"sustain": 1.5}}})", "envelope.sustain must be a number between 0 and 1"},
      {R"({"synth": {"notes": [{"freq": 440, "ms": 9}], "envelope": [5]}})", "envelope must be an object"},
      {R"({"synth": {"notes": [{"freq": 440, "ms": 9}, {"freq": 440, "ms": 9, "envelope": {"attack": -1}}]}})",
       "notes[1].envelope.attack must be a number between 0 and 10000"},
      {R"({"synth": {"notes": [{"freq": 440, "ms": 9, "envelope": {"hold": 3}}]}})", "notes[0].envelope has unknown field \"hold\""},
      {R"({"synth": {"notes": [{"freq": 440, "ms": 9}], "volume": "loud"}})", "volume must be a number between 0 and 1"},
      {R"({"synth": {"notes": [{"freq": 440, "ms": 9}], "tone": 10}})", "tone must be a number between 50 and 20000"},
      {R"({"synth": {"notes": [{"freq": 440, "ms": 9}], "seed": -1}})", "seed must be a whole number"},
      {R"({"synth": {"notes": [{"freq": 440, "ms": 9}], "seed": 1.5}})", "seed must be a whole number"},
      {R"({"synth": {"notes": [{"freq": 440, "ms": 10000}, {"freq": 440, "ms": 10000, "gap": 10000}, {"freq": 440, "ms": 10}]}})",
       "the limit is 30000 ms"},
  };
  for (const Case& c : cases) {
    Result<SoundBuffer> r = synthesize(json::parse(c.text), "rooms.json: sounds.beep");
    ASSERT_FALSE(r.ok()) << c.text;
    // The label passed in comes back unchanged in where, apart from the reason, so a caller can
    // tell which sound was at fault.
    EXPECT_EQ(r.error().where, "rooms.json: sounds.beep");
    // Only a part of the reason is looked for, so the table can leave out the wording that
    // follows.
    EXPECT_NE(r.error().reason.find(c.expected), std::string::npos) << c.text << "\n  got: " << r.error().reason;
  }
}

}  // namespace
}  // namespace eq
