#pragma once

#include <memory>
#include <string>

#include "platform/http.h"
#include "platform/machine.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"
#include "platform/storage/settings.h"
#include "platform/time/clock.h"
#include "platform/virtual/recorded_audio.h"
#include "platform/virtual/recorded_system.h"

namespace tessory::platform {

struct VirtualMachineOptions {
  // Left empty, a temporary folder that ends with the machine.
  std::string dataFolder;
  std::string configFile;
  DateTime now{2026, 3, 10, 12, 0, 0};
};

// The device of the driver and the tests: real files, a manual clock, and nothing heard or opened.
class VirtualMachine {
 public:
  explicit VirtualMachine(const VirtualMachineOptions& options = {});

  // Drops the record of sounds, links and haptics, for a run of many hours.
  void Forget();

  Machine AsMachine() { return {clock, prefs, files, settings, audio, system, http}; }

 private:
  std::unique_ptr<TemporaryFolder> scratch_;  // First, because `files` lives in it.

 public:
  Settings settings;
  Files files;
  Preferences prefs;
  ManualClock clock;
  RecordedAudio audio;
  RecordedSystem system;
  Http http;
};

}  // namespace tessory::platform
