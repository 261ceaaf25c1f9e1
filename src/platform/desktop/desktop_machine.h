#pragma once

#include <string>

#include "platform/desktop/desktop_system.h"
#include "platform/desktop/open_al_audio.h"
#include "platform/desktop/window.h"
#include "platform/http.h"
#include "platform/machine.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"
#include "platform/storage/settings.h"
#include "platform/time/clock.h"

namespace tessory::platform {

struct DesktopMachineOptions {
  // Left empty, the XDG data folder.
  std::string dataFolder;
  std::string configFile;
  WindowOptions window;
};

// The player's own computer. Whatever can refuse to start does so before the window opens.
struct DesktopMachine {
  explicit DesktopMachine(const DesktopMachineOptions& options);

  Machine AsMachine() { return {clock, prefs, files, settings, audio, system, http}; }

  Settings settings;
  Files files;
  Preferences prefs;
  Window window;
  SystemClock clock;
  OpenAlAudio audio;
  DesktopSystem system;
  Http http;
};

}  // namespace tessory::platform
