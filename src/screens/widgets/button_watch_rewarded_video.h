#pragma once

#include <functional>
#include <string>

#include "engine/kit/kit.h"

namespace tessory {

// A watch-a-video button that is grey while no video is ready.
class ButtonWatchRewardedVideo final : public Component {
 public:
  explicit ButtonWatchRewardedVideo(kit::PushButton button) : button_(std::move(button)) {}

  // Checks at once and then every second, until it is stopped or the node is deactivated.
  void SetUpPolling(bool on);
  void SetActiveButtonWatchReward(bool available);

  // Bind the click here, and reach the label for its text and size.
  const kit::PushButton& button() const { return button_; }

  // Told each flip of the state, just before it shows.
  std::function<void(bool)> onActiveStateChanged;

 private:
  Routine Poll();

  kit::PushButton button_;
  RoutineHandle poll_;
};

// A green button with the video icon, which declines aloud while it is grey.
ButtonWatchRewardedVideo& AddButtonWatchRewardedVideo(Node& parent, std::string text,
                                                      const kit::Box& box);

}  // namespace tessory
