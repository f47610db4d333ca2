#pragma once
// Internal to the synthesizer: a checked sound description, split from rendering so the
// validation reads on its own.
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/base/result.h"
#include "platform/sound/sound_buffer.h"

namespace eq::synth {

enum class Wave { Sine, Square, Triangle, Saw, Noise };

struct Envelope {
  double attackMs = 5;
  double decayMs = 0;
  double sustain = 1;
  double releaseMs = 20;
};

struct Note {
  std::vector<double> freqs;  // one pitch, or a chord
  double slideTo = 0;         // end pitch in Hz; 0 means no slide
  double ms = 0;
  double gapMs = 0;
  double volume = 1;
  Envelope envelope;
};

struct Plan {
  Wave wave = Wave::Sine;
  std::uint32_t seed = 1;
  std::vector<Note> notes;
  double volume = 1;
  double toneHz = 0;  // 0 means no low-pass
};

// Checks every field; the error names the first bad one.
Result<Plan> parsePlan(const nlohmann::json& description, const std::string& where);

// Renders a checked plan at kMixRate.
SoundBuffer renderPlan(const Plan& plan);

}  // namespace eq::synth
