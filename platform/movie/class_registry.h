#pragma once
// Maps class names in movie files to C++ clip classes. Each game module fills a
// registry of its own; the launcher knows games only as movie files and module names.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/clip.h"

namespace eq {

using ClipFactory = std::function<std::unique_ptr<Clip>(const ClipInit&)>;

class ClassRegistry {
 public:
  void add(const std::string& className, ClipFactory factory) { factories_[className] = std::move(factory); }
  template <typename T>
  void add(const std::string& className) {
    add(className, [](const ClipInit& init) { return std::make_unique<T>(init); });
  }
  const ClipFactory* find(const std::string& className) const {
    auto it = factories_.find(className);
    return it == factories_.end() ? nullptr : &it->second;
  }
  bool has(const std::string& className) const { return factories_.count(className) != 0; }
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (const auto& [name, f] : factories_) out.push_back(name);
    return out;
  }

 private:
  std::map<std::string, ClipFactory> factories_;
};

// Module name -> the function that registers its classes.
class ModuleRegistry {
 public:
  using Registrar = std::function<void(ClassRegistry&)>;
  void add(const std::string& module, Registrar registrar) { modules_[module] = std::move(registrar); }
  bool has(const std::string& module) const { return modules_.count(module) != 0; }
  // The classes of one module; an unknown or empty module gives an empty registry.
  std::shared_ptr<const ClassRegistry> classesOf(const std::string& module) const {
    auto out = std::make_shared<ClassRegistry>();
    auto it = modules_.find(module);
    if (it != modules_.end()) it->second(*out);
    return out;
  }

 private:
  std::map<std::string, Registrar> modules_;
};

}  // namespace eq
