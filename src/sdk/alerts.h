#pragma once

#include <string>

namespace tessory::sdk {

// The system's own message box. The game loses focus and pauses while it is up.
class Alerts {
 public:
  virtual ~Alerts() = default;
  virtual void Show(std::string title, std::string message, std::string button) = 0;
};

}  // namespace tessory::sdk
