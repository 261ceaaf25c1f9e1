/*
 * Makes copies of a scene object by running a shared list of builders on a new node.
 */
#include "engine/core/template.h"

namespace tessory {

Template::Template(std::string name, Builder build)
    : Template(std::move(name), std::vector<Builder>{std::move(build)}) {}

// Equality compares the pointer to this recipe, so two templates made separately from the same
// parts differ.
Template::Template(std::string name, std::vector<Builder> parts)
    : recipe_(std::make_shared<Recipe>(Recipe{std::move(name), std::move(parts)})) {}

Node& Template::Instantiate(Node& parent, bool active) const {
  Node& copy = AddEmpty(parent);
  for (const Builder& part : recipe_->parts) part(copy);
  copy.SetActive(active);
  return copy;
}

Node& Template::AddEmpty(Node& parent) const { return parent.AddChild(recipe_->name, false); }

}  // namespace tessory
