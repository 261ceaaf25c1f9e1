#pragma once

#include <memory>

#include "screens/game_state.h"

namespace tessory {

class Block;
struct ComplimentView;

// The screen "Compliment", which praises a milestone and leads on to its reward. The board sets the
// fields at the end before it opens the screen.
class Compliment final : public Screen<Compliment> {
 public:
  explicit Compliment(const ComplimentView& view);
  ~Compliment() override;

  void OnEnter(bool isAnim) override;
  void UpdateTheme() override;
  void OnButtonNextClicked();

  // Where the praised block stands, and a goal block flies to.
  Node& PanelBlock() const;
  void UpdatePanelBlockPositionWhenReachMaxBlock();
  void PlayParticleFireWork();

  // With none of these it is an ordinary milestone.
  bool isComplimentFirstZ = false;
  bool isCompliment5xBlockMax = false;
  bool isComplimentFirstUnlimitNumber = false;
  // The goal block that was just made. It flies to its holder when the screen closes.
  Handle<Block> blockZ;
  // Runs once, when the player is back in the game.
  Action callbackAfterCompliment;

 private:
  void PlayAnimIn() override;
  void PlayAnimOut() override;
  bool ShowsRecords() const { return isComplimentFirstZ || isCompliment5xBlockMax; }
  bool IsForGoalBlock() const { return ShowsRecords() || isComplimentFirstUnlimitNumber; }
  void Open(bool isAnim);
  void InitUI();
  void Celebrate();
  void ShowBestTimes();
  void ShowGoalBlockCounts();
  Routine Close();
  void FadeAway();
  void SendGoalBlockToHolder();
  void Hide();

  std::unique_ptr<const ComplimentView> view_;
};

// Adds the compliment with all that follows it, the message popup and the ad break.
void AddComplimentRoad(Node& scene);

}  // namespace tessory
