/*
 * Passes the mixer's sound to the page and keeps the mixer's time moving. While the page's audio
 * runs, the page pulls blocks through the exported function, which reaches the output attached
 * last; otherwise advance steps the mixer by the clock.
 */
#include "platform/backend_web/web_audio_output.h"

#include <emscripten/emscripten.h>

#include <vector>

#include "platform/backend_web/web_api.h"
#include "platform/sound/mixer.h"

namespace eq {
namespace {
WebAudioOutput* active = nullptr;
constexpr int kMaxFrames = 16384;
}  // namespace

WebAudioOutput::~WebAudioOutput() {
  // A later output may have attached since, and it must stay active.
  if (active == this) active = nullptr;
}

void WebAudioOutput::attach(Mixer& mixer) {
  mixer_ = &mixer;
  active = this;
}

void WebAudioOutput::advance(double ms) {
  if (!mixer_) return;
  bool idle = mixer_->channels().empty();
  if (idle != idle_) {
    idle_ = idle;
    eqw_audio_idle(idle);  // the page lets its audio sleep while nothing plays
  }
  // Rendering moves the mixer on when audio runs, so advancing here too would count the time
  // twice.
  if (!eqw_audio_running()) mixer_->advance(ms);
}

const float* WebAudioOutput::render(int frames) {
  static std::vector<float> buffer(static_cast<size_t>(kMaxFrames) * 2);
  frames = std::min(frames, kMaxFrames);
  if (mixer_) {
    mixer_->render(buffer.data(), frames);
  } else {
    std::fill(buffer.begin(), buffer.begin() + frames * 2, 0.0f);
  }
  return buffer.data();
}

}  // namespace eq

extern "C" EMSCRIPTEN_KEEPALIVE const float* eq_web_audio_render(int frames) {
  static const float silence[2] = {0, 0};
  return eq::active ? eq::active->render(frames) : silence;
}
