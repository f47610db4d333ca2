#pragma once
// Reads WAV files into mono buffers at kMixRate, so the mixer deals with one format only.
// Accepts PCM 8-, 16- and 24-bit integer and 32-bit float (plain or "extensible" headers),
// mono or stereo (stereo is averaged to mono), at any rate from 1000 to 384000 Hz
// (resampled linearly). Truncated files and chunk sizes that point past the end are
// refused with an error, never read out of bounds.
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/base/result.h"
#include "platform/sound/sound_buffer.h"

namespace eq {

// The most the app reads of one WAV file.
inline constexpr std::size_t kMaxWavFileBytes = 512u << 20;
// Longest sound a WAV file may hold once resampled.
inline constexpr double kMaxWavMs = 10 * 60 * 1000;

// Reads and decodes the file at `path`; errors name the path.
Result<SoundBuffer> readWav(const std::string& path);

// Decodes WAV file contents; `where` names the source in errors.
Result<SoundBuffer> parseWav(std::string_view bytes, const std::string& where);

}  // namespace eq
