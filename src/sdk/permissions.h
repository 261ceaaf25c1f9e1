#pragma once

namespace tessory::sdk {

enum class Permission { Tracking, Notifications };
// Stored as its number.
enum class Authorization { NOT_DETERMINED = 0, RESTRICTED = 1, DENIED = 2, AUTHORIZED = 3 };

// What the system lets the game do.
class Permissions {
 public:
  virtual ~Permissions() = default;
  virtual Authorization StatusOf(Permission permission) const = 0;
  // Asks the player unless that is settled. The game loses focus until the answer is given.
  virtual void Request(Permission permission) = 0;
};

}  // namespace tessory::sdk
