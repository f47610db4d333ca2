#pragma once
// The real app as a child process, driven through the driver's interactive protocol
// (docs/driver.md): lines go to its standard input, each answered by output lines and
// then "ok" or "error: ...". A session can be killed at any moment (SIGKILL), as the
// system kills an app, so tests can check what a restart finds. POSIX only.
#include <sys/types.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/result.h"

namespace eq::tools {

struct Reply {
  bool ok = false;
  std::string error;                // the message after "error: "
  std::vector<std::string> output;  // lines printed before the reply (dumps)
};

class AppSession {
 public:
  // Starts `app` with `args` (argv[1..]); standard error goes to `errFile` ("" to drop it).
  static Result<std::unique_ptr<AppSession>> start(const std::string& app, const std::vector<std::string>& args,
                                                   const std::string& errFile = "");
  ~AppSession();
  AppSession(const AppSession&) = delete;
  AppSession& operator=(const AppSession&) = delete;

  // Sends one line and waits for its reply.
  Result<Reply> send(const std::string& line, std::chrono::milliseconds timeout = std::chrono::seconds(120));
  // Queues lines without waiting (the app reads them as fast as it can).
  bool write(const std::string& text);
  // The next line the app printed, or nothing once `timeout` passed or the app ended.
  std::optional<std::string> readLine(std::chrono::milliseconds timeout);
  // Ends it at once, as the system does; no handler of the app runs.
  void kill();
  // Closes its input and waits for it to end; its exit code (-1 when killed or lost).
  int finish();
  bool running() const { return pid_ > 0; }

 private:
  AppSession() = default;
  pid_t pid_ = -1;
  int in_ = -1, out_ = -1;
  std::string pending_;  // read but not yet a whole line
};

}  // namespace eq::tools
