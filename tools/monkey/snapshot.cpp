/*
 * Turns the driver's two dumps into a snapshot that can be searched by path or class. Each dump
 * line becomes an entry, kept in the dump's order, and byPath maps a path to its index there; the
 * store must be a single JSON object on one line. Input that fails these tests gives no snapshot
 * and a reason in `error`. The searches return pointers into `entries`, valid only while the
 * snapshot is neither changed nor destroyed.
 */
#include "tools/monkey/snapshot.h"

namespace eq::monkey {

using nlohmann::json;

std::string parentPath(const std::string& path) {
  // "gameMc.m1" gives "gameMc"; a path without a dot gives "", which is how childrenOf("") finds
  // the top level.
  size_t dot = path.rfind('.');
  return dot == std::string::npos ? "" : path.substr(0, dot);
}

const Entry* Snapshot::at(const std::string& path) const {
  auto it = byPath.find(path);
  return it == byPath.end() ? nullptr : &entries[it->second];
}

std::vector<const Entry*> Snapshot::inside(const std::string& path) const {
  std::vector<const Entry*> out;
  // The dot keeps "gameMc.m1" from taking in "gameMc.m10". An empty path matches every entry that
  // has one.
  std::string prefix = path.empty() ? "" : path + ".";
  for (const Entry& e : entries) {
    if (!e.path.empty() && e.path != path && e.path.compare(0, prefix.size(), prefix) == 0) out.push_back(&e);
  }
  return out;
}

std::vector<const Entry*> Snapshot::childrenOf(const std::string& path) const {
  std::vector<const Entry*> out;
  for (const Entry& e : entries) {
    if (!e.path.empty() && parentPath(e.path) == path) out.push_back(&e);
  }
  return out;
}

const Entry* Snapshot::firstOfClass(const std::string& cls, const std::string& path) const {
  for (const Entry* e : path.empty() ? inside("") : inside(path)) {
    if (e->cls == cls) return e;
  }
  return nullptr;
}

std::optional<Snapshot> readSnapshot(const std::vector<std::string>& dumpLines, const std::vector<std::string>& storeLines,
                                     std::string& error) {
  Snapshot s;
  for (const std::string& line : dumpLines) {
    json j = json::parse(line, nullptr, false);
    // On a non-const object [] adds a missing key as null, so an absent field fails its type test
    // here, and is_object() has to come first.
    if (!j.is_object() || !j["path"].is_string() || !j["class"].is_string() || !j["visible"].is_boolean()) {
      error = "a dump line is not an object as the driver documents: " + line.substr(0, 200);
      return std::nullopt;
    }
    Entry e;
    e.path = j["path"].get<std::string>();
    e.name = j.value("name", "");
    e.cls = j["class"].get<std::string>();
    if (j["frame"].is_number_integer()) e.frame = j["frame"].get<int>();
    if (j["frames"].is_number_integer()) e.frames = j["frames"].get<int>();
    if (j["label"].is_string()) e.label = j["label"].get<std::string>();
    e.visible = j["visible"].get<bool>();
    e.enabled = j.value("enabled", false);
    if (j["bounds"].is_array() && j["bounds"].size() == 4) {
      const json& b = j["bounds"];
      e.bounds = Box{b[0].get<double>(), b[1].get<double>(), b[2].get<double>(), b[3].get<double>()};
    }
    // Only named paths must be unique; entries with an empty path may repeat.
    if (s.byPath.count(e.path) && !e.path.empty()) {
      error = "two objects in the dump share the path '" + e.path + "'";
      return std::nullopt;
    }
    // The size before the push is the index this entry will get.
    s.byPath[e.path] = s.entries.size();
    s.entries.push_back(std::move(e));
  }
  if (storeLines.size() != 1) {
    error = "dump-store printed " + std::to_string(storeLines.size()) + " lines, not one";
    return std::nullopt;
  }
  s.store = json::parse(storeLines[0], nullptr, false);
  if (!s.store.is_object()) {
    error = "dump-store printed no JSON object: " + storeLines[0].substr(0, 200);
    return std::nullopt;
  }
  return s;
}

}  // namespace eq::monkey
