/*
 * Keeps one table of scene names and build functions. Both the list of names and the lookup walk
 * it, so an entry added there shows up in both. The lookup wraps the build function in a template
 * that sets up audio first.
 */
#include "scenes/developer_scenes.h"

#include "foundation/audio/audio_manager.h"
#include "foundation/constant.h"

namespace tessory {
namespace {

struct Entry {
  const char* name;
  void (*build)(Node&);
};

constexpr Entry kScenes[] = {
    {"DemoLogin", BuildDemoLoginScene},           {"Cloner", BuildClonerScene},
    {"DailyGoals", BuildDailyGoalsScene},         {"PrefsEditor", BuildPrefsEditorScene},
    {"TouchEffects", BuildTouchEffectsScene},     {"Kit", BuildKitScene},
    {"Promotions", BuildPromotionsScene},         {"TestRandom", BuildTestRandomScene},
    {"TrackingPrompt", BuildTrackingPromptScene},
};

}  // namespace

std::vector<std::string> DeveloperSceneNames() {
  std::vector<std::string> names;
  for (const Entry& entry : kScenes) names.emplace_back(entry.name);
  return names;
}

Template FindDeveloperScene(std::string_view name) {
  for (const Entry& entry : kScenes) {
    // The match is exact, including case: "kit" does not find "Kit".
    if (entry.name != name) continue;
    return {entry.name, [build = entry.build](Node& scene) {
              scene.AddChild("AudioManager").Add<AudioManager>();
              // Runs before the scene is built, so the sounds are set up by then.
              AudioManager::Init(Constant::SOUNDS);
              build(scene);
            }};
  }
  return {};
}

}  // namespace tessory
