#pragma once
// Where mixed sound goes. The app picks a real device or the null output; the movie code
// only sees this interface.

namespace eq {

class Mixer;

class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  // Starts pulling sound from `mixer`, which must outlive the output.
  virtual void attach(Mixer& mixer) = 0;
  // Called once per frame with the elapsed clock ms. A real device ignores it (its audio
  // thread drives the mixer); the null output advances the mixer by it.
  virtual void advance(double ms) = 0;
  // Short name for logs, e.g. "null".
  virtual const char* name() const = 0;
};

}  // namespace eq
