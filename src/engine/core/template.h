#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/node.h"

namespace tessory {

// A recipe for a scene object, to make copies of. Copies of a Template compare equal, so pools can
// be keyed by it; a default-made one is null.
class Template {
 public:
  using Builder = std::function<void(Node&)>;

  Template() = default;
  Template(std::string name, Builder build);
  // Built in this order. A large scene is made of parts so that it can be built a part at a time.
  Template(std::string name, std::vector<Builder> parts);

  // The copy is built whole before any of its components wakes.
  Node& Instantiate(Node& parent, bool active = true) const;

  // For building a copy a part at a time: an inactive, empty copy, then each part into it.
  Node& AddEmpty(Node& parent) const;
  size_t PartCount() const { return recipe_->parts.size(); }
  void BuildPart(size_t part, Node& copy) const { recipe_->parts[part](copy); }

  explicit operator bool() const { return recipe_ != nullptr; }
  bool operator==(const Template&) const = default;

 private:
  struct Recipe {
    std::string name;
    std::vector<Builder> parts;
  };

  std::shared_ptr<const Recipe> recipe_;
};

}  // namespace tessory
