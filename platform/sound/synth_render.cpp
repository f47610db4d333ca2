// Turns a checked plan into samples. Notes are laid out on a millisecond timeline rounded
// once per note start, so the total length matches the description to within one frame.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/sound/synth_plan.h"

namespace eq::synth {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kPeak = 0.9;
constexpr double kEdgeFadeMs = 3;

// Deterministic noise source; the seed fully decides the output.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 1) {}
  float next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    return static_cast<float>(static_cast<double>(z >> 11) / 4503599627370496.0 - 1.0);
  }

 private:
  std::uint64_t state_;
};

double waveAt(Wave wave, double phase) {
  switch (wave) {
    case Wave::Sine: return std::sin(2 * kPi * phase);
    case Wave::Square: return phase < 0.5 ? 1.0 : -1.0;
    case Wave::Triangle: return 1.0 - 4.0 * std::fabs(phase - 0.5);
    case Wave::Saw: return 2.0 * phase - 1.0;
    case Wave::Noise: break;
  }
  return 0;
}

// Envelope level at `t` ms into a note of `length` ms, including the anti-click edges.
double levelAt(const Envelope& env, double t, double length) {
  double a = env.attackMs, d = env.decayMs, r = env.releaseMs;
  const double sum = a + d + r;
  if (sum > length) {
    const double k = length / sum;
    a *= k, d *= k, r *= k;
  }
  double level = env.sustain;
  if (t < a) level = t / a;
  else if (t < a + d) level = 1.0 - (1.0 - env.sustain) * (t - a) / d;
  if (r > 0 && t > length - r) level = env.sustain * std::max(0.0, length - t) / r;
  const double edge = std::min(kEdgeFadeMs, length / 4);
  return level * std::clamp(std::min(t, length - t) / edge, 0.0, 1.0);
}

void renderNote(const Plan& plan, const Note& note, Noise& noise, float* out, std::int64_t frames) {
  const double rate = kMixRate;
  const double voiceGain = note.volume / static_cast<double>(note.freqs.size());
  // Exponential glide: equal pitch steps per frame, which sounds even to the ear.
  const double glide = note.slideTo > 0 ? std::pow(note.slideTo / note.freqs[0], 1.0 / frames) : 1.0;
  for (double startHz : note.freqs) {
    double hz = startHz;
    double phase = 0;
    float held = noise.next();
    for (std::int64_t i = 0; i < frames; ++i) {
      double sample = held;
      if (plan.wave == Wave::Noise) {
        phase += 2 * hz / rate;  // two new values per cycle
        if (phase >= 1) {
          phase -= std::floor(phase);
          held = noise.next();
        }
      } else {
        sample = waveAt(plan.wave, phase);
        phase += hz / rate;
        phase -= std::floor(phase);
      }
      const double t = static_cast<double>(i) * 1000.0 / rate;
      out[i] += static_cast<float>(sample * voiceGain * levelAt(note.envelope, t, note.ms));
      hz *= glide;
    }
  }
}

}  // namespace

SoundBuffer renderPlan(const Plan& plan) {
  auto frameAt = [](double ms) { return static_cast<std::int64_t>(std::llround(ms * kMixRate / 1000.0)); };
  double totalMs = 0;
  for (const Note& note : plan.notes) totalMs += note.ms + note.gapMs;
  std::vector<float> out(static_cast<std::size_t>(frameAt(totalMs)), 0.0f);

  Noise noise(plan.seed);
  double startMs = 0;
  for (const Note& note : plan.notes) {
    const std::int64_t begin = frameAt(startMs);
    const std::int64_t end = frameAt(startMs + note.ms);
    if (end > begin) renderNote(plan, note, noise, out.data() + begin, end - begin);
    startMs += note.ms + note.gapMs;
  }

  if (plan.toneHz > 0) {
    const double a = 1.0 - std::exp(-2 * kPi * plan.toneHz / kMixRate);
    double y = 0;
    for (float& s : out) s = static_cast<float>(y += a * (s - y));
  }

  // Full scale maps to kPeak; the check after it guards against any overshoot.
  double peak = 0;
  for (float& s : out) {
    s = static_cast<float>(s * kPeak * plan.volume);
    peak = std::max(peak, static_cast<double>(std::fabs(s)));
  }
  if (peak > kPeak) {
    const double k = kPeak / peak * 0.999;
    for (float& s : out) s = static_cast<float>(s * k);
  }
  return SoundBuffer(std::move(out), kMixRate);
}

}  // namespace eq::synth
