#pragma once
// `Data`: the saving game's store. One per loaded movie (it lives in the movie's
// context, never in statics), made by the game clip. Every field has a save-record key
// of the same name except the engine's own (`stageIns`, `gsound`, `volumse`,
// `bgsoundon`); `currentlabel` and `backlabel` are kept under "labelname" and
// "backlabelname". Families are reached by the name formed at run time ("t5", "door8").
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/base/value.h"
#include "platform/display/clip.h"
#include "platform/movie/movie_context.h"
#include "platform/sound/mixer.h"

namespace eq::saving {

inline constexpr int kItemFlagCount = 100;  // t1..t100, h1..h100
inline constexpr int kDoorCount = 30;
inline constexpr int kClueCount = 20;       // seen_c1.., code_c1..
inline constexpr int kPuzzleCount = 10;     // puzzle_solve1..
inline constexpr int kNumArrayCount = 20;   // Num_arr1..
inline constexpr int kNumArrayLength = 34;
inline constexpr int kStackCount = 13;
inline constexpr std::int32_t kMaxTimeCount = 2147483647;
// The stack sizes; the counters are the same names followed by "count". No "null".
inline constexpr std::array<const char*, kStackCount> kStackNames = {
    "bull", "cull", "dull", "eull", "full", "gull", "hull", "iull", "jull", "kull", "lull", "mull", "oull"};
inline constexpr const char* kFirstScene = "main1";

class Data final : public ContextStore {
 public:
  Data() { resets(); }

  // --- engine fields (no record key) ---
  WeakRef<Clip> stageIns;  // the game clip, whose input the switches below turn off and on
  ChannelId gsound = 0;    // the running background music
  double volumse = 1;      // volume of effect sounds
  bool bgsoundon = false;  // sound on: effects play only while true

  // --- recorded fields ---
  std::int32_t timeCount = 0;
  std::string currentlabel = kFirstScene;  // "labelname"
  std::string backlabel = kFirstScene;     // "backlabelname"
  Value::List bgpush_arr;                  // visited main scenes for the map; "" first
  std::array<bool, kItemFlagCount + 1> t{}, h{};  // [0] unused
  std::array<bool, kDoorCount + 1> door{};
  std::array<bool, kClueCount + 1> seen_c{}, code_c{};
  std::array<double, kStackCount> stackSize{};  // by kStackNames
  std::array<double, kStackCount> counter{};    // "bullcount", ...
  Value::List bug_arr, coin_arr;
  std::array<bool, kPuzzleCount + 1> puzzle_solve{};
  std::array<Value::List, kNumArrayCount + 1> Num_arr;
  bool rech_zoom = false;

  // Back to the defaults; `lull` and `mull` keep their values, and `stageIns` and `gsound`
  // are left alone. The record is not touched.
  void resets();
  // The game clip stops taking pointer input, itself and everything inside it / takes it
  // again. They do not count: one enabletrue undoes any number of enablefalse.
  void enablefalse();
  void enabletrue();

  // Boolean fields by name ("t5", "h29", "door3", "seen_c1", "code_c7", "puzzle_solve2",
  // "rech_zoom"); null for any other name.
  bool* flagField(std::string_view name);
  const bool* flagField(std::string_view name) const;
  // Number fields by name: the stack sizes and counters ("bull", "bullcount"); null otherwise.
  double* numberField(std::string_view name);
  const double* numberField(std::string_view name) const;
  // Reading an unknown flag is a content error: logged, false.
  bool flag(std::string_view name) const;
  // Sets a flag; false (and logged) when there is no such flag.
  bool setFlag(std::string_view name, bool value = true);

  // The default content of a Num_arr: "" followed by 33 ones.
  static Value::List defaultNumArray();

  // ContextStore: every field by name, and a JSON dump.
  bool readField(const std::string& name, Value& out) const override;
  std::string dumpJson() const override;
};

// The number N of a name made of `prefix` and N in 1..max ("t12" -> 12); 0 otherwise.
int familyNumber(std::string_view name, std::string_view prefix, int max);

// The store of the saving game an object belongs to; null outside one.
Data* dataOf(const DisplayObject& object);

}  // namespace eq::saving
