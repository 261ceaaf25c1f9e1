#pragma once

#include "engine/kit/kit.h"

namespace tessory {

// A bar that fills from 0 to 1, at once or smoothly.
class GoalProgressbar final : public Component {
 public:
  explicit GoalProgressbar(kit::Bar bar) : bar_(std::move(bar)) {}

  void SetProgressbar(float value, bool anim = false, float delay = 0) {
    SetProgressbarWithCallback(value, anim, 0.3f, delay, {});
  }
  void SetProgressbarWithCallback(float value, bool anim, float duration, float delay,
                                  Action callback);
  void SetColor(Color color) { bar_.fill->SetColor(color); }
  // The text on the bar.
  Text& Label() const { return *bar_.text; }

 private:
  kit::Bar bar_;
};

// Empty to begin with.
GoalProgressbar& AddGoalProgressbar(Node& parent, const kit::Box& box);

}  // namespace tessory
