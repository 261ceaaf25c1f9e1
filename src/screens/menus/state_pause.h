#pragma once

#include <memory>
#include <string_view>

#include "foundation/game_types.h"
#include "screens/game_state.h"

namespace tessory {

struct PauseView;

// The screen "Pause": the switches, and the ways back to the game, to a new one and Home.
class StatePause final : public Screen<StatePause> {
 public:
  explicit StatePause(const PauseView& view);
  ~StatePause() override;

  void OnEnter(bool isAnim) override;
  void OnExit(bool isAnim) override;
  // Makes the coming exit silent. It does not start the exit.
  void OnExit() { canPlaySound = false; }
  void OnKeyBack() override { OnHomeClicked(); }
  void UpdateTheme() override;

  void OnResumeClicked();
  void OnHomeClicked();
  void OnReplayClicked();
  void OnTutorialClicked();
  void OnChooseModeClicked();
  void OnVibrateButtonClicked();
  void OnSkinLetterClicked();
  void OnSkinNumberClicked();

  // For developers: logs where the scene's running tweens are.
  static void FindAndLogPlayingAnimtion();

 private:
  void PlayAnimIn() override { SlideIn(); }
  void PlayAnimOut() override;
  void InstantEnter() override { ShowAtOnce(); }
  // `afterOut` runs once the panel has slid away.
  void LeaveFor(std::string_view screen, Action afterOut = {});
  void ReplayFromStart();
  // Offers an interstitial, and leaves silently whatever comes of it.
  void LeaveAfterAd(std::string placement, Action leave);
  void SwitchLook(Mode mode, int topValue);

  std::unique_ptr<const PauseView> view_;
};

// Adds the pause screen, the mode choice and the settings.
void AddMenus(Node& scene);

}  // namespace tessory
