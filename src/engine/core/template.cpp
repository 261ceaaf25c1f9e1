#include "engine/core/template.h"

namespace tessory {

Template::Template(std::string name, Builder build)
    : recipe_(std::make_shared<Recipe>(Recipe{std::move(name), std::move(build)})) {}

Node& Template::Instantiate(Node& parent, bool active) const {
  Node& copy = parent.AddChild(recipe_->name, false);
  recipe_->build(copy);
  copy.SetActive(active);
  return copy;
}

}  // namespace tessory
