#pragma once
// A display object that loads a movie by name and shows it inside itself.
// Loading is asynchronous: the movie appears on a later frame, and a Complete event
// is dispatched on the loader. A failed load leaves it empty (one line in the log).
#include <memory>
#include <string>

#include "platform/display/clip.h"
#include "platform/display/display_object.h"
#include "platform/movie/movie_context.h"

namespace eq {

class Loader final : public DisplayObject {
 public:
  explicit Loader(MovieHost& host) : host_(host) {}
  ~Loader() override;
  ObjectKind kind() const override { return ObjectKind::Loader; }
  std::string className() const override { return "Loader"; }

  // Starts loading `movieName` (a plain name such as "Game1"), replacing whatever
  // this loader held or was loading.
  void load(const std::string& movieName);
  // Abandons a pending load, discards the content and stops everything it ran.
  void unloadAndStop();

  bool loading() const { return loading_; }
  const std::string& movieName() const { return movieName_; }
  MovieContext* loadedContext() const { return context_.get(); }
  Clip* content() const { return content_.get(); }
  // A token identifying the current request; the host completes only a matching one.
  uint64_t requestId() const { return requestId_; }

  // Called by the host on the frame the load completes (or fails: null context).
  void completeLoad(uint64_t requestId, std::unique_ptr<MovieContext> context);

 private:
  MovieHost& host_;
  std::string movieName_;
  bool loading_ = false;
  uint64_t requestId_ = 0;
  std::unique_ptr<MovieContext> context_;
  WeakRef<Clip> content_;
};

}  // namespace eq
