#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/node.h"

namespace tessory {

// A recipe for a scene object, to make copies of. Copies of a Template compare equal, so pools can
// be keyed by it; a default-made one is null.
class Template {
 public:
  using Builder = std::function<void(Node&)>;

  Template() = default;
  Template(std::string name, Builder build);

  // The copy is built whole before any of its components wakes.
  Node& Instantiate(Node& parent, bool active = true) const;

  explicit operator bool() const { return recipe_ != nullptr; }
  bool operator==(const Template&) const = default;

 private:
  struct Recipe {
    std::string name;
    Builder build;
  };

  std::shared_ptr<const Recipe> recipe_;
};

}  // namespace tessory
