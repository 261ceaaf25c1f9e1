/*
 * Builds the launch scene: audio first, then the restore panel and the online services, and last
 * the loader, which gets the main scene's template.
 */
#include "app/scenes.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/ui/restore_panel.h"
#include "services/online_services.h"
#include "session/load_scene.h"

namespace tessory {

Template LaunchScene() {
  return {"Launch", [](Node& scene) {
            scene.AddChild("AudioManager").Add<AudioManager>();
            AddRestorePanel(scene);
            AddOnlineServices(scene);
            AddLoadScene(scene, MainScene());
          }};
}

}  // namespace tessory
