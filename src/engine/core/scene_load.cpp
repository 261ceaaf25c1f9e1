#include "engine/core/scene_load.h"

#include "engine/core/stage.h"

namespace tessory {

SceneLoad& SceneLoad::Begin(Stage& stage, Template scene) {
  return stage.Root().AddChild("SceneLoad").Add<SceneLoad>(std::move(scene));
}

void SceneLoad::Update() {
  // Not in the very first frame, which should reach the screen as soon as it can.
  if (!root_ && stage().clock().frame > 1) {
    root_ = scene_.Instantiate(stage().Root(), false);
    progress_ = kReady;
  } else if (root_ && allowed_) {
    progress_ = 1;
    SetEnabled(false);
    root_->SetActive(true);
  }
}

}  // namespace tessory
