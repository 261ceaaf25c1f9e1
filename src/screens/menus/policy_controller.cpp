/*
 * Shows the privacy page in a web view below a bar with a close button, and answers the page's
 * support link with a prepared mail. ShowPolicy switches the bar on, raises the shield, creates
 * the view and loads either a web address or a local copy of a page from the assets. HidePolicy
 * undoes this and destroys the view. The pointer to the view doubles as the sign that the page is
 * showing.
 */
#include "screens/menus/policy_controller.h"

#include "engine/core/camera.h"
#include "foundation/util/utilities.h"
#include "platform/log.h"
#include "platform/machine.h"
#include "platform/storage/files.h"
#include "platform/storage/settings.h"
#include "platform/system.h"
#include "screens/state_manager.h"
#include "sdk/services.h"
#include "sdk/web/web_view.h"

namespace tessory {
namespace {

constexpr std::string_view kPageExtension = ".html";

std::string SupportAddress() { return Device().settings.GetString("support.email"); }

// Only spaces change, so "a b" becomes "a%20b". Other characters pass as they are, and an address
// that is already escaped is not escaped twice.
std::string EscapeSpaces(std::string_view url) {
  std::string escaped;
  for (const char c : url) escaped += c == ' ' ? std::string("%20") : std::string(1, c);
  return escaped;
}

}  // namespace

PolicyController::PolicyController(const PolicyView& view)
    : Url(Device().settings.GetString("support.privacyPage", "privacy.html")), view_(view) {
  view_.close->OnClick("PolicyController.HidePolicy", [this] { HidePolicy(); });
}

PolicyController::~PolicyController() = default;

void PolicyController::ShowPolicy() {
  view_.canvas->SetEnabled(true);
  StateManager::I().EnableShield();
  CreateWebView();
  // The prefix covers both http and https. Anything else is taken as the name of a page in the
  // assets.
  webView_->LoadUrl(EscapeSpaces(Url.starts_with("http") ? Url : "file://" + CopyLocalPage()));
}

void PolicyController::HidePolicy() {
  view_.canvas->SetEnabled(false);
  StateManager::I().DisableShield();
  // This also ends IsShowing and keeps LateUpdate from reacting to further back keys.
  webView_.reset();
}

// Late, so that the popup underneath does not get the same key once the shield is down.
void PolicyController::LateUpdate() {
  if (webView_ && IsBackKeyDown()) HidePolicy();
}

void PolicyController::CreateWebView() {
  webView_ = PerRun<sdk::Services>().browser->CreateView(
      {.onMessage = [](const std::string& message) { Log::Info("Policy page: {}", message); },
       .onError = [](const std::string& error) { Log::Warn("Policy page: {}", error); },
       .onLoaded =
           [this](const std::string&) { webView_->EvaluateScript(sdk::WebView::kReportUserAgent); },
       .onStarted =
           [](const std::string& url) {
             // The whole link has to match, so a mailto link with a subject or another address
             // opens no mail here.
             if (url == "mailto:" + SupportAddress()) SendEmail();
           }});
  // The lower edge of the bar becomes the page's top margin, so the page does not cover the close
  // button.
  const int topMargin = static_cast<int>(MainCamera().ToPixel(view_.bar->WorldRect().min).y);
  webView_->SetMargins(0, topMargin, 0, 0);
  webView_->SetVisible(true);
}

// Without a fresh copy the original's path is returned, so that the view shows that or tells the
// player that it is missing.
std::string PolicyController::CopyLocalPage() const {
  // "privacy.html" gives the stem "privacy", and with it privacy.jpg and privacy.js. Without the
  // extension rfind finds nothing and the whole name is the stem.
  const std::string stem = Url.substr(0, Url.rfind(kPageExtension));
  const auto copy = [](const std::string& name) {
    const std::optional<std::string> bytes =
        platform::ReadFile(platform::AssetPath("pages/" + name));
    // False when either the read or the write fails. The results for the picture and the script
    // are ignored; only the page's own copy decides which path is returned.
    return bytes && platform::WriteFile(Device().files.DataPath(name), *bytes);
  };
  copy(stem + ".jpg");
  copy(stem + ".js");
  return copy(Url) ? Device().files.DataPath(Url) : platform::AssetPath("pages/" + Url);
}

void PolicyController::SendEmail() {
  const std::string address = SupportAddress();
  if (address.empty()) return;
  using MaroviLibs::Utilities::MyEscapeURL;
  platform::System& system = Device().system;
  // The blank lines at the top leave room for the player's question above the details. Line breaks
  // and spaces cannot stand in a mailto link, hence the escaping below.
  const std::string body =
      fmt::format("\n\n\n\n\nApp name: Tessory\nVersion: {}\nLanguage: {}\nModel: {}",
                  TESSORY_VERSION, system.Language(), system.DeviceModel());
  system.OpenUrl(fmt::format("mailto:{}?subject={}&body={}", address,
                             MyEscapeURL("Tessory - Privacy Policy Question"), MyEscapeURL(body)));
}

float PolicyController::ConvertScreenToGameWorld(float value) {
  // Scales by height: half of the screen's pixels give half of kMenuLayout.y.
  return value * kMenuLayout.y / MainCamera().ScreenPixels().y;
}

}  // namespace tessory
