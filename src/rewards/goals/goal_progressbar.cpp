#include "rewards/goals/goal_progressbar.h"

#include "engine/tween/tween.h"

namespace tessory {

void GoalProgressbar::SetProgressbarWithCallback(float value, bool anim, float duration,
                                                 float delay, Action callback) {
  KillTweens(bar_.fill);
  if (anim) {
    Fill(bar_.fill, Clamp01(value), duration)
        .Ease(Ease::OutQuad)
        .Delay(delay)
        .OnComplete(std::move(callback));
    return;
  }
  bar_.fill->fillAmount = Clamp01(value);
  if (callback) callback();
}

GoalProgressbar& AddGoalProgressbar(Node& parent, const kit::Box& box) {
  const kit::Bar bar = kit::AddBar(parent, box);
  bar.fill->fillAmount = 0;
  return bar.root->Add<GoalProgressbar>(bar);
}

}  // namespace tessory
