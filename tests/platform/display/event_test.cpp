/*
 * Checks how a display object keeps and runs its event bindings, calling runBindings directly
 * instead of sending input through a stage. Handlers append to a shared log, so the tests compare
 * both which handlers ran and in what order. The cases go from duplicate and selective unbinding,
 * through owners that go away, to handlers that alter or destroy the object while its bindings are
 * still being run.
 */
#include "platform/display/event.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/display/display_object.h"

namespace eq {
namespace {

// Deriving from Tracked is what lets a binding notice that its owner is gone. The log is held by
// reference and must outlive the listener.
struct Listener : Tracked {
  explicit Listener(std::vector<std::string>& log, std::string name = "L") : log(log), name(std::move(name)) {}
  void onEvent(Event& e) { log.push_back(name + ":" + eventTypeName(e.type)); }
  void onPlain() { log.push_back(name + ":plain"); }
  std::vector<std::string>& log;
  std::string name;
};

// Sets just the type; no dispatch fills in a target, so handlers used with this event must not
// read one.
Event event(EventType type) {
  Event e{};
  e.type = type;
  return e;
}

TEST(EventBindingTest, SameHandlerTwiceIsOneBindingAndUnbindsByHandler) {
  std::vector<std::string> log;
  DisplayObject obj;
  Listener a(log, "a");
  obj.bind(EventType::Click, &a, &Listener::onEvent);
  obj.bind(EventType::Click, &a, &Listener::onEvent);
  obj.bind(EventType::Click, &a, &Listener::onPlain);
  obj.bind(EventType::Press, &a, &Listener::onEvent);
  Event e = event(EventType::Click);
  obj.runBindings(e);
  // Handlers run in the order they were bound, and the repeated bind adds no second "a:click".
  EXPECT_EQ(log, (std::vector<std::string>{"a:click", "a:plain"}));

  obj.unbind(EventType::Click, &a, &Listener::onEvent);
  EXPECT_FALSE(obj.isBound(EventType::Click, &a, &Listener::onEvent));
  EXPECT_TRUE(obj.isBound(EventType::Click, &a, &Listener::onPlain));
  EXPECT_TRUE(obj.isBound(EventType::Press, &a, &Listener::onEvent));  // other types untouched
  log.clear();
  obj.runBindings(e);
  EXPECT_EQ(log, (std::vector<std::string>{"a:plain"}));

  // Same member, other owner: a separate binding.
  Listener b(log, "b");
  obj.bind(EventType::Click, &b, &Listener::onPlain);
  log.clear();
  obj.runBindings(e);
  EXPECT_EQ(log, (std::vector<std::string>{"a:plain", "b:plain"}));
}

TEST(EventBindingTest, BindingDiesWithItsOwner) {
  std::vector<std::string> log;
  DisplayObject obj;
  auto owner = std::make_unique<Listener>(log);
  obj.bind(EventType::Click, owner.get(), &Listener::onEvent);
  EXPECT_TRUE(obj.hasBindingsFor(EventType::Click));
  // No unbind call is made: the owner's end alone must make hasBindingsFor false and keep
  // runBindings from calling into freed memory.
  owner.reset();
  EXPECT_FALSE(obj.hasBindingsFor(EventType::Click));
  Event e = event(EventType::Click);
  obj.runBindings(e);
  EXPECT_TRUE(log.empty());

  // Liveness revoked early (a discarded clip) ends its bindings too.
  Listener revoked(log);
  obj.bind(EventType::Click, &revoked, &Listener::onEvent);
  // The listener's memory is still valid here, so the empty log shows that liveness, not
  // destruction, decides whether a handler runs.
  revoked.revokeLiveness();
  obj.runBindings(e);
  EXPECT_TRUE(log.empty());
}

// Handlers that change the bindings of the object they run on.
struct Mutator : Tracked {
  DisplayObject* obj = nullptr;
  Listener* other = nullptr;
  std::vector<std::string>* log = nullptr;
  void addsOther(Event&) {
    log->push_back("adds");
    obj->bind(EventType::Click, other, &Listener::onEvent);
  }
  void removesOther(Event&) {
    log->push_back("removes");
    obj->unbind(EventType::Click, other, &Listener::onEvent);
  }
  void removesSelf(Event&) {
    log->push_back("self");
    obj->unbind(EventType::Click, this, &Mutator::removesSelf);
  }
  // Frees the object while its runBindings call is still on the stack, which works only if obj is
  // the object held in owned.
  void destroysObject(Event&) {
    log->push_back("destroys");
    owned.reset();
  }
  std::unique_ptr<DisplayObject> owned;
};

TEST(EventBindingTest, BindingsChangedInsideAHandlerAreSafe) {
  std::vector<std::string> log;
  DisplayObject obj;
  Listener other(log, "o");
  Mutator m;
  m.obj = &obj, m.other = &other, m.log = &log;
  Event e = event(EventType::Click);

  // Added during the run: waits for the next event.
  obj.bind(EventType::Click, &m, &Mutator::addsOther);
  obj.runBindings(e);
  EXPECT_EQ(log, (std::vector<std::string>{"adds"}));
  log.clear();
  // The handler binds the same pair again on this run; being a duplicate it adds nothing, so
  // "o:click" appears once.
  obj.runBindings(e);
  EXPECT_EQ(log, (std::vector<std::string>{"adds", "o:click"}));

  // Removed during the run (by an earlier handler): does not run.
  obj.unbindAll();
  obj.bind(EventType::Click, &m, &Mutator::removesOther);
  obj.bind(EventType::Click, &other, &Listener::onEvent);
  // Bound last, so the first run also shows that skipping the removed middle binding does not end
  // the run.
  obj.bind(EventType::Click, &m, &Mutator::removesSelf);
  log.clear();
  obj.runBindings(e);
  EXPECT_EQ(log, (std::vector<std::string>{"removes", "self"}));
  log.clear();
  // Here removesOther unbinds something already gone, which must have no effect.
  obj.runBindings(e);
  EXPECT_EQ(log, (std::vector<std::string>{"removes"}));

  // A handler that destroys the object it runs on stops the run.
  m.owned = std::make_unique<DisplayObject>();
  // Taken before the run because the handler empties m.owned; after runBindings returns, this
  // pointer dangles and must not be used.
  DisplayObject* doomed = m.owned.get();
  m.obj = doomed;
  doomed->bind(EventType::Click, &m, &Mutator::destroysObject);
  doomed->bind(EventType::Click, &other, &Listener::onEvent);
  log.clear();
  doomed->runBindings(e);
  // The second listener is still alive, so its missing entry comes from the object's destruction,
  // not from a dead owner.
  EXPECT_EQ(log, (std::vector<std::string>{"destroys"}));
}

}  // namespace
}  // namespace eq
