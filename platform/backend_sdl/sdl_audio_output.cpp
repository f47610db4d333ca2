#include "platform/backend_sdl/sdl_audio_output.h"

#include <SDL.h>

#include "platform/base/log.h"
#include "platform/sound/mixer.h"
#include "platform/sound/sound_buffer.h"

namespace eq {

SdlAudioOutput::~SdlAudioOutput() { detach(); }

void SdlAudioOutput::pull(void* self, uint8_t* stream, int bytes) {
  auto* out = static_cast<SdlAudioOutput*>(self);
  int frames = bytes / static_cast<int>(2 * sizeof(float));
  out->mixer_->render(reinterpret_cast<float*>(stream), frames);
}

void SdlAudioOutput::attach(Mixer& mixer) {
  detach();
  mixer_ = &mixer;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    logWarn("audio: no audio system (", SDL_GetError(), "); playing silently");
    return;
  }
  subsystemStarted_ = true;
  SDL_AudioSpec want{};
  want.freq = kMixRate;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 1024;  // ~23 ms: short enough for clicks to feel immediate
  want.callback = &SdlAudioOutput::pull;
  want.userdata = this;
  SDL_AudioSpec got{};
  // No allowed changes: SDL converts to whatever the device wants, so the mixer's
  // format holds on every machine.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &got, 0);
  if (device_ == 0) {
    logWarn("audio: no audio device could be opened (", SDL_GetError(), "); playing silently");
    return;
  }
  SDL_PauseAudioDevice(device_, 0);
  mixer.setOnPlay([this] { resume(); });
  logInfo("audio: device open, ", got.freq, " Hz, ", static_cast<int>(got.channels), " channels");
}

void SdlAudioOutput::pauseIfSilent() {
  if (device_ == 0 || paused_ || !mixer_ || !mixer_->channels().empty()) return;
  SDL_PauseAudioDevice(device_, 1);  // what is already queued ends in silence
  SDL_LockAudioDevice(device_);      // the audio thread now waits here instead of waking
  paused_ = true;
}

void SdlAudioOutput::resume() {
  if (!paused_) return;
  paused_ = false;
  SDL_PauseAudioDevice(device_, 0);
  SDL_UnlockAudioDevice(device_);
}

void SdlAudioOutput::detach() {
  if (mixer_) mixer_->setOnPlay(nullptr);
  resume();  // the thread must be free to end
  if (device_ != 0) {
    SDL_CloseAudioDevice(device_);  // returns once the callback is done
    device_ = 0;
  }
  if (subsystemStarted_) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    subsystemStarted_ = false;
  }
  mixer_ = nullptr;
}

void SdlAudioOutput::advance(double ms) {
  if (device_ == 0 && mixer_) mixer_->advance(ms);
  if (paused_ && mixer_ && !mixer_->channels().empty()) resume();  // a sound started around the mixer's back
}

const char* SdlAudioOutput::name() const { return device_ != 0 ? "sdl" : "null"; }

}  // namespace eq
