/*
 * Builds WAV files byte by byte in memory and checks what parseWav and readWav make of them. The
 * helpers nest: put writes integers, putSample encodes one sample, fmtBody fills the format
 * fields, chunk adds an id and size to a body, riff wraps the chunks, and makeWav joins them all.
 * The decoding tests compare the result with the same floats that were encoded. The damage tests
 * overwrite bytes at fixed offsets, which are right only while makeWav puts a 16-byte fmt body
 * first and data straight after it.
 */
#include "platform/sound/wav.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace eq {
namespace {

// Appends the low `bytes` bytes of v, least significant first: put(out, 44100, 4) gives 44 AC 00
// 00. Higher bytes are dropped, so a negative sample comes out as two's complement of the wanted
// width.
void put(std::string& out, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

void putSample(std::string& out, float v, int bits, bool isFloat) {
  if (isFloat) {
    std::uint32_t raw;
    // Copies the float's bit pattern; a cast would convert the value and turn 0.5 into 0.
    std::memcpy(&raw, &v, 4);
    put(out, raw, 4);
  } else if (bits == 8) {
    // 8-bit samples are unsigned with silence at 128: 0.5 becomes 64 + 128 = 192 and -1 becomes 1.
    put(out, static_cast<std::uint32_t>(std::lround(v * 127) + 128), 1);
  } else {
    const double scale = bits == 16 ? 32767 : 8388607;
    // The step through int32_t keeps the sign: -1.0 at 16 bits is -32767, or FFFF8001, of which
    // put writes 01 80.
    put(out, static_cast<std::uint32_t>(static_cast<std::int32_t>(std::lround(v * scale))), bits / 8);
  }
}

struct WavLayout {
  int tag = 1;  // 1 PCM, 3 float, 0xFFFE extensible
  int channels = 1;
  int rate = 44100;
  int bits = 16;
  int subTag = 1;  // format inside an extensible header
};

std::string chunk(const char* id, const std::string& body) {
  // Reads exactly four characters, so shorter ids need trailing spaces, as in "fmt ".
  std::string out(id, 4);
  put(out, static_cast<std::uint32_t>(body.size()), 4);
  out += body;
  // The pad byte keeps the next chunk on an even offset but is not counted in the size: a 3-byte
  // body says 3 and takes 12 bytes with its header.
  if (body.size() % 2) out += '\0';
  return out;
}

std::string fmtBody(const WavLayout& s) {
  std::string f;
  put(f, s.tag, 2);
  put(f, s.channels, 2);
  put(f, s.rate, 4);
  put(f, s.rate * s.channels * s.bits / 8, 4);
  put(f, s.channels * s.bits / 8, 2);
  put(f, s.bits, 2);
  // Grows the body from 16 to 40 bytes. The 22 counts what follows it: 2 + 4 + 2 + 14.
  if (s.tag == 0xFFFE) {
    put(f, 22, 2);
    put(f, s.bits, 2);
    put(f, 0, 4);
    put(f, s.subTag, 2);
    f += std::string(14, 'g');  // rest of the GUID
  }
  return f;
}

std::string riff(const std::string& chunks) {
  std::string out = "RIFF";
  // The extra 4 is the "WAVE" tag, which the RIFF size includes; the 8 bytes before it are not
  // counted.
  put(out, static_cast<std::uint32_t>(4 + chunks.size()), 4);
  return out + "WAVE" + chunks;
}

// `frames` holds one value per channel per frame.
std::string makeWav(const WavLayout& s, const std::vector<float>& frames) {
  const bool isFloat = s.tag == 3 || (s.tag == 0xFFFE && s.subTag == 3);
  std::string data;
  for (float v : frames) putSample(data, v, s.bits, isFloat);
  return riff(chunk("fmt ", fmtBody(s)) + chunk("data", data));
}

TEST(Wav, DecodesEverySampleFormatAndDownmixesStereo) {
  // Tolerances follow the step size of the format: 1/120 is just over one 8-bit step of 1/127, and
  // float samples get 0, which leaves only the 1e-6 added in the comparison.
  struct Case { WavLayout layout; float tolerance; };
  const Case cases[] = {
      {{1, 1, 44100, 8}, 1.0f / 120},  {{1, 2, 44100, 8}, 1.0f / 120},
      {{1, 1, 44100, 16}, 1e-4f},      {{1, 2, 44100, 16}, 1e-4f},
      {{1, 1, 44100, 24}, 1e-6f},      {{1, 2, 44100, 24}, 1e-6f},
      {{3, 1, 44100, 32}, 0},          {{3, 2, 44100, 32}, 0},
      {{0xFFFE, 2, 44100, 16, 1}, 1e-4f}, {{0xFFFE, 1, 44100, 32, 3}, 0},
  };
  const std::vector<float> mono = {0, 0.5f, -0.5f, 0.99f, -1.0f, 0.25f};
  for (const Case& c : cases) {
    std::vector<float> frames;
    for (float v : mono) {
      if (c.layout.channels == 1) {
        frames.push_back(v);
      } else {  // left and right differ so that averaging shows
        // For v = 0.5 the channels are 0.5 and 0, with average 0.25, which is v times the
        // expectScale of 0.5. Reading one channel alone would be off by 0.25.
        frames.push_back(v * 0.5f + 0.25f);
        frames.push_back(v * 0.5f - 0.25f);
      }
    }
    const float expectScale = c.layout.channels == 1 ? 1.0f : 0.5f;
    Result<SoundBuffer> r = parseWav(makeWav(c.layout, frames), "t.wav");
    ASSERT_TRUE(r.ok()) << c.layout.bits << " bits: " << r.error().message();
    ASSERT_EQ(r->frameCount(), mono.size());
    for (std::size_t i = 0; i < mono.size(); ++i)
      EXPECT_NEAR(r->samples()[i], mono[i] * expectScale, c.tolerance + 1e-6f) << c.layout.bits << " bits, ch " << c.layout.channels << ", frame " << i;
  }
}

TEST(Wav, ResamplesToTheMixRateKeepingDuration) {
  std::vector<float> ramp;
  // Each value tells its own source position, so a resampled value shows where it was read from.
  // 2205 frames at 22050 Hz last 100 ms.
  for (int i = 0; i < 2205; ++i) ramp.push_back(static_cast<float>(i) / 2205);
  Result<SoundBuffer> r = parseWav(makeWav({3, 1, 22050, 32}, ramp), "slow.wav");
  ASSERT_TRUE(r.ok()) << r.error().message();
  EXPECT_EQ(r->sampleRate(), kMixRate);
  EXPECT_EQ(r->frameCount(), 4410u);
  EXPECT_NEAR(r->durationMs(), 100, 0.05);
  // The output has twice as many frames, so frame 201 falls at source position 100.5.
  EXPECT_NEAR(r->samples()[201], (100.5f) / 2205, 1e-5f);  // halfway between two source frames
}

TEST(Wav, SkipsOtherChunksAndIgnoresAWrongRiffSize) {
  std::string data;
  putSample(data, 0.5f, 16, false);
  // Both skipped chunks have odd bodies (3 and 5 bytes), so a reader that forgets the pad byte
  // would look for the next chunk one byte too early.
  std::string bytes = riff(chunk("LIST", "odd") + chunk("fmt ", fmtBody({})) + chunk("cue ", std::string(5, 'x')) +
                           chunk("data", data));
  bytes[4] = '\x01';  // RIFF size now lies
  Result<SoundBuffer> r = parseWav(bytes, "t.wav");
  ASSERT_TRUE(r.ok()) << r.error().message();
  ASSERT_EQ(r->frameCount(), 1u);
  EXPECT_NEAR(r->samples()[0], 0.5f, 1e-4f);
}

TEST(Wav, RefusesDamagedOrUnsupportedFiles) {
  const std::string good = makeWav({}, {0.1f, 0.2f, 0.3f});
  auto withFmt = [](WavLayout s) { return makeWav(s, {0.1f, 0.2f}); };
  std::string lyingData = good;
  // Bytes 40 to 43 are the data size: 12 for the RIFF header, 24 for the fmt chunk, 4 for the
  // "data" id.
  lyingData[40] = '\xFF', lyingData[41] = '\xFF', lyingData[42] = '\xFF', lyingData[43] = '\xFF';
  std::string lyingFmt = good;
  // The fmt size is little-endian at offset 16, so 00 10 reads as 0x1000.
  lyingFmt[16] = '\x00', lyingFmt[17] = '\x10';  // fmt claims 4096 bytes
  std::string badAlign = good;
  // Offset 32 is the block size, 12 bytes into the fmt body; 16-bit mono needs 2 there.
  badAlign[32] = '\x03';
  std::string pcm32;
  putSample(pcm32, 0.1f, 32, true);

  struct Case { const char* what; std::string bytes; const char* expected; };
  // `expected` is only a part of the reason text. The literal "\x1b" "b" is split because a hex
  // escape would otherwise take the b as another digit.
  const Case cases[] = {
      {"empty", "", "RIFF/WAVE header"},
      {"not a wav", "RIFF\x04\0\0\0AVI LIST", "RIFF/WAVE header"},
      {"header only", riff(""), "no fmt chunk"},
      {"no data", riff(chunk("fmt ", fmtBody({}))), "no data chunk"},
      {"data before any fmt", riff(chunk("data", "ab")), "no fmt chunk"},
      {"empty data", riff(chunk("fmt ", fmtBody({})) + chunk("data", "")), "holds no samples"},
      {"short fmt", riff(chunk("fmt ", "abcd") + chunk("data", "ab")), "fmt chunk is 4 bytes"},
      {"data size past the end", lyingData, "claims 4294967295 bytes"},
      {"fmt size past the end", lyingFmt, "chunk 'fmt ' claims 4096 bytes"},
      {"chunk name with a line break", riff(chunk("fmt ", fmtBody({})) + std::string("a\n\x1b" "b\xff\xff\xff\xff")),
       "chunk 'a\\n\\x1bb' claims"},
      {"truncated in data", good.substr(0, good.size() - 3), "truncated"},
      {"block size lies", badAlign, "block size 3"},
      {"compressed", withFmt({2, 1, 44100, 4}), "encoding 2"},
      {"no channels", withFmt({1, 0, 44100, 16}), "0 channels"},
      {"surround", withFmt({1, 6, 44100, 16}), "6 channels"},
      {"rate zero", withFmt({1, 1, 0, 16}), "sample rate 0"},
      {"12-bit", withFmt({1, 1, 44100, 12}), "12-bit integer"},
      {"64-bit float", withFmt({3, 1, 44100, 64}), "64-bit float"},
      {"32-bit int", riff(chunk("fmt ", fmtBody({1, 1, 44100, 32})) + chunk("data", pcm32)), "32-bit integer"},
  };
  for (const Case& c : cases) {
    Result<SoundBuffer> r = parseWav(c.bytes, "broken.wav");
    ASSERT_FALSE(r.ok()) << c.what;
    EXPECT_EQ(r.error().where, "broken.wav");
    EXPECT_NE(r.error().reason.find(c.expected), std::string::npos) << c.what << "\n  got: " << r.error().reason;
    EXPECT_EQ(r.error().reason.find('\n'), std::string::npos) << c.what;  // names from the file stay on one line
  }
}

TEST(Wav, EveryTruncationIsHandled) {
  const std::string full = makeWav({0xFFFE, 2, 48000, 24, 1}, {0.1f, -0.2f, 0.3f, -0.4f});
  // Covers each prefix from no bytes to one byte short, including cuts that fall exactly between
  // chunks and so leave whole chunks behind.
  for (std::size_t n = 0; n < full.size(); ++n) {
    Result<SoundBuffer> r = parseWav(std::string_view(full).substr(0, n), "cut.wav");
    EXPECT_FALSE(r.ok()) << n << " bytes";
  }
  // Shows that the failures above come from the cut and not from the layout itself.
  EXPECT_TRUE(parseWav(full, "full.wav").ok());
}

TEST(Wav, ReadsFilesAndNamesMissingOnes) {
  const std::string path = testing::TempDir() + "eq_sound_test.wav";
  {
    std::ofstream out(path, std::ios::binary);
    // The inner scope closes the stream, so the bytes are in the file before readWav opens it.
    out << makeWav({}, {0.5f, -0.5f});
  }
  Result<SoundBuffer> r = readWav(path);
  ASSERT_TRUE(r.ok()) << r.error().message();
  EXPECT_EQ(r->frameCount(), 2u);
  // Besides cleaning up, this makes the same path serve as the missing file below.
  std::remove(path.c_str());

  Result<SoundBuffer> missing = readWav(path);
  ASSERT_FALSE(missing.ok());
  EXPECT_EQ(missing.error().where, path);
  EXPECT_NE(missing.error().reason.find("cannot open"), std::string::npos);
}

}  // namespace
}  // namespace eq
