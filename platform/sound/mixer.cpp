/*
 * Keeps sounding channels in one list under a mutex and moves each towards a frame total fixed in
 * play(). Either render() mixes samples while moving them or advance() only counts the frames;
 * both flag a channel as ended when its position reaches the total. Ended channels stay listed
 * until collectEnded(), run by play(), stopAll() and takeFinished(), moves their ids to finished_.
 * Positions and lengths are in output frames, whatever the sound's own rate.
 */
#include "platform/sound/mixer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace eq {
namespace {

constexpr std::int64_t kMaxFrames = std::numeric_limits<std::int64_t>::max();
constexpr std::size_t kMaxFinished = 4096;  // bounds memory if nobody collects completions

std::int64_t framesForMs(double ms) {
  // Written as a negation so that NaN gives 0 too.
  if (!(ms > 0)) return 0;
  const double frames = std::round(ms * kMixRate / 1000.0);
  // The limit lies just under the 64-bit maximum, so the cast cannot overflow; infinity is caught
  // here as well.
  return frames >= 9.0e18 ? kMaxFrames : static_cast<std::int64_t>(frames);
}

// NaN and infinities become silence.
float clampVolume(double v) { return std::isfinite(v) ? static_cast<float>(std::clamp(v, 0.0, 1.0)) : 0.0f; }

// Linear up to the knee, then bends smoothly towards 1 so loud sums never wrap or square off.
float softClip(float x) {
  constexpr float kKnee = 0.8f;
  const float a = std::fabs(x);
  if (a <= kKnee) return x;
  // The slope is 1 at the knee, so the curve has no kink there. An input of 1.0 gives 0.8 + 0.2 *
  // tanh(1), about 0.95.
  const float bent = kKnee + (1.0f - kKnee) * std::tanh((a - kKnee) / (1.0f - kKnee));
  return x < 0 ? -bent : bent;
}

}  // namespace

ChannelId Mixer::play(std::string name, SharedSound sound, PlayOptions options) {
  Channel ch;
  ch.name = std::move(name);
  ch.owner = options.owner;
  ch.volume = clampVolume(options.volume);
  std::int64_t length = 0;  // the sound's length in output frames
  if (sound && !sound->empty()) {
    const std::int64_t n = static_cast<std::int64_t>(sound->frameCount());
    const std::int64_t rate = sound->sampleRate();
    // Rounds up so that the tail is not cut: 100 frames at 48000 Hz make 91.875 output frames,
    // stored as 92.
    length = (n * kMixRate + rate - 1) / rate;
  }
  ch.offset = std::min(framesForMs(options.offsetMs), length);
  ch.perRepeat = length - ch.offset;
  const std::int64_t repeats = std::max(1, options.repeats);
  // Tested by division because the product itself could overflow; a huge repeat count stops at
  // kMaxFrames.
  ch.total = ch.perRepeat > kMaxFrames / repeats ? kMaxFrames : ch.perRepeat * repeats;
  // A channel with nothing to play still ends on the next step, so its completion is reported.
  ch.sound = std::move(sound);

  ChannelId id;
  {
    std::lock_guard lock(mutex_);
    // Clears out ended channels here too, so the list does not grow with them when nobody calls
    // takeFinished().
    collectEnded();
    id = ch.id = nextId_++;
    channels_.push_back(std::move(ch));
  }
  // The mutex is not recursive, so a callback that used the mixer under the lock would deadlock.
  if (onPlay_) onPlay_();
  return id;
}

void Mixer::stop(ChannelId id) {
  std::lock_guard lock(mutex_);
  auto it = std::find_if(channels_.begin(), channels_.end(),
                         [&](const Channel& c) { return c.id == id && !c.ended; });
  if (it != channels_.end()) channels_.erase(it);
}

void Mixer::stopAll() {
  std::vector<Channel> stopped;  // freed after unlocking so render waits as little as possible
  {
    std::lock_guard lock(mutex_);
    // Must come before the swap, or the ids of channels that ended by themselves would be lost.
    collectEnded();
    stopped.swap(channels_);
  }
}

// Channels already ended are left in place, so that takeFinished() still reports them.
void Mixer::stopOwner(std::uint64_t owner) {
  std::lock_guard lock(mutex_);
  channels_.erase(std::remove_if(channels_.begin(), channels_.end(),
                                 [&](const Channel& c) { return c.owner == owner && !c.ended; }),
                  channels_.end());
}

// The caller must hold mutex_, and may use the pointer only while holding it.
const Mixer::Channel* Mixer::findPlaying(ChannelId id) const {
  for (const Channel& c : channels_) {
    if (c.id == id) return c.ended ? nullptr : &c;
  }
  return nullptr;
}

bool Mixer::isPlaying(ChannelId id) const {
  std::lock_guard lock(mutex_);
  return findPlaying(id) != nullptr;
}

bool Mixer::isPlaying(std::string_view name) const {
  std::lock_guard lock(mutex_);
  return std::any_of(channels_.begin(), channels_.end(),
                     [&](const Channel& c) { return !c.ended && c.name == name; });
}

std::vector<ChannelInfo> Mixer::channels() const {
  std::lock_guard lock(mutex_);
  std::vector<ChannelInfo> out;
  for (const Channel& c : channels_) {
    if (c.ended) continue;
    // An empty channel has perRepeat 0, which the modulo cannot take. With offset 4410, perRepeat
    // 44100 and position 66150, within is 22050 and the reported position 600 ms.
    const std::int64_t within = c.perRepeat > 0 ? c.position % c.perRepeat : 0;
    out.push_back({c.id, c.name, c.owner, static_cast<double>(c.offset + within) * 1000.0 / kMixRate, c.volume});
  }
  return out;
}

void Mixer::setVolume(ChannelId id, double volume) {
  std::lock_guard lock(mutex_);
  for (Channel& c : channels_) {
    if (c.id == id) c.volume = clampVolume(volume);
  }
}

void Mixer::render(float* out, int frames) {
  if (out == nullptr || frames <= 0) return;
  std::fill(out, out + 2 * static_cast<std::size_t>(frames), 0.0f);
  {
    std::lock_guard lock(mutex_);
    for (Channel& c : channels_) {
      if (c.ended) continue;
      const std::vector<float>* samples = c.sound ? &c.sound->samples() : nullptr;
      const std::int64_t rate = c.sound ? c.sound->sampleRate() : kMixRate;
      std::int64_t done = 0;
      // A null or empty sound has total 0, so the loop is skipped and neither the null samples nor
      // a zero perRepeat is used.
      while (done < frames && c.position < c.total) {
        const std::int64_t within = c.position % c.perRepeat;
        // Stops at the end of the output, the repeat or the channel, whichever is nearest. With
        // 200 frames left in a repeat, a 512-frame request runs 200 and then up to 312 from the
        // offset again.
        const std::int64_t run = std::min({frames - done, c.perRepeat - within, c.total - c.position});
        const std::int64_t last = static_cast<std::int64_t>(samples->size()) - 1;
        for (std::int64_t k = 0; k < run; ++k) {
          std::int64_t index = c.offset + within + k;
          // Takes the source frame at or before the output time, without interpolation: at 22050
          // Hz, output frames 4 and 5 both read source frame 2.
          if (rate != kMixRate) index = std::min(index * rate / kMixRate, last);
          // Sums into the left slots only; the loop after the lock clips the finished sum and
          // copies it to the right.
          out[2 * (done + k)] += (*samples)[static_cast<std::size_t>(index)] * c.volume;
        }
        done += run;
        c.position += run;
      }
      c.ended = c.position >= c.total;
    }
  }
  for (int i = 0; i < frames; ++i) {
    const float v = softClip(out[2 * i]);
    out[2 * i] = v;
    out[2 * i + 1] = v;
  }
}

void Mixer::step(std::int64_t frames) {
  for (Channel& c : channels_) {
    if (c.ended) continue;
    // Compares with what remains instead of adding first, so the position cannot overflow.
    c.position = frames >= c.total - c.position ? c.total : c.position + frames;
    c.ended = c.position >= c.total;
  }
}

void Mixer::advance(double ms) {
  if (!(ms > 0)) return;
  std::lock_guard lock(mutex_);
  // The cap keeps the frame count within 64 bits. Steps of 16 ms are 705.6 frames: the first moves
  // 705 and carries 0.6, the next moves 706 and carries 0.2, so rounding does not build up.
  const double exact = std::min(ms, 1.0e12) * kMixRate / 1000.0 + advanceCarry_;
  const double whole = std::floor(exact);
  advanceCarry_ = exact - whole;
  step(static_cast<std::int64_t>(whole));
}

void Mixer::collectEnded() {
  for (const Channel& c : channels_) {
    if (c.ended) finished_.push_back(c.id);
  }
  channels_.erase(std::remove_if(channels_.begin(), channels_.end(), [](const Channel& c) { return c.ended; }),
                  channels_.end());
  // Drops the oldest ids and keeps the newest kMaxFinished.
  if (finished_.size() > kMaxFinished)
    finished_.erase(finished_.begin(), finished_.begin() + static_cast<std::ptrdiff_t>(finished_.size() - kMaxFinished));
}

std::vector<ChannelId> Mixer::takeFinished() {
  std::lock_guard lock(mutex_);
  collectEnded();
  return std::exchange(finished_, {});
}

}  // namespace eq
