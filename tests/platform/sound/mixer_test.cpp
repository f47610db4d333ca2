/*
 * Checks how the mixer times, sums and ends its channels. Time moves in two ways, by advance() in
 * milliseconds or by render() in frames, and either can end a channel. A channel that ends by
 * itself is handed out once by takeFinished(), while a stopped one is not reported. Most sounds
 * here are a constant level, so an expected sample is simple arithmetic, and the last test drives
 * the mixer from two threads at once.
 */
#include "platform/sound/mixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>
#include <vector>

#include "platform/sound/null_audio_output.h"

namespace eq {
namespace {

// The sample count is cut to a whole number: 100 ms at 44100 gives 4410 samples, 5 ms gives 220.
SharedSound constant(double ms, float value, int rate = kMixRate) {
  return share(SoundBuffer(std::vector<float>(static_cast<std::size_t>(ms * rate / 1000), value), rate));
}

// Sample i holds i / 10000, so a rendered value tells which frame was played.
SharedSound ramp(int frames) {
  std::vector<float> s(static_cast<std::size_t>(frames));
  for (int i = 0; i < frames; ++i) s[static_cast<std::size_t>(i)] = static_cast<float>(i) / 10000.0f;
  return share(SoundBuffer(std::move(s)));
}

std::vector<float> render(Mixer& m, int frames) {
  // Output is interleaved stereo, so frame f is at out[2 * f] and out[2 * f + 1].
  std::vector<float> out(2 * static_cast<std::size_t>(frames), 7.0f);  // render must overwrite
  m.render(out.data(), frames);
  return out;
}

TEST(Mixer, RepeatsAndOffsetSetTheLength) {
  struct Case { int repeats; double offsetMs; double expectedMs; };
  // The offset is skipped on every repeat, so 2 repeats of 100 ms from 40 last 2 * 60 = 120 ms.
  // Repeats below 1 count as 1, and an offset at or past the end leaves nothing to play.
  const Case cases[] = {{1, 0, 100}, {3, 0, 300}, {0, 0, 100}, {-4, 0, 100}, {2, 40, 120}, {1, 100, 0}, {5, 250, 0}};
  const SharedSound sound = constant(100, 0.1f);
  for (const Case& c : cases) {
    Mixer m;
    const ChannelId id = m.play("s", sound, {c.repeats, c.offsetMs});
    // Even a play with no length gets a real id, and its end is reported like any other.
    EXPECT_NE(id, 0u);
    if (c.expectedMs > 0) {
      m.advance(c.expectedMs - 0.1);
      EXPECT_TRUE(m.isPlaying(id)) << c.repeats << " x from " << c.offsetMs;
      EXPECT_TRUE(m.takeFinished().empty());
    }
    m.advance(0.2);
    EXPECT_FALSE(m.isPlaying(id)) << c.repeats << " x from " << c.offsetMs;
    EXPECT_EQ(m.takeFinished(), std::vector<ChannelId>{id});
  }
}

// A step of 0.01 ms is 0.441 of a frame and would be lost if each step were rounded alone. After
// 999 steps 9.99 ms have passed, about 440.6 of 441 frames; the last step crosses the end.
TEST(Mixer, AdvanceKeepsFractionsOfAFrame) {
  Mixer m;
  const ChannelId id = m.play("s", constant(10, 0.1f));
  for (int i = 0; i < 999; ++i) m.advance(0.01);  // each step is under half a frame
  EXPECT_TRUE(m.isPlaying(id));
  m.advance(0.02);
  EXPECT_FALSE(m.isPlaying(id));
}

TEST(Mixer, ManyRepeatsOfALongSoundDoNotOverflow) {
  Mixer m;
  const ChannelId id = m.play("loop", constant(30000, 0.1f), {10000, 0});
  // The whole play is 1,323,000 * 10000 frames, about 13 billion and too many for 32 bits. This
  // stops 15 seconds short, halfway through the last repeat.
  m.advance(30000.0 * 10000 - 15000);
  ASSERT_TRUE(m.isPlaying(id));
  EXPECT_NEAR(m.channels().at(0).positionMs, 15000, 0.1);
  const ChannelId forever = m.play("forever", constant(30000, 0.1f), {2147483647, 0});
  // No integer frame count can hold this time, so it has to be limited. The first channel still
  // ends, but the second, some 6.4e13 ms long, must not.
  m.advance(1e300);
  EXPECT_FALSE(m.isPlaying(id));
  EXPECT_TRUE(m.isPlaying(forever));
}

TEST(Mixer, ChannelsReportPositionWithinTheRepeat) {
  Mixer m;
  // The options are repeats, offset, volume and owner. Playing starts at 40, so after 30 ms the
  // position is 70.
  const ChannelId id = m.play("door", constant(100, 0.1f), {2, 40, 0.5, 9});
  m.advance(30);
  std::vector<ChannelInfo> info = m.channels();
  ASSERT_EQ(info.size(), 1u);
  EXPECT_EQ(info[0].id, id);
  EXPECT_EQ(info[0].name, "door");
  EXPECT_EQ(info[0].owner, 9u);
  EXPECT_NEAR(info[0].positionMs, 70, 0.05);
  EXPECT_FLOAT_EQ(info[0].volume, 0.5f);
  m.advance(40);  // 10 ms into the second repeat, which starts at the offset again
  EXPECT_NEAR(m.channels().at(0).positionMs, 50, 0.05);
}

TEST(Mixer, StopEndsOneChannelWithoutReportingIt) {
  Mixer m;
  const ChannelId a = m.play("bgsnd", constant(100, 0.1f));
  const ChannelId b = m.play("bgsnd", constant(50, 0.1f));
  const ChannelId c = m.play("click", constant(50, 0.1f));
  m.stop(a);
  m.stop(12345);  // unknown ids are ignored
  EXPECT_FALSE(m.isPlaying(a));
  // Asking by name is true while any channel of that name plays; here the second one still does.
  EXPECT_TRUE(m.isPlaying("bgsnd"));
  m.advance(60);
  EXPECT_FALSE(m.isPlaying("bgsnd"));
  EXPECT_EQ(m.takeFinished(), (std::vector<ChannelId>{b, c}));
  EXPECT_TRUE(m.takeFinished().empty());
}

TEST(Mixer, StopAllSilencesTheNextRender) {
  Mixer m;
  m.play("a", constant(1000, 0.3f));
  m.play("b", constant(1000, 0.3f), {1, 0, 1, 4});
  // Two channels at 0.3 sum to 0.6, so a value above 0.5 proves that both were heard.
  EXPECT_GT(render(m, 64)[0], 0.5f);
  m.stopAll();
  for (float v : render(m, 64)) ASSERT_EQ(v, 0.0f);
  EXPECT_TRUE(m.channels().empty());
  EXPECT_TRUE(m.takeFinished().empty());
}

TEST(Mixer, StopOwnerOnlyStopsThatOwner) {
  Mixer m;
  m.play("a", constant(1000, 0.1f), {1, 0, 1, 1});
  const ChannelId keep = m.play("b", constant(1000, 0.1f), {1, 0, 1, 2});
  m.play("c", constant(1000, 0.1f), {1, 0, 1, 1});
  m.stopOwner(1);
  std::vector<ChannelInfo> left = m.channels();
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(left[0].id, keep);
}

TEST(Mixer, RenderSumsChannelsAndSoftClips) {
  Mixer m;
  const ChannelId a = m.play("a", constant(100, 0.25f));
  // At half volume this adds 0.125 to the other channel's 0.25.
  m.play("b", constant(100, 0.25f), {1, 0, 0.5});
  std::vector<float> out = render(m, 8);
  for (float v : out) EXPECT_FLOAT_EQ(v, 0.375f);
  m.setVolume(a, 5);  // clamped to 1
  for (float v : render(m, 8)) EXPECT_FLOAT_EQ(v, 0.375f);

  Mixer loud;  // three at 0.6 sum to 1.8, which must bend below 1 rather than wrap or square off
  for (int i = 0; i < 3; ++i) loud.play("x", constant(100, 0.6f));
  const float v = render(loud, 4)[0];
  EXPECT_GT(v, 0.9f);
  EXPECT_LT(v, 1.0f);
  Mixer quiet;
  quiet.play("q", constant(100, -0.6f));
  EXPECT_FLOAT_EQ(render(quiet, 1)[1], -0.6f);  // below the knee nothing changes
}

TEST(Mixer, RenderPlaysFromTheOffsetEachRepeatAndRetiresAtTheEnd) {
  Mixer m;
  // Output frames 0 to 69 play ramp frames 30 to 99, frames 70 to 139 play them again, and the
  // rest of the 200 must be silent.
  const ChannelId id = m.play("r", ramp(100), {2, 1000.0 * 30 / kMixRate});  // 30-frame offset, 70 per repeat
  std::vector<float> out = render(m, 200);
  EXPECT_FLOAT_EQ(out[0], 0.0030f);
  EXPECT_FLOAT_EQ(out[2 * 69], 0.0099f);
  EXPECT_FLOAT_EQ(out[2 * 70], 0.0030f);
  EXPECT_FLOAT_EQ(out[2 * 139 + 1], 0.0099f);
  EXPECT_EQ(out[2 * 140], 0.0f);
  EXPECT_FALSE(m.isPlaying(id));
  EXPECT_EQ(m.takeFinished(), std::vector<ChannelId>{id});
}

TEST(Mixer, OtherRatesAndEmptySoundsPlaySafely) {
  Mixer m;
  const ChannelId slow = m.play("slow", constant(100, 0.2f, 22050));
  const ChannelId none = m.play("none", nullptr);
  const ChannelId empty = m.play("empty", share(SoundBuffer()));
  EXPECT_TRUE(m.isPlaying(none));
  // One frame short of the end, the slow sound is still playing, while the two without samples
  // have ended in this render.
  EXPECT_FLOAT_EQ(render(m, 4409).back(), 0.2f);  // 2205 frames at half the rate last 4410 here
  EXPECT_EQ(m.takeFinished(), (std::vector<ChannelId>{none, empty}));
  std::vector<float> tail = render(m, 2);
  EXPECT_FLOAT_EQ(tail[0], 0.2f);
  EXPECT_EQ(tail[2], 0.0f);
  EXPECT_EQ(m.takeFinished(), std::vector<ChannelId>{slow});
  EXPECT_FALSE(m.isPlaying(slow));
}

TEST(NullAudioOutput, AdvancesTheMixerWithTheClock) {
  Mixer m;
  NullAudioOutput out;
  EXPECT_STREQ(out.name(), "null");
  const ChannelId id = m.play("bgsnd", constant(500, 0.1f), {3, 0});
  // If this time counted, the 1500 ms sound would be over before the output is attached.
  out.advance(2000);  // not attached yet
  EXPECT_TRUE(m.isPlaying(id));
  out.attach(m);
  for (int i = 0; i < 89; ++i) out.advance(1000.0 / 60);  // 1483 ms of 1500
  EXPECT_TRUE(m.isPlaying("bgsnd"));
  out.advance(20);
  EXPECT_FALSE(m.isPlaying("bgsnd"));
}

TEST(Mixer, RenderOnAnotherThreadWhileControlling) {
  Mixer m;
  const SharedSound sound = constant(5, 0.2f);
  std::atomic<bool> done{false};
  std::atomic<int> blocks{0};
  std::thread audio([&] {
    std::vector<float> out(512);
    while (!done) {
      m.render(out.data(), 256);
      blocks++;
    }
  });
  std::vector<ChannelId> finished;
  for (int i = 0; i < 3000; ++i) {
    // Each play lasts about 350 frames, more than one 256-frame block, so channels are changed and
    // stopped while partly rendered.
    const ChannelId id = m.play(i % 2 ? "a" : "b", sound, {2, 1, 0.5, static_cast<std::uint64_t>(i % 3)});
    if (i % 5 == 0) m.stop(id);
    if (i % 7 == 0) m.stopOwner(1);
    if (i % 11 == 0) m.setVolume(id, 0.1);
    if (i % 97 == 0) m.stopAll();
    (void)m.isPlaying("a");
    (void)m.channels();
    for (ChannelId f : m.takeFinished()) finished.push_back(f);
  }
  while (blocks < 10) std::this_thread::yield();
  // At least ten blocks have been rendered by now, so the audio thread really ran. It must be
  // joined before the mixer and buffers it refers to go away.
  done = true;
  audio.join();
  m.stopAll();
  for (float v : render(m, 16)) EXPECT_EQ(v, 0.0f);
  // Sorting puts equal ids side by side, where adjacent_find can see them.
  std::sort(finished.begin(), finished.end());
  EXPECT_EQ(std::adjacent_find(finished.begin(), finished.end()), finished.end()) << "an end was reported twice";
}

}  // namespace
}  // namespace eq
