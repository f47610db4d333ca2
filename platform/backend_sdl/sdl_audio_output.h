#pragma once
// Sound on the machine's audio device: 44100 Hz stereo float, pulled by SDL's audio
// thread straight from the mixer. Without a device it advances the mixer like the null
// output, so sounds still end on time.
//
// While nothing plays the device is paused and its thread sleeps: SDL's own pause still
// wakes the thread for every buffer (43 times a second) to play silence, so the thread is
// held at the device's lock instead. A sound that starts wakes it at once (the mixer
// calls back from play()); the mixer only moves on when the device pulls, so no start of
// a sound is lost.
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
  // Pauses the device when no sound plays (the window's loop calls it before it sleeps).
  void pauseIfSilent();
  bool paused() const { return paused_; }

 private:
  static void pull(void* self, uint8_t* stream, int bytes);
  void resume();
  Mixer* mixer_ = nullptr;
  bool paused_ = false;
  uint32_t device_ = 0;
  bool subsystemStarted_ = false;
};

}  // namespace eq
