#pragma once
// The app under test as a child process, driven through the driver's interactive
// protocol (`--headless --script -`): one line in, its output lines and one reply out.
// Standard error is gathered on a thread so the app never blocks on it, and searched for
// sanitizer reports.
#include <sys/types.h>

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace eq::monkey {

struct Reply {
  bool ok = false;                  // "ok"; otherwise "error: ..." (in `error`)
  std::string error;
  std::vector<std::string> output;  // lines printed before the reply
};

class AppProcess {
 public:
  // Starts `app` with `args` (the driver's interactive flags are the caller's).
  static std::unique_ptr<AppProcess> start(const std::string& app, const std::vector<std::string>& args,
                                           std::string& why);
  ~AppProcess();
  AppProcess(const AppProcess&) = delete;
  AppProcess& operator=(const AppProcess&) = delete;

  // Sends one line and reads until its reply. No value when the app died, hung for
  // `timeoutMs` or broke the protocol; `problem()` says which.
  std::optional<Reply> send(const std::string& line, int timeoutMs);
  // Closes its input and waits for it to end; false (and `problem()`) unless it exits 0.
  // Once it has ended, later calls give the same answer.
  bool finish(int timeoutMs);

  const std::string& problem() const { return problem_; }
  // The first sanitizer report line seen on its standard error, or "".
  std::string sanitizerReport() const;
  // The end of its standard error, for a failure report.
  std::string stderrTail() const;

 private:
  AppProcess() = default;
  bool readLine(std::string& line, int timeoutMs);
  void drainStderr();

  pid_t pid_ = -1;
  int in_ = -1, out_ = -1, err_ = -1;
  std::string buffer_;
  std::string problem_;
  bool ended_ = false;  // exited 0
  std::thread stderrReader_;
  mutable std::mutex mutex_;
  std::string stderrTail_;
  std::string sanitizer_;
};

}  // namespace eq::monkey
