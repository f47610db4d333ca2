// WAV decoding. All reads go through bounds-checked helpers and all sizes are 64-bit, so a
// lying header can only produce an error.
#include "platform/sound/wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

#include "platform/base/file_read.h"
#include "platform/base/log.h"

namespace eq {
namespace {

// Builds the value from the last byte down, so the bytes 34 12 (hex) give 0x1234. The caller must
// make sure that `at + bytes` lies within `b` and that `bytes` is at most 4. The unsigned cast
// stops bytes from 0x80 up from being sign-extended over the rest.
std::uint32_t readLe(std::string_view b, std::size_t at, int bytes) {
  std::uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[at + i]);
  return v;
}

struct Format {
  bool isFloat = false;
  int channels = 0;
  int rate = 0;
  int bits = 0;
  // Bytes per frame over all channels, such as 4 for 16-bit stereo.
  int blockAlign = 0;
};

// Returns a reason when the fmt chunk is unusable.
std::optional<std::string> readFormat(std::string_view c, Format& f) {
  if (c.size() < 16) return "fmt chunk is " + std::to_string(c.size()) + " bytes, needs at least 16; the file is damaged";
  std::uint32_t tag = readLe(c, 0, 2);
  f.channels = static_cast<int>(readLe(c, 2, 2));
  std::uint32_t rate = readLe(c, 4, 4);
  f.blockAlign = static_cast<int>(readLe(c, 12, 2));
  f.bits = static_cast<int>(readLe(c, 14, 2));
  if (tag == 0xFFFE) {  // extensible: the real format code opens the sub-format GUID
    // The sub-format code takes bytes 24 and 25, hence 26 bytes at least.
    if (c.size() < 26) return "extensible fmt chunk is too short; the file is damaged";
    tag = readLe(c, 24, 2);
  }
  if (tag != 1 && tag != 3) return "uses encoding " + std::to_string(tag) + "; save it as PCM or 32-bit float WAV";
  f.isFloat = tag == 3;
  if (f.channels != 1 && f.channels != 2) return "has " + std::to_string(f.channels) + " channels; save it as mono or stereo";
  // Compared while still unsigned; a huge rate cast to int first could turn negative.
  if (rate < SoundBuffer::kMinRate || rate > SoundBuffer::kMaxRate) return "has sample rate " + std::to_string(rate) + "; use 1000 to 384000 Hz";
  f.rate = static_cast<int>(rate);
  const bool bitsOk = f.isFloat ? f.bits == 32 : (f.bits == 8 || f.bits == 16 || f.bits == 24);
  if (!bitsOk) return "has " + std::to_string(f.bits) + "-bit " + (f.isFloat ? "float" : "integer") + " samples; use 8, 16 or 24-bit integer or 32-bit float";
  // parseWav relies on this equality: it makes the block size non-zero before the division there,
  // and keeps each sample read inside its frame.
  if (f.blockAlign != f.channels * f.bits / 8) return "has block size " + std::to_string(f.blockAlign) + " that does not match its channels and bits; the file is damaged";
  return std::nullopt;
}

// Scales each accepted width to -1 to 1. Formats must have passed readFormat, because the default
// branch takes whatever is left to be a 32-bit float.
float decodeSample(std::string_view d, std::size_t at, const Format& f) {
  switch (f.bits) {
    // 8-bit WAV samples are unsigned with silence at 128: 0 becomes -1 and 255 about 0.992.
    case 8: return (static_cast<float>(static_cast<unsigned char>(d[at])) - 128.0f) / 128.0f;
    case 16: return static_cast<float>(static_cast<std::int16_t>(readLe(d, at, 2))) / 32768.0f;
    case 24: {
      // The shift moves bit 23 into the sign position, and the division brings the value back
      // down: FFFFFF becomes FFFFFF00, which is -256, then -1.
      std::int32_t v = static_cast<std::int32_t>(readLe(d, at, 3) << 8) / 256;  // sign-extend
      return static_cast<float>(v) / 8388608.0f;
    }
    default: {
      std::uint32_t bits = readLe(d, at, 4);
      float v = 0;
      std::memcpy(&v, &bits, sizeof v);
      // NaN and infinity become silence, so they can't spread through the averaging and
      // interpolation that follow.
      return std::isfinite(v) ? std::clamp(v, -1.0f, 1.0f) : 0.0f;
    }
  }
}

// Interpolates linearly between the two nearest input samples. At half of kMixRate, 100 samples
// become 200 with a step of 0.5, so output 1 lies midway between inputs 0 and 1.
std::vector<float> resample(const std::vector<float>& in, int rate) {
  if (rate == kMixRate || in.empty()) return in;
  // At least one sample comes out, even where a very short input at a high rate would round to
  // none.
  const std::size_t outSize = std::max<std::size_t>(1, static_cast<std::size_t>(std::llround(
      static_cast<double>(in.size()) * kMixRate / rate)));
  std::vector<float> out(outSize);
  const double step = static_cast<double>(rate) / kMixRate;
  for (std::size_t i = 0; i < outSize; ++i) {
    const double pos = static_cast<double>(i) * step;
    const std::size_t i0 = std::min(static_cast<std::size_t>(pos), in.size() - 1);
    // Past the last input sample both indexes meet, so the final value is held.
    const std::size_t i1 = std::min(i0 + 1, in.size() - 1);
    const double frac = pos - static_cast<double>(i0);
    out[i] = static_cast<float>(in[i0] + (in[i1] - in[i0]) * std::min(frac, 1.0));
  }
  return out;
}

}  // namespace

Result<SoundBuffer> parseWav(std::string_view bytes, const std::string& where) {
  auto fail = [&](const std::string& reason) { return Error{where, "WAV file " + reason}; };
  if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE")
    return fail("does not start with a RIFF/WAVE header; is it really a .wav file?");

  // The RIFF size is often wrong in the wild, so chunks are walked up to the real end.
  std::optional<Format> format;
  // A view into `bytes`, not a copy, so the samples are decoded while the caller's buffer is still
  // there.
  std::optional<std::string_view> data;
  std::uint64_t at = 12;
  // Room for the 8-byte chunk header is required, which also keeps the subtraction from
  // `bytes.size()` below from wrapping.
  while (at + 8 <= bytes.size()) {
    const std::string_view id = bytes.substr(static_cast<std::size_t>(at), 4);
    const std::uint64_t size = readLe(bytes, static_cast<std::size_t>(at + 4), 4);
    const std::uint64_t body = at + 8;
    if (size > bytes.size() - body) {
      if (!format || !data)
        return fail("chunk " + quoteForLog(id) + " claims " + std::to_string(size) + " bytes but only " +
                    std::to_string(bytes.size() - body) + " remain; the file is truncated or damaged, export it again");
      break;  // trailing junk after everything we need
    }
    const std::string_view chunk = bytes.substr(static_cast<std::size_t>(body), static_cast<std::size_t>(size));
    // The first chunk of each kind counts; repeats and unknown chunks are skipped by their size.
    if (id == "fmt " && !format) {
      Format f;
      if (auto reason = readFormat(chunk, f)) return fail(*reason);
      format = f;
    } else if (id == "data" && !data) {
      data = chunk;
    }
    // A size of 5 advances by 6. This may step past the end, which simply ends the loop.
    at = body + size + (size & 1);  // chunks are padded to even sizes
  }
  if (!format) return fail("has no fmt chunk; the file is damaged");
  if (!data) return fail("has no data chunk; the file is damaged or empty");

  // An incomplete last frame is dropped: 10 bytes at 4 per frame give 2 frames.
  const std::size_t frames = data->size() / static_cast<std::size_t>(format->blockAlign);
  if (frames == 0) return fail("holds no samples");
  // Checked before the sample buffers are allocated, at the source rate, since resampling keeps
  // the duration.
  if (static_cast<double>(frames) * 1000.0 / format->rate > kMaxWavMs) return fail("is longer than 10 minutes; shorten it");

  std::vector<float> mono(frames);
  const std::size_t sampleBytes = static_cast<std::size_t>(format->bits / 8);
  for (std::size_t i = 0; i < frames; ++i) {
    const std::size_t base = i * static_cast<std::size_t>(format->blockAlign);
    float sum = 0;
    for (int c = 0; c < format->channels; ++c) sum += decodeSample(*data, base + c * sampleBytes, *format);
    // Dividing by the channel count keeps the mix within -1 to 1.
    mono[i] = sum / static_cast<float>(format->channels);
  }
  return SoundBuffer(resample(mono, format->rate), kMixRate);
}

Result<SoundBuffer> readWav(const std::string& path) {
  FileRead read = readWholeFile(path, kMaxWavFileBytes);
  if (read.kind == FileRead::Kind::Missing)
    return Error{path, "cannot open the WAV file; check that it exists and the name is spelled right"};
  if (read.kind == FileRead::Kind::Unreadable) return Error{path, "cannot read the WAV file: " + read.reason};
  return parseWav(read.bytes, path);
}

}  // namespace eq
