#pragma once
// Output for headless runs and tests: mixes nothing, but moves the mixer along with the
// game clock so sounds still start, play for their length and end.
#include "platform/sound/audio_output.h"

namespace eq {

class NullAudioOutput : public AudioOutput {
 public:
  // Remembers the mixer to advance.
  void attach(Mixer& mixer) override;
  // Advances the attached mixer by `ms`; does nothing before attach.
  void advance(double ms) override;
  // Returns "null".
  const char* name() const override;

 private:
  Mixer* mixer_ = nullptr;
};

}  // namespace eq
