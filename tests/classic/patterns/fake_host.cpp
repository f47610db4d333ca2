/*
 * Runs puzzle clips under a recording main clip, without the full game. The fixture registers that
 * clip together with the classes under test and starts the movie; calls the clips make on the host
 * then land in the fixture's log, while flags and counters live in the store the host puts on its
 * context. Tests move between views by label and read both.
 */
#include "tests/classic/patterns/fake_host.h"

#include <stdexcept>

#include "platform/base/log.h"
#include "platform/movie/movie_context.h"

namespace eq::test {

FakeHost::FakeHost(const ClipInit& init, HostLog* log, const std::vector<std::string>& flags,
                   const std::vector<std::string>& counters)
    : Clip(init), log_(log) {
  init.context->setStore(std::make_unique<classic::Var>(flags, counters));
  addFrameScript(1, [this] { stop(); });
}

void FakeHost::add_list_fun(Clip& item) {
  classic::Var* v = classic::varOf(*this);
  if (v && v->flag(item.name() + "Taken")) {
    item.setVisible(false);
    log_->hidden.push_back(item.name());
  } else {
    log_->offered.push_back(item.name());
  }
}

void FakeHost::goverFunc() {
  ++log_->govers;
  gotoAndStop(1);  // the game leaves the view, as the end screen would
}

HostFixture::HostFixture(const std::string& folder, const std::string& movie, const std::string& module,
                         std::function<void(ClassRegistry&)> registrar, std::vector<std::string> flags,
                         std::vector<std::string> counters) {
  auto modules = std::make_shared<ModuleRegistry>();
  // The lambdas copy this pointer, so the host writes to the fixture's own log and not to a copy.
  HostLog* log = &log_;
  modules->add(module, [=](ClassRegistry& classes) {
    classes.add("FakeHost",
                [=](const ClipInit& init) { return std::make_unique<FakeHost>(init, log, flags, counters); });
    registrar(classes);
  });
  runtime_ = std::make_unique<TestRuntime>(folder, modules);
  runtime_->start(movie);
}

// The host holds a bare pointer to log_, so the runtime goes first.
HostFixture::~HostFixture() { runtime_.reset(); }

FakeHost& HostFixture::host() {
  auto* h = dynamic_cast<FakeHost*>(runtime_->rt().rootClip());
  if (!h) throw std::runtime_error("the movie's main clip is not a FakeHost");
  return *h;
}

classic::Var& HostFixture::var() { return *classic::varOf(host()); }

void HostFixture::view(const std::string& label) {
  host().gotoAndStop(label);
  runtime_->frame();
}

void HostFixture::tap(const DisplayObject& object) {
  Rect b = object.boundsIn(nullptr);
  runtime_->tap(Point{b.x + b.w / 2, b.y + b.h / 2});
}

void HostFixture::playOut(const Clip& clip, int limit) {
  // A frame can discard the clip, as when its end sends the host back to frame 1, so the reference
  // is tested before each look at isPlaying.
  WeakRef<const Clip> ref(&clip);
  for (int i = 0; i < limit && ref && ref->isPlaying(); ++i) runtime_->frame();
}

}  // namespace eq::test
