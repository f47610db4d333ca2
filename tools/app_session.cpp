/*
 * Runs an app as a child process over two pipes and exchanges text lines with it. start() forks
 * and gives the parent's pipe ends to a session; send() writes a line and gathers what readLine()
 * returns until a closing "ok" or "error: " line. Bytes that arrive past the current line wait in
 * pending_ for the next call. A value of -1 in pid_, in_ or out_ marks that part as already gone,
 * which lets kill(), finish() and the destructor follow one another.
 */
#include "tools/app_session.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace eq::tools {

namespace {
using Clock = std::chrono::steady_clock;
}  // namespace

Result<std::unique_ptr<AppSession>> AppSession::start(const std::string& app, const std::vector<std::string>& args,
                                                      const std::string& errFile) {
  // A line sent to an app that was just killed must fail, not end this process.
  ::signal(SIGPIPE, SIG_IGN);
  int toChild[2], fromChild[2];
  // O_CLOEXEC keeps the original pipe ends out of the started program, while the dup2 copies on 0
  // and 1 survive the exec. If the child kept a write end of its own input, it would never see end
  // of file.
  if (::pipe2(toChild, O_CLOEXEC) != 0) return Error{app, std::string("cannot make a pipe: ") + std::strerror(errno)};
  if (::pipe2(fromChild, O_CLOEXEC) != 0) {
    ::close(toChild[0]);
    ::close(toChild[1]);
    return Error{app, std::string("cannot make a pipe: ") + std::strerror(errno)};
  }
  std::vector<std::string> argv{app};
  argv.insert(argv.end(), args.begin(), args.end());
  std::vector<char*> cargs;
  // The pointers refer to the strings in argv, so argv must not change from here until the exec.
  for (std::string& a : argv) cargs.push_back(a.data());
  cargs.push_back(nullptr);
  pid_t pid = ::fork();
  if (pid < 0) return Error{app, std::string("cannot start: ") + std::strerror(errno)};
  if (pid == 0) {
    ::dup2(toChild[0], 0);
    ::dup2(fromChild[1], 1);
    int err = ::open(errFile.empty() ? "/dev/null" : errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // If the file cannot be opened, the child keeps the standard error it inherited. A failed exec
    // shows up later as exit code 127, not as an error from start().
    if (err >= 0) ::dup2(err, 2);
    ::execv(app.c_str(), cargs.data());
    ::_exit(127);
  }
  ::close(toChild[0]);
  ::close(fromChild[1]);
  std::unique_ptr<AppSession> s(new AppSession);
  s->pid_ = pid;
  s->in_ = toChild[1];
  s->out_ = fromChild[0];
  return s;
}

AppSession::~AppSession() {
  if (pid_ > 0) kill();
  if (in_ >= 0) ::close(in_);
  if (out_ >= 0) ::close(out_);
}

bool AppSession::write(const std::string& text) {
  if (in_ < 0) return false;
  size_t done = 0;
  while (done < text.size()) {
    // A pipe may take only part of the text, so the loop goes on from `done`.
    ssize_t n = ::write(in_, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

std::optional<std::string> AppSession::readLine(std::chrono::milliseconds timeout) {
  // The deadline is set once, so output that trickles in without a newline cannot stretch the
  // wait.
  auto end = Clock::now() + timeout;
  for (;;) {
    // Buffered lines are handed out before the clock or the pipe is looked at, so they can still
    // be read after the app has ended.
    size_t nl = pending_.find('\n');
    if (nl != std::string::npos) {
      std::string line = pending_.substr(0, nl);
      pending_.erase(0, nl + 1);
      return line;
    }
    if (out_ < 0) return std::nullopt;
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
    if (left <= 0) return std::nullopt;
    pollfd p{out_, POLLIN, 0};
    int r = ::poll(&p, 1, static_cast<int>(left));
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) return std::nullopt;
    char buf[65536];
    ssize_t n = ::read(out_, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ::close(out_);
      out_ = -1;
      continue;
    }
    pending_.append(buf, static_cast<size_t>(n));
  }
}

// `line` must hold no newline of its own, or the app would see two commands. The timeout spans the
// whole reply, not each output line. An "error: " answer is still a successful Result, with
// reply.ok false.
Result<Reply> AppSession::send(const std::string& line, std::chrono::milliseconds timeout) {
  if (!write(line + "\n")) return Error{line, "the app no longer reads its input"};
  Reply reply;
  auto end = Clock::now() + timeout;
  for (;;) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
    std::optional<std::string> got = readLine(left);
    if (!got) return Error{line, "no reply from the app (it ended or took too long)"};
    if (*got == "ok") {
      reply.ok = true;
      return reply;
    }
    if (got->rfind("error: ", 0) == 0) {
      reply.error = got->substr(7);
      return reply;
    }
    reply.output.push_back(*got);
  }
}

void AppSession::kill() {
  if (pid_ <= 0) return;
  ::kill(pid_, SIGKILL);
  int status = 0;
  while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
  }
  // Clearing pid_ once the child is reaped keeps a later call from signalling a process that has
  // since been given the same id.
  pid_ = -1;
}

// Closes the input first, since end of file is what tells the app to finish, and then waits with
// no time limit.
int AppSession::finish() {
  if (in_ >= 0) {
    ::close(in_);
    in_ = -1;
  }
  if (pid_ <= 0) return -1;
  int status = 0;
  while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
  }
  pid_ = -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace eq::tools
