// Explains the system's tracking prompt before it appears, then starts the game.
#include "app/scenes.h"
#include "art/icons.h"
#include "engine/core/scene_load.h"
#include "engine/kit/kit.h"
#include "engine/timing/time.h"
#include "scenes/developer_scenes.h"
#include "sdk/permissions.h"
#include "sdk/services.h"
#include "services/analytics/tracking_manager.h"

namespace tessory {
namespace {

constexpr char kShowATTKey[] = "ShowATT";
// A value of 1 makes the next gain of focus report the tracking status once.
constexpr char ClickedATTSettingKey[] = "ClickedATTSettingKey";
constexpr float kBackgroundDelay = 0.3f;
// Seconds that the load lasts at the least, however fast the scene is ready.
constexpr float kShortestLoad = 1;

sdk::Permissions& Permissions() { return *PerRun<sdk::Services>().permissions; }
sdk::Authorization TrackingStatus() { return Permissions().StatusOf(sdk::Permission::Tracking); }

// The handles that ATTController works with. The builder only lays the screen out; which part
// shows and what the buttons do is decided in Awake.
struct TrackingPromptView {
  Handle<Button> background;
  Handle<Node> popup;
  // The first part is for a player whom the system may still ask.
  Handle<Node> askingPart, notAskingPart;
  kit::PushButton allow, askNotToTrack, goToSetting, notNow;
};

// Both parts sit in the same place in the popup, with buttons at the same heights, so only one of
// them may be active at a time.
TrackingPromptView BuildTrackingPromptView(Node& screen) {
  TrackingPromptView view;
  kit::AddCanvas(screen, {});
  Node& backdrop = kit::AddBackdrop(screen).node();
  // The whole backdrop is a button, which starts the game once the popup is out of the way.
  view.background = backdrop.Add<Button>();
  kit::AddText(screen, "Tap to start", kit::Outlined(40));

  view.popup =
      kit::AddPanel(screen, {.title = "WELCOME", .closable = false}, {.size = {500, 600}}).root;
  kit::AddIcon(*view.popup, art::icons::heart, {0, 170}, 110);
  const auto addPart = [&](const char* words) -> Node& {
    Node& part = kit::AddBox(*view.popup, "Part");
    kit::AddText(part, words, kit::Wrapped(kit::Ink(26)), {{0, 25}, {410, 160}});
    return part;
  };
  const auto addButton = [](Node& part, const char* text, kit::Paint paint, float y) {
    return kit::AddButton(part, {.text = text, .paint = paint}, {{0, y}, {400, 76}});
  };
  using enum kit::Paint;
  view.askingPart = addPart(
      "Ads keep Tessory free. Next you will be asked whether they may suit "
      "your interests.");
  view.allow = addButton(*view.askingPart, "ALLOW", Green, -115);
  view.askNotToTrack = addButton(*view.askingPart, "ASK APP NOT TO TRACK", Wood, -205);
  view.notAskingPart = addPart("You have already chosen whether ads may suit your interests.");
  view.goToSetting = addButton(*view.notAskingPart, "GO TO SETTINGS", Blue, -115);
  view.notNow = addButton(*view.notAskingPart, "NOT NOW", Wood, -205);
  return view;
}

// Leads the player from the popup to the game. The routes are a refusal in the popup, a tap on the
// background after the system has been asked, and a return of focus with tracking authorized. They
// all meet in CallLoadMainScene, which lets just the first one through.
class ATTController final : public SceneSingleton<ATTController> {
 public:
  explicit ATTController(TrackingPromptView view) : view_(std::move(view)) {}

  void Awake() override {
    const bool mayAsk = TrackingStatus() == sdk::Authorization::NOT_DETERMINED;
    view_.askingPart->SetActive(mayAsk);
    view_.notAskingPart->SetActive(!mayAsk);
    // Until Allow turns it on, a tap beside the popup must not start the game.
    view_.background->SetInteractable(false);
    view_.background->OnClick("ATTController.OnBackgroundClicked", [this] { CallLoadMainScene(); });
    view_.allow->OnClick("ATTController.OnAllowclicked", [this] { StartRoutine(Allow()); });
    // This goes straight to the game and makes no request to the system.
    view_.askNotToTrack->OnClick("ATTController.OnAskAppNotToTrackClicked",
                                 [this] { CallLoadMainScene(); });
    view_.notNow->OnClick("ATTController.OnNotNowClicked", [this] { OnNotNowClicked(); });
    // This platform has no settings page to go to.
    view_.goToSetting->SetInteractable(false);
  }

  // If tracking is authorized when focus returns, the game starts without a further tap. Otherwise
  // the screen stays as it is.
  void OnApplicationFocus(bool hasFocus) override {
    if (!hasFocus) return;
    const bool allowed = TrackingStatus() == sdk::Authorization::AUTHORIZED;
    if (allowed) CallLoadMainScene();
    if (Prefs().GetInt(ClickedATTSettingKey) != 1) return;
    // Cleared as soon as it is seen, so that one visit to the settings is reported once and not at
    // every later focus.
    Prefs().SetInt(ClickedATTSettingKey, 0);
    TrackingManager::I().TrackEvent("ShowReaskATT", "allow", allowed ? "true" : "false");
  }

  static void SaveShowNativeATT() { Prefs().SetInt(kShowATTKey, 1); }
  static bool UsedToShowATTNative() { return Prefs().GetInt(kShowATTKey) == 1; }

 private:
  // Puts the popup away, asks the system, and after a short wait lets the background take taps.
  // The answer is not awaited here: OnApplicationFocus picks up a grant, and a player who refuses
  // goes on by tapping.
  Routine Allow() {
    view_.popup->SetActive(false);
    SaveShowNativeATT();
    Permissions().Request(sdk::Permission::Tracking);
    co_await RealSeconds(kBackgroundDelay);
    view_.background->SetInteractable(true);
  }

  void OnNotNowClicked() {
    TrackingManager::I().TrackEvent("NotNowATTClicked");
    CallLoadMainScene();
  }

  void CallLoadMainScene() {
    // A tap and a return of focus can both ask for the load. The flag is never reset, so a second
    // request does nothing.
    if (!std::exchange(didCallLoadMainScene_, true)) StartRoutine(LoadLaunchScene());
  }

  Routine LoadLaunchScene() {
    SceneLoad& load = SceneLoad::Begin(stage(), LaunchScene());
    // Waits for both the shortest time and the load: one that is ready after 0.4 s is still held
    // until about 1 s, and one that takes 3 s goes on as soon as it is ready.
    for (float t = kShortestLoad; t > 0 || load.Progress() < SceneLoad::kReady;
         t -= Time::SmoothDelta()) {
      co_await NextFrame();
    }
    load.AllowActivation();
    co_await NextFrame();
    // The controller sits on the screen's own node, so this takes the prompt away together with
    // it.
    node().Destroy();
  }

  TrackingPromptView view_;
  bool didCallLoadMainScene_ = false;
};

}  // namespace

void BuildTrackingPromptScene(Node& scene) {
  // The controller sends its events through TrackingManager::I(), so the manager is added first.
  scene.AddChild("TrackingManager").Add<TrackingManager>();
  Node& screen = scene.AddChild("ATTController");
  // The view is complete before the controller is constructed, because Awake uses its handles.
  screen.Add<ATTController>(BuildTrackingPromptView(screen));
}

}  // namespace tessory
