#include "engine/core/scene_load.h"

#include <algorithm>

#include "engine/core/stage.h"

namespace tessory {

SceneLoad& SceneLoad::Begin(Stage& stage, Template scene) {
  return stage.Root().AddChild("SceneLoad").Add<SceneLoad>(std::move(scene));
}

void SceneLoad::Update() {
  // Not in the very first frame, which should reach the screen as soon as it can.
  if (stage().clock().frame <= 1) return;
  if (!root_ || built_ < scene_.PartCount()) return BuildPart();
  if (!allowed_) return;
  if (!root_->IsActiveSelf()) HoldTopNodes();
  if (woken_ < root_->Children().size()) return WakeSlice();
  // In a frame of their own, as the starts cost as much as the wake.
  stage().ReleaseStarts();
  progress_ = 1;
  SetEnabled(false);
}

void SceneLoad::BuildPart() {
  if (!root_) root_ = scene_.AddEmpty(stage().Root());
  const size_t parts = scene_.PartCount();
  if (built_ < parts) scene_.BuildPart(built_++, *root_);
  progress_ = parts == 0 ? kReady : kReady * static_cast<float>(built_) / static_cast<float>(parts);
}

// The root wakes with its own components, and its children stay asleep until their turn.
void SceneLoad::HoldTopNodes() {
  const auto& children = root_->Children();
  for (const auto& child : children) child->SetHeld(true);
  constexpr size_t kSlices = kWakeFrames - 1;
  wakePerFrame_ = std::max<size_t>(1, (children.size() + kSlices - 1) / kSlices);
  stage().HoldStarts(*root_);
  root_->SetActive(true);
}

void SceneLoad::WakeSlice() {
  const auto& children = root_->Children();
  const size_t end = std::min(children.size(), woken_ + wakePerFrame_);
  // By index: a waking component may add nodes to the root, which wake at once.
  for (; woken_ < end; ++woken_) children[woken_]->SetHeld(false);
}

}  // namespace tessory
