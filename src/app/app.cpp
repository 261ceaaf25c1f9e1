/*
 * Sets up a run in order: the runtime first, then the theme, services, hooks and cheats, and the
 * scene last, so that it starts with them in place.
 */
#include "app/app.h"

#include "app/scenes.h"
#include "app/wiring.h"
#include "foundation/dev/cheat_manager.h"
#include "foundation/ui/game_theme.h"
#include "platform/http.h"
#include "sdk/local/local_services.h"

namespace tessory {

App::App(platform::Machine machine, RuntimeOptions options, const Template& scene)
    : runtime_(machine, std::move(options)) {
  InstallGameTheme();
  sdk::InstallLocalServices();
  ConnectHooks();
  CheatManager::ApplyGoal();
  (scene ? scene : LaunchScene()).Instantiate(runtime_.Game().Root());
}

// The requests' callbacks belong to this run.
App::~App() { runtime_.machine().http.CancelAll(); }

// Enters the runtime as an input event, through Receive.
void App::Quit() { runtime_.Receive({.kind = platform::InputEvent::Kind::Quit}); }

}  // namespace tessory
