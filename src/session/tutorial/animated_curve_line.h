#pragma once

#include "session/tutorial/board_pointer.h"

namespace tessory {

// The dotted curve that the tutorial's hand follows. It turns without end, so its dots march.
class AnimatedCurveLine final : public BoardPointer<AnimatedCurveLine> {
 public:
  using BoardPointer::BoardPointer;

  void OnEnable() override;
  void Update() override;
  void SetOffset(float offset);

  // These do nothing while no line is on the board.
  static void FadeInLine();
  static void FadeOutLine();
  static void HideLine();

  bool clockwise = true;
};

}  // namespace tessory
