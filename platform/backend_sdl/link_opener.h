#pragma once
// Links opened in the desktop's browser through its opener program (xdg-open), started
// as a child and watched for a while, so that a link no browser takes can be told. SDL's
// own call cannot tell: it reports success as soon as the opener has been started.
#include <string>
#include <vector>

#include "platform/time/clock.h"

namespace eq::sdl {

class LinkOpener {
 public:
  // An opener that fails does so at once; one still running by then has handed the link on.
  static constexpr double kWatchMs = 10000;

  // `command` is looked up on PATH; its only argument is the link (no shell).
  explicit LinkOpener(std::string command = "xdg-open") : command_(std::move(command)) {}
  LinkOpener(const LinkOpener&) = delete;
  LinkOpener& operator=(const LinkOpener&) = delete;

  // Starts the opener for `url` at `now`; false, with the reason in `why`, when it cannot
  // be started at all. `url` must have passed isOpenableUrl.
  bool start(const std::string& url, TimeMs now, std::string& why);

  struct Failure {
    std::string url, why;
  };
  // Collects openers that have ended: the links whose opener failed within kWatchMs of
  // its start. Openers that end later are collected without a word.
  std::vector<Failure> poll(TimeMs now);
  // An opener was started and has not been collected yet.
  bool busy() const { return !children_.empty(); }
  // An opener started less than kWatchMs before `now` is still running: poll soon. One
  // that runs on (it became the browser) is only collected when poll() is next called.
  bool watching(TimeMs now) const;
  // The process ids of the openers not collected yet (tests wait for them to end).
  std::vector<int> pids() const;

 private:
  struct Child {
    int pid;
    std::string url;
    TimeMs started;
  };
  std::string command_;
  std::vector<Child> children_;
};

}  // namespace eq::sdl
