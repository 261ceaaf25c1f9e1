/*
 * Wires the virtual device in member order: the scratch folder, made only when no data folder is
 * given, decides where `files` looks, and `files` then gives `prefs` its path.
 */
#include "platform/virtual/virtual_machine.h"

namespace tessory::platform {

VirtualMachine::VirtualMachine(const VirtualMachineOptions& options)
    : scratch_(options.dataFolder.empty() ? std::make_unique<TemporaryFolder>() : nullptr),
      settings(options.configFile),
      files(scratch_ ? scratch_->Path() : options.dataFolder),
      prefs(files.DataPath(kPreferencesFile)),
      clock(options.now) {}

void VirtualMachine::Forget() {
  audio.Forget();
  system.links.clear();
  system.haptics.clear();
}

}  // namespace tessory::platform
