#pragma once

#include "session/tutorial/board_pointer.h"

namespace tessory {

// Marks the cell that the tutorial wants a block in.
class AnimatedSquare final : public BoardPointer<AnimatedSquare> {
 public:
  using BoardPointer::BoardPointer;

  void OnEnable() override;
  void SetOffset(float offset);

  // These do nothing while no marker is on the board.
  static void FadeInLine();
  static void FadeOutLine();
  static void HideLine();

 private:
  Routine PlayAnim(float delay);
};

}  // namespace tessory
