#pragma once
// What one look at the app shows: the driver's `dump` (every object of the stage, one
// JSON object a line) and `dump-store` (the running movie's store), read into plain data.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace eq::monkey {

struct Box {
  double x = 0, y = 0, w = 0, h = 0;
  double cx() const { return x + w / 2; }
  double cy() const { return y + h / 2; }
};

struct Entry {
  std::string path, name, cls;
  int frame = 0, frames = 0;  // 0 for objects that are not clips
  std::string label;
  bool visible = false, enabled = false;
  std::optional<Box> bounds;
};

struct Snapshot {
  std::vector<Entry> entries;  // depth first, back to front, as `dump` prints them
  nlohmann::json store;        // the running movie's store (an object)
  std::map<std::string, size_t> byPath;

  const Entry* at(const std::string& path) const;
  // The entries inside `path` (not itself), at any depth.
  std::vector<const Entry*> inside(const std::string& path) const;
  // The entries right inside `path`.
  std::vector<const Entry*> childrenOf(const std::string& path) const;
  // The first entry of class `cls` inside `path` (or anywhere, for "").
  const Entry* firstOfClass(const std::string& cls, const std::string& path = "") const;
};

// Reads a dump's lines and a store's line; the error says what was wrong.
std::optional<Snapshot> readSnapshot(const std::vector<std::string>& dumpLines, const std::vector<std::string>& storeLines,
                                     std::string& error);

// "gameMc.m1" -> "gameMc"; "" for a top-level path.
std::string parentPath(const std::string& path);

}  // namespace eq::monkey
