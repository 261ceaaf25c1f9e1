#pragma once

namespace tessory::sdk {

struct Services;

// The dependency check, sign-in and push messaging, with ids made on the device.
void InstallLocalCloud(Services& services);

}  // namespace tessory::sdk
