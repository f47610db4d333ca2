/*
 * Runs the app as a child process behind three pipes and turns its output into replies. The
 * caller's thread writes a line and reads standard output until a reply ends the exchange, while a
 * second thread empties standard error. The two threads share only the stderr tail and the
 * sanitizer line, both under the mutex. A session ends through finish, which waits for a normal
 * exit, or through the destructor, which kills what is still running.
 */
#include "tools/monkey/app_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

namespace eq::monkey {

namespace {
constexpr size_t kStderrKept = 16384;
// What the address, leak and undefined-behaviour sanitizers print first.
constexpr const char* kSanitizerMarks[] = {"ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:",
                                           "SUMMARY: UndefinedBehaviorSanitizer"};

long long nowMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

std::unique_ptr<AppProcess> AppProcess::start(const std::string& app, const std::vector<std::string>& args,
                                              std::string& why) {
  int in[2], out[2], err[2];
  // Close-on-exec keeps these ends out of other programs the process starts; a stray copy of the
  // input's write end would keep the app from seeing its input close. The dup2 copies in the child
  // do not inherit the flag.
  if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0) {
    why = std::string("cannot make pipes: ") + std::strerror(errno);
    return nullptr;
  }
  pid_t pid = ::fork();
  if (pid < 0) {
    why = std::string("cannot fork: ") + std::strerror(errno);
    return nullptr;
  }
  if (pid == 0) {
    ::setpgid(0, 0);  // its own group, so that ending it ends whatever it started
    ::dup2(in[0], 0);
    ::dup2(out[1], 1);
    ::dup2(err[1], 2);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(app.c_str()));
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execv(app.c_str(), argv.data());
    // Reached only when execv failed. The parent has already got its AppProcess by then, so the
    // failure shows as a dead app on a later call, with this message in stderrTail.
    std::string message = "monkey: cannot start " + app + ": " + std::strerror(errno) + "\n";
    (void)!::write(2, message.data(), message.size());
    ::_exit(127);
  }
  ::close(in[0]);
  ::close(out[1]);
  ::close(err[1]);
  ::signal(SIGPIPE, SIG_IGN);  // a dead app shows as a failed write, not a dead monkey
  std::unique_ptr<AppProcess> p(new AppProcess());
  p->pid_ = pid;
  p->in_ = in[1];
  p->out_ = out[0];
  p->err_ = err[0];
  p->stderrReader_ = std::thread([raw = p.get()] { raw->drainStderr(); });
  return p;
}

AppProcess::~AppProcess() {
  if (in_ >= 0) ::close(in_);
  if (pid_ > 0) {
    ::kill(-pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
  }
  // The reader stops when the write ends of the pipe are gone, so the join comes after the kill,
  // and err_ is closed only once nobody reads from it.
  if (stderrReader_.joinable()) stderrReader_.join();
  if (out_ >= 0) ::close(out_);
  if (err_ >= 0) ::close(err_);
}

void AppProcess::drainStderr() {
  char chunk[4096];
  std::string pending;
  for (;;) {
    ssize_t n = ::read(err_, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    std::lock_guard lock(mutex_);
    stderrTail_.append(chunk, static_cast<size_t>(n));
    pending.append(chunk, static_cast<size_t>(n));
    // Only whole lines are searched, so a mark split over two reads is still found: "runtime er"
    // waits in pending until the rest and its newline arrive.
    for (size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1)) {
      std::string line = pending.substr(0, end);
      for (const char* mark : kSanitizerMarks) {
        if (sanitizer_.empty() && line.find(mark) != std::string::npos) sanitizer_ = line;
      }
    }
    if (pending.size() > kStderrKept) pending.erase(0, pending.size() - kStderrKept);
    if (stderrTail_.size() > kStderrKept) stderrTail_.erase(0, stderrTail_.size() - kStderrKept);
  }
}

std::string AppProcess::sanitizerReport() const {
  std::lock_guard lock(mutex_);
  return sanitizer_;
}

std::string AppProcess::stderrTail() const {
  std::lock_guard lock(mutex_);
  return stderrTail_;
}

bool AppProcess::readLine(std::string& line, int timeoutMs) {
  long long deadline = nowMs() + timeoutMs;
  for (;;) {
    // One read may bring several lines, so the buffer is used up before the pipe is polled again.
    if (size_t end = buffer_.find('\n'); end != std::string::npos) {
      line = buffer_.substr(0, end);
      buffer_.erase(0, end + 1);
      return true;
    }
    long long left = deadline - nowMs();
    if (left <= 0) {
      problem_ = "the app gave no reply for " + std::to_string(timeoutMs / 1000) + " s (hung?)";
      return false;
    }
    pollfd p{out_, POLLIN, 0};
    int ready = ::poll(&p, 1, static_cast<int>(left));
    if (ready < 0 && errno == EINTR) continue;
    // A poll that timed out goes round once more, and the deadline check above reports it.
    if (ready <= 0) continue;
    char chunk[65536];
    ssize_t n = ::read(out_, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      problem_ = "the app ended in the middle of the session";
      return false;
    }
    buffer_.append(chunk, static_cast<size_t>(n));
  }
}

std::optional<Reply> AppProcess::send(const std::string& line, int timeoutMs) {
  std::string text = line + "\n";
  for (size_t done = 0; done < text.size();) {
    ssize_t n = ::write(in_, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      problem_ = "the app stopped reading its input (it died?)";
      return std::nullopt;
    }
    done += static_cast<size_t>(n);
  }
  Reply reply;
  std::string got;
  // The time limit starts anew for each line, so a long dump may take longer than timeoutMs in
  // all.
  while (readLine(got, timeoutMs)) {
    if (got == "ok") {
      reply.ok = true;
      return reply;
    }
    if (got.rfind("error: ", 0) == 0) {
      reply.error = got.substr(7);
      return reply;
    }
    if (got.empty() || got.front() != '{') {
      problem_ = "the reply is neither \"ok\" nor \"error: ...\", nor a JSON line: " + got.substr(0, 200);
      return std::nullopt;
    }
    reply.output.push_back(std::move(got));
  }
  return std::nullopt;
}

bool AppProcess::finish(int timeoutMs) {
  if (pid_ < 0) return ended_;
  if (in_ >= 0) ::close(in_);
  in_ = -1;
  long long deadline = nowMs() + timeoutMs;
  int status = 0;
  for (;;) {
    pid_t done = ::waitpid(pid_, &status, WNOHANG);
    if (done == pid_) break;
    if (nowMs() > deadline) {
      problem_ = "the app did not end after its input closed";
      // pid_ stays set here, so the destructor still kills and reaps the app.
      return false;
    }
    ::usleep(20000);
  }
  // Once reaped, the number may be given to another process; clearing it keeps the destructor from
  // signalling that one.
  pid_ = -1;
  // After the join the report and the tail hold all the app wrote to standard error.
  if (stderrReader_.joinable()) stderrReader_.join();
  if (WIFSIGNALED(status)) {
    problem_ = "the app was killed by signal " + std::to_string(WTERMSIG(status));
  } else if (WEXITSTATUS(status) != 0) {
    problem_ = "the app exited with " + std::to_string(WEXITSTATUS(status));
  } else {
    ended_ = true;
  }
  return ended_;
}

}  // namespace eq::monkey
