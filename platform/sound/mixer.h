#pragma once
// Plays sound buffers on channels and mixes them to stereo at kMixRate. The audio thread
// calls render() while the main thread starts and stops sounds, so every call is
// thread-safe. Channels that end by themselves are kept until the main thread collects
// them, so the audio thread never frees memory.
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sound/sound_buffer.h"

namespace eq {

using ChannelId = std::uint64_t;

struct PlayOptions {
  int repeats = 1;       // times played in total; 0 or less is treated as 1
  double offsetMs = 0;   // start this far into the sound (each repeat starts at the offset)
  double volume = 1;     // 0..1
  std::uint64_t owner = 0;  // tag of the movie context that started it, so unloading a movie stops its sounds
};

struct ChannelInfo {
  ChannelId id = 0;
  std::string name;
  std::uint64_t owner = 0;
  double positionMs = 0;  // position in the sound within the current repeat
  double volume = 1;
};

class Mixer {
 public:
  Mixer() = default;
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;

  // Starts `sound` on a new channel and returns its id (never 0). A null or empty sound,
  // or an offset past its end, ends at the next render or advance like any other sound.
  ChannelId play(std::string name, SharedSound sound, PlayOptions options = {});
  // Called on the main thread after every play(), outside the mixer's lock: an output
  // that paused its device while all was silent wakes it here.
  void setOnPlay(std::function<void()> onPlay) { onPlay_ = std::move(onPlay); }
  // Stops one channel at once; it is not reported by takeFinished() (one that already ended
  // by itself still is). Unknown ids are ignored.
  void stop(ChannelId id);
  // Stops every channel; the next render is silent.
  void stopAll();
  // Stops the channels started with `owner`.
  void stopOwner(std::uint64_t owner);
  // True while the channel is playing.
  bool isPlaying(ChannelId id) const;
  // True while any channel called `name` is playing.
  bool isPlaying(std::string_view name) const;
  // The playing channels, oldest first.
  std::vector<ChannelInfo> channels() const;
  // Changes a playing channel's volume (clamped to 0..1).
  void setVolume(ChannelId id, double volume);

  // Mixes `frames` stereo frames into `interleavedStereo` (overwriting it), soft-clips the
  // sum and moves every channel on. Called from the audio thread; never allocates.
  void render(float* interleavedStereo, int frames);
  // Moves every channel on by `ms` as if rendered, without mixing (headless runs).
  void advance(double ms);
  // Ids of channels that ended by themselves since the last call, in the order they ended.
  std::vector<ChannelId> takeFinished();

 private:
  struct Channel {
    ChannelId id = 0;
    std::string name;
    std::uint64_t owner = 0;
    SharedSound sound;
    float volume = 1;
    std::int64_t offset = 0;    // output frames skipped at the start of each repeat
    std::int64_t perRepeat = 0; // output frames played per repeat
    std::int64_t total = 0;     // output frames over all repeats
    std::int64_t position = 0;  // output frames played so far
    bool ended = false;         // reached its end; waits for the main thread to collect it
  };

  void step(std::int64_t frames);  // caller holds mutex_
  void collectEnded();             // caller holds mutex_
  const Channel* findPlaying(ChannelId id) const;

  mutable std::mutex mutex_;
  std::vector<Channel> channels_;
  std::vector<ChannelId> finished_;
  ChannelId nextId_ = 1;
  std::function<void()> onPlay_;
  double advanceCarry_ = 0;  // fraction of a frame left over by advance()
};

}  // namespace eq
