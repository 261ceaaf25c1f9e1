// Signs in and out with the social network and the game centre.
#include "engine/kit/kit.h"
#include "platform/log.h"
#include "scenes/developer_scenes.h"
#include "sdk/analytics.h"
#include "sdk/services.h"
#include "services/cloud/firebase_auth.h"
#include "services/cloud/firebase_manager.h"

namespace tessory {
namespace {

sdk::SocialNetwork& Social() { return *PerRun<sdk::Services>().socialNetwork; }

// Drives two services in turn: the social network hands out a token, and FirebaseAuth signs in
// with it. What the panel shows is read back from FirebaseAuth in Refresh, so a change of the
// sign-in must be followed by a call to it.
class DemoLogin final : public Component {
 public:
  void Awake() override {
    Node& panel =
        *kit::AddPanel(node(), {.title = "SIGN IN", .closable = false}, {.size = {500, 500}}).root;
    // Builds a button and binds it in one go. The handle is returned so that the caller can keep
    // it or disable the button.
    const auto add = [&](const char* text, kit::Paint paint, float y, std::string name,
                         Action run) {
      const auto button =
          kit::AddButton(panel, {.text = text, .paint = paint}, {{0, y}, {400, 76}});
      button->OnClick("DemoLogin." + name, std::move(run));
      return button;
    };
    using enum kit::Paint;
    status_ = kit::AddText(panel, "", kit::Ink(28), {{0, 150}, {420, 40}});
    // Shares its place with the log-out button below. Refresh shows one of the two and hides the
    // other.
    logIn_ = add("SOCIAL LOG IN", Blue, 60, "LogInSocial", [this] { LogInSocial(); });
    logOut_ = add("SOCIAL LOG OUT", Red, 60, "LogOutSocial", [this] { LogOut(); });
    // This platform has no game centre.
    add("GAME CENTRE LOG IN", Green, -40, "LogInGameCenter", [] {
      FirebaseAuth::I().SignIn(SignInType::GameCenter);
    })->SetInteractable(false);
    add("GAME CENTRE LOG OUT", Red, -140, "LogOutGameCenter", [this] {
      LogOut();
    })->SetInteractable(false);
  }

  void Start() override {
    // The status text stays empty until this callback runs Refresh.
    FirebaseManager::CheckAndTryInit(*this, [this] { Refresh(); });
    if (Social().IsInitialized()) return Social().ActivateApp();
    // ActivateApp has to wait for the end of the initialization, so it goes into the callback
    // here. With a network that is already initialized, the line above calls it at once.
    Social().Initialize([] { Social().ActivateApp(); });
  }

  void OnApplicationPause(bool paused) override {
    // Coming back before the network is initialized needs nothing here: the callback from Start
    // will activate it.
    if (!paused && Social().IsInitialized()) Social().ActivateApp();
  }

 private:
  void Refresh() {
    const FirebaseAuth& auth = FirebaseAuth::I();
    // Only a social sign-in counts. With any other kind the panel says "Signed out", and
    // CurrentUser is not read.
    const bool isIn = auth.LastLoginInfo() == SignInType::Facebook;
    logIn_->SetActive(!isIn);
    logOut_->SetActive(isIn);
    status_->SetText(isIn ? "Signed in as " + auth.CurrentUser()->displayName : "Signed out");
  }

  void LogInSocial() {
    // If this step does not complete, FirebaseAuth is never asked and the panel stays as it was.
    Social().LogIn({"public_profile", "email"}, [this](const auto& outcome, const auto& token) {
      if (!outcome.IsCompleted()) return Log::Warn("Signin failed");
      FirebaseAuth::I().SignIn(SignInType::Facebook,
                               {{token, [this](bool success) { OnSignedIn(success); }}});
    });
  }

  void OnSignedIn(bool success) {
    if (!success) return Log::Warn("Logic Facebook fail");
    const sdk::User& user = *FirebaseAuth::I().CurrentUser();
    Log::Info("Login Facebook success {} {}", user.displayName, user.id);
    Refresh();
  }

  // Serves both log-out buttons. It ends the FirebaseAuth session, then lets Refresh swap the
  // buttons.
  void LogOut() {
    FirebaseAuth::I().SignOut();
    Refresh();
  }

  Handle<Text> status_;
  Handle<Button> logIn_;
  Handle<Button> logOut_;
};

}  // namespace

void BuildDemoLoginScene(Node& scene) {
  // Added ahead of DemoLogin, which reaches it through FirebaseAuth::I().
  scene.AddChild("FirebaseAuth").Add<FirebaseAuth>(/*autoSignInAnonymous=*/false);
  Node& screen = scene.AddChild("DemoLogin");
  kit::AddCanvas(screen, {});
  kit::AddBackdrop(screen);
  screen.Add<DemoLogin>();
}

}  // namespace tessory
