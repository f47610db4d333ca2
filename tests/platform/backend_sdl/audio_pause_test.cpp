// The audio device sleeps while nothing plays and wakes the moment a sound starts; SDL's
// dummy driver stands in for a sound card.
#include "platform/backend_sdl/sdl_audio_output.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include "platform/base/log.h"
#include "platform/sound/mixer.h"
#include "platform/sound/sound_buffer.h"

namespace eq {
namespace {

TEST(AudioPause, TheDeviceSleepsInSilenceAndWakesForASound) {
  Log::setStderrEnabled(false);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  Mixer mixer;
  SdlAudioOutput out;
  out.attach(mixer);
  Log::setStderrEnabled(true);
  if (!out.deviceOpen()) GTEST_SKIP() << "SDL has no dummy audio driver here";
  out.pauseIfSilent();
  EXPECT_TRUE(out.paused());
  auto sound = std::make_shared<const SoundBuffer>(std::vector<float>(kMixRate, 0.1f), kMixRate);
  ChannelId id = mixer.play("tone", sound);
  EXPECT_FALSE(out.paused());  // at once, not at the next frame
  out.pauseIfSilent();
  EXPECT_FALSE(out.paused());  // a sound plays
  mixer.stop(id);
  out.pauseIfSilent();
  EXPECT_TRUE(out.paused());
  out.detach();  // closing a sleeping device must not wait for it
  EXPECT_FALSE(out.paused());
}

}  // namespace
}  // namespace eq
