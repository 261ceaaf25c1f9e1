#pragma once

#include <memory>

#include "screens/game_state.h"

namespace tessory {

struct EndView;

// The screen "End": records the game's result, counts it up, and offers replay, Home and sharing.
class StateEnd final : public Screen<StateEnd> {
 public:
  explicit StateEnd(const EndView& view);
  ~StateEnd() override;

  void Awake() override;
  void OnEnter(bool isAnim) override;
  void UpdateTheme() override;

  void OnReplayClicked();
  void OnHomeClicked();
  void Share();
  void OnLeaderBoardClicked();
  void OnRatingClicked();
  void Restart();

  // The picture of this game over has been saved already.
  bool JustPressShareScreenShot = false;
  // It is being written: a second tap meanwhile is ignored rather than writing it again.
  bool isSavingShareScreenShot = false;

 private:
  void PlayAnimIn() override;
  void PlayAnimOut() override;

  static void RecordResult();
  void ShowResult();
  void UpdateLines();
  void UpdateUIBlockMax(int value);
  void PlayAnimLight();
  void StopAnimLight();
  Routine IncreaseScore();
  void ChooseStartPoint();
  void ReplayFromFirstPoint();

  std::unique_ptr<const EndView> view_;
};

}  // namespace tessory
