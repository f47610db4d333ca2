#pragma once
// What a puzzle or target clip may call on its game's main clip. The main clip
// (`ClassicGame`) implements it; clips find it as their parent (or their parent's parent).
#include <string>

#include "classic/var_store.h"
#include "platform/display/clip.h"

namespace eq::classic {

class ClassicHost {
 public:
  virtual ~ClassicHost() = default;
  // The main clip and everything inside it ignore the pointer / take it again.
  virtual void mouse_disable_fun() = 0;
  virtual void mouse_enable_fun() = 0;
  // Offers a clip as an item: hidden if its `Taken` flag is set, takeable otherwise.
  virtual void add_list_fun(Clip& item) = 0;
  // Takes the item of that name out of the strip if it lies there.
  virtual void remove_inv_item(const std::string& name) = 0;
  // Ends the game: score and end screen.
  virtual void goverFunc() = 0;
  // Plays an exported sound once (the engine's playSound).
  virtual void playSound(const std::string& name) = 0;
  // The label of the view showing now.
  virtual std::string currentView() const = 0;
};

// The host of a clip: the nearest ancestor that is a ClassicHost; null outside a game.
ClassicHost* hostOf(DisplayObject& clip);
// The game's store, from any clip of the game movie; null outside a classic game.
Var* varOf(const DisplayObject& clip);

}  // namespace eq::classic
