/*
 * Starts the opener program as a child process and keeps its id, link and start time in
 * `children_` until poll() reaps it. poll() does not wait for a child, so it has to be called
 * again while some remain, or ended ones stay as zombies.
 */
#include "platform/backend_sdl/link_opener.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

extern char** environ;

namespace eq::sdl {

bool LinkOpener::start(const std::string& url, TimeMs now, std::string& why) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The opener's own complaints would reach the player's terminal; the app logs one line.
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 34))
  posix_spawn_file_actions_addclosefrom_np(&actions, 3);  // the browser gets none of the app's files
#endif
  std::string command = command_, link = url;
  char* argv[] = {command.data(), link.data(), nullptr};
  pid_t pid = 0;
  // posix_spawnp returns the error number itself and need not set errno, so the message is made
  // from `rc`.
  int rc = posix_spawnp(&pid, command.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) {
    why = command_ + " cannot be started (" + std::strerror(rc) + ")";
    return false;
  }
  children_.push_back({pid, url, now});
  return true;
}

bool LinkOpener::watching(TimeMs now) const {
  for (const Child& c : children_) {
    // At exactly 10000 ms a child is still watched, at 10001 no longer; poll() uses the same
    // limit.
    if (now - c.started <= kWatchMs) return true;
  }
  return false;
}

std::vector<int> LinkOpener::pids() const {
  std::vector<int> out;
  for (const Child& c : children_) out.push_back(c.pid);
  return out;
}

std::vector<LinkOpener::Failure> LinkOpener::poll(TimeMs now) {
  std::vector<Failure> failed;
  for (size_t i = 0; i < children_.size();) {
    const Child& c = children_[i];
    int status = 0;
    pid_t done = waitpid(c.pid, &status, WNOHANG);
    // Zero means still running, EINTR an interrupted call; both leave the child for the next poll.
    if (done == 0 || (done < 0 && errno == EINTR)) {
      ++i;
      continue;
    }
    // Measured at this poll, not at the moment the child ended, so poll() has to be called often
    // while watching() is true.
    bool inTime = now - c.started <= kWatchMs;
    if (done == c.pid && inTime) {
      if (WIFEXITED(status) && WEXITSTATUS(status) != 0) {
        failed.push_back({c.url, command_ + " found no browser (it ended with " + std::to_string(WEXITSTATUS(status)) + ")"});
      } else if (WIFSIGNALED(status)) {
        failed.push_back({c.url, command_ + " was stopped by signal " + std::to_string(WTERMSIG(status))});
      }
    }
    // The next child moves into place `i`, so `i` is not raised; `c` must not be used after this.
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(i));  // ended, or no longer ours (ECHILD)
  }
  return failed;
}

}  // namespace eq::sdl
