#pragma once

#include <string_view>

#include "engine/core/template.h"
#include "foundation/core/singleton.h"
#include "session/launch_view.h"

namespace tessory {

// The launch screen: it readies the record and the sounds, lets the main scene in once consent and
// remote configuration allow, fades out and destroys itself.
class LoadScene final : public SceneSingleton<LoadScene> {
 public:
  LoadScene(LaunchView view, Template main) : view_(std::move(view)), main_(std::move(main)) {}

  // Whether a system of that version, such as "14.5.1", asks for tracking permission.
  static bool ConditionToShowAskingATT(std::string_view version);

  void Awake() override;
  void Start() override;

 private:
  Routine LoadingScreen();
  static Routine WaitForServices();
  Routine PlayAnimFadeOut();

  LaunchView view_;
  Template main_;
};

void AddLoadScene(Node& scene, Template main);

}  // namespace tessory
