#pragma once

#include <string_view>

#include "foundation/core/singleton.h"

namespace tessory {

class Text;

namespace MaroviLibs {

// The busy overlay: a spinner and a status that block the screen, never for good.
class RestorePanel final : public SceneSingleton<RestorePanel> {
 public:
  struct View {
    Handle<Node> overlayObject;
    Handle<Node> imgLoading;
    Handle<Text> txtRestoreStatus;
  };

  explicit RestorePanel(View view) : view_(std::move(view)) {}

  void Show(std::string_view message);
  // Shows the status for a moment first.
  void Hide(std::string_view status);
  void InstantHide();
  void UpdateStatus(std::string_view status);
  bool IsActive() const { return view_.overlayObject->IsActiveSelf(); }
  // Up and still waiting.
  bool IsStarted() const { return isStarted_; }

  void Update() override;

 private:
  Routine HideSoon();

  View view_;
  int framesShown_ = 0;
  bool isStarted_ = false;
};

}  // namespace MaroviLibs

using MaroviLibs::RestorePanel;

void AddRestorePanel(Node& scene);

}  // namespace tessory
