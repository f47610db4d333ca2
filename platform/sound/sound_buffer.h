#pragma once
// A finished sound: mono float samples in [-1, 1] at one sample rate. Built once by the
// synthesizer or the WAV reader, then shared read-only between movies and the mixer.
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace eq {

// The one rate the mixer runs at; the WAV reader resamples to it.
inline constexpr int kMixRate = 44100;

class SoundBuffer {
 public:
  static constexpr int kMinRate = 1000;
  static constexpr int kMaxRate = 384000;

  SoundBuffer() = default;
  // Takes the samples; a rate outside [kMinRate, kMaxRate] is replaced by kMixRate.
  explicit SoundBuffer(std::vector<float> samples, int sampleRate = kMixRate)
      : samples_(std::move(samples)),
        sampleRate_(sampleRate >= kMinRate && sampleRate <= kMaxRate ? sampleRate : kMixRate) {}

  // The samples, one per frame.
  const std::vector<float>& samples() const { return samples_; }
  // Frames per second.
  int sampleRate() const { return sampleRate_; }
  // Number of frames.
  std::size_t frameCount() const { return samples_.size(); }
  // Length in milliseconds.
  double durationMs() const { return static_cast<double>(samples_.size()) * 1000.0 / sampleRate_; }
  // True when there is nothing to play.
  bool empty() const { return samples_.empty(); }

 private:
  std::vector<float> samples_;
  int sampleRate_ = kMixRate;
};

using SharedSound = std::shared_ptr<const SoundBuffer>;

// Wraps a built buffer for sharing.
inline SharedSound share(SoundBuffer buffer) {
  return std::make_shared<const SoundBuffer>(std::move(buffer));
}

}  // namespace eq
