#pragma once
// `ClassicGame`: the main clip of a classic game. Its frames are the screens (title,
// instructions, "init", the views "p1".., the end screen "gover"); what each view does
// on entry, where hotspots and the back button lead, and which variant rules apply come
// from the game's ClassicContent. The inventory strip lives in InventoryStrip.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "classic/classic_host.h"
#include "classic/content.h"
#include "classic/var_store.h"
#include "platform/display/clip.h"
#include "platform/sound/mixer.h"
#include "platform/time/timer_queue.h"

namespace eq::classic {

class InventoryStrip;

class ClassicGame final : public Clip, public ClassicHost {
 public:
  // Makes the movie's Var from the content's fields when the context has no store yet.
  ClassicGame(const ClipInit& init, std::shared_ptr<const ClassicContent> content);
  ~ClassicGame() override;

  const ClassicContent& content() const { return *content_; }
  // The game's store (the context's; a private one if the context holds another kind).
  Var& var();
  InventoryStrip& strip() { return *strip_; }

  // --- ClassicHost ------------------------------------------------------------
  void mouse_disable_fun() override;
  void mouse_enable_fun() override;
  void add_list_fun(Clip& item) override;
  void remove_inv_item(const std::string& name) override;
  void goverFunc() override;
  // Plays an exported sound once, from 1 ms in, on a channel of its own.
  void playSound(const std::string& name) override;
  std::string currentView() const override { return currentLabel(); }

  // --- screen flow --------------------------------------------------------------
  void startBgFun();   // title: arms playbtn and moregames
  void goto_play();    // playbtn: to "init"
  void goto_links();   // opens the more-games link
  void instBgFun();    // instructions: arms nextbtn
  void goto_nexts();   // nextbtn: "button", to "init"
  void Init();         // clock, sound and chrome set-up
  void Main();         // strip and stage handlers, 1 ms after "init"
  void rightfunc();    // "pK" -> "pK+1" among the main views
  void leftfuncc();    // "pK" -> "pK-1"
  // Per-view hotspot handlers of the perView routing ("p1".."p4"); one table lookup.
  void hitfun(Event& e) { routeHotspot(e); }
  void hitfun4(Event& e) { routeHotspot(e); }
  void hitfun5(Event& e) { routeHotspot(e); }
  void hitfun6(Event& e) { routeHotspot(e); }
  // zoomTable routing: disarms the hotspot and moves to "p" + zoomArray[number].
  void bgs_fun(Event& e);
  void backFunc();      // first back list holding the current close-up decides
  void closebtn_func(); // document close, "press" variant: disarm and hide, then close
  void close_fun();     // document close, "click" variant
  void timerFun();      // the clock, every 1000 ms
  void pause_fun();
  void mute_fun();
  void walkFunc();      // menu panel in
  void removeAllFun();  // stage handlers off, strip emptied
  void goverBgFun();    // end screen: score text (and playtime_txt), playAgain and moregames armed
  void goto_again();    // play again at once
  void playagainfunc(); // play again after the variant's delay
  void goto_fun(const std::string& label);  // moves there after the variant's delay
  void stag_press_fun(Event& e);  // the touch effect, and the words of decoration tapped
  // How long the words of a tapped decoration show.
  static constexpr double kLookMs = 2600;
  // After a refused drop: in a main view, over a hotspot whose close-up takes the item,
  // the variant's closerLook words say where items are used.
  void hintCloserLook(const DisplayObject& item);

  // Moves the main clip to a view label (its entry actions run before this returns).
  void gotoView(const std::string& label);
  // The views the player can reach from `label` in one step, nearest first: the main
  // views beside it, its close-ups, the way back, the documents of items in the strip.
  std::vector<std::string> nextViews(const std::string& label);
  // Every view reachable from `label`, nearest first (one step, then two, ...), up to
  // kMaxViewsAhead: the renderer makes ready as many as its budget holds, so a quick
  // player a few taps on still finds the art made.
  std::vector<std::string> viewsAhead(const std::string& label);
  static constexpr size_t kMaxViewsAhead = 48;
  // Tells the renderer again what the current view leads to (the strip gained an item).
  void prepareAhead() { prepareNext(currentLabel()); }

  // --- fields -----------------------------------------------------------------------
  double soundStatus = 1;            // 1 sound on, 0 off
  std::string bgSnd = "bgsnd";       // the background loop's sound name
  ChannelId bgChannel = 0;
  TimerHandle timerInt;              // the clock
  double timeCount = 0;              // seconds counted in this game
  std::string min, sec;              // the clock text's parts
  std::vector<std::pair<std::string, std::vector<int>>> bgArrays;  // "bg1Array" -> close-ups
  std::vector<int> zoomArray;
  bool gameEnd = false;

  // The clock text for a number of seconds: "mm:ss", each part zero-padded to two.
  static std::string clockText(double seconds);
  // Integer part of 600000 / seconds; 0 for no seconds.
  static double scoreFor(double seconds);
  // The more-games link for a store base URL and developer id.
  static std::string moreGamesUrl(const std::string& storeBaseUrl, const std::string& developerId);

  // Walkthrough scroll limits, set when "init" runs (for tests and tools).
  struct ScrollLimits {
    double top = 0, bottom = 0, range = 0, contentRange = 0;
  };
  const ScrollLimits& scrollLimits() const { return scroll_; }
  // Text one wheel notch scrolls, and the narrowest band a finger can tap the track in.
  static constexpr double kWheelStepPx = 48;
  static constexpr double kTrackTapWidth = 44;

 private:
  void titleFrame();
  void instructionsFrame();
  void initFrame();
  void lookAt(const Event& e);
  void showLook(const std::string& text);
  TimerHandle lookTimer_;
  void enterView(const std::string& label);
  // Tells the renderer to make ready what `label` leads to.
  void prepareNext(const std::string& label);
  void endFrame();
  void routeHotspot(Event& e);
  void closeDocument();
  void armNavigation();
  void armHotspots(const ViewRow& row);
  void startBgLoop();
  void slide(DisplayObject* target, double x, double y, bool useX, double ms, bool bounce);
  void setMuteLook(int frame);
  // Panel and walkthrough window (chrome).
  void armChrome();
  void setUpScroll();
  void closePanelFun();
  void textBtnFun();
  void closeWalkFun();
  void thumbPressFun(Event& e);
  void thumbMoveFun(Event& e);
  void thumbReleaseFun();
  // The other ways to scroll the walkthrough: swiping the text, tapping the track above
  // or below the thumb (a window's height of text), the wheel.
  void walkPressFun(Event& e);
  void swipeMoveFun(Event& e);
  void walkWheelFun(Event& e);
  struct WalkParts {
    DisplayObject *walk, *track, *thumb, *content, *window;
  };
  bool walkParts(WalkParts& out) const;
  double scrollFraction() const;
  void scrollTo(double fraction);

  DisplayObject* part(std::string_view name) const { return childByName(name); }
  DisplayObject* part(std::string_view name, std::string_view inner) const;
  Clip* clipPart(std::string_view name) const;
  std::string startLabel() const;
  std::string endLabel() const;
  std::string firstMainView() const { return "p1"; }

  std::shared_ptr<const ClassicContent> content_;
  std::unique_ptr<Var> ownVar_;
  std::unique_ptr<InventoryStrip> strip_;
  ScrollLimits scroll_;
  double thumbOffset_ = 0;
  bool thumbFollowing_ = false;
  double swipeFromY_ = 0, swipeFromFraction_ = 0;
  bool swiping_ = false;
};

}  // namespace eq::classic
