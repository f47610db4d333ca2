#pragma once
// Sound through the page's Web Audio: the page's audio callback pulls mixed stereo from
// the mixer (eq_web_audio_render). Until the first tap starts the page's audio (browsers
// want a gesture), or while the page has it suspended, the mixer moves on with the clock
// like the null output, so sounds still end on time.
#include "platform/sound/audio_output.h"

namespace eq {

class WebAudioOutput final : public AudioOutput {
 public:
  ~WebAudioOutput() override;
  void attach(Mixer& mixer) override;
  void advance(double ms) override;
  const char* name() const override { return "web"; }
  // Mixes `frames` stereo frames; the page's audio callback calls it through the export.
  const float* render(int frames);

 private:
  Mixer* mixer_ = nullptr;
  bool idle_ = false;
};

}  // namespace eq
