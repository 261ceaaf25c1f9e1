/*
 * Runs a frame over a tree of scene objects as a fixed series of passes. BeginFrame moves the
 * clock, Simulate runs fixed steps, updates, tweens, routines and late updates, and EndFrame frees
 * what was destroyed. StartNewcomers runs between them, as Run passes over a component that has
 * not started.
 */
#include "engine/core/stage.h"

#include "engine/tween/motion.h"

namespace tessory {

Stage::Stage(Vec2 screenPixels)
    : camera_(screenPixels),
      root_(std::make_unique<Node>(*this, nullptr, "Root", true)),
      tweener_(std::make_unique<Tweener>()) {}

Stage::~Stage() = default;

void Stage::BeginFrame(float seconds) {
  clock_.Advance(seconds);
  StartNewcomers();
}

void Stage::Simulate() {
  StartNewcomers();
  RunFixedSteps();
  Run(updates_, &Component::Update);
  StartNewcomers();
  tweener_->Update(clock_);
  scheduler_.RunFrame();
  StartNewcomers();
  Run(lateUpdates_, &Component::LateUpdate);
}

void Stage::EndFrame() {
  // The routines come first, so that one which still uses a destroyed object finds its memory
  // there.
  scheduler_.RunEndOfFrame();
  destroyed_.clear();
}

void Stage::Broadcast(const std::function<void(Component&)>& call) {
  // Gathered before the first call, as a call may change the tree. A listener destroyed meanwhile
  // leaves a null handle and is skipped.
  Pass listeners;
  root_->ForEach<Component>([&](Component& component) {
    if (component.awake_ && component.node().IsActive()) listeners.emplace_back(component);
  });
  for (const auto& listener : listeners) {
    if (listener) call(*listener);
  }
}

void Stage::Enlist(Component& component, Node::Passes passes) {
  if (passes.fixedUpdate) fixedUpdates_.emplace_back(component);
  if (passes.update) updates_.emplace_back(component);
  if (passes.lateUpdate) lateUpdates_.emplace_back(component);
}

void Stage::HoldStarts(Node& root) { startsHeldUnder_ = root; }

void Stage::ReleaseStarts() {
  startsHeldUnder_ = {};
  newcomers_.insert(newcomers_.begin(), heldNewcomers_.begin(), heldNewcomers_.end());
  heldNewcomers_.clear();
}

void Stage::StartNewcomers() {
  // By index, with the size read anew, so that newcomers added by a Start are handled in this same
  // pass.
  for (size_t i = 0; i < newcomers_.size(); ++i) {
    Component* component = newcomers_[i].Get();
    if (!component || !component->live_ || component->started_) continue;
    if (IsStartHeld(*component)) {
      heldNewcomers_.push_back(newcomers_[i]);
      continue;
    }
    component->started_ = true;
    component->Start();
  }
  newcomers_.clear();
}

bool Stage::IsStartHeld(const Component& component) const {
  if (!startsHeldUnder_) return false;
  for (const Node* node = &component.node(); node; node = node->Parent()) {
    if (node == startsHeldUnder_.Get()) return true;
  }
  return false;
}

void Stage::RunFixedSteps() {
  // The rest carries over: time worth 2.5 steps runs two and leaves half a step for the next
  // frame.
  for (unsteppedTime_ += clock_.delta; unsteppedTime_ >= StageClock::kFixedStep;
       unsteppedTime_ -= StageClock::kFixedStep) {
    Run(fixedUpdates_, &Component::FixedUpdate);
  }
}

void Stage::Run(Pass& pass, void (Component::*hook)()) {
  for (size_t i = 0; i < pass.size(); ++i) {
    Component* component = pass[i].Get();
    if (component && component->live_ && component->started_) (component->*hook)();
  }
  // Dead handles go only after the loop, which keeps its indices valid while hooks run.
  std::erase_if(pass, [](const Handle<Component>& component) { return !component; });
}

}  // namespace tessory
