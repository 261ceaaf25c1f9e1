#pragma once

namespace tessory::sdk {

// Fills the run's Services with the implementations that work on this one device.
void InstallLocalServices();

}  // namespace tessory::sdk
