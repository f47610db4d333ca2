#include "platform/movie/loader.h"

#include "platform/display/stage.h"

namespace eq {

Loader::~Loader() {
  // The content goes first: the base destructor would free it only after context_
  // is gone, and its destructors may still reach their context.
  if (context_) context_->shutdown();
  removeAllChildren();
}

void Loader::load(const std::string& movieName) {
  unloadAndStop();
  movieName_ = movieName;
  loading_ = true;
  ++requestId_;
  host_.requestLoad(*this, movieName);
}

void Loader::unloadAndStop() {
  loading_ = false;
  ++requestId_;  // a pending completion no longer matches
  if (Clip* clip = content_.get()) discard(removeChild(clip), stage());
  content_ = {};
  if (context_) {
    context_->shutdown();
    // Discarded objects hold a raw context pointer until they are freed after the
    // frame; keep the context alive until then by parking it with them.
    if (Stage* st = stage()) {
      struct ContextKeeper final : DisplayObject {
        std::unique_ptr<MovieContext> ctx;
      };
      auto keeper = std::make_unique<ContextKeeper>();
      keeper->ctx = std::move(context_);
      st->parkForDisposal(std::move(keeper));
    }
    context_.reset();
  }
}

void Loader::completeLoad(uint64_t requestId, std::unique_ptr<MovieContext> context) {
  if (requestId != requestId_ || !loading_) return;
  loading_ = false;
  if (!context) return;
  context_ = std::move(context);
  std::unique_ptr<Clip> main = context_->createMain();
  if (!main) {
    context_.reset();
    return;
  }
  content_ = WeakRef<Clip>(main.get());
  WeakRef<Loader> self(this);
  addChild(std::move(main));  // joins the stage: its first frame arrives now
  if (!self) return;
  Event e{EventType::Complete, this, this, {}};
  runBindings(e);
}

}  // namespace eq
