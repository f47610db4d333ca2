#pragma once
// A classic game's content tables: what differs between Ostrel, Vantor and Pimbly is
// data, read from the game's tables JSON (docs/classic-engine.md describes the schema).
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/result.h"

namespace eq::classic {

enum class ViewKind { Main, CloseUp, Document, End };
enum class HotspotRouting { PerView, ZoomTable };
enum class ButtonEvent { Press, Click };
enum class DropKind { Counted, Single, Set };

struct Variant {
  int mainViews = 4;                 // "p1".."pN"
  int slotsInView = 6;               // strip scroll limit
  HotspotRouting hotspotRouting = HotspotRouting::PerView;
  ButtonEvent closeButton = ButtonEvent::Press;  // Press: hidden and disarmed on close
  ButtonEvent moreGames = ButtonEvent::Click;    // the end screen's moregames
  int playAgainDelayMs = 0;
  int delayedEndMs = 300;            // read by the patterns
  bool endScreenAtOnce = false;      // true: end screen set up on arrival and input turned on
  // Words shown (in `lookMc`) when an item refused in a main view lay on a hotspot whose
  // close-up would take it: items are used in close-ups. "" shows nothing.
  std::string closerLook;
};

struct HoldFrame {
  std::string clip;
  int frame = 1;
  std::string when;  // flag
};

// A part of a view's picture that looks usable but is only decoration: a tap on it shows
// its words in the chrome's `lookMc`, so the player learns it holds nothing.
struct LookRow {
  int x = 0, y = 0, w = 0, h = 0;  // stage box
  std::string text;
  bool contains(double px, double py) const { return px >= x && px < x + w && py >= y && py < y + h; }
};

struct ViewRow {
  std::string view;
  ViewKind kind = ViewKind::CloseUp;
  std::vector<int> hotspots;              // main views: hit numbers armed on entry
  std::vector<std::string> hideWhenTaken; // clip X hidden once XTaken
  std::vector<HoldFrame> holdFrame;
  std::vector<std::string> items;         // offered through add_list_fun
  std::vector<std::string> flags;         // set true on entry
  std::vector<LookRow> looks;             // decoration that answers a tap with words
};

struct HotspotRow {
  std::string view;
  int hotspot = 0;  // the N of hitN
  std::string to;
};

struct BackRow {
  std::string list;  // "bg1Array"
  std::vector<int> closeUps;
  std::string to;
};

struct DropTargetRow {
  std::string view;
  std::string target;
  std::vector<std::string> accepts;
  DropKind kind = DropKind::Single;
  std::string counter;  // counted targets
  std::string family;   // set targets: the family word whose Hitted flags are counted
  int threshold = 1;
  bool anyFrame = false;  // accepts whatever frame the target shows
  int effectFrame = 0;    // >0: the target goes to this frame and stops instead of playing from 2
};

struct DocumentRow {
  std::string item;
  std::string view;
  std::string removeWhen;  // flag; when set on close the item leaves the strip instead of showing
  std::string badge;       // child of the item clip shown while it lies in the strip: "tap me"
};

struct ClassicContent {
  std::string game;
  Variant variant;
  std::vector<std::string> flags;
  std::vector<std::string> counters;
  std::vector<ViewRow> views;
  std::vector<HotspotRow> hotspots;
  std::vector<BackRow> back;
  std::vector<DropTargetRow> dropTargets;
  std::vector<DocumentRow> documents;
  std::vector<int> zoomArray;  // zoomTable routing: close-up number for hotspot number (index)

  const ViewRow* view(const std::string& label) const;
  const DocumentRow* documentFor(const std::string& item) const;
  bool isDocumentView(const std::string& label) const;
};

// Parses and checks the tables: every key known, every type right, every flag and
// counter a row names declared in "fields". Errors name the place ("views[3].kind").
Result<ClassicContent> parseClassicContent(std::string_view json, const std::string& where);

// The family word and the number of an item name: "bell2" -> ("bell", 2). Number -1
// when the name does not end in digits.
struct ItemName {
  std::string family;
  int number = -1;
};
ItemName splitItemName(const std::string& name);

}  // namespace eq::classic
