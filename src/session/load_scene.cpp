/*
 * Carries the game from launch to the main scene. Stored data and sounds are made ready first;
 * then one coroutine loads the scene, waits for consent and remote values, lets the scene in and
 * fades this screen away. The steps depend on their order: prefetching needs the loaded scene, and
 * the fade needs it active.
 */
#include "session/load_scene.h"

#include <charconv>

#include "engine/core/scene_load.h"
#include "engine/timing/time.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/constant.h"
#include "screens/prefetch_plan.h"
#include "services/analytics/game_event_log.h"
#include "services/consent/ump_manager.h"
#include "services/remote/firebase_remote_config_mgr.h"
#include "session/record_migration.h"

namespace tessory {
namespace {

constexpr float kShortestLoad = 1;
// The wait for the services that follows it.
constexpr float kShortestWait = 2;
constexpr float kLongestWait = 4;
constexpr float kFadeSeconds = 1;

}  // namespace

void LoadScene::Awake() {
  AudioManager::Init(Constant::SOUNDS);
  PreProcessOldData();
}

void LoadScene::Start() {
  GameEventLog::Init();
  StartRoutine(LoadingScreen());
}

Routine LoadScene::LoadingScreen() {
  SceneLoad& load = SceneLoad::Begin(stage(), main_);
  // Both must hold: the shortest time has passed and the scene is ready to activate.
  for (float t = kShortestLoad; t > 0 || load.Progress() < SceneLoad::kReady;
       t -= Time::SmoothDelta()) {
    co_await NextFrame();
  }
  PrefetchFirstScreens(*load.Scene());
  co_await WaitForServices();
  load.AllowActivation();
  // The first screen enters as the bar fills, and drops any switch asked meanwhile: touches must
  // not pass before it is in.
  while (load.Progress() < 1) co_await NextFrame();
  co_await view_.anim->Play(kLaunchFadeOut);
  co_await PlayAnimFadeOut();
}

Routine LoadScene::WaitForServices() {
  for (float t = 0;;) {
    co_await EndOfFrame();
    t += Time::SmoothDelta();
    // Consent has no time limit: while it is pending, `continue` skips the checks below.
    if (UmpManager::I().WaitForConsent()) {
      co_await EndOfFrame();
      continue;
    }
    // Values ready at 0.5 s end the wait just after 2 s; if they never come, it ends after 4.
    if (t > kLongestWait ||
        (t > kShortestWait && FirebaseRemoteConfigMgr::Values().isRemoteConfigInitialized))
      co_return;
  }
}

Routine LoadScene::PlayAnimFadeOut() {
  view_.canvasGroup->blocksRaycasts = false;
  co_await Fade(view_.canvasGroup, 0, kFadeSeconds);
  node().Destroy();
}

// "14.5.1" gives 14 * 1000 + 5 * 100 + 1 * 10 = 14510 and passes; "14.4.9" gives 14490 and does
// not. An empty or non-numeric part gives false.
bool LoadScene::ConditionToShowAskingATT(std::string_view version) {
  constexpr int kFirstAskingVersion = 14500;
  std::string_view rest = version.substr(0, version.find(' '));
  int64_t sum = 0;
  for (int weight = 1000;; weight = std::max(weight / 10, 10)) {
    const std::string_view part = rest.substr(0, rest.find('.'));
    int number = 0;
    const auto [end, error] = std::from_chars(part.begin(), part.end(), number);
    if (error != std::errc() || end != part.end()) return false;
    sum += int64_t{number} * weight;
    if (part.size() == rest.size()) return sum >= kFirstAskingVersion;
    rest.remove_prefix(part.size() + 1);
  }
}

void AddLoadScene(Node& scene, Template main) {
  Node& node = scene.AddChild("LoadScene");
  node.Add<LoadScene>(BuildLaunchView(node), std::move(main));
}

}  // namespace tessory
