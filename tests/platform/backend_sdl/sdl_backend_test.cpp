// The window's loop on SDL's dummy video driver (no display needed): Ctrl+Q ends it as
// closing the window does, so the app's way out (the hosted game unloaded, its record
// written) is the same for both.
#include "platform/backend_sdl/sdl_backend.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/render/renderer.h"
#include "tests/support/movie_builder.h"
#include "tests/support/test_runtime.h"

namespace eq {
namespace {

SDL_Event ctrlQ() {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = SDLK_q;
  e.key.keysym.scancode = SDL_SCANCODE_Q;
  e.key.keysym.mod = KMOD_LCTRL;
  return e;
}

SDL_Event windowClosed() {
  SDL_Event e{};
  e.type = SDL_QUIT;
  return e;
}

TEST(SdlBackend, CtrlQEndsTheLoopAsClosingTheWindowDoes) {
  test::TempMovieFolder folder;
  folder.writeMovie("Empty", test::movieJson({{"root", test::clipSymbol(1)}}, "root"));
  for (SDL_Event (*make)() : {ctrlQ, windowClosed}) {
    std::vector<std::string> keys;
    BackendOptions options;
    options.onKey = [&keys](const std::string& key) { keys.push_back(key); };
    Result<std::unique_ptr<SdlBackend>> backend = SdlBackend::open(options);
    ASSERT_TRUE(backend) << backend.error().message();
    test::TestRuntime runtime(folder.path(), std::make_shared<ModuleRegistry>());
    runtime.start("Empty");
    std::unique_ptr<Renderer> renderer = makeCairoRenderer();
    SDL_Event e = make();
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    backend.value()->run(runtime.rt(), *renderer);  // returns only once asked to quit
    EXPECT_TRUE(backend.value()->quitRequested());
    EXPECT_TRUE(keys.empty());  // Ctrl+Q is the window's, not the app's
  }
}

}  // namespace
}  // namespace eq
