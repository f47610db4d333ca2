#pragma once
// Sound on the machine's audio device: 44100 Hz stereo float, pulled by SDL's audio
// thread straight from the mixer. Without a device it advances the mixer like the null
// output, so sounds still end on time.
#include <cstdint>

#include "platform/sound/audio_output.h"

namespace eq {

class SdlAudioOutput final : public AudioOutput {
 public:
  SdlAudioOutput() = default;
  ~SdlAudioOutput() override;
  SdlAudioOutput(const SdlAudioOutput&) = delete;
  SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

  // Opens the device and starts pulling from `mixer`; on failure logs one line and
  // falls back to advancing the mixer with the clock.
  void attach(Mixer& mixer) override;
  // Closes the device (waiting for a running callback); after it the mixer may go.
  void detach();
  // Advances the mixer only when there is no device.
  void advance(double ms) override;
  // "sdl", or "null" after falling back.
  const char* name() const override;
  bool deviceOpen() const { return device_ != 0; }

 private:
  static void pull(void* self, uint8_t* stream, int bytes);
  Mixer* mixer_ = nullptr;
  uint32_t device_ = 0;
  bool subsystemStarted_ = false;
};

}  // namespace eq
