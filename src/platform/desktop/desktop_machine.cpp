/*
 * Builds the parts from the options in the order the struct declares them: `files` must exist
 * before `prefs` asks it for a path, and `window` before `system` refers to it.
 */
#include "platform/desktop/desktop_machine.h"

namespace tessory::platform {

DesktopMachine::DesktopMachine(const DesktopMachineOptions& options)
    : settings(options.configFile),
      files(options.dataFolder),
      prefs(files.DataPath(kPreferencesFile)),
      window(options.window),
      system(window) {}

}  // namespace tessory::platform
