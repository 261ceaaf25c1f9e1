#pragma once

#include <map>
#include <string>

#include "engine/tween/tween.h"

namespace tessory {

// Small named animations, of which one plays at a time. A layout defines them; behaviour plays
// them.
class Animator final : public Component {
 public:
  // `make` poses the objects for the first frame and returns the tween or sequence.
  void Define(std::string name, std::function<Tween()> make) {
    states_[std::move(name)] = std::move(make);
  }
  // From the start. An unknown name plays nothing.
  Tween Play(std::string_view name);
  void Stop() { playing_.Kill(); }

 private:
  std::map<std::string, std::function<Tween()>, std::less<>> states_;
  Tween playing_;
};

}  // namespace tessory
