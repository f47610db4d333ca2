/*
 * Passes elapsed time straight to the attached mixer's advance(), so channels finish without any
 * samples being mixed.
 */
#include "platform/sound/null_audio_output.h"

#include "platform/sound/mixer.h"

namespace eq {

void NullAudioOutput::attach(Mixer& mixer) { mixer_ = &mixer; }

void NullAudioOutput::advance(double ms) {
  if (mixer_ != nullptr) mixer_->advance(ms);
}

const char* NullAudioOutput::name() const { return "null"; }

}  // namespace eq
