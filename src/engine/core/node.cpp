// The tree and the lifecycle of nodes; node_transform.cpp has their geometry.
#include "engine/core/node.h"

#include <algorithm>

#include "engine/core/stage.h"
#include "engine/gfx/canvas.h"
#include "engine/gfx/graphic.h"

namespace tessory {
namespace {

// Moves the owning pointer out of the list and closes the gap, keeping the order of the rest. The
// item must be in the list, since the place found is used as it is.
template <class T>
std::unique_ptr<T> Take(std::vector<std::unique_ptr<T>>& list, const T& item) {
  const auto place = std::ranges::find(list, &item, &std::unique_ptr<T>::get);
  std::unique_ptr<T> taken = std::move(*place);
  list.erase(place);
  return taken;
}

}  // namespace

Node::Node(Stage& stage, Node* parent, std::string name, bool active)
    : stage_(stage),
      parent_(parent),
      name_(std::move(name)),
      activeSelf_(active),
      active_(active && (!parent || parent->active_)) {}

Node::~Node() = default;

Node& Node::AddChild(std::string name, bool active) {
  return *children_.emplace_back(std::make_unique<Node>(stage_, this, std::move(name), active));
}

Node* Node::Find(std::string_view name) const {
  for (const auto& child : children_) {
    if (child->name_ == name) return child.get();
    // A match deep below an early child wins over a later direct child.
    if (Node* found = child->Find(name)) return found;
  }
  return nullptr;
}

void Node::SetParent(Node& parent) {
  // Read before the move, because these values are worked out through the current parent.
  const Vec2 position = Position();
  const Vec2 scale = WorldScale();
  const float angle = Angle();
  MoveUnder(parent);
  SetPosition(position).SetWorldScale(scale).SetAngle(angle);
  RefreshActive();
}

void Node::SetParentKeepingLocal(Node& parent) {
  MoveUnder(parent);
  RefreshActive();
}

void Node::MoveUnder(Node& parent) {
  if (disposing_) return;
  // Under the same parent this just makes the node the last child.
  parent.children_.push_back(Take(parent_->children_, *this));
  parent_ = &parent;
}

void Node::SetSiblingIndex(size_t index) {
  if (disposing_) return;
  auto& siblings = parent_->children_;
  auto self = Take(siblings, *this);
  // The index counts without the node itself: moving A to 1 in A, B, C gives B, A, C. A larger
  // index means last.
  siblings.insert(siblings.begin() + std::min(index, siblings.size()), std::move(self));
}

void Node::SetActive(bool active) {
  activeSelf_ = active;
  RefreshActive();
}

void Node::SetHeld(bool held) {
  held_ = held;
  RefreshActive();
}

// The whole subtree takes its new state before any hook runs, and hooks may change the tree again.
void Node::RefreshActive() {
  // The stage's list serves as a stack. A hook that changes activity adds its entries behind ours
  // and trims them off again, and as the list may then reallocate, the loop goes by index.
  std::vector<Component*>& changed = stage_.changed_;
  const size_t first = changed.size();
  SpreadActive(changed);
  for (size_t i = first; i < changed.size(); ++i) changed[i]->Sync();
  changed.resize(first);
}

void Node::SpreadActive(std::vector<Component*>& changed) {
  const bool active = activeSelf_ && !held_ && !disposing_ && (!parent_ || parent_->active_);
  // The children depend on this node only through active_, so an unchanged node ends the walk.
  if (active == active_) return;
  active_ = active;
  for (const auto& component : components_) {
    if (!active) component->StopAllRoutines();
    changed.push_back(component.get());
  }
  for (const auto& child : children_) child->SpreadActive(changed);
}

void Node::Destroy() {
  if (disposing_) return;
  Dispose();
  stage_.destroyed_.push_back(Take(parent_->children_, *this));
}

void Node::Dispose() {
  disposing_ = true;
  // Turns the whole subtree inactive, so its OnDisable hooks run before the first OnDestroy here.
  RefreshActive();
  for (size_t i = 0; i < components_.size(); ++i) components_[i]->Dispose();
  while (!children_.empty()) {
    Node& child = *children_.back();
    // A child that is already on its way out is freed by the call that began that.
    if (child.disposing_) break;
    // Takes the child out of children_, which is what moves the loop on.
    child.Destroy();
  }
  Retire();
}

Node& Node::SetClipsChildren(bool clips) {
  clipsChildren_ = clips;
  return *this;
}

void Node::Attach(std::unique_ptr<Component> component, Passes passes) {
  Component& added = *components_.emplace_back(std::move(component));
  // The node and the visuals must be in place before Sync, as Awake may use both.
  added.node_ = this;
  RefreshVisuals();
  stage_.Enlist(added, passes);
  added.Sync();
}

void Node::Detach(Component& component) {
  // Kept by the stage instead of freed, since the component may be in the middle of its own
  // Destroy.
  stage_.destroyed_.push_back(Take(components_, component));
  RefreshVisuals();
}

void Node::RefreshVisuals() { visuals_ = {Get<Canvas>(), Get<CanvasGroup>(), Get<Graphic>()}; }

}  // namespace tessory
