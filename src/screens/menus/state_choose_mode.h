#pragma once

#include <memory>

#include "foundation/game_types.h"
#include "screens/game_state.h"

namespace tessory {

struct ChooseModeView;

// The screen "ChooseMode": changes the mode from within a game.
class StateChooseMode final : public Screen<StateChooseMode> {
 public:
  explicit StateChooseMode(const ChooseModeView& view);
  ~StateChooseMode() override;

  void OnEnter(bool isAnim) override;
  void OnExit(bool isAnim) override;
  void ChooseModeClassic() { Choose(Mode::Classic); }
  void ChooseModeEndless() { Choose(Mode::Endless); }
  // Back to the screen that opened it.
  void OnCloseClicked();
  void UpdateUISelectedMode(Mode mode, bool animate);

 private:
  void PlayAnimIn() override { SlideIn(); }
  void PlayAnimOut() override { SlideOut(); }
  void Choose(Mode mode);
  Routine OnChooseMode(Mode mode);

  std::unique_ptr<const ChooseModeView> view_;
  Mode currentIndex_ = Mode::Classic;
  bool didChooseMode_ = false;
  bool openedFromPause_ = false;
};

}  // namespace tessory
