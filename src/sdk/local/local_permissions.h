#pragma once

#include "sdk/permissions.h"

namespace tessory::sdk {

// Asks in the window and remembers the answer.
class LocalPermissions final : public Permissions {
 public:
  Authorization StatusOf(Permission permission) const override;
  void Request(Permission permission) override;
};

}  // namespace tessory::sdk
