#pragma once
// `GameMc`: the saving game's main clip. Its labelled frames are the screens: the title
// "start" (1), the set-up "game" (18), the main scenes "main1".."main10" (19-28), the zoom
// views (30-65), the inner windows "iner1".. (67-75) and the completion screen "cong"
// (77). It keeps the save record (`sharedobj`), routes taps by the tapped object's name,
// records each scene entered, shows the map, opens and closes the inner windows, runs the
// clock, pause, sound and the end, and gives the scene clips their helpers. The inventory
// strip is SlotInventory (slot_inventory.h). docs/saving-engine.md lists what it needs
// of the movie.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/clip.h"
#include "platform/time/timer_queue.h"
#include "saving/content.h"
#include "saving/data_store.h"
#include "saving/save_record.h"

namespace eq::saving {

class SlotInventory;
class ContainerMc;

class GameMc final : public Clip {
 public:
  // Makes the movie's Data when the context has no store yet (one per load).
  GameMc(const ClipInit& init, std::shared_ptr<const SavingContent> content);
  ~GameMc() override;

  Data& data();
  const SavingContent& content() const { return *content_; }
  SlotInventory& inventory() { return *inventory_; }

  // --- title and set-up ---------------------------------------------------------
  void sharedfun();         // the load: the record into Data by the merge rules
  void playfn();            // new game
  void continuefun();       // continue
  void startgame();         // 5 ms after "game": into the saved scene
  void interaction();       // the clock and the pause button

  // --- scenes, router, map, inner windows -------------------------------------------
  void zoomFun(Event& e);   // every click on the stage while the game runs
  void changeFrame();       // main-scene entry: the back label
  void mapbgpushfun();      // main-scene entry: the visited list, the map button
  void obj_over_fun();
  void obj_out_fun();
  void map_in_fun();
  void map_out_fun();
  // Lights the visited scenes' markers and puts the pin `char` on the current scene's.
  void showVisits(Clip& map);
  void inerwindowfun();     // game start: items whose inner-window work is done leave
  // Shows the open inner window afresh after a moment (its clips made again from the
  // store), unless it was closed meanwhile.
  void showWindowAgainSoon();
  // The press on a window item's slot: opens its window unless one is open or shown.
  void openInnerWindow(ContainerMc& slot);
  bool isMainScene(const std::string& label) const;
  bool isZoomView(const std::string& label) const;

  // --- clock, pause, sound, end -------------------------------------------------------
  void timerfun();
  void pauseGame();
  void soundreset();        // after the pause panel closes
  void soundActions();      // the mute button
  void playsound(const std::string& name);   // only while sound is on
  void playSound2(const std::string& name);  // whatever the mute state
  bool checkvariables(int first, int count, const std::string& prefix) const;
  void removel();           // stops the game's timers, sound and handlers
  // The end of the game: input on, removel(), the record cleared, "cong".
  void endGame();
  void goverBgFun();
  void goto_again();

  // --- helpers for scene clips -----------------------------------------------------------
  void objclickFunction(DisplayObject& clip, int n, const std::string& flagName, bool stackable,
                        const std::string& sizeName);
  void takenfun(Event& e);
  void dooropenfun(DisplayObject& hit, Clip& door, const std::string& flagName, const std::string& playLabel);
  void doorplayfun(Event& e);
  void NumclickFun(const std::vector<int>& answers, const std::vector<bool>& clues, int n, Clip& lock,
                   const std::string& flagName, const std::string& playLabel);
  // Sets a store flag and writes it to the record (in memory).
  void saveFlag(const std::string& name);
  // Writes a store number (a counter or a stack size) to the record.
  void saveNumber(const std::string& name);
  // Writes the record out now if a game is being played (pause, background, unload).
  void saveNow();

  // --- fields ---------------------------------------------------------------------------
  SaveRecord sharedobj;
  std::string backFrame, lastFrame, lastobj;
  int lastobjItem = 0;  // the item whose window is open
  bool mapVis = false;
  std::vector<std::string> mainbgarr;
  bool pausevar = false;
  TimerHandle id;  // the clock
  std::string sec, min;
  std::int32_t gameScore = 0;
  WeakRef<DisplayObject> Cclickmc, Dhitmc;

  // The clock text for a number of seconds: "mm:ss", each part at least two digits.
  static std::string clockText(std::int32_t seconds);
  // ceil(1000000 / seconds); 0 for no seconds.
  static std::int32_t scoreFor(std::int32_t seconds);
  // A game is being played: from the set-up frame to the end.
  bool inPlay() const { return inPlay_; }

 private:
  struct Pickup {
    WeakRef<DisplayObject> clip;
    int Num = 0;
    bool repos = false;
    std::string collectcountstr, objstr;
  };
  struct Door {
    WeakRef<DisplayObject> hit;
    std::string doortruevar;
    WeakRef<Clip> dclip;
    std::string dplaylabel;
  };

  void titleFrame();
  void gameFrame();
  void mainEntry(const std::string& label);
  void zoomEntry(const std::string& label, int frame);
  void congFrame();
  void closeWindow(bool showItem);
  void goToScene(const std::string& label);
  void startMusic();
  void setMuteLook(int frame);
  void unbindTitle();
  void deactivated();
  LabelRules labelRules() const;
  DisplayObject* part(std::string_view name) const { return childByName(name); }
  Clip* clipPart(std::string_view name) const;
  void showTooltip(const std::string& text, const DisplayObject* over);
  void hideTooltip();

  std::shared_ptr<const SavingContent> content_;
  std::unique_ptr<Data> ownData_;
  std::unique_ptr<SlotInventory> inventory_;
  std::vector<Pickup> pickups_;
  std::vector<Door> doors_;
  bool inPlay_ = false;
  bool starting_ = false;  // a title button was pressed; the game frame follows
  friend class SlotInventory;
};

// The game clip of any clip of the game movie: the nearest ancestor that is one.
GameMc* gameOf(DisplayObject& clip);

}  // namespace eq::saving
